// Which of the resume states is this game's own (a departure: the game as first designed
// kept no game but the saved ones).
#include "shell/ResumeSlots.h"

#include "world/FileNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Open for as long as the game runs: its lock is the game's hold on its slot.
int Claims = -1;

// Takes (F_WRLCK) or lets go of (F_UNLCK) the byte of slot; a lock of the open file, not of the
// process, so that nothing else the game opens or closes lets it go.
bool LockSlot(int slot, short type) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = slot;
    lock.l_len = 1;
    return fcntl(Claims, F_OFD_SETLK, &lock) == 0;
}

bool Later(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

const char* ClaimResumeSlot(bool takeLeft, std::FILE* err) {
    Claims = open(ResumeLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Claims < 0) {
        std::fprintf(err, "voidmoth: cannot keep the game in play for the next start (%s: %s)\n", ResumeLockFileName,
                     std::strerror(errno));
        return nullptr;
    }
    int chosen = 0;
    bool chosenLeft = false;
    timespec chosenTime = {};
    for (int slot = 1; slot <= ResumeSlots; ++slot) {
        if (!LockSlot(slot, F_WRLCK)) continue;     // a running game's
        struct stat found;
        bool left = lstat(ResumeFileName(slot), &found) == 0;
        bool better = left ? takeLeft && (!chosenLeft || Later(found.st_mtim, chosenTime)) : chosen == 0;
        if (!better) {
            LockSlot(slot, F_UNLCK);
            continue;
        }
        if (chosen != 0) LockSlot(chosen, F_UNLCK);
        chosen = slot;
        chosenLeft = left;
        if (left) chosenTime = found.st_mtim;
    }
    if (chosen == 0) {
        std::fprintf(err, "voidmoth: cannot keep the game in play for the next start (all %d resume states are taken)\n",
                     ResumeSlots);
        close(Claims);
        Claims = -1;
        return nullptr;
    }
    return ResumeFileName(chosen);
}
