#include "shell/FileSaveStore.h"

#include "console/Console.h"
#include "shell/EndingSignals.h"
#include "world/FileNames.h"
#include "world/StateFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int PauseMilliseconds = 2;

// A directory this game cannot write: nothing can be saved in it, by this game or by any
// other that could share the lock, so the save goes ahead unlocked and fails there as it
// always has, with the name of the file it could not write.
bool Unwritable(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool Refused() {
    WriteLine("Could not lock \"", SaveLockFileName, "\".");
    return false;
}

// The process that holds the lock on the open file, as the system lists its locks; 0 when it
// is not listed.
long LockHolder(int file) {
    struct stat locked;
    if (fstat(file, &locked) != 0) return 0;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, " %02x:%02x:%lu ", major(locked.st_dev), minor(locked.st_dev),
                  static_cast<unsigned long>(locked.st_ino));
    int list = open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (list < 0) return 0;
    // Each line: "1: FLOCK  ADVISORY  WRITE 4711 fe:00:1234 0 EOF"; a game waiting for the lock
    // is listed as "1: -> FLOCK ...".
    static char text[4096];
    static char line[256];
    size_t used = 0;
    long holder = 0;
    for (ssize_t n; holder == 0 && (n = read(list, text, sizeof text)) > 0;) {
        for (ssize_t k = 0; k < n && holder == 0; ++k) {
            if (text[k] != '\n') {
                if (used + 1 < sizeof line) line[used++] = text[k];
                continue;
            }
            line[used] = '\0';
            used = 0;
            const char* at = std::strstr(line, wanted);
            long pid = 0;
            if (at != nullptr && std::strstr(line, "->") == nullptr && std::strstr(line, "FLOCK") != nullptr) {
                const char* start = at;     // the number just before the file
                while (start > line && start[-1] >= '0' && start[-1] <= '9') --start;
                if (std::sscanf(start, "%ld", &pid) == 1 && pid > 0) holder = pid;
            }
        }
    }
    close(list);
    return holder;
}

// Said when another game has held the lock longer than any save takes: a game stopped in the
// middle of its save (an addition, like the lock itself).
bool HeldByAnother(int file) {
    long holder = LockHolder(file);
    if (holder > 0)
        WriteLine("Could not lock \"", SaveLockFileName, "\": another game (process ", holder,
                  ") is saving; try again.");
    else
        WriteLine("Could not lock \"", SaveLockFileName, "\": another game is saving; try again.");
    return false;
}

// When the process numbered game began, in seconds since the epoch; false when it cannot be told.
bool ProcessStart(long game, double& started) {
    char name[40];
    std::snprintf(name, sizeof name, "/proc/%ld/stat", game);
    int file = open(name, O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    static char text[1024];
    ssize_t n = read(file, text, sizeof text - 1);
    close(file);
    if (n <= 0) return false;
    text[n] = '\0';
    // After the command's name in brackets, the 20th field is the start, in ticks since boot.
    const char* field = std::strrchr(text, ')');
    for (int k = 0; field != nullptr && k < 20; ++k) field = std::strchr(field + 1, ' ');
    unsigned long long ticks = 0;
    long perSecond = sysconf(_SC_CLK_TCK);
    timespec now, sinceBoot;
    if (field == nullptr || std::sscanf(field, "%llu", &ticks) != 1 || perSecond <= 0 ||
        clock_gettime(CLOCK_REALTIME, &now) != 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0)
        return false;
    double boot = static_cast<double>(now.tv_sec - sinceBoot.tv_sec) + static_cast<double>(now.tv_nsec - sinceBoot.tv_nsec) / 1e9;
    started = boot + static_cast<double>(ticks) / static_cast<double>(perSecond);
    return true;
}

// Whether the game numbered game, which last wrote its temporary file at written, has ended:
// no process has its number, or the one that has it now began after the file was written and
// so is not the game that wrote it.
bool GameEnded(long game, time_t written) {
    if (kill(static_cast<pid_t>(game), 0) != 0 && errno == ESRCH) return true;
    double started = 0;
    constexpr double Leeway = 2;      // the clocks' rounding
    return ProcessStart(game, started) && started > static_cast<double>(written) + Leeway;
}

// Takes away the temporary files that games ended in the middle of a save left behind. Only
// a game holding the lock writes them, and this one holds it now: those of a running game
// (one saving in a directory it cannot lock) are never touched.
void SweepEndedGames() {
    int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    alignas(dirent64) static char entries[8192];
    for (ssize_t n; (n = getdents64(directory, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            long game = TemporaryFileGame(entry->d_name);
            struct stat found;
            if (game <= 0 || fstatat(directory, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(found.st_mode))
                continue;
            if (GameEnded(game, found.st_mtime)) unlinkat(directory, entry->d_name, 0);
        }
    }
    close(directory);
}

}  // namespace

FileSaveStore::~FileSaveStore() { Unlock(); }

// The save directory's lock, and the sweep of what ended games left behind: a departure, for
// games sharing one save directory (the game as first designed was alone in its directory).
bool FileSaveStore::Lock() {
    Unlock();
    // Never opened through a link; a lock file that this game may only read locks as well.
    lockFile = open(SaveLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool unwritable = lockFile < 0 && Unwritable(errno);
    if (unwritable) lockFile = open(SaveLockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lockFile < 0) return unwritable || Refused();
    // Another game holds the lock only while it writes, a few milliseconds.
    for (int waited = 0; flock(lockFile, LOCK_EX | LOCK_NB) != 0; waited += PauseMilliseconds) {
        bool busy = errno == EWOULDBLOCK || errno == EINTR;
        if (!busy || waited >= patienceMilliseconds) {
            bool said = busy ? HeldByAnother(lockFile) : Refused();
            Unlock();
            return said;
        }
        usleep(PauseMilliseconds * 1000);
    }
    SweepEndedGames();
    // From here until the save is written, a hang-up or Ctrl-C waits for it: a save cut off
    // between its files would leave a position holding the new game under the old name.
    HoldEndingSignals(heldSince);
    holding = true;
    return true;
}

bool FileSaveStore::Unlock() {
    // Closing the file lets the lock go; the saves were flushed to the disk as they were written.
    if (lockFile >= 0) close(lockFile);
    lockFile = -1;
    if (holding) LetEndingSignalsIn(heldSince);
    holding = false;
    return true;
}
