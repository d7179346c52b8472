# Every source file of the game, by the library it goes into. A new .cpp file goes into the
# list of its folder below (kept in alphabetical order); the configure step stops on a source
# file that is in no list, so none is left out of the build unseen.

# The rules: everything that plays the game and knows nothing of the platform. Both editions
# link it; the console seam (console/Console.cpp) writes through whichever console is in use.
set(VOIDMOTH_SHELL_SOURCES
    shell/Colours.cpp
    shell/Game.cpp
    shell/Help.cpp
    shell/Resume.cpp
    shell/SaveMenus.cpp
    shell/SaveStore.cpp
    shell/Undo.cpp)
set(VOIDMOTH_WORLD_SOURCES
    world/DataFiles.cpp
    world/StateFiles.cpp
    world/Story.cpp
    world/WorldFile.cpp
    world/WorldTables.cpp)
set(VOIDMOTH_PARSER_SOURCES
    parser/Command.cpp
    parser/ParseCommand.cpp
    parser/ReadAnswer.cpp)
set(VOIDMOTH_PLACES_SOURCES
    places/Answers.cpp
    places/DescribeObject.cpp
    places/Movement.cpp
    places/ShowRoom.cpp
    places/Sitting.cpp)
set(VOIDMOTH_ACTIONS_SOURCES
    actions/Conversation.cpp
    actions/CoreVerbs.cpp
    actions/Credits.cpp
    actions/DispatchVerb.cpp
    actions/Endings.cpp
    actions/FixedResponses.cpp
    actions/FixedResponsesSecond.cpp
    actions/Placing.cpp
    actions/PuzzlesFirst.cpp
    actions/PuzzlesSecond.cpp
    actions/Scenes.cpp)
set(VOIDMOTH_RULES_SOURCES
    console/Console.cpp
    ${VOIDMOTH_SHELL_SOURCES}
    ${VOIDMOTH_WORLD_SOURCES}
    ${VOIDMOTH_PARSER_SOURCES}
    ${VOIDMOTH_PLACES_SOURCES}
    ${VOIDMOTH_ACTIONS_SOURCES})

# The terminal edition: its console on standard input and output, and the program.
set(VOIDMOTH_TERMINAL_CONSOLE_SOURCES
    console/LineEditor.cpp
    console/TerminalConsole.cpp
    console/TerminalFlow.cpp
    console/TerminalInput.cpp
    console/TerminalKind.cpp
    console/TerminalModes.cpp
    console/TerminalOutput.cpp)
# The game as a program on this machine, whatever its console: its options, where its files
# are, the save directory that games in other terminals share, the slots of the games kept
# for the next start, and RunProgram, which wires
# them to the program's console.
set(VOIDMOTH_PROGRAM_SOURCES
    shell/FileSaveStore.cpp
    shell/Options.cpp
    shell/Paths.cpp
    shell/Program.cpp
    shell/ResumeSlots.cpp)
set(VOIDMOTH_TERMINAL_PROGRAM_SOURCES
    shell/Main.cpp)
# The portable program's own part of the C++ runtime (cmake/Packaging.cmake).
set(VOIDMOTH_PORTABLE_PROGRAM_SOURCES
    shell/PortableRuntime.cpp)

# The web edition (cmake/Web.cmake): its console on the page, and the page's program.
set(VOIDMOTH_WEB_CONSOLE_SOURCES
    console/WebConsole.cpp)
set(VOIDMOTH_WEB_PROGRAM_SOURCES
    web/WebMain.cpp
    web/WebSaveStore.cpp)

# What the tests, the fuzz targets and the benchmark play the rules on: the scripted console
# and an empty world. The tests' fixtures add GoogleTest.
set(VOIDMOTH_SCRIPTED_SOURCES
    console/ScriptedConsole.cpp
    world/ClearWorld.cpp)
set(VOIDMOTH_TEST_SUPPORT_SOURCES
    tests/support/Harness.cpp
    tests/support/WorldNames.cpp)
set(VOIDMOTH_TEST_SOURCES
    tests/program/ConsoleContractTest.cpp
    tests/program/EndToEndTest.cpp
    tests/program/OptionsTest.cpp
    tests/program/SharedSavesTest.cpp
    tests/program/TerminalTest.cpp
    tests/rules/ConversationTest.cpp
    tests/rules/CoreVerbsTest.cpp
    tests/rules/CreditsTest.cpp
    tests/rules/DescribeObjectTest.cpp
    tests/rules/DispatcherTest.cpp
    tests/rules/EveryEndingTest.cpp
    tests/rules/FixedResponsesTest.cpp
    tests/rules/GameLoopTest.cpp
    tests/rules/NoAllocationTest.cpp
    tests/rules/ParserTest.cpp
    tests/rules/PlacesTest.cpp
    tests/rules/PlacingTest.cpp
    tests/rules/PresenceTest.cpp
    tests/rules/PuzzlesFirstTest.cpp
    tests/rules/PuzzlesSecondTest.cpp
    tests/rules/SaveFaultsTest.cpp
    tests/rules/SaveMenusTest.cpp
    tests/rules/ShellTest.cpp
    tests/rules/ShuttleTest.cpp
    tests/rules/SittingTest.cpp
    tests/rules/UndoTest.cpp
    tests/world/FileNamesTest.cpp
    tests/world/GeneratedFilesTest.cpp
    tests/world/SaveNamesTest.cpp
    tests/world/StateFileTest.cpp
    tests/world/WalkthroughTest.cpp
    tests/world/WorldCheckTest.cpp
    tests/world/WorldFileTest.cpp
    tests/world/WorldSourceTest.cpp)

# Stops the configure step on a source file of the game's folders that no list above names.
# (The folders are looked through only for this check; the build uses the lists alone.) A list
# is every variable named VOIDMOTH_..._SOURCES, so a new edition's lists count at once.
function(voidmoth_check_every_source_listed)
  get_cmake_property(variables VARIABLES)
  list(FILTER variables INCLUDE REGEX "^VOIDMOTH_[A-Z_]+_SOURCES$")
  set(listed "")
  foreach(variable IN LISTS variables)
    list(APPEND listed ${${variable}})
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/actions/*.cpp ${CMAKE_SOURCE_DIR}/console/*.cpp ${CMAKE_SOURCE_DIR}/parser/*.cpp
       ${CMAKE_SOURCE_DIR}/places/*.cpp ${CMAKE_SOURCE_DIR}/shell/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_SOURCE_DIR}/world/*.cpp)
  # Only the page's own sources, not its packages' folder.
  file(GLOB found_web CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/web/*.cpp)
  list(APPEND found ${found_web})
  list(REMOVE_ITEM found ${listed})
  if(found)
    list(JOIN found ", " unlisted)
    message(FATAL_ERROR "Source files in no list of cmake/Sources.cmake: ${unlisted}")
  endif()
endfunction()
voidmoth_check_every_source_listed()
