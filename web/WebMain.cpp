// The web page's entry: the game on the page's console. The page has mounted the saved-games
// directory and made it the current one, with the data files in it, before this runs.
#include "console/WebConsole.h"
#include "shell/Game.h"

#include <cstdlib>

int main() {
    static WebConsole console;
    UseConsole(console);
    StartVoidMoth();
    console.Finish();
    // The program was suspended while it waited for the player, so it ends by exit rather
    // than by returning.
    std::exit(0);
}
