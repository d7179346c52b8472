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
        WriteNumber(i);
        Write(") ");
        WriteLine(SaveNames[i]);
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

// The position a key names, 1 to the number of saved games; 0 for any other key.
int PositionOf(char key) {
    int position = key - '0';
    return position >= 1 && position <= PositionsInUse() ? position : 0;
}

// Points the file-name field at the saved game of a position.
void NameSlotFile(int position) {
    char name[] = "voidmoth.00?";
    name[11] = static_cast<char>('0' + position);
    CopyText(StateFileName, FileNameLength, name);
}

void ReadGameName(int position) {
    Write("Enter a name for this game> ");
    ReadLine(SaveNames[position], SaveNameLength);
}

}  // namespace

void RestoreMenu() {
    if (PositionsInUse() == 0) {
        WriteLine("There are no saved games to restore.");
        return;
    }
    ListPositions();
    Write("Restore from which position? ");
    char key = ReadMenuKey();
    if (key == 'c') return;
    int position = PositionOf(key);
    if (position == 0) {
        WriteLine("Illegal load value.");
        return;
    }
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
    if (SaveCount >= SaveSlots && key == 's') key = 'c';
    WriteLine();

    if (key == 's') {
        // A new game: the state file first, then the table that names it.
        SaveCount = static_cast<int16_t>(PositionsInUse() + 1);
        ReadGameName(SaveCount);
        NameSlotFile(SaveCount);
        SaveGameState(StateFileName);
        WriteSaveNames();
    } else if (key == 'r') {
        ListPositions();
        Write("Save over which file? ");
        char slot = ReadMenuKey();
        if (slot == 'c') return;
        int position = PositionOf(slot);
        if (position == 0) {
            WriteLine("Illegal save value.");
            return;
        }
        WriteLine();
        Write("Change name of file? ");
        if (ReadYesNo()) {
            // A renaming: the table first, then the state file.
            WriteLine();
            ReadGameName(position);
            WriteSaveNames();
        }
        NameSlotFile(position);
        SaveGameState(StateFileName);
    }
}
