// The web page's entry: the game on the page's console, its saved games in the browser's
// store. The page has put the data files and the saved games in the current directory before
// this runs.
#include "console/WebConsole.h"
#include "shell/Game.h"
#include "shell/Resume.h"
#include "web/WebSaveStore.h"
#include "world/FileNames.h"
#include "world/StateFiles.h"

#include <emscripten.h>

#include <cstdlib>

// The page asks this of a file it is given to upload, which it has put in the current
// directory as voidmoth.chk, before it replaces any saved game: 1 when the game would restore
// it, and voidmoth.chk then holds it as the game would save it (the save's own lines, nothing
// after them); 0 when it would refuse it as damaged or foreign. The page calls it while the
// game waits for the player, so it takes nothing the page would have to place on the game's
// stack.
extern "C" EMSCRIPTEN_KEEPALIVE int VoidMothTakeInSave() {
    return TakeInStateFile(RestoreCheckFileName) ? 1 : 0;
}

int main() {
    static WebConsole console;
    static WebSaveStore store;
    UseConsole(console);
    UseSaveStore(store);
    // A person plays at the page: the game in play is kept after every command, in a file the
    // page keeps for this tab alone (a departure: the game as first designed kept nothing it
    // was not told to save).
    KeepResumeStateIn(ResumeFileName(1));
    // A game that has ended is followed by a new one, started afresh as the page would start
    // it, whenever the player asks the page for one.
    do {
        StartVoidMoth();
        console.Finish();
    } while (console.PlayAgain());
    // The program was suspended while it waited for the player, so it ends by exit rather
    // than by returning.
    std::exit(0);
}
