// The save and restore menus: up to nine saved games, voidmoth.001 to voidmoth.009, named by
// the player and listed in voidmoth.tbl.
//
// Added to the menus as first designed, for games that share their saved games: each menu
// reads the table afresh when it opens, and a save reads it once more with the saved games
// locked, so that what another game saved meanwhile is never lost. A new save then takes the
// next free position; a replace whose position another game saved over asks again.
#include "shell/SaveMenus.h"

#include "console/Console.h"
#include "parser/ReadAnswer.h"
#include "places/ShowRoom.h"
#include "shell/SaveStore.h"
#include "world/FileNames.h"
#include "world/StateFiles.h"
#include "world/WorldTables.h"

#include <cstring>

namespace {

// The positions in use.
int PositionsInUse() { return PositionsFor(SaveCount); }

// The positions as the player last saw them listed: each one's name and what its file held.
struct Listed {
    char names[SaveSlots + 1][SaveNameLength + 1] = {};
    uint64_t files[SaveSlots + 1] = {};
};
Listed Shown;

void ListPositions() {
    for (int i = 1; i <= PositionsInUse(); ++i) {
        WriteLine(i, ") ", SaveNames[i]);
        CopyText(Shown.names[i], SaveNames[i]);
        Shown.files[i] = FileFingerprint(SaveFileName(i));
    }
    WriteLine();
    WriteLine("c) cancel");
    WriteLine();
}

// Whether position still holds the game that was listed under it.
bool AsListed(int position) {
    return position <= PositionsInUse() && std::strcmp(SaveNames[position], Shown.names[position]) == 0 &&
           FileFingerprint(SaveFileName(position)) == Shown.files[position];
}

// Takes in the table as other games may have rewritten it.
void ReadTheTableAfresh() {
    if (Saves().Shared()) ReadSaveNames();
}

// A menu key: read without echo, then shown as the player pressed it.
char ReadMenuKey() {
    char key = ReadKey();
    WriteKey(key);
    WriteLine();
    return key;
}

// The steps both menus share: the list of positions, the question, the key. The position
// chosen, 1 to the number of saved games; 0 when the player cancelled or pressed a key that
// names no position (which is refused with illegal).
int ChoosePosition(const char* question, const char* illegal) {
    ListPositions();
    Write(question);
    char key = ReadMenuKey();
    if (key == 'c') return 0;
    int position = key - '0';
    if (position >= 1 && position <= PositionsInUse()) return position;
    WriteLine(illegal);
    return 0;
}

// Points the file-name field at the saved game of a position.
void NameSlotFile(int position) { CopyText(StateFileName, SaveFileName(position)); }

void ReadGameName(char (&name)[SaveNameLength + 1]) {
    Write("Enter a name for this game> ");
    ReadLine(name, SaveNameLength);
}

// Writes position's file with the game as it stands and, when name is given, renames it; true
// when it was written. A departure from the menus as first designed, which wrote a new save's
// file and then its table, and a renaming's table and then its file: the file and the table
// are written as one save, so a save that could not be written takes no position and keeps
// its old name, and the table never names a game that is not there.
bool WriteGame(int position, const char* name) {
    NameSlotFile(position);
    if (name == nullptr) return SaveGameState(StateFileName);
    char oldName[SaveNameLength + 1];
    CopyText(oldName, SaveNames[position]);
    const int16_t oldCount = SaveCount;
    CopyText(SaveNames[position], name);
    if (position > SaveCount) SaveCount = static_cast<int16_t>(position);
    if (SaveGameAndNames(StateFileName)) return true;
    CopyText(SaveNames[position], oldName);
    SaveCount = oldCount;
    return false;
}

// Lets the other games in once a save has been written, or not. A store that could not keep
// what was written (a full browser storage) has put the files back: the save fails as a
// write does, in the game's own words, and the table is read as it stands again.
void FinishSave(bool written, int position) {
    if (Saves().Unlock() || !written) return;
    ReportUnwritten(SaveFileName(position));
    ReadTheTableAfresh();
}

void ReplaceGame() {
    for (;;) {
        int position = ChoosePosition("Save over which file? ", "Illegal save value.");
        if (position == 0) return;
        WriteLine();
        Write("Change name of file? ");
        bool renaming = ReadYesNo();
        char name[SaveNameLength + 1];
        if (renaming) {
            WriteLine();
            ReadGameName(name);
        }
        if (!Saves().Lock()) return;
        ReadTheTableAfresh();
        bool listed = AsListed(position);
        FinishSave(listed && WriteGame(position, renaming ? name : nullptr), position);
        if (listed) return;
        // Added: the game listed under the position is not the one there now, and the player
        // chooses again from the positions as they are.
        WriteLine("Another game has just saved over position ", position, "; choose again.");
        WriteLine();
    }
}

// Added to the menu: with every position in use the player is told so, and goes straight on
// to choosing one to replace, so that the name he typed next is not taken for a command.
void ReplaceInstead() {
    WriteLine("All nine positions are in use: replace one of them instead.");
    WriteLine();
    ReplaceGame();
}

// A new game takes the next free position as the table stands once the saved games are locked.
void SaveNewGame() {
    char name[SaveNameLength + 1];
    ReadGameName(name);
    if (!Saves().Lock()) return;
    ReadTheTableAfresh();
    bool full = PositionsInUse() >= SaveSlots;
    int position = PositionsInUse() + 1;
    FinishSave(!full && WriteGame(position, name), position);
    if (full) ReplaceInstead();
}

}  // namespace

bool RestoreMenu() {
    Saves().Refresh();
    ReadTheTableAfresh();
    if (PositionsInUse() == 0) {
        WriteLine("There are no saved games to restore.");
        return false;
    }
    int position = ChoosePosition("Restore from which position? ", "Illegal load value.");
    if (position == 0) return false;
    NameSlotFile(position);
    bool loaded = LoadGameState(StateFileName);
    WriteLine();
    ShowRoom();
    return loaded;
}

void SaveMenu() {
    Saves().Refresh();
    ReadTheTableAfresh();
    if (SaveCount < SaveSlots) WriteLine("s) save new game");
    WriteLine("r) replace existing game");
    WriteLine("c) cancel");
    WriteLine();
    Write("Which would you like? ");
    char key = ReadMenuKey();
    WriteLine();
    if (key == 's' && SaveCount >= SaveSlots)
        ReplaceInstead();
    else if (key == 's')
        SaveNewGame();
    else if (key == 'r')
        ReplaceGame();
}
