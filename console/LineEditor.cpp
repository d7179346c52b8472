// The line editor allocates for itself; the game's own calls never do.
#include "console/LineEditor.h"

#if defined(VOIDMOTH_HAVE_READLINE)
#include "console/TerminalInput.h"
#include "console/TerminalModes.h"
#include "console/TerminalOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <readline/history.h>
#include <readline/readline.h>

namespace terminal {

namespace {

constexpr int HistoryLimit = 500;   // commands kept, in the game and in its history file
char HistoryFile[4096] = "";
bool Editing = false;

// Called by the editor when a signal interrupts its wait for a key: a game brought back
// after Ctrl-Z shows the prompt and the line typed so far again.
int RedrawAfterResume() {
    if (TakeResumed()) {
        rl_on_new_line();
        rl_redisplay();
    }
    return 0;
}

void RememberCommand(const char* line) {
    add_history(line);
    if (HistoryFile[0] == '\0') return;
    // Appended as it is typed, so an interrupted game keeps its commands too.
    if (append_history(1, HistoryFile) != 0) write_history(HistoryFile);
    history_truncate_file(HistoryFile, HistoryLimit);
}

}  // namespace

bool StartLineEditor() {
    Editing = PlayerAtScreen;
    if (!Editing) return false;
    rl_readline_name = "voidmoth";
    // The game's own handlers put the terminal back on Ctrl-C; the editor's would only
    // hand the signal on.
    rl_catch_signals = 0;
    rl_initialize();
    // The terminal's modes are all the editor changes, so they are all there is to undo.
    rl_variable_bind("enable-bracketed-paste", "off");
    rl_variable_bind("enable-meta-key", "off");
    rl_inhibit_completion = 1;      // Tab completes no file names in the game
    rl_signal_event_hook = RedrawAfterResume;
    stifle_history(HistoryLimit);
    return true;
}

void KeepHistoryIn(const char* file) {
    if (!Editing || std::strlen(file) >= sizeof HistoryFile) return;
    std::strcpy(HistoryFile, file);
    read_history(HistoryFile);
    history_truncate_file(HistoryFile, HistoryLimit);
}

void DropEnterTypedFirst() {
    UseSingleKeys();
    int key = TerminalByte(-1);
    PutTerminalBack();
    if (key < 0) EndOfInput();
    if (!IsEnter(key)) rl_stuff_char(key);
}

void EditLine(char* buffer, int limit, bool keepInHistory) {
    rl_already_prompted = 1;
    TakeResumed();
    NoteEditorReading(true);
    char* line = readline(PromptOnScreen());
    NoteEditorReading(false);
    if (line == nullptr) EndOfInput();
    int n = 0;
    while (n < limit && line[n] != '\0') {
        buffer[n] = line[n];
        ++n;
    }
    buffer[n] = '\0';
    if (keepInHistory && line[0] != '\0') RememberCommand(line);
    WriteCopy(Transcript, line);
    WriteCopy(Transcript, "\n");
    WriteCopy(Record, line);
    WriteCopy(Record, "\n");
    std::free(line);
    // The editor ended the line on the screen.
    NoteWritten("\n");
}

}  // namespace terminal

#else

namespace terminal {

bool StartLineEditor() { return false; }
void KeepHistoryIn(const char*) {}
void DropEnterTypedFirst() {}
void EditLine(char*, int, bool) {}

}  // namespace terminal

#endif
