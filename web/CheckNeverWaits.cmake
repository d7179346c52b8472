# Stops the web program's link when a function it is told never waits (the list in
# cmake/Web.cmake) names a function of the game that does not exist as written: the program
# would still build, suspendable there, larger and slower to start, and nothing would say so.
# The run-time's own names (no parameter list, or a pattern) are not the game's and are left.
#
#     cmake -DNM=llvm-nm -DLIBRARY=build-web/libvoidmoth_rules.a -DNAMES=build-web/never-waits.txt -P web/CheckNeverWaits.cmake
execute_process(COMMAND ${NM} -C --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
file(STRINGS ${NAMES} names)
foreach(name IN LISTS names)
  if(NOT name MATCHES "\\(" OR name MATCHES "\\*")
    continue()
  endif()
  # A function of the game's own file (in an anonymous namespace) is a local symbol.
  string(FIND "${symbols}" " T ${name}\n" at)
  string(FIND "${symbols}" " t ${name}\n" local)
  if(at LESS 0 AND local LESS 0)
    message(FATAL_ERROR "The functions that never wait (cmake/Web.cmake) name ${name}, which ${LIBRARY} does not define: write the name as the console's function is declared now.")
  endif()
endforeach()
