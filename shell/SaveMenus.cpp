// The save and restore menus: up to nine saved games, voidmoth.001 to voidmoth.009, named by
// the player and listed in voidmoth.tbl.
#include "shell/SaveMenus.h"

#include "console/Console.h"
#include "places/ShowRoom.h"
#include "shell/Output.h"
#include "world/StateFiles.h"
#include "world/WorldTables.h"

namespace {

// The positions in use; a count beyond the nine slots (only an edited table holds one) can
// never reach past the table of names.
int PositionsInUse() {
    if (SaveCount < 0) return 0;
    return SaveCount > SaveSlots ? SaveSlots : SaveCount;
}

void ListPositions() {
    for (int i = 1; i <= PositionsInUse(); ++i) {
        WriteLine(i, ") ", SaveNames[i]);
    }
    WriteLine();
    WriteLine("c) cancel");
    WriteLine();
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
void NameSlotFile(int position) {
    char name[] = "voidmoth.00?";
    name[11] = static_cast<char>('0' + position);
    CopyText(StateFileName, name);
}

void ReadGameName(char (&name)[SaveNameLength + 1]) {
    Write("Enter a name for this game> ");
    ReadLine(name, SaveNameLength);
}

}  // namespace

void RestoreMenu() {
    if (PositionsInUse() == 0) {
        WriteLine("There are no saved games to restore.");
        return;
    }
    int position = ChoosePosition("Restore from which position? ", "Illegal load value.");
    if (position == 0) return;
    NameSlotFile(position);
    LoadGameState(StateFileName);
    WriteLine();
    ShowRoom();
}

void SaveMenu() {
    if (SaveCount < SaveSlots) WriteLine("s) save new game");
    WriteLine("r) replace existing game");
    WriteLine("c) cancel");
    WriteLine();
    Write("Which would you like? ");
    char key = ReadMenuKey();
    bool full = SaveCount >= SaveSlots && key == 's';
    if (full) key = 'c';
    WriteLine();
    // Added to the menu: an "s" that the full menu does not offer is answered, so that the
    // player does not take the name he types next for a saved game.
    if (full) WriteLine("All nine positions are in use: replace one of them instead.");

    if (key == 's') {
        // A new game: the state file first, then the table that names it. Only a game whose
        // file was written takes its position and its name.
        int position = PositionsInUse() + 1;
        char name[SaveNameLength + 1];
        ReadGameName(name);
        NameSlotFile(position);
        if (!SaveGameState(StateFileName)) return;
        CopyText(SaveNames[position], name);
        SaveCount = static_cast<int16_t>(position);
        WriteSaveNames();
    } else if (key == 'r') {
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
        // The state file first, then the table: a renamed game whose file could not be
        // written keeps its old name, so the table never names a game that is not there.
        NameSlotFile(position);
        if (!SaveGameState(StateFileName) || !renaming) return;
        CopyText(SaveNames[position], name);
        WriteSaveNames();
    }
}
