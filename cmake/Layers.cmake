# The two layers and the program. Sources are picked up by folder so that adding a file never needs
# a build-file edit. Object libraries keep every translation unit in the link, which matters because
# component types register themselves from static initialisers.

set(ESCAPE_WARNINGS -Wall -Wextra -Wno-unused-parameter)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
# A web/ folder holds the browser's side of its neighbours; the browser build swaps those in
# (cmake/WebDeps.cmake names which desktop files they replace).
if(EMSCRIPTEN)
  list(FILTER ENGINE_SOURCES EXCLUDE REGEX "${ESCAPE_WEB_REPLACED}")
else()
  list(FILTER ENGINE_SOURCES EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/engine/(.*/)?web/")
endif()
add_library(engine OBJECT ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(engine PRIVATE ${ESCAPE_WARNINGS})
# Rule: SDL headers are included only by engine .cpp files and engine/*/detail/ headers (which only
# engine .cpp files, engine tests and benchmarks include); other headers name SDL types at most as
# opaque forward declarations. So SDL is linked PRIVATE: game/ and app/ never get its include path,
# and CMake hands an OBJECT library's private link items on as link-only, so programs still link it.
target_link_libraries(engine PUBLIC nlohmann_json::nlohmann_json Threads::Threads PRIVATE PkgConfig::SDL2)
target_compile_definitions(engine PUBLIC
  ESCAPE_MAKER="${ESCAPE_MAKER}" ESCAPE_PRODUCT="${ESCAPE_PRODUCT}"
  ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
if(GAME_SOURCES)
  add_library(game OBJECT ${GAME_SOURCES})
  target_compile_options(game PRIVATE ${ESCAPE_WARNINGS})
  target_link_libraries(game PUBLIC engine)
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE engine)
endif()

file(GLOB APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
if(APP_SOURCES)
  add_library(app OBJECT ${APP_SOURCES})
  target_compile_options(app PRIVATE ${ESCAPE_WARNINGS})
  target_link_libraries(app PUBLIC game engine)
else()
  add_library(app INTERFACE)
  target_link_libraries(app INTERFACE game engine)
endif()

if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp AND NOT EMSCRIPTEN)
  add_executable(escape ${CMAKE_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(escape PRIVATE app game engine)
endif()
