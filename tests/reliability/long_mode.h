// The reliability programs run at CI size by default; `--long` on their command line (or
// ESCAPE_RELIABILITY_LONG=1 in the environment, for ctest) selects the full size.
#pragma once

namespace reliability {

bool LongMode();
// `ci` normally, `full` in long mode.
inline long Scale(long ci, long full) { return LongMode() ? full : ci; }

}  // namespace reliability
