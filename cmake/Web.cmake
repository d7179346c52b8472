# The web edition: the game compiled to WebAssembly with emscripten, and a folder of static
# files that any web server can serve: build-web/site/ (index.html, with its styles, the
# program, its script, the data files and the page's script in it; the manifest and icons, and
# the service worker that keeps it all for offline play).
#
#     emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel && cmake --build build-web -j8
#
# The terminal's console, the line-editing library and the tests belong to the terminal
# edition and stay out of this build. The icon's PNG sizes are drawn from its SVG with
# rsvg-convert (Debian's librsvg2-bin).

set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(PROGRAM_DIR ${CMAKE_BINARY_DIR}/program)
# Made before the build, whose steps write into them in any order.
file(MAKE_DIRECTORY ${SITE_DIR} ${PROGRAM_DIR})
find_program(NODE NAMES nodejs node REQUIRED)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert draws the page's icons: install librsvg2-bin.")
endif()

# emscripten's optimiser needs the JavaScript parser that Debian ships as node-acorn.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()

# The game throws no exceptions and asks no object its type: built without either, the
# program carries none of the run-time's machinery for them, which the page would send to
# every first visit.
string(APPEND CMAKE_CXX_FLAGS " -fno-exceptions -fno-rtti")

# The rules (voidmoth_rules, from the one list in cmake/Sources.cmake) on the page's console.
add_library(voidmoth_web_console STATIC ${VOIDMOTH_WEB_CONSOLE_SOURCES})
target_link_libraries(voidmoth_web_console PUBLIC voidmoth_rules)
add_executable(voidmoth ${VOIDMOTH_WEB_PROGRAM_SOURCES})
target_link_libraries(voidmoth PRIVATE voidmoth_web_console voidmoth_rules)
set_target_properties(voidmoth PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_DIR})
# The game waits for the player through the console, and the program is rewritten so that
# the page can suspend it there. Every call through the console is taken as one that might
# wait, so everything that writes would carry that rewriting too; the calls that only write
# never wait on the page (they hold the text for the screen), so they and what calls them are
# left as they are: a smaller program that starts sooner. Each of the game's functions is
# written as the run-time names it (its parameters spelled out); the link stops on one that
# the rules do not define (web/CheckNeverWaits.cmake).
set(NEVER_WAITS
    "ClearScreen()"
    "SetTextColour(int)"
    "SetBackground(int)"
    "Write(std::__2::basic_string_view<char, std::__2::char_traits<char> >)"
    "WriteNumber(long)"
    "WriteCentred(std::__2::basic_string_view<char, std::__2::char_traits<char> >)"
    "Console::WriteCentring(int)"
    "(anonymous namespace)::WritePadded(char const*, int)"
    # The run-time's signal masks, and its closing of files and calling of exit handlers at
    # the program's end.
    "sigprocmask"
    "sigaddset"
    "sigdelset"
    "sigismember"
    "__stdio_exit"
    "close_file"
    "__funcs_on_exit")
list(JOIN NEVER_WAITS "\n" NEVER_WAITS_TEXT)
file(WRITE ${CMAKE_BINARY_DIR}/never-waits.txt "${NEVER_WAITS_TEXT}\n")
add_custom_command(TARGET voidmoth PRE_LINK
                   COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:voidmoth_rules>
                           -DNAMES=${CMAKE_BINARY_DIR}/never-waits.txt -P ${CMAKE_SOURCE_DIR}/web/CheckNeverWaits.cmake
                   VERBATIM)
set_target_properties(voidmoth PROPERTIES LINK_DEPENDS "${CMAKE_BINARY_DIR}/never-waits.txt;${CMAKE_SOURCE_DIR}/web/PageFiles.js")
target_link_options(voidmoth PRIVATE
  -sASYNCIFY
  -sASYNCIFY_REMOVE=@${CMAKE_BINARY_DIR}/never-waits.txt
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web
  -sINITIAL_MEMORY=16MB
  -sMALLOC=emmalloc
  -sINVOKE_RUN=0
  # The game's files are the page's own (web/PageFiles.js), not a general file system.
  -sFILESYSTEM=0
  --js-library ${CMAKE_SOURCE_DIR}/web/PageFiles.js
  -sEXPORTED_RUNTIME_METHODS=callMain
  # Only what the page gives the program (web/index.html, web/page/start.js) is looked for, and
  # text is read with the browser's own decoder: a smaller script for a first visit.
  -sINCOMING_MODULE_JS_API=[instantiateWasm,onRuntimeInitialized,quit,onExit,onAbort]
  -sTEXTDECODER=2
  -sSUPPORT_LONGJMP=0
  -sDYNAMIC_EXECUTION=0
  # The browser compiles each of the program's functions the first time it runs: a large
  # function with one caller stays a function of its own rather than going into the caller,
  # so that the game's loop and parser, which went into main, are compiled only when the first
  # command comes, not before the first prompt (a millisecond sooner, and 0.1 KB smaller).
  -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=300
  -sEXPORTED_FUNCTIONS=_main,_VoidMothTakeInSave)

# The page's script, joined from its parts in this order (each part's statements run after
# those of the parts before it); and the transfers of saved games, which come last in the page,
# once the game has begun.
set(PAGE_PARTS state screen log input store resume start)
set(LATER_PARTS transfer)
foreach(list PAGE_PARTS LATER_PARTS)
  list(TRANSFORM ${list} PREPEND ${CMAKE_SOURCE_DIR}/web/page/)
  list(TRANSFORM ${list} APPEND .js)
endforeach()
# A part that is in web/page/ and not in a list would be left out of the page unseen.
file(GLOB PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*.js)
foreach(part ${PAGE_FILES})
  if(NOT part IN_LIST PAGE_PARTS AND NOT part IN_LIST LATER_PARTS)
    message(FATAL_ERROR "${part} is in no place of the page: add it to PAGE_PARTS or LATER_PARTS in cmake/Web.cmake")
  endif()
endforeach()
foreach(script page later)
  string(TOUPPER ${script} list)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${script}.js
                     COMMAND ${CMAKE_COMMAND} "-DPARTS=${${list}_PARTS}" -DOUT=${CMAKE_BINARY_DIR}/${script}.js
                             -P ${CMAKE_SOURCE_DIR}/web/JoinScripts.cmake
                     DEPENDS ${${list}_PARTS} ${CMAKE_SOURCE_DIR}/web/JoinScripts.cmake
                     VERBATIM)
endforeach()
# The page, with everything the game's first prompt needs written into it.
# The page's decoder of the bytes written into it, assembled with binaryen's wasm-as, which
# comes with emscripten.
find_program(WASM_AS wasm-as REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/ByteDecoder.wasm
                   COMMAND ${WASM_AS} ${CMAKE_SOURCE_DIR}/web/ByteDecoder.wat -o ${CMAKE_BINARY_DIR}/ByteDecoder.wasm
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/ByteDecoder.wat
                   VERBATIM)
set(PAGE_INPUTS
    page.css=${CMAKE_SOURCE_DIR}/web/page.css
    ByteDecoder.wasm=${CMAKE_BINARY_DIR}/ByteDecoder.wasm
    voidmoth.wasm=${PROGRAM_DIR}/voidmoth.wasm
    voidmoth.dat=${CMAKE_SOURCE_DIR}/data/voidmoth.dat
    voidmoth.000=${CMAKE_SOURCE_DIR}/data/voidmoth.000
    voidmoth.js=${PROGRAM_DIR}/voidmoth.js
    page.js=${CMAKE_BINARY_DIR}/page.js
    later.js=${CMAKE_BINARY_DIR}/later.js)
add_custom_command(OUTPUT ${SITE_DIR}/index.html
                   COMMAND ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}"
                           ${NODE} ${CMAKE_SOURCE_DIR}/web/WritePage.mjs ${CMAKE_SOURCE_DIR}/web/index.html
                           ${SITE_DIR}/index.html ${PAGE_INPUTS}
                   DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/WritePage.mjs
                           ${CMAKE_SOURCE_DIR}/web/page.css ${CMAKE_BINARY_DIR}/ByteDecoder.wasm ${CMAKE_BINARY_DIR}/page.js
                           ${CMAKE_BINARY_DIR}/later.js voidmoth $<TARGET_FILE:voidmoth>
                           ${CMAKE_SOURCE_DIR}/data/voidmoth.dat ${CMAKE_SOURCE_DIR}/data/voidmoth.000
                   VERBATIM)
set(SITE_FILES
    ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
    ${CMAKE_SOURCE_DIR}/packaging/voidmoth.svg)
set(SITE_COPIES ${SITE_DIR}/index.html)
set(SITE_NAMES index.html)
foreach(source ${SITE_FILES})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${SITE_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${SITE_DIR}/${name}
                     DEPENDS ${source})
  list(APPEND SITE_COPIES ${SITE_DIR}/${name})
  list(APPEND SITE_NAMES ${name})
endforeach()
foreach(size 192 512)
  add_custom_command(OUTPUT ${SITE_DIR}/voidmoth-${size}.png
                     COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${SITE_DIR}/voidmoth-${size}.png
                             ${CMAKE_SOURCE_DIR}/packaging/voidmoth.svg
                     DEPENDS ${CMAKE_SOURCE_DIR}/packaging/voidmoth.svg)
  # Installing the page fetches these; the service worker does not keep them.
  list(APPEND SITE_COPIES ${SITE_DIR}/voidmoth-${size}.png)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/voidmoth-maskable.svg
                   COMMAND ${CMAKE_COMMAND} -DICON=${CMAKE_SOURCE_DIR}/packaging/voidmoth.svg
                           -DOUT=${CMAKE_BINARY_DIR}/voidmoth-maskable.svg
                           -P ${CMAKE_SOURCE_DIR}/web/MaskableIcon.cmake
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/voidmoth.svg ${CMAKE_SOURCE_DIR}/web/MaskableIcon.cmake)
add_custom_command(OUTPUT ${SITE_DIR}/voidmoth-maskable-512.png
                   COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${SITE_DIR}/voidmoth-maskable-512.png
                           ${CMAKE_BINARY_DIR}/voidmoth-maskable.svg
                   DEPENDS ${CMAKE_BINARY_DIR}/voidmoth-maskable.svg)
list(APPEND SITE_COPIES ${SITE_DIR}/voidmoth-maskable-512.png)
list(JOIN SITE_NAMES "," SITE_LIST)
# The service worker, stamped with a digest of everything it keeps, written once the
# program and the copies are in place.
add_custom_command(OUTPUT ${SITE_DIR}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js
                           -DFILES=${SITE_LIST} -P ${CMAKE_SOURCE_DIR}/web/StampServiceWorker.cmake
                   DEPENDS voidmoth ${SITE_COPIES} ${CMAKE_SOURCE_DIR}/web/sw.js
                           ${CMAKE_SOURCE_DIR}/web/StampServiceWorker.cmake $<TARGET_FILE:voidmoth>)
# The compressed copies a static host sends in place of each file (the icons' PNGs are
# compressed already): .gz, and .br with Debian's brotli.
find_program(BROTLI brotli)
if(NOT BROTLI)
  message(STATUS "brotli not found: the site gets .gz copies only")
endif()
set(PRECOMPRESSED_NAMES ${SITE_NAMES} sw.js)
list(JOIN PRECOMPRESSED_NAMES "," PRECOMPRESSED_LIST)
list(TRANSFORM PRECOMPRESSED_NAMES PREPEND ${SITE_DIR}/ OUTPUT_VARIABLE PRECOMPRESSED_FILES)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/precompressed.stamp
                   COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${SITE_DIR} -DFILES=${PRECOMPRESSED_LIST}
                           -DBROTLI=${BROTLI} -P ${CMAKE_SOURCE_DIR}/web/Precompress.cmake
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/precompressed.stamp
                   DEPENDS voidmoth ${PRECOMPRESSED_FILES} ${CMAKE_SOURCE_DIR}/web/Precompress.cmake)
add_custom_target(voidmoth_site ALL DEPENDS ${SITE_COPIES} ${SITE_DIR}/sw.js ${CMAKE_BINARY_DIR}/precompressed.stamp)
