// The resume states of the games that share a save directory, one for each game running at the
// same time (world/FileNames.h names them). A running game holds a lock on its own one's byte
// of the resume lock file for as long as it runs, and the system lets the lock go however the
// game ends (a kill, a power cut), so a resume state whose byte no game holds was left by a
// game that is gone. (A departure: the game as first designed kept no such files.)
#pragma once

#include <cstdio>

// Takes a resume state in the current directory for this game until it ends: with takeLeft the
// latest one left by a game no longer running, when there is one (the game offers it), else
// one that is not there. The file's name, or nullptr, having said why on err, when no slot can
// be had.
const char* ClaimResumeSlot(bool takeLeft, std::FILE* err);
