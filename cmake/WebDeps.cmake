# The browser build's libraries: SDL2, its image, ttf and mixer libraries and freetype, built static
# from Debian's source packages into ESCAPE_WEB_PREFIX by scripts/web, and Debian's nlohmann_json
# headers copied beside them. They stand in for the desktop's pkg-config targets under the same names.

set(ESCAPE_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "Where scripts/web installed the browser libraries")
if(NOT EXISTS "${ESCAPE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "${ESCAPE_WEB_PREFIX} has no browser build of SDL2: build with scripts/web")
endif()

add_library(escape_web_sdl INTERFACE)
target_include_directories(escape_web_sdl INTERFACE "${ESCAPE_WEB_PREFIX}/include/SDL2" "${ESCAPE_WEB_PREFIX}/include")
target_link_libraries(escape_web_sdl INTERFACE
  "${ESCAPE_WEB_PREFIX}/lib/libSDL2_image.a" "${ESCAPE_WEB_PREFIX}/lib/libSDL2_ttf.a"
  "${ESCAPE_WEB_PREFIX}/lib/libSDL2_mixer.a" "${ESCAPE_WEB_PREFIX}/lib/libfreetype.a"
  "${ESCAPE_WEB_PREFIX}/lib/libSDL2.a")
add_library(PkgConfig::SDL2 ALIAS escape_web_sdl)

add_library(escape_web_json INTERFACE)
target_include_directories(escape_web_json INTERFACE "${ESCAPE_WEB_PREFIX}/include")
add_library(nlohmann_json::nlohmann_json ALIAS escape_web_json)

# Desktop files whose browser side lives in a web/ folder next to them.
set(ESCAPE_WEB_REPLACED "/engine/services/desktop_ad_worker\\.cpp$")

# Exceptions carry the loaders' errors (JSON parsing, save records); the browser build keeps them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The libc++ of Debian's emscripten lacks <coroutine> (it has std::experimental's) and floating-point
# to_chars/from_chars: compat/ provides them.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/engine/platform/web/compat")
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine awaiting another hands over by a tail call (symmetric transfer), which wasm has only as
# the tail-call feature; every browser the game targets runs it.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
