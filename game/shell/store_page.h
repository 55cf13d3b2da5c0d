// The store page that lists the maker's apps, opened by the title's and the clear scene's store
// buttons. Only https addresses are ever opened.
#pragma once

inline constexpr const char* STORE_PAGE_URL = "https://tidepool.example/apps";
