#include "shell/ResumeSlots.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char ResumeClaimsFile[] = "voidmoth.run";

namespace {

const char SlotFiles[ResumeSlots + 1][16] = {"",             "voidmoth.rs1", "voidmoth.rs2", "voidmoth.rs3",
                                             "voidmoth.rs4", "voidmoth.rs5", "voidmoth.rs6", "voidmoth.rs7",
                                             "voidmoth.rs8", "voidmoth.rs9"};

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

const char* ResumeSlotFile(int slot) { return SlotFiles[slot]; }

const char* ClaimResumeSlot(bool takeLeft, std::FILE* err) {
    Claims = open(ResumeClaimsFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Claims < 0) {
        std::fprintf(err, "voidmoth: cannot keep the game in play for the next start (%s: %s)\n", ResumeClaimsFile,
                     std::strerror(errno));
        return nullptr;
    }
    int chosen = 0;
    bool chosenLeft = false;
    timespec chosenTime = {};
    for (int slot = 1; slot <= ResumeSlots; ++slot) {
        if (!LockSlot(slot, F_WRLCK)) continue;     // a running game's
        struct stat found;
        bool left = lstat(SlotFiles[slot], &found) == 0;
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
    return SlotFiles[chosen];
}
