// The saved games of a save directory that several games may share: games in other terminals,
// or a script run beside a game at the keyboard. A save holds an exclusive lock on the
// directory's lock file, voidmoth.lck beside the table, from re-reading the table to writing
// it; the files themselves are read straight from the directory, so nothing else needs
// bringing up to date.
#pragma once

#include "shell/SaveStore.h"

#include <csignal>

class FileSaveStore : public SaveStore {
public:
    // The store of the directory the saved games are in, the current one. A save waits at
    // most patience milliseconds for another game's save to end.
    explicit FileSaveStore(int patience = 10000) : patienceMilliseconds(patience) {}
    ~FileSaveStore() override;
    FileSaveStore(const FileSaveStore&) = delete;
    FileSaveStore& operator=(const FileSaveStore&) = delete;

    // Waits for other games' saves to end (a game that holds the lock longer than the patience
    // is taken to be stuck, and this save is refused in words, naming the holder, rather than
    // waiting on). Once locked, the temporary files of games that were ended in the middle of
    // a save are taken away. Until Unlock, the signals that end a game wait.
    bool Lock() override;
    bool Unlock() override;

private:
    int lockFile = -1;
    bool holding = false;       // the ending signals are held, heldSince the mask before
    sigset_t heldSince = {};
    int patienceMilliseconds;
};
