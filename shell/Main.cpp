// The program's entry: the game on the console of standard input and output.
//
// Around the game, and changing none of its answers or files: a few options (only looked at
// when there are arguments), and an installed game that finds its data beside the program
// and keeps its saves in the player's home.
#include "console/TerminalConsole.h"
#include "shell/FileSaveStore.h"
#include "shell/Game.h"
#include "world/DataFiles.h"
#include "world/StateFiles.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- Where the files are ----------------------------------------------------------------

char InstalledData[PATH_MAX] = "";  // the installed data directory; empty when unknown
char SaveDirectory[PATH_MAX] = "";  // where an installed game keeps its saves; empty: unknown
char StateDirectory[PATH_MAX] = ""; // where the command history is kept; empty: unknown

bool Exists(const char* path) { return access(path, F_OK) == 0; }

// path = directory/name; a path too long for the buffer is left empty.
bool JoinPath(char* path, size_t size, const char* directory, const char* name) {
    int n = std::snprintf(path, size, "%s/%s", directory, name);
    if (n >= 0 && static_cast<size_t>(n) < size) return true;
    path[0] = '\0';
    return false;
}

// The installed data directory, relative to the directory of the running executable.
void FindInstalledData() {
    char program[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
    if (n <= 0) return;
    program[n] = '\0';
    char* slash = std::strrchr(program, '/');
    if (slash == nullptr) return;
    *slash = '\0';
    char data[PATH_MAX];
    if (!JoinPath(data, sizeof data, program, VOIDMOTH_DATA_FROM_BINARY)) return;
    // Named without the ".." when it is there.
    if (realpath(data, InstalledData) == nullptr) std::strcpy(InstalledData, data);
}

// The player's home directory: $HOME, else the user database's.
const char* Home() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : nullptr;
}

// $variable/voidmoth, or, when variable is unset, empty or not absolute, ~/fallback/voidmoth.
void GameDirectory(char* path, size_t size, const char* variable, const char* fallback) {
    path[0] = '\0';
    const char* base = std::getenv(variable);
    if (base != nullptr && base[0] == '/') {
        JoinPath(path, size, base, "voidmoth");
        return;
    }
    const char* home = Home();
    char inHome[PATH_MAX];
    if (home != nullptr && JoinPath(inHome, sizeof inHome, home, fallback)) JoinPath(path, size, inHome, "voidmoth");
}

// Makes path and every missing directory above it, each readable by its owner only.
bool MakeDirectories(const char* path) {
    char partial[PATH_MAX];
    if (std::strlen(path) >= sizeof partial) return false;
    std::strcpy(partial, path);
    for (char* p = partial + 1;; ++p) {
        if (*p != '/' && *p != '\0') continue;
        char end = *p;
        *p = '\0';
        if (mkdir(partial, 0700) != 0 && errno != EEXIST) return false;
        *p = end;
        if (end == '\0') break;
    }
    struct stat made;
    return stat(path, &made) == 0 && S_ISDIR(made.st_mode);
}

// A game started where voidmoth.dat is plays there, as it always has. Otherwise, when the
// installed data is there, it is read from its directory, and the saves and voidmoth.tbl go
// to the save directory, which becomes the current directory.
void FindTheFiles() {
    if (Exists("voidmoth.dat")) return;
    char installedWorld[PATH_MAX];
    if (InstalledData[0] == '\0' || !JoinPath(installedWorld, sizeof installedWorld, InstalledData, "voidmoth.dat") ||
        !Exists(installedWorld))
        return;     // the game says the file is missing
    SetDataDirectory(InstalledData);
    if (SaveDirectory[0] == '\0' || !MakeDirectories(SaveDirectory) || chdir(SaveDirectory) != 0)
        std::fprintf(stderr, "voidmoth: cannot use the save directory %s: %s; saving here.\n",
                     SaveDirectory[0] != '\0' ? SaveDirectory : "(no home directory)",
                     std::strerror(errno));
}

// ---- Options ----------------------------------------------------------------------------

constexpr int UsageError = 2;

void ShowUsage() {
    std::printf(
        "Usage: voidmoth [--record FILE] [--transcript FILE]\n"
        "       voidmoth --help | --version\n"
        "A text adventure aboard the mining ship Void Moth, for an 80-column console.\n"
        "\n"
        "  --record FILE      write every line and key typed to FILE as the game goes;\n"
        "                     voidmoth < FILE plays the same game again\n"
        "  --transcript FILE  write what the screen shows to FILE, without colours\n"
        "  --help             show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "The game reads voidmoth.dat (the world's texts) and voidmoth.000 (the world as a\n"
        "new game begins it), and writes the saved games voidmoth.001 to voidmoth.009 and\n"
        "voidmoth.tbl, their names. When voidmoth.dat is in the current directory, every\n"
        "file is read and written there. Otherwise the game reads the installed data in\n"
        "  %s\n"
        "and keeps its saves in\n"
        "  %s\n"
        "Commands typed at a terminal are remembered in\n"
        "  %s/history\n",
        InstalledData, SaveDirectory, StateDirectory);
}

void ShowVersion() {
    std::printf(
        "voidmoth " VOIDMOTH_VERSION "\n"
        "License GPLv3+: GNU GPL version 3 or later.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
}

int UsageFailure(const char* problem, const char* argument) {
    if (problem != nullptr) std::fprintf(stderr, "voidmoth: %s '%s'\n", problem, argument);
    std::fprintf(stderr, "Try 'voidmoth --help' for more information.\n");
    return UsageError;
}

// Opens a file for the record or the transcript, replacing what it held.
int OpenForWriting(const char* path) {
    int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) std::fprintf(stderr, "voidmoth: cannot write %s: %s\n", path, std::strerror(errno));
    return file;
}

struct Options {
    const char* record = nullptr;
    const char* transcript = nullptr;
};

// Reads the arguments into options. -1 when the game is to be played, else the exit status.
int ReadOptions(int argc, char** argv, Options& options) {
    enum { Help = 'h', Version = 'V', Record = 'r', Transcript = 't' };
    static const option known[] = {
        {"help", no_argument, nullptr, Help},
        {"version", no_argument, nullptr, Version},
        {"record", required_argument, nullptr, Record},
        {"transcript", required_argument, nullptr, Transcript},
        {nullptr, 0, nullptr, 0},
    };
    int choice;
    while ((choice = getopt_long(argc, argv, "+", known, nullptr)) != -1) {
        switch (choice) {
        case Help: ShowUsage(); return 0;
        case Version: ShowVersion(); return 0;
        case Record: options.record = optarg; break;
        case Transcript: options.transcript = optarg; break;
        default: return UsageFailure(nullptr, nullptr);     // getopt_long said what was wrong
        }
    }
    if (optind < argc) return UsageFailure("unexpected argument", argv[optind]);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a save that grows too large fails like a full disk and is
    // reported, instead of the signal killing the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    FindInstalledData();
    GameDirectory(SaveDirectory, sizeof SaveDirectory, "XDG_DATA_HOME", ".local/share");
    GameDirectory(StateDirectory, sizeof StateDirectory, "XDG_STATE_HOME", ".local/state");
    Options options;
    // Without arguments the game starts as it always has.
    if (argc > 1) {
        int status = ReadOptions(argc, argv, options);
        if (status >= 0) return status;
    }

    static TerminalConsole console;
    // The record and the transcript are named from where the game was started.
    if (options.record != nullptr) {
        int file = OpenForWriting(options.record);
        if (file < 0) return 1;
        console.RecordTo(file, options.record);
    }
    if (options.transcript != nullptr) {
        int file = OpenForWriting(options.transcript);
        if (file < 0) return 1;
        console.TranscribeTo(file, options.transcript);
    }
    // The commands typed at a terminal are remembered from one run to the next.
    if (console.EditsLines() && StateDirectory[0] != '\0' && MakeDirectories(StateDirectory)) {
        char history[PATH_MAX];
        if (JoinPath(history, sizeof history, StateDirectory, "history")) console.KeepHistoryIn(history);
    }
    FindTheFiles();
    // Other games may share the save directory: each save locks it, and writes its temporary
    // files under names of this game's own.
    static FileSaveStore store;
    UseSaveStore(store);
    NameTemporaryFilesFor(getpid());
    console.InstallExitHandling();
    UseConsole(console);
    StartVoidMoth();
    return 0;
}
