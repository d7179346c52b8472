// The game as a program on this machine: its options (shell/Options.h), its places
// (shell/Paths.h) and a save directory that other games may share (shell/FileSaveStore.h),
// wired to the console the program plays on. A program's main is this call:
//
//     ProgramConsole& Terminal() { static TerminalConsole console; return console; }
//     int main(int argc, char** argv) { return RunProgram(argc, argv, Terminal); }
#pragma once

#include "console/ProgramConsole.h"

// Reads the options, opens the copies asked for and plays the game on the console that
// openConsole gives; the program's exit status. openConsole is called once, after the options
// are read, so that a console that sets up the screen does not for --help or a usage error.
int RunProgram(int argc, char** argv, ProgramConsole& (*openConsole)());
