// The signals that end a game at a terminal (a hang-up, Ctrl-C, a termination, a quit), held
// while the game's files are being written: one that comes meanwhile waits until the files are
// in their places, so that a closed window never ends the game with a save or the game in play
// half written.
#pragma once

#include <csignal>

// Holds the ending signals from now on; previous keeps the mask as it was.
inline void HoldEndingSignals(sigset_t& previous) {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signalNumber : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) sigaddset(&ending, signalNumber);
    sigprocmask(SIG_BLOCK, &ending, &previous);
}

// Lets in again what HoldEndingSignals held: a signal that came meanwhile takes its course now.
inline void LetEndingSignalsIn(const sigset_t& previous) { sigprocmask(SIG_SETMASK, &previous, nullptr); }

// The ending signals held for as long as it lives.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() { HoldEndingSignals(previous); }
    ~EndingSignalsHeld() { LetEndingSignalsIn(previous); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous;
};
