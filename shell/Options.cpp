/*
 * Turns the command line into Options, answers --help and --version, and opens the files that
 * --record and --transcript name. ReadOptions comes first, since OpenCopies works from the options
 * it filled in. Both return -1 when the program may go on, and otherwise a status: 0 for an answer
 * given, 1 for a failed write, 2 for a wrong command line. The two names are checked against the
 * game's own files and each other twice, by ReadOptions before anything is opened and by
 * OpenCopies once the files exist.
 */
#include "shell/Options.h"

#include "world/FileNames.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both statuses must stay above -1, which means "go on": OpenCopies tells success from failure by
// the sign alone.
constexpr int UsageError = 2;
constexpr int WriteError = 1;

// A directory of the game's as --help names it: the place, or why there is none.
const char* Shown(const GameDirectory& directory, char (&text)[PATH_MAX + 32]) {
    // The result points either into directory or into text, so both must outlive its use; text is
    // filled only when there is a problem to name.
    if (directory.problem == nullptr) return directory.path;
    std::snprintf(text, sizeof text, "(none: %s)", directory.problem);
    return text;
}

void ShowUsage(const GamePaths& paths, std::FILE* out) {
    // A buffer for each directory, because one fprintf below may print both results of Shown at
    // once.
    char saves[PATH_MAX + 32], state[PATH_MAX + 32];
    char history[PATH_MAX];
    // Without a history file, the line names the state directory instead, or the reason there is
    // none.
    const char* historyShown = HistoryFile(paths, history) ? history : Shown(paths.state, state);
    std::fprintf(out,
        "Usage: voidmoth [--plain] [--record FILE] [--transcript FILE]\n"
        "       voidmoth --help | --version\n"
        "A text adventure aboard the mining ship Void Moth, for an 80-column console.\n"
        "\n"
        "  --plain            plain lines at a terminal, for a screen reader or a braille\n"
        "                     display: every row ended, no padding, no centring, no\n"
        "                     clearing, no colours and no colour questions, and a pause\n"
        "                     says [Press Enter to go on] (also VOIDMOTH_PLAIN=1)\n"
        "  --record FILE      write every line and key typed to FILE as the game goes;\n"
        "                     voidmoth < FILE plays the same game again\n"
        "  --transcript FILE  write what the screen shows to FILE, without colours\n"
        "  --help             show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "A terminal narrower than 80 columns gets the paragraphs flowed to its width.\n"
        "\n"
        "The game reads voidmoth.dat (the world's texts) and voidmoth.000 (the world as a\n"
        "new game begins it), and writes the saved games voidmoth.001 to voidmoth.009 and\n"
        "voidmoth.tbl, their names. When voidmoth.dat is in the current directory, every\n"
        "file is read and written there. Otherwise the game reads the installed data in\n"
        "  %s\n"
        "and keeps its saves in\n"
        "  %s\n"
        "Commands typed at a terminal are remembered in\n"
        "  %s\n",
        paths.installedData[0] != '\0' ? paths.installedData : "(none: the program cannot be found)",
        Shown(paths.saves, saves), historyShown);
}

void ShowVersion(const char* version, std::FILE* out) {
    std::fprintf(out,
        "voidmoth %s\n"
        "Copyright (C) 2026 The Void Moth makers\n"
        "License GPLv3+: GNU GPL version 3 or later.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n",
        version);
}

// The answer to --help or --version fails, like the game's own output, when it cannot be written.
int Answered(std::FILE* out, std::FILE* err) {
    // Buffered text may fail only when it is flushed, so the flush comes before the verdict;
    // ferror catches a write that failed earlier. The complaint goes to err because out is what
    // failed.
    if (std::fflush(out) == 0 && std::ferror(out) == 0) return 0;
    std::fputs("voidmoth: the game's output could not be written\n", err);
    return WriteError;
}

int UsageFailure(std::FILE* err, const char* problem, const char* argument) {
    std::fprintf(err, "voidmoth: %s '%s'\n", problem, argument);
    std::fputs("Try 'voidmoth --help' for more information.\n", err);
    return UsageError;
}

// Whether two names are one file: the same file on the disk, or the same path once resolved.
bool SameFile(const char* a, const char* b) {
    // stat follows links, so a link and its target count as one file. The comparison of paths
    // below serves when either file is not there yet; a path that cannot be resolved matches
    // nothing.
    struct stat first, second;
    if (stat(a, &first) == 0 && stat(b, &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    char resolvedA[PATH_MAX], resolvedB[PATH_MAX];
    return ResolvePath(a, resolvedA) && ResolvePath(b, resolvedB) && std::strcmp(resolvedA, resolvedB) == 0;
}

// The game's own files (OwnFiles), in every directory where the game may read or write them.
bool IsTheGamesOwn(const char* file, const GamePaths& paths) {
    // Each directory is paired with the kind of file that lives in it, so a name from the state
    // directory is not looked for among the saves.
    const struct {
        FileHome home;
        const char* directory;  // "": none
    } places[] = {{FileHome::GameDirectory, "."},
                  {FileHome::GameDirectory, paths.installedData},
                  {FileHome::GameDirectory, paths.saves.problem ? "" : paths.saves.path},
                  {FileHome::StateDirectory, paths.state.problem ? "" : paths.state.path}};
    char path[PATH_MAX + 16];
    for (const auto& place : places) {
        // An empty directory would otherwise give "/" and the name, a file in the root directory.
        if (place.directory[0] == '\0') continue;
        for (const OwnFile& own : OwnFiles) {
            if (own.home != place.home) continue;
            std::snprintf(path, sizeof path, "%s/%s", place.directory, own.name);
            if (SameFile(file, path)) return true;
        }
    }
    return false;
}

// The copies' files: neither one of the game's own, nor both the same.
int CheckCopies(const Options& options, const GamePaths& paths, std::FILE* err) {
    const struct {
        const char* option;
        const char* file;
    } copies[] = {{"--record", options.record}, {"--transcript", options.transcript}};
    for (const auto& copy : copies) {
        if (copy.file == nullptr || !IsTheGamesOwn(copy.file, paths)) continue;
        std::fprintf(err, "voidmoth: %s '%s' would write over one of the game's own files\n", copy.option, copy.file);
        return UsageError;
    }
    if (options.record != nullptr && options.transcript != nullptr && SameFile(options.record, options.transcript)) {
        std::fprintf(err, "voidmoth: --record and --transcript name the same file '%s'\n", options.transcript);
        return UsageError;
    }
    return -1;
}

}  // namespace

// Options are stored as they are met, but --help and --version answer at once, so whatever follows
// them is not looked at: "--help --bogus" shows the help and returns 0.
int ReadOptions(int argc, char** argv, const GamePaths& paths, const char* version, Options& options,
                std::FILE* out, std::FILE* err) {
    // Beyond every character, so that none is taken for a short option.
    enum { Help = 256, Version, Record, Transcript, Plain };
    static const option known[] = {
        {"help", no_argument, nullptr, Help},
        {"plain", no_argument, nullptr, Plain},
        {"version", no_argument, nullptr, Version},
        {"record", required_argument, nullptr, Record},
        {"transcript", required_argument, nullptr, Transcript},
        {nullptr, 0, nullptr, 0},
    };
    // The problems are said here, on err, not by the parser.
    opterr = 0;
    // With the GNU parser, 0 rather than 1 makes it start afresh, so a second call does not go on
    // from where the first one stopped.
    optind = 0;
    int choice;
    // The "+" stops at the first word that is no option, and the ":" has a missing argument
    // reported as ':' instead of '?'. "voidmoth game --plain" stops at "game", which is then
    // refused after the loop.
    while ((choice = getopt_long(argc, argv, "+:", known, nullptr)) != -1) {
        // For a long option the parser has already stepped past it, so this is the word as typed,
        // such as "--record" when its file is missing. A bad short option may still have letters
        // left in its word, so it is named from optopt instead.
        const char* argument = argv[optind - 1];
        switch (choice) {
        case Help: ShowUsage(paths, out); return Answered(out, err);
        case Version: ShowVersion(version, out); return Answered(out, err);
        case Record: options.record = optarg; break;
        case Transcript: options.transcript = optarg; break;
        case Plain: options.plain = true; break;
        case ':': return UsageFailure(err, "option requires an argument:", argument);
        default:
            // optopt tells the three mistakes apart: "-x" leaves the character's code, 120;
            // "--plain=1" leaves Plain, 260, an option given an argument it does not take;
            // "--bogus" leaves 0.
            if (optopt > 0 && optopt < Help) {
                const char key[3] = {'-', static_cast<char>(optopt), '\0'};
                return UsageFailure(err, "invalid option", key);
            }
            return UsageFailure(err, optopt != 0 ? "option takes no argument:" : "unrecognized option", argument);
        }
    }
    if (optind < argc) return UsageFailure(err, "unexpected argument", argv[optind]);
    return CheckCopies(options, paths, err);
}

// On success the caller gets the open files in record and transcript, with -1 for a copy not asked
// for; on failure both are -1 and nothing stays open.
int OpenCopies(const Options& options, const GamePaths& paths, int& record, int& transcript, std::FILE* err) {
    record = transcript = -1;
    struct Copy {
        const char* path;
        // A reference, so opening and closing through the table sets the caller's own variables.
        int& file;
        bool wasThere;
    } copies[] = {{options.record, record, false}, {options.transcript, transcript, false}};
    // Opened first and emptied only once both are known to be files of their own: a name that
    // is a link to a file not there yet is only then the same file as the other name, or one of
    // the game's.
    int status = -1;
    for (Copy& copy : copies) {
        if (copy.path == nullptr || status >= 0) continue;
        struct stat found;
        // Noted before the opening, which makes a missing file and would hide that it was not
        // there.
        copy.wasThere = stat(copy.path, &found) == 0;
        // Without O_TRUNC on purpose: a file that turns out to be refused keeps its contents.
        copy.file = open(copy.path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (copy.file >= 0) continue;
        std::fprintf(err, "voidmoth: cannot write %s: %s\n", copy.path, std::strerror(errno));
        status = WriteError;
    }
    if (status < 0) status = CheckCopies(options, paths, err);
    for (Copy& copy : copies) {
        struct stat opened;
        // Only a regular file is emptied; a pipe or a terminal has no length to cut. ftruncate
        // stands last in the condition, so the errno reported below is its own.
        if (status >= 0 || copy.file < 0 || fstat(copy.file, &opened) != 0 || !S_ISREG(opened.st_mode) ||
            ftruncate(copy.file, 0) == 0)
            continue;
        std::fprintf(err, "voidmoth: cannot write %s: %s\n", copy.path, std::strerror(errno));
        status = WriteError;
    }
    if (status < 0) return status;
    // The copies refused: what their opening made is taken away again, wherever a link led it.
    for (Copy& copy : copies) {
        // A copy not asked for, or one that could not be opened, has nothing to take back.
        if (copy.file < 0) continue;
        char made[PATH_MAX];
        // realpath leads through a link to the file that was made, since unlink on the name itself
        // would remove the link. When both options name one new file, the second finds it already
        // there, so it is taken away just once, for the first.
        if (!copy.wasThere && realpath(copy.path, made) != nullptr) unlink(made);
        close(copy.file);
        copy.file = -1;
    }
    return status;
}
