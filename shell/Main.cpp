// The program's entry: the game on the console of standard input and output.
#include "console/TerminalConsole.h"
#include "shell/Game.h"

#include <csignal>

int main() {
    // Under a file-size limit a save that grows too large fails like a full disk and is
    // reported, instead of the signal killing the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    static TerminalConsole console;
    console.InstallExitHandling();
    UseConsole(console);
    StartVoidMoth();
    return 0;
}
