// The ring of games before each command that undo takes back (a departure: the game as first
// designed had no undo).
#include "shell/Undo.h"

#include "console/Console.h"
#include "world/WorldTables.h"

namespace {

// The game as a command found it. The lift's floor is no part of a saved game, but a command
// in the lift changes it, so it is taken back with the rest.
struct Moment {
    GameState state;
    int16_t liftFloor;
    char command[InputLength + 1];
};

Moment Before;                  // the game before the command line now being carried out
bool BeforeTaken = false;       // Before holds this command line's moment
Moment Ring[UndoDepth];
int Newest = 0;                 // the slot of the last moment kept
int Kept = 0;                   // how many moments the ring holds

}  // namespace

void ForgetUndo() {
    Kept = 0;
    BeforeTaken = false;
}

void NoteGameBeforeCommand() {
    Before.state = PlayState;
    Before.liftFloor = LiftFloor;
    BeforeTaken = true;
}

void KeepGameBeforeCommand(const char* command) {
    if (!BeforeTaken) return;
    BeforeTaken = false;
    if (Before.state == PlayState && Before.liftFloor == LiftFloor) return;
    Newest = (Newest + 1) % UndoDepth;
    Ring[Newest] = Before;
    CopyText(Ring[Newest].command, command);
    if (Kept < UndoDepth) ++Kept;
}

bool TakeBackCommand() {
    // Taking back changes the game too, but is never itself kept: "undo" again goes further.
    BeforeTaken = false;
    if (Kept == 0) {
        WriteLine("There is nothing to take back.");
        return false;
    }
    const Moment& last = Ring[Newest];
    PlayState = last.state;
    LiftFloor = last.liftFloor;
    WriteLine("You take back \"", last.command, "\".");
    Newest = (Newest + UndoDepth - 1) % UndoDepth;
    --Kept;
    return true;
}
