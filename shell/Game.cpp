// The program's main body: start-up, the title screen and opening, the command loop with the
// shell's own words, the "and" split, the "all" expansion, and game over with its restart.
#include "shell/Game.h"

#include "actions/DispatchVerb.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "parser/ReadAnswer.h"
#include "places/Movement.h"
#include "places/ShowRoom.h"
#include "shell/Colours.h"
#include "shell/Help.h"
#include "shell/Resume.h"
#include "shell/SaveMenus.h"
#include "shell/Undo.h"
#include "world/FileNames.h"
#include "world/ObjectIds.h"
#include "world/StateFiles.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

#include <cstring>

namespace {

// Every new game, and every restart, begins from the world as voidmoth.000 holds it.
void LoadInitialState() { LoadGameState(FirstStateFileName); }

// The verb reads "restart" while a new game is to begin: when the program starts, after a
// confirmed "restart" and after a yes to the question at game over.
constexpr const char* RestartWord = "restart";

// A new game knows nothing of the last one's command: "it" names nothing until something is
// named again, however the last game ended. (A departure: the game as first designed kept
// the objects of the last command across a restart, so "it" could reach into the old game.)
void BeginNewGame() {
    SetVerb(RestartWord);
    DirectObject = 0;
    IndirectObject = 0;
    Preposition = 0;
    LoadInitialState();
}

bool NewGameBegins() { return VerbIs(RestartWord); }

void WriteNameInBrackets(int id) {
    WriteLine("(", ObjectName[id], ")");
}

// ---- The shell's own words --------------------------------------------------------------

void BegPardon() { WriteLine("I beg your pardon?"); }

void Quit() {
    Write("Do you really want to quit the game?");
    if (ReadYesNo()) Playing = false;
}

// A restored game cannot be taken back to the one it replaced, even when it is that same game.
// True when a game was restored.
bool Restore() {
    bool restored = RestoreMenu();
    if (restored) ForgetUndo();
    return restored;
}

void WaitAround() { WriteLine("Nothing happens."); }
void ShowScore() { ReportScore(Score); }

// A confirmed restart ends this game with the next one to begin: the game over sees it by the
// verb and asks nothing.
void Restart() {
    Write("Do you really want to restart?");
    if (ReadYesNo()) {
        SetVerb(RestartWord);
        Playing = false;
    }
}

void Brief() { Verbose = false; }
void VerboseMode() { Verbose = true; }

void Go() {
    if (Preposition == PrepIn || Preposition == PrepInto) {
        SetVerb("enter");
        DispatchVerb();
    } else if (DirectObject == WayDown) {
        MovePlayer(East);
    } else if (DirectObject >= North && DirectObject <= West) {
        MovePlayer(DirectObject);
    } else if (DirectObject == 0) {
        // "go" alone names nothing to quote, so it gets the exit verb's request instead.
        WriteLine("Please specify a direction.");
    } else {
        WriteLine("\"", ObjectName[DirectObject], "\" is not a valid direction.");
    }
}

void GoNorth() { MovePlayer(North); }
void GoEast() { MovePlayer(East); }
void GoSouth() { MovePlayer(South); }
void GoWest() { MovePlayer(West); }

void Thanks() { WriteLine("You're welcome."); }
void Blurk() { WriteLine("That is such a general word: please be more specific."); }
void Pardon() { WriteLine("Pardon me?"); }

void Version() {
    WriteLine("Void Moth: Eternity Favours Patient Pilots");
    WriteLine(" Version 2.11  rebuilt 26 December 1996");
}

struct ShellCommand {
    const char* words[2];
    void (*run)();
};

// The shell's words in the order they are compared; the first row that matches answers.
// None of them reaches the dispatcher (but "go in" and "go into"), so none costs a point.
const ShellCommand ShellCommands[] = {
    {{"", nullptr}, BegPardon},     // the line was empty or began with a blank
    {{"quit", "q"}, Quit},
    {{"restore", nullptr}, [] { Restore(); }},
    {{"save", nullptr}, SaveMenu},
    {{"wait", nullptr}, WaitAround},
    {{"score", nullptr}, ShowScore},
    {{"colors", nullptr}, ChooseColours},
    {{RestartWord, nullptr}, Restart},
    {{"brief", nullptr}, Brief},
    {{"verbose", nullptr}, VerboseMode},
    {{"help", "?"}, ShowHelp},
    {{"go", "walk"}, Go},
    {{"n", "north"}, GoNorth},
    {{"e", "east"}, GoEast},
    {{"s", "south"}, GoSouth},
    {{"w", "west"}, GoWest},
    {{"thanks", nullptr}, Thanks},
    {{"blurk", nullptr}, Blurk},
    {{"yes", "no"}, Pardon},
    {{"version", nullptr}, Version},
    {{"undo", nullptr}, [] { TakeBackCommand(); }},   // a departure: the game as first designed had none
};

bool RunShellCommand() {
    for (const ShellCommand& command : ShellCommands) {
        for (const char* word : command.words) {
            if (word != nullptr && VerbIs(word)) {
                command.run();
                return true;
            }
        }
    }
    return false;
}

// ---- Two objects and "all" ----------------------------------------------------------------

// "take fish and key": the fish, then the key; the second call sees what the first left.
void SplitAnd() {
    Preposition = 0;
    int16_t remembered = DirectObject;
    DirectObject = IndirectObject;
    IndirectObject = 0;
    WriteNameInBrackets(DirectObject);
    DispatchVerb();
    DirectObject = remembered;
    WriteNameInBrackets(DirectObject);
    DispatchVerb();
}

// One command for every object lying at place, in ascending ids, hidden ones and the
// excluded one left out. Each object is tested when the loop reaches it, so whatever the
// commands before it did to the tables counts.
void ActOnEverything(int place, int excluded) {
    for (int id = 1; id <= ObjectCount; ++id) {
        if (id == excluded) continue;
        if (ObjectLocation[id] != place || ObjectType[id] == TypeHidden) continue;
        WriteNameInBrackets(id);
        DirectObject = static_cast<int16_t>(id);
        DispatchVerb();
    }
}

void ExpandAll() {
    if (DirectObject == AllWord && IndirectObject == AllWord) {
        WriteLine("You must be more specific.");
        return;
    }
    // Things are dropped from the player's hands and taken from the room around him.
    int place = (VerbIs("drop") || VerbIs("discard")) ? Carried : CurrentRoom;
    if (DirectObject == AllWord) ActOnEverything(place, 0);
    if (IndirectObject == AllWord) {
        if (Preposition != PrepBut) {
            WriteLine("You can't use \"all\" in that sentence.");
        } else {
            int excluded = DirectObject;
            IndirectObject = 0;
            Preposition = 0;
            ActOnEverything(place, excluded);
        }
    }
}

// ---- A game ------------------------------------------------------------------------------

void ShowTitleScreen() {
    const char* const Rule = "---------------------------------";
    ClearScreen();
    WriteLine();
    WriteCentred("Tinfoil Heron Software proudly presents");
    WriteCentred(Rule);
    WriteCentred("Void Moth");
    WriteCentred("Eternity Favours Patient Pilots");
    WriteCentred(Rule);
    WriteCentred("Version 2.11");
    WriteCentred("Copyright (C) 1996 Oswin Quarrendale");
    WriteLine();
    WriteCentred("written by");
    WriteCentred("Oswin Quarrendale and Petra Hollowmere");
    WriteLine();
    WriteCentred("created by");
    WriteCentred("Juno Vashenko, Tamsin Orrelby and Dov Castellane");
    WriteLine();
    WriteCentred("special thanks to");
    WriteCentred("Binky Abernathy-Slupe and Ferdinand Quoll");
    WriteCentred("(for no particular reason)");
    WriteLine();
    WriteCentred("Void Moth is free software under the GNU General Public License,");
    WriteCentred("version 3 or (at your option) any later version.");
    WriteCentred("It comes with ABSOLUTELY NO WARRANTY.");
    WriteCentred("Read the licence in the file LICENSE.");
}

bool AnswerIs(const char* word) { return std::strcmp(InputLine, word) == 0; }

// The question at game over; true when play goes on in the game that has just ended. A
// departure: after a death, "undo" takes back the fatal command and "restore" opens the
// restore menu, and either goes on playing (when there was something to take back, or a game
// was restored; else the question comes again). The game as first designed took every answer
// but yes for no there, and ended.
bool PlayGoesOn() {
    for (;;) {
        Write("Do you want to restart?");
        bool yes = ReadYesNo();
        if (yes) BeginNewGame();
        WriteLine();
        if (yes || !EndedInDeath()) return false;
        // Read as a command is: "undo " as a phone's keyboard sends it is undo too.
        TrimCommand();
        bool goesOn;
        if (AnswerIs("undo")) {
            goesOn = TakeBackCommand();
        } else if (AnswerIs("restore")) {
            goesOn = Restore();
        } else {
            return false;
        }
        if (goesOn) {
            PlayOn();
            // The game goes on: it is kept for the next start again (a departure, as after
            // every command).
            KeepOrDropResumeState();
            return true;
        }
        WriteLine();
    }
}

void PlayGame() {
    ForgetUndo();
    PlayOn();
    Verbose = true;
    ShowTitleScreen();
    PauseForKey();
    ClearScreen();
    // A departure: a game left without saving may be taken up where it was left, instead of
    // the opening.
    bool resumed = GoOnWithTheGameLeft();
    WriteLine();
    if (!resumed) {
        PrintTextBlock(Blocks::Opening);
        WriteLine();
    }
    ShowRoom();

    do {
        while (Playing) {
            WriteLine();
            Write(">");
            ReadLine(InputLine, true);
            RunCommandLine();
        }

        WriteLine();
        WriteLine("Game Over.");
        WriteLine();
        // The score is the ended game's: a confirmed restart reloads the world only after it.
        // (The game as first designed reloaded first, and so always reported the new game's.)
        ReportScore(Score);
        WriteLine();
        if (NewGameBegins()) {
            BeginNewGame();
            PauseForKey();
            return;
        }
    } while (PlayGoesOn());
}

}  // namespace

void StartVoidMoth() {
    FillPrepositions();
    DirectObject = 0;
    IndirectObject = 0;
    LoadWorldFile();
    ReadSaveNames();
    CurrentRoom = 0;
    LoadInitialState();
    if (!Playing || CurrentRoom <= 0) return;
    SetVerb(RestartWord);
    ChooseColours();
    while (NewGameBegins()) PlayGame();
}

namespace {

void CarryOutCommand() {
    if (RunShellCommand()) return;
    if (Preposition == PrepAnd && IndirectObject != 0) {
        SplitAnd();
    } else if (DirectObject == AllWord || IndirectObject == AllWord) {
        ExpandAll();
    } else {
        DispatchVerb();
    }
}

void CarryOutCommandLine() {
    NoteGameBeforeCommand();
    if (!ParseCommand()) return;
    // The command as typed, for "undo" to name: the verbs may read other lines into InputLine.
    char command[InputLength + 1];
    CopyText(command, InputLine);
    CarryOutCommand();
    // A command that ended the game is never taken back (the next game forgets them all), but
    // a death, at the question after it.
    if (Playing || EndedInDeath()) KeepGameBeforeCommand(command);
}

}  // namespace

void RunCommandLine() {
    CarryOutCommandLine();
    // A departure: the game as it now stands is kept for the next start.
    KeepOrDropResumeState();
}
