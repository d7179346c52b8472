#include "shell/FileSaveStore.h"

#include "console/Console.h"
#include "world/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int PatienceMilliseconds = 10000;
constexpr int PauseMilliseconds = 2;

// A directory this game cannot write: nothing can be saved in it, by this game or by any
// other that could share the lock, so the save goes ahead unlocked and fails there as it
// always has, with the name of the file it could not write.
bool Unwritable(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool Refused() {
    WriteLine("Could not lock \"", SaveLockFileName, "\".");
    return false;
}

}  // namespace

FileSaveStore::~FileSaveStore() { Unlock(); }

bool FileSaveStore::Lock() {
    Unlock();
    // Never opened through a link; a lock file that this game may only read locks as well.
    lockFile = open(SaveLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool unwritable = lockFile < 0 && Unwritable(errno);
    if (unwritable) lockFile = open(SaveLockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lockFile < 0) return unwritable || Refused();
    // Another game holds the lock only while it writes, a few milliseconds.
    for (int waited = 0; flock(lockFile, LOCK_EX | LOCK_NB) != 0; waited += PauseMilliseconds) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= PatienceMilliseconds) {
            Unlock();
            return Refused();
        }
        usleep(PauseMilliseconds * 1000);
    }
    return true;
}

void FileSaveStore::Unlock() {
    if (lockFile < 0) return;
    // Closing the file lets the lock go; the saves were flushed to the disk as they were written.
    close(lockFile);
    lockFile = -1;
}
