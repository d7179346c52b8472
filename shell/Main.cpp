// The terminal program: the game on the console of standard input and output.
#include "console/TerminalConsole.h"
#include "shell/Program.h"

namespace {

ProgramConsole& Terminal() {
    static TerminalConsole console;
    return console;
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, Terminal); }
