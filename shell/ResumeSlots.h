// The resume states of the games that share a save directory: voidmoth.rs1 to voidmoth.rs9,
// one for each game running at the same time. A running game holds a lock on its own one's
// byte of voidmoth.run for as long as it runs, and the system lets the lock go however the
// game ends (a kill, a power cut), so a resume state whose byte no game holds was left by a
// game that is gone. (A departure: the game as first designed kept no such files.)
#pragma once

#include <cstdio>

constexpr int ResumeSlots = 9;

// The resume state file of slot 1..ResumeSlots, "voidmoth.rs1" and so on; and the file of
// the running games' locks, "voidmoth.run".
const char* ResumeSlotFile(int slot);
extern const char ResumeClaimsFile[];

// Takes a resume state in the current directory for this game until it ends: with takeLeft the
// latest one left by a game no longer running, when there is one (the game offers it), else
// one that is not there. The file's name, or nullptr, having said why on err, when no slot can
// be had.
const char* ClaimResumeSlot(bool takeLeft, std::FILE* err);
