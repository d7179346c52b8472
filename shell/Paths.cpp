#include "shell/Paths.h"

#include "world/DataFiles.h"
#include "world/FileNames.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const char* path) { return access(path, F_OK) == 0; }

// path = directory/name; false, and path empty, when it does not fit.
bool JoinPath(char (&path)[PATH_MAX], const char* directory, const char* name) {
    // snprintf returns the length the whole name would need, so a result of PATH_MAX or more means
    // it was cut short.
    int n = std::snprintf(path, sizeof path, "%s/%s", directory, name);
    if (n >= 0 && static_cast<size_t>(n) < sizeof path) return true;
    path[0] = '\0';
    return false;
}

// Takes "." and ".." and doubled slashes out of an absolute path, in place.
void Normalise(char* path) {
    char* out = path;       // the path made so far ends here, without a slash at its end
    for (const char* in = path; *in != '\0';) {
        while (*in == '/') ++in;
        const char* end = in;
        while (*end != '\0' && *end != '/') ++end;
        size_t length = static_cast<size_t>(end - in);
        if (length == 1 && in[0] == '.') {
        } else if (length == 2 && in[0] == '.' && in[1] == '.') {
            // Drops the last part kept, back to and including its slash: /a/b/.. becomes /a. At
            // the root there is nothing to drop, so /.. stays /.
            while (out > path && *--out != '/') {}
        } else if (length > 0) {
            *out++ = '/';
            // Source and target may overlap in the one buffer. out never passes in, because each
            // part kept had at least one slash before it.
            std::memmove(out, in, length);
            out += length;
        }
        in = end;
    }
    if (out == path) *out++ = '/';
    *out = '\0';
}

// The player's home directory: $HOME when it is absolute, else the user database's.
const char* Home(const Environment& environment, const char*& variable) {
    // variable tells the caller whose value was used, so that a name too long can be blamed on
    // HOME or on the user database.
    variable = "HOME";
    if (environment.home != nullptr && environment.home[0] == '/') return environment.home;
    variable = nullptr;
    if (environment.userHome != nullptr && environment.userHome[0] == '/') return environment.userHome;
    return nullptr;
}

// base/voidmoth, or, when base (a variable's value) is unset, empty or not absolute,
// ~/fallback/voidmoth; tooLong is the problem of a base too long for a name.
void FindUnresolvedDirectory(GameDirectory& directory, const Environment& environment, const char* base,
                             const char* tooLong, const char* fallback) {
    directory.path[0] = '\0';
    directory.problem = nullptr;
    // With base /data the result is /data/voidmoth. A base that is absolute but too long is
    // reported, not replaced by the home directory.
    if (base != nullptr && base[0] == '/') {
        if (!JoinPath(directory.path, base, "voidmoth")) directory.problem = tooLong;
        return;
    }
    const char* homeVariable = nullptr;
    const char* home = Home(environment, homeVariable);
    if (home == nullptr) {
        directory.problem = "no home directory";
        return;
    }
    char inHome[PATH_MAX];
    if (!JoinPath(inHome, home, fallback) || !JoinPath(directory.path, inHome, "voidmoth"))
        directory.problem = homeVariable != nullptr ? "the name in HOME is too long" : "the home directory's name is too long";
}

// The same, named without "." or "..".
void FindGameDirectory(GameDirectory& directory, const Environment& environment, const char* base,
                       const char* tooLong, const char* fallback, bool resolved) {
    FindUnresolvedDirectory(directory, environment, base, tooLong, fallback);
    char name[PATH_MAX];
    if (resolved && directory.problem == nullptr && ResolvePath(directory.path, name)) std::strcpy(directory.path, name);
}

// path resolved for a message, or as it is when that does not fit.
const char* Named(const char* path, char (&resolved)[PATH_MAX]) {
    return ResolvePath(path, resolved) ? resolved : path;
}

// into = path, resolved, or as it is (when it fits).
void NamePath(const char* path, char (&into)[PATH_MAX], bool resolved) {
    if (resolved)
        ResolvePath(path, into);
    else if (std::strlen(path) < sizeof into)
        std::strcpy(into, path);
}

void FindInstalledData(const Environment& environment, GamePaths& paths, bool resolved) {
    char (&installed)[PATH_MAX] = paths.installedData;
    installed[0] = '\0';
    const char* slash = std::strrchr(environment.program, '/');
    // Without the program's place (no /proc), the data is looked for where the build was to
    // install it.
    paths.programUnknown = slash == nullptr;
    if (slash == nullptr) {
        if (environment.configuredData[0] == '/') NamePath(environment.configuredData, installed, resolved);
        return;
    }
    char directory[PATH_MAX];
    size_t length = static_cast<size_t>(slash - environment.program);
    if (length >= sizeof directory) return;
    std::memcpy(directory, environment.program, length);
    directory[length] = '\0';
    char data[PATH_MAX];
    if (JoinPath(data, directory, environment.dataFromProgram)) NamePath(data, installed, resolved);
}

}  // namespace

bool ResolvePath(const char* name, char (&resolved)[PATH_MAX]) {
    if (realpath(name, resolved) != nullptr) return true;
    // Not there (yet): made absolute and tidied by its letters, from the deepest directory
    // above it that is there.
    char absolute[PATH_MAX];
    if (name[0] == '/') {
        if (std::strlen(name) >= sizeof absolute) return false;
        std::strcpy(absolute, name);
    } else {
        char here[PATH_MAX];
        if (getcwd(here, sizeof here) == nullptr || !JoinPath(absolute, here, name)) return false;
    }
    Normalise(absolute);
    // Cuts one part at a time off the end until what is left exists: for /a/b/c it tries /a/b,
    // then /a. The slash is put back after each try, so that absolute + cut is the missing tail.
    for (size_t cut = std::strlen(absolute); cut > 0;) {
        while (cut > 0 && absolute[--cut] != '/') {}
        if (cut == 0) break;
        absolute[cut] = '\0';
        char above[PATH_MAX];
        bool found = realpath(absolute, above) != nullptr;
        absolute[cut] = '/';
        if (found) {
            // above is / alone when a link leads to the root; leaving it out keeps the tail's own
            // slash from being doubled.
            int n = std::snprintf(resolved, sizeof resolved, "%s%s", std::strcmp(above, "/") == 0 ? "" : above,
                                  absolute + cut);
            return n >= 0 && static_cast<size_t>(n) < sizeof resolved;
        }
    }
    std::strcpy(resolved, absolute);
    return true;
}

Environment TheEnvironment(const char* dataFromProgram, const char* configuredData, bool findProgram) {
    static char program[PATH_MAX];
    // The first look into /proc of a new process is slow: it is taken only when needed.
    ssize_t n = findProgram ? readlink("/proc/self/exe", program, sizeof program - 1) : 0;
    program[n > 0 ? n : 0] = '\0';
    Environment environment;
    environment.home = std::getenv("HOME");
    environment.dataHome = std::getenv("XDG_DATA_HOME");
    environment.stateHome = std::getenv("XDG_STATE_HOME");
    // The user database only when HOME does not say (a lookup that may ask the network).
    if (environment.home == nullptr || environment.home[0] != '/') {
        const passwd* user = getpwuid(getuid());
        environment.userHome = user != nullptr ? user->pw_dir : nullptr;
    }
    environment.program = program;
    environment.dataFromProgram = dataFromProgram;
    environment.configuredData = configuredData;
    return environment;
}

bool HistoryFile(const GamePaths& paths, char (&path)[PATH_MAX]) {
    path[0] = '\0';
    return paths.state.problem == nullptr && JoinPath(path, paths.state.path, HistoryFileName);
}

void FindPaths(const Environment& environment, GamePaths& paths, PathNames names) {
    bool resolved = names == PathNames::Resolved;
    FindInstalledData(environment, paths, resolved);
    FindGameDirectory(paths.saves, environment, environment.dataHome, "the name in XDG_DATA_HOME is too long",
                      ".local/share", resolved);
    FindGameDirectory(paths.state, environment, environment.stateHome, "the name in XDG_STATE_HOME is too long",
                      ".local/state", resolved);
}

int MakeGameDirectory(const char* path) {
    struct stat made;
    // Most starts find it made already.
    if (stat(path, &made) == 0 && S_ISDIR(made.st_mode))
        return faccessat(AT_FDCWD, path, W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
    char partial[PATH_MAX];
    if (std::strlen(path) >= sizeof partial) return ENAMETOOLONG;
    std::strcpy(partial, path);
    for (char* p = partial + 1;; ++p) {
        if (*p != '/' && *p != '\0') continue;
        char end = *p;
        *p = '\0';
        if (mkdir(partial, 0700) != 0 && errno != EEXIST) return errno;
        *p = end;
        if (end == '\0') break;
    }
    if (stat(path, &made) != 0) return errno;
    if (!S_ISDIR(made.st_mode)) return ENOTDIR;
    // The game's own user, as it writes, with its own powers.
    if (faccessat(AT_FDCWD, path, W_OK | X_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

bool WorldFileHere() { return Exists(WorldFileName); }

GameFiles UseTheGameFiles(const GamePaths& paths, std::FILE* err) {
    if (WorldFileHere()) return GameFiles::Here;
    char installedWorld[PATH_MAX];
    if (paths.installedData[0] == '\0' || !JoinPath(installedWorld, paths.installedData, WorldFileName) ||
        !Exists(installedWorld)) {
        char here[PATH_MAX], installed[PATH_MAX];
        if (getcwd(here, sizeof here) == nullptr) std::strcpy(here, ".");
        if (paths.installedData[0] == '\0')
            std::fprintf(err, "voidmoth: looked for %s in %s\n", WorldFileName, here);
        else
            std::fprintf(err, "voidmoth: looked for %s in %s and in %s\n", WorldFileName, here,
                         Named(paths.installedData, installed));
        // A game unpacked elsewhere finds its data from its own place, which only /proc tells.
        if (paths.programUnknown)
            std::fprintf(err,
                         "voidmoth: without /proc the game cannot tell where it is: mount /proc, or start it in "
                         "the directory that holds its %s (share/voidmoth beside its bin)\n",
                         WorldFileName);
        return GameFiles::Missing;
    }
    SetDataDirectory(paths.installedData);
    int error = 0;
    if (paths.saves.problem != nullptr) {
        std::fprintf(err, "voidmoth: cannot use the save directory: %s; saving here.\n", paths.saves.problem);
    } else if ((error = MakeGameDirectory(paths.saves.path)) != 0 || chdir(paths.saves.path) != 0) {
        if (error == 0) error = errno;
        char saves[PATH_MAX];
        std::fprintf(err, "voidmoth: cannot use the save directory %s: %s; saving here.\n",
                     Named(paths.saves.path, saves), std::strerror(error));
    }
    return GameFiles::Installed;
}
