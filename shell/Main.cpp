// The program's entry: the game on the console of standard input and output.
#include "console/TerminalConsole.h"
#include "shell/Game.h"

int main() {
    static TerminalConsole console;
    console.InstallExitHandling();
    UseConsole(console);
    StartVoidMoth();
    return 0;
}
