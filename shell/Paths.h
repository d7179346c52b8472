// Where the game's files are. A game started where voidmoth.dat is reads and writes every file
// there, as it always has. Otherwise, when the installed data is there, it reads that and keeps
// its saved games in the player's save directory ($XDG_DATA_HOME/voidmoth); the commands typed
// at a terminal are remembered in the state directory ($XDG_STATE_HOME/voidmoth).
#pragma once

#include <climits>
#include <cstdio>

// What the places depend on: read from the process by TheEnvironment, given by hand in tests.
struct Environment {
    const char* home = nullptr;         // $HOME
    const char* dataHome = nullptr;     // $XDG_DATA_HOME
    const char* stateHome = nullptr;    // $XDG_STATE_HOME
    const char* userHome = nullptr;     // the home directory the user database gives
    const char* program = "";           // the running program's path; empty when unknown
    const char* dataFromProgram = "";   // the installed data's directory from the program's
    const char* configuredData = "";    // where the build was configured to install the data
};

// The environment of this process, the installed data being dataFromProgram from the
// program's directory, or configuredData where the program cannot be found (a system without
// /proc). Without findProgram the program's place is not asked for (it stays unknown): a game
// whose world file is in the current directory never needs it.
Environment TheEnvironment(const char* dataFromProgram, const char* configuredData, bool findProgram = true);

// Whether the current directory holds the world file, and so all the game's files.
bool WorldFileHere();

// One of the game's directories, or why it has none.
struct GameDirectory {
    char path[PATH_MAX] = "";
    const char* problem = nullptr;      // "no home directory" and the like; nullptr: path holds it
};

struct GamePaths {
    // Resolved (see PathNames); the configured directory when the program cannot be found,
    // empty when there is none either.
    char installedData[PATH_MAX] = "";
    bool programUnknown = false;        // installedData is the configured one, not the program's
    GameDirectory saves;
    GameDirectory state;
};

// Works out the places from the environment; nothing is made or changed. Resolved, they are
// named as the options and --help show and compare them; as found, they are only used (a
// game started without options looks up no more than it needs, and its messages resolve the
// names they show).
enum class PathNames { Resolved, AsFound };
void FindPaths(const Environment& environment, GamePaths& paths, PathNames names = PathNames::Resolved);

// The file of the commands remembered between runs, in the state directory; false when there
// is none (the directory cannot be named, or the name is too long).
bool HistoryFile(const GamePaths& paths, char (&path)[PATH_MAX]);

// Makes the directory and every missing one above it, each for its owner only. 0 when it is a
// directory the game can write, else the error that keeps it from being one (ENOTDIR, EACCES).
int MakeGameDirectory(const char* path);

// Chooses the files the game plays with, as described above; an installed game's save
// directory becomes the current directory. What stands in the way is said in one line on err:
// a save directory that cannot be used (the game then saves in the current directory), or no
// voidmoth.dat anywhere (the game itself then says that the file is missing).
enum class GameFiles { Here, Installed, Missing };
GameFiles UseTheGameFiles(const GamePaths& paths, std::FILE* err);

// name as an absolute path without "." or "..", its links resolved as far as it exists; false
// when that does not fit the buffer.
bool ResolvePath(const char* name, char (&resolved)[PATH_MAX]);
