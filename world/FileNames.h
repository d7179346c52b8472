// The game's files by name: every name the game gives a file is written here once. The game's
// directory (the current one, or the installed data and the shared save directory) holds the
// world, the start, the saves, their table and the lock, and the resume states of the games in
// play with their locks; the player's state directory holds the commands typed. The page
// keeps the same names (web/page/state.js, web/page/resume.js, web/index.html).
#pragma once

#include "world/WorldTables.h"

constexpr char WorldFileName[] = "voidmoth.dat";        // the room texts and the passages
constexpr char FirstStateFileName[] = "voidmoth.000";   // the world as every new game begins it
constexpr char SaveTableFileName[] = "voidmoth.tbl";    // the names of the saved games
constexpr char SaveLockFileName[] = "voidmoth.lck";     // taken while a game saves
constexpr char HistoryFileName[] = "history";           // the commands typed, in the state directory
// Where the page puts an uploaded file to ask the game whether it would restore it.
constexpr char RestoreCheckFileName[] = "voidmoth.chk";

// The saved game of each position, 1 to SaveSlots.
constexpr const char* SaveFileNames[] = {"voidmoth.001", "voidmoth.002", "voidmoth.003",
                                         "voidmoth.004", "voidmoth.005", "voidmoth.006",
                                         "voidmoth.007", "voidmoth.008", "voidmoth.009"};
static_assert(sizeof SaveFileNames / sizeof SaveFileNames[0] == SaveSlots, "a file for every position");
constexpr const char* SaveFileName(int position) { return SaveFileNames[position - 1]; }

// The resume state of each game running at the same time, 1 to ResumeSlots, and the file
// whose locks tell which of them running games hold.
constexpr int ResumeSlots = 9;
constexpr const char* ResumeFileNames[] = {"voidmoth.rs1", "voidmoth.rs2", "voidmoth.rs3",
                                           "voidmoth.rs4", "voidmoth.rs5", "voidmoth.rs6",
                                           "voidmoth.rs7", "voidmoth.rs8", "voidmoth.rs9"};
static_assert(sizeof ResumeFileNames / sizeof ResumeFileNames[0] == ResumeSlots, "a file for every slot");
constexpr const char* ResumeFileName(int slot) { return ResumeFileNames[slot - 1]; }
constexpr char ResumeLockFileName[] = "voidmoth.run";

// Every file the game keeps under its own name, and the directory it is in: a copy the
// player asks for (a record, a transcript) never writes over one of them. A new file of the
// game's goes in here, and is protected by that.
enum class FileHome { GameDirectory, StateDirectory };
struct OwnFile {
    const char* name;
    FileHome home;
};
constexpr OwnFile OwnFiles[] = {
    {WorldFileName, FileHome::GameDirectory},     {FirstStateFileName, FileHome::GameDirectory},
    {SaveTableFileName, FileHome::GameDirectory}, {SaveLockFileName, FileHome::GameDirectory},
    {SaveFileNames[0], FileHome::GameDirectory},  {SaveFileNames[1], FileHome::GameDirectory},
    {SaveFileNames[2], FileHome::GameDirectory},  {SaveFileNames[3], FileHome::GameDirectory},
    {SaveFileNames[4], FileHome::GameDirectory},  {SaveFileNames[5], FileHome::GameDirectory},
    {SaveFileNames[6], FileHome::GameDirectory},  {SaveFileNames[7], FileHome::GameDirectory},
    {SaveFileNames[8], FileHome::GameDirectory},  {HistoryFileName, FileHome::StateDirectory},
    {ResumeLockFileName, FileHome::GameDirectory},
    {ResumeFileNames[0], FileHome::GameDirectory}, {ResumeFileNames[1], FileHome::GameDirectory},
    {ResumeFileNames[2], FileHome::GameDirectory}, {ResumeFileNames[3], FileHome::GameDirectory},
    {ResumeFileNames[4], FileHome::GameDirectory}, {ResumeFileNames[5], FileHome::GameDirectory},
    {ResumeFileNames[6], FileHome::GameDirectory}, {ResumeFileNames[7], FileHome::GameDirectory},
    {ResumeFileNames[8], FileHome::GameDirectory},
};
