# The web edition: the game compiled to WebAssembly with emscripten, and a folder of static
# files that any web server can serve: build-web/site/ (index.html, the page's script and
# styles, the terminal's script and styles, voidmoth.js, voidmoth.wasm and the data files).
#
#     npm ci --prefix web && emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel && cmake --build build-web -j8
#
# The terminal's console, the line-editing library and the tests belong to the terminal
# edition and stay out of this build.

set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(XTERM_DIR ${CMAKE_SOURCE_DIR}/web/node_modules/@xterm/xterm)
if(NOT EXISTS ${XTERM_DIR}/lib/xterm.js)
  message(FATAL_ERROR "The page's terminal is missing: run 'npm ci --prefix web' first.")
endif()

# emscripten's optimiser needs the JavaScript parser that Debian ships as node-acorn.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()

# The rules (voidmoth_rules, from the one list in cmake/Sources.cmake) on the page's console.
add_library(voidmoth_web_console STATIC ${VOIDMOTH_WEB_CONSOLE_SOURCES})
target_link_libraries(voidmoth_web_console PUBLIC voidmoth_rules)
add_executable(voidmoth ${VOIDMOTH_WEB_PROGRAM_SOURCES})
target_link_libraries(voidmoth PRIVATE voidmoth_web_console voidmoth_rules)
set_target_properties(voidmoth PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
target_link_options(voidmoth PRIVATE
  -sASYNCIFY
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web
  -sINITIAL_MEMORY=16MB
  -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  -lidbfs.js)

# The page and what it loads, copied beside the program.
set(SITE_FILES
    ${CMAKE_SOURCE_DIR}/web/index.html
    ${CMAKE_SOURCE_DIR}/web/page.js
    ${CMAKE_SOURCE_DIR}/web/page.css
    ${XTERM_DIR}/lib/xterm.js
    ${XTERM_DIR}/css/xterm.css
    ${CMAKE_SOURCE_DIR}/data/voidmoth.dat
    ${CMAKE_SOURCE_DIR}/data/voidmoth.000)
set(SITE_COPIES)
foreach(source ${SITE_FILES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${SITE_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${SITE_DIR}/${name}
                     DEPENDS ${source})
  list(APPEND SITE_COPIES ${SITE_DIR}/${name})
endforeach()
add_custom_target(voidmoth_site ALL DEPENDS ${SITE_COPIES})
