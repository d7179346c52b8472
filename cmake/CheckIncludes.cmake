# cmake -DSOURCE_DIR=<source> -P CheckIncludes.cmake
# Holds the game's code to its floors as HACKING.md draws them, in the one line of the form
#
#     console  <-  world  <-  ...
#
# a folder includes only from itself and the folders to its left. Fails, naming each offending
# line, on a header of the game included from a folder further right or from none of them.
file(STRINGS "${SOURCE_DIR}/HACKING.md" pictures REGEX "^    [a-z]+(  <-  [a-z]+)+$")
list(LENGTH pictures count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "HACKING.md draws the floors of the code in ${count} lines, not in one")
endif()
string(STRIP "${pictures}" picture)
string(REPLACE "  <-  " ";" floors "${picture}")
set(offending "")
set(below "")
foreach(floor IN LISTS floors)
  list(APPEND below ${floor})
  list(JOIN below "|" allowed)
  file(GLOB sources "${SOURCE_DIR}/${floor}/*.cpp" "${SOURCE_DIR}/${floor}/*.h")
  if(NOT sources)
    message(FATAL_ERROR "no sources found in ${SOURCE_DIR}/${floor}")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "\"(${allowed})/[^\"/]+\"")
        get_filename_component(name "${source}" NAME)
        string(APPEND offending "\n  ${floor}/${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offending)
  message(FATAL_ERROR "includes from above their folder's floor (${picture}):${offending}")
endif()
