#include "console/TerminalConsole.h"
#include "shell/Game.h"

int main() {
    static TerminalConsole console;
    UseConsole(console);
    StartVoidMoth();
    return 0;
}
