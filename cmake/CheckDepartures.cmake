# cmake -DSOURCE_DIR=<source> -P CheckDepartures.cmake
# Fails, saying what to add, when a file of the game's code marks a departure from the game as
# first designed (a comment with the word "departure") and README.md's list of departures does
# not name it, by its path or its folder's (a header goes with its source file); and when the
# list names a path that is not there.
cmake_policy(VERSION 3.20)
set(heading "## Where this edition goes beyond the game as first designed")
file(READ "${SOURCE_DIR}/README.md" readme)
string(FIND "${readme}" "${heading}\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "README.md has no heading \"${heading}\" over its list of departures")
endif()
string(SUBSTRING "${readme}" ${start} -1 section)
string(LENGTH "${heading}" skip)
string(SUBSTRING "${section}" ${skip} -1 section)
string(FIND "${section}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${section}" 0 ${end} section)
endif()

# The paths the list names: every `word/with/a/slash` in it.
string(REGEX MATCHALL "`[A-Za-z0-9_./-]+/[A-Za-z0-9_./-]*`" quoted "${section}")
if(NOT quoted)
  message(FATAL_ERROR "README.md's list of departures names no file")
endif()
set(named "")
set(problems "")
foreach(path IN LISTS quoted)
  string(REPLACE "`" "" path "${path}")
  list(APPEND named "${path}")
  if(NOT EXISTS "${SOURCE_DIR}/${path}")
    string(APPEND problems "\n  README.md's list of departures names ${path}, which is not there:"
                           " write the path of the file or folder where that departure now is")
  endif()
endforeach()

# The game's code: the folders of the rules, the consoles and the page, without the page's tests,
# and the world's source.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/console/*" "${SOURCE_DIR}/world/*" "${SOURCE_DIR}/parser/*"
     "${SOURCE_DIR}/places/*" "${SOURCE_DIR}/actions/*" "${SOURCE_DIR}/shell/*"
     "${SOURCE_DIR}/web/*")
list(FILTER sources EXCLUDE REGEX "^web/(test|node_modules)/")
list(FILTER sources INCLUDE REGEX "\\.(cpp|h|js|mjs|html|css|cmake)$")
if(NOT sources)
  message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
list(APPEND sources data/world-source.txt)
set(marked 0)
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" marks REGEX "[Dd][Ee][Pp][Aa][Rr][Tt][Uu][Rr][Ee]")
  if(NOT marks)
    continue()
  endif()
  math(EXPR marked "${marked} + 1")
  # Named by its own path, its source file's for a header, or a folder above it ("parser/").
  set(listed FALSE)
  string(REGEX REPLACE "\\.h$" ".cpp" path "${source}")
  if(path IN_LIST named)
    set(listed TRUE)
  endif()
  set(path "${source}")
  while(path AND NOT listed)
    if(path IN_LIST named OR "${path}/" IN_LIST named)
      set(listed TRUE)
      break()
    endif()
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
  if(NOT listed)
    list(GET marks 0 mark)
    string(STRIP "${mark}" mark)
    string(APPEND problems "\n  ${source} marks a departure (${mark}) that README.md's list does"
                           " not name: add `${source}` to the files in brackets at the end of that"
                           " departure's item under \"${heading}\" (or a new item for a new"
                           " departure)")
  endif()
endforeach()
if(marked EQUAL 0)
  message(FATAL_ERROR "no file of the game's code marks a departure: the check reads nothing")
endif()
if(problems)
  message(FATAL_ERROR "the departures and README.md's list of them disagree:${problems}")
endif()
