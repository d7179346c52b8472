#include "console/TerminalModes.h"

#include "console/TerminalOutput.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace terminal {

namespace {

termios FoundModes;                 // the terminal's modes when the game started
bool ModesFound = false;
volatile sig_atomic_t EditorReading = 0;
volatile sig_atomic_t Resumed = 0;

void RestoreAtExit() {
    FlushOutput();
    if (OutputIsTerminal) {
        // The player's shell prompt starts on a line of its own, in its own colours.
        if (!AtLineStart()) WriteRaw("\n", 1);
        ResetColoursRaw();
    }
    PutTerminalBack();
}

// Ctrl-C, a hang-up, a termination: the terminal is put back, then the signal takes its
// default course. Only calls that are safe in a signal handler are made here.
void LeaveOnSignal(int signalNumber) {
    PutTerminalBack();
    if (OutputIsTerminal) {
        ResetColoursRaw();
        WriteRaw("\n", 1);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);       // delivered, with its default action, once this returns
}

// Ctrl-Z: the shell gets the terminal as it was found; when the game is brought back, the
// modes and colours it was using return with it, and the prompt the player answers is drawn
// again on the fresh row the shell leaves (with the line typed so far, by the line editor).
void SuspendOnSignal(int) {
    int savedErrno = errno;
    termios inUse;
    bool haveInUse = tcgetattr(STDIN_FILENO, &inUse) == 0;
    PutTerminalBack();
    ResetColoursRaw();

    std::signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::raise(SIGTSTP);            // the game stops here until it is continued

    struct sigaction again = {};
    again.sa_handler = SuspendOnSignal;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (haveInUse) tcsetattr(STDIN_FILENO, TCSANOW, &inUse);
    BringBackColoursRaw();
    Resumed = 1;
    if (EditorReading == 0) RedrawRowRaw();
    errno = savedErrno;
}

// Installs handler for signalNumber unless the signal was set to be ignored when the game
// started (as under nohup).
void Catch(int signalNumber, void (*handler)(int)) {
    struct sigaction previous = {};
    sigaction(signalNumber, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) return;
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void NoteFoundModes() { ModesFound = tcgetattr(STDIN_FILENO, &FoundModes) == 0; }

void UseSingleKeys() {
    if (!ModesFound) return;
    termios single = FoundModes;
    single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    single.c_cc[VMIN] = 1;
    single.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &single);
}

void UseQuietModes() {
    if (!ModesFound) return;
    termios quiet = FoundModes;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
}

void PutTerminalBack() {
    if (ModesFound) tcsetattr(STDIN_FILENO, TCSANOW, &FoundModes);
}

void InstallExitHandling() {
    std::atexit(RestoreAtExit);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        Catch(signalNumber, LeaveOnSignal);
    if (ModesFound) Catch(SIGTSTP, SuspendOnSignal);
    // A resize takes effect from the next text written.
    Catch(SIGWINCH, [](int) { NoteWidthChangedRaw(); });
}

void NoteEditorReading(bool reading) { EditorReading = reading ? 1 : 0; }

bool TakeResumed() {
    bool resumed = Resumed != 0;
    Resumed = 0;
    return resumed;
}

void EndOfInput() {
    FlushOutput();
    std::exit(0);
}

}  // namespace terminal
