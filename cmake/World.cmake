# The world pipeline: data/world-source.txt is turned by tools/build-world.py into the data
# files (data/voidmoth.dat, data/voidmoth.000) and the headers that name their ids and sizes
# (world/ObjectIds.h, world/WorldLimits.h). They are committed, so the game builds without
# Python; after changing the source, rewrite them with
#
#     cmake --build build --target world
#
# and commit what changes. The ordinary build does not run it: the test that the committed files
# are current (GeneratedFilesTest) would otherwise pass on a fresh clone whatever was committed.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(VOIDMOTH_WORLD_FILES
      ${CMAKE_SOURCE_DIR}/data/voidmoth.dat ${CMAKE_SOURCE_DIR}/data/voidmoth.000
      ${CMAKE_SOURCE_DIR}/world/ObjectIds.h ${CMAKE_SOURCE_DIR}/world/WorldLimits.h)
  add_custom_command(
    OUTPUT ${VOIDMOTH_WORLD_FILES}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build-world.py
    DEPENDS ${CMAKE_SOURCE_DIR}/data/world-source.txt ${CMAKE_SOURCE_DIR}/tools/build-world.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Writing the world's data files and headers from data/world-source.txt"
    VERBATIM)
  add_custom_target(world DEPENDS ${VOIDMOTH_WORLD_FILES})
else()
  message(STATUS "World pipeline: no python3, the target world is not available")
endif()
