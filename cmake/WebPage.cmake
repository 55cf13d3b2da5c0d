# The browser program: app/web/ drives the same runtime from the browser's animation frames. The
# content folder and the font are packed into escape.data, loaded before main() runs; the save
# directory is IndexedDB-backed (engine/platform/web/pre.js mounts it and loads it first).

set(ESCAPE_WEB_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE FILEPATH
    "The font collection packed as content/fonts/ (scripts/web passes the subset it made)")

file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(escape ${WEB_APP_SOURCES})
target_compile_options(escape PRIVATE ${ESCAPE_WARNINGS})
target_link_libraries(escape PRIVATE app game engine)
set(web_pre_js "${CMAKE_SOURCE_DIR}/engine/platform/web/pre.js")
set(web_library_js "${CMAKE_SOURCE_DIR}/engine/platform/web/library.js")
target_link_options(escape PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString','allocateUTF8']"
  "-sEXPORTED_FUNCTIONS=['_main','_escape_web_sync_done','_escape_web_audio_gesture','_escape_web_point_of','_escape_web_probe']"
  # SHELL: keeps each flag with its value (CMake folds repeated options into one otherwise).
  "SHELL:--pre-js ${web_pre_js}"
  "SHELL:--js-library ${web_library_js}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${ESCAPE_WEB_FONT}@/content/fonts/NotoSansCJK-Regular.ttc"
  "SHELL:--exclude-file *.md")
set_property(TARGET escape APPEND PROPERTY LINK_DEPENDS "${web_pre_js}" "${web_library_js}" "${ESCAPE_WEB_FONT}")
