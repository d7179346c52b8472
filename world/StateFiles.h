// The game-state files (voidmoth.000 and the saved games voidmoth.001..009) and the table
// of saved-game names, voidmoth.tbl.
#pragma once

#include "world/WorldTables.h"

#include <cstdint>

// Reads a state file into CurrentRoom, Score, the object tables and the exits. A missing,
// foreign or damaged file is reported in one line and changes nothing. StateFileName takes the
// name of the file, loaded or not. True when the file was loaded.
bool LoadGameState(const char* fileName);

// True when LoadGameState would take fileName whole, which is then written again as a save
// writes that game: its own lines, nothing of what followed them in the file. The world is
// left as it is (a damaged line is reported as a restore reports it). The web page takes in
// an upload with it.
bool TakeInStateFile(const char* fileName);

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

// Writes the changeable state to fileName and SaveCount and SaveNames to voidmoth.tbl as one
// save: neither file changes unless both are written whole (see ReplaceFiles). StateFileName
// takes the name of the state file. True when both were written.
bool SaveGameAndNames(const char* fileName);

// Reads voidmoth.tbl into SaveCount and SaveNames (no file: no saved games).
void ReadSaveNames();

// The positions a count of saved games fills: the nearest of 0 to the nine slots, since only
// an edited table holds another count, and none may reach past the table of names.
constexpr int PositionsFor(long count) {
    return count < 0 ? 0 : count > SaveSlots ? SaveSlots : static_cast<int>(count);
}

// Writes SaveCount and SaveNames to voidmoth.tbl, replacing it as SaveGameState does; true
// when it was written.
bool WriteSaveNames();

// ---- Files written together, the safe way every save is written ----
//
// A file to write: its name, and what puts its lines (PutFileLine, PutFileNumber, or the
// whole of a state file or a table with PutGameState and PutSaveNames).
struct FileToWrite {
    const char* name;
    void (*write)();
};
constexpr int MostFilesTogether = 4;

// Writes the files as one: each one's text first goes to a temporary file beside it, and all
// of them are flushed to the disk; only then are they renamed over the old files, in order
// (each old file but the last kept under a second name until the renames after it are done).
// When anything fails, every temporary file is taken away, every old file is as it was, and
// one line says `Could not write "NAME".` of the first file that failed. True when every file
// was written. At most MostFilesTogether files.
bool ReplaceFiles(const FileToWrite* files, int count);

// While ReplaceFiles writes a file: one line of it, ended as the game's files end their lines.
void PutFileLine(const char* text);
void PutFileNumber(long number);
// The lines of a state file of the world as it stands, and of the table of saved games.
void PutGameState();
void PutSaveNames();

// The line a failed write says, for a file the game could not keep.
void ReportUnwritten(const char* fileName);

// From now on a file being replaced is first written under a temporary name that holds game,
// a number no other game running at the same time has (the process's), so that games
// sharing a directory never write the same temporary file. Until then the temporary name is
// the file's own name and ".tmp".
void NameTemporaryFilesFor(long game);

// The number of the game that wrote name as a temporary file (a save's file, the name given
// to NameTemporaryFilesFor, ".tmp"), or 0 when name is no such file.
long TemporaryFileGame(const char* name);

// A number that changes whenever the file's bytes change (0 when the file cannot be read), so
// that a menu can tell whether another game wrote a saved game since it was listed.
uint64_t FileFingerprint(const char* fileName);
