// The resume state: kept after every command, offered at the next start, removed once the game
// has ended. (A departure: the game as first designed lost whatever was not saved.)
#include "shell/Resume.h"

#include "console/Console.h"
#include "parser/ReadAnswer.h"
#include "shell/EndingSignals.h"
#include "world/StateFiles.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <string_view>
#include <sys/stat.h>

namespace {

const char* File = nullptr;
bool Offered = false;           // the question comes once, at the first game's start
GameState Left;                 // the state the question offers
GameState LastKept;             // what the file holds, while Kept
bool Kept = false;
bool FailureSaid = false;

// A room's title without the blanks around it.
std::string_view Title(int room) {
    std::string_view title = RoomText[room][0];
    while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    return title;
}

}  // namespace

void KeepResumeStateIn(const char* fileName) {
    File = fileName;
    Offered = false;
    Kept = false;
    FailureSaid = false;
}

bool GoOnWithTheGameLeft() {
    if (File == nullptr || Offered) return false;
    Offered = true;
    struct stat found;
    if (lstat(File, &found) != 0) return false;
    const GameState* left = WholeStateFile(File);
    if (left == nullptr) {
        // Refused as a restore refuses a damaged saved game; the new game drops it.
        WriteLine();
        WriteLine("File \"", File, "\" is corrupted or incompatable.");
        return false;
    }
    Left = *left;
    // A command typed on at the title's key is no answer to a question the player has not
    // seen yet.
    ForgetTypedAhead();
    ShowLastScreen();
    WriteLine();
    Write("Go on with the game you left in ");
    Write(Title(Left.room));
    Write(", ");
    WriteNumber(Left.score);
    Write(Left.score == 1 ? " point? (y/n)" : " points? (y/n)");
    bool yes = ReadYesNo();
    ClearScreen();
    if (!yes) return false;
    PlayState = Left;
    LastKept = Left;
    Kept = true;
    return true;
}

void KeepOrDropResumeState() {
    if (File == nullptr) return;
    if (!Playing) {
        // There is nothing to go on with once the game is over.
        std::remove(File);
        Kept = false;
        return;
    }
    if (Kept && LastKept == PlayState) return;
    // A hang-up or a termination that comes while the file is being written waits until it is
    // in its place, so the game never ends with the latest state half written.
    EndingSignalsHeld held;
    Kept = KeepGameState(File);
    if (Kept) {
        LastKept = PlayState;
    } else if (!FailureSaid) {
        FailureSaid = true;
        WriteLine("Could not write \"", File, "\"; save the game to keep it.");
    }
}
