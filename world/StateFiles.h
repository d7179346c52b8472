// The game-state files (voidmoth.000 and the saved games voidmoth.001..009) and the table
// of saved-game names, voidmoth.tbl.
#pragma once

#include <cstdint>

// Reads a state file into CurrentRoom, Score, the object tables and the exits. A missing,
// foreign or damaged file is reported in one line and changes nothing. StateFileName takes the
// name of the file, loaded or not.
void LoadGameState(const char* fileName);

// True when LoadGameState would take fileName whole; the world is left as it is (a damaged
// line is reported as a restore reports it). The web page checks an upload with it.
bool StateFileIsWhole(const char* fileName);

// The state a state file holds when LoadGameState would take it whole, read into a copy (the
// world is left as it is, and the copy lasts until the next file is read); nullptr when it would
// be refused.
struct GameState;
const GameState* WholeStateFile(const char* fileName);

// Writes the changeable state to fileName, replacing it only once the new file is whole.
// A write that fails is reported in one line and leaves the old file as it was. StateFileName
// takes the name of the file, written or not. True when the file was written.
bool SaveGameState(const char* fileName);

// Writes the state as SaveGameState does, but a failure is not reported and StateFileName is
// left as it is: for a file the game keeps of its own accord, not one the player asked for.
bool KeepGameState(const char* fileName);

// Reads voidmoth.tbl into SaveCount and SaveNames (no file: no saved games).
void ReadSaveNames();

// Writes SaveCount and SaveNames to voidmoth.tbl, replacing it as SaveGameState does; true
// when it was written.
bool WriteSaveNames();

// From now on a file being replaced is first written under a temporary name that holds game,
// a number no other game running at the same time has (the process's), so that games
// sharing a directory never write the same temporary file. Until then the temporary name is
// the file's own name and ".tmp".
void NameTemporaryFilesFor(long game);

// A number that changes whenever the file's bytes change (0 when the file cannot be read), so
// that a menu can tell whether another game wrote a saved game since it was listed.
uint64_t FileFingerprint(const char* fileName);
