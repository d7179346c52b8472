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
#if defined(VOIDMOTH_LOAD_READLINE)
#include <dlfcn.h>
#endif

namespace terminal {

namespace {

// What the game uses of the line-editing library. Built to load it, the game looks it up
// only when a player is at the screen, so a script never waits for the library to be loaded
// and bound; linked in, the names are the library's own.
#define VOIDMOTH_LINE_EDITOR_NAMES(X)                                                           \
    X(readline) X(add_history) X(append_history) X(write_history) X(read_history)             \
    X(history_truncate_file) X(stifle_history) X(rl_initialize) X(rl_variable_bind)            \
    X(rl_insert_text) X(rl_readline_name) X(rl_catch_signals) X(rl_inhibit_completion)         \
    X(rl_already_prompted) X(rl_on_new_line) X(rl_redisplay) X(rl_signal_event_hook)            \
    X(rl_pre_input_hook) X(rl_getc_function) X(rl_getc)
struct LineEditorLibrary {
#define VOIDMOTH_POINTER(name) decltype(&::name) name = nullptr;
    VOIDMOTH_LINE_EDITOR_NAMES(VOIDMOTH_POINTER)
#undef VOIDMOTH_POINTER
};
LineEditorLibrary Rl;

// False when the library cannot be loaded whole: lines are then read in the terminal's own
// line mode, as a game built without the library reads them.
bool LoadLineEditor() {
#if defined(VOIDMOTH_LOAD_READLINE)
    void* library = dlopen(VOIDMOTH_READLINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
#define VOIDMOTH_FIND(name)                                                       \
    Rl.name = reinterpret_cast<decltype(Rl.name)>(dlsym(library, #name)); \
    if (Rl.name == nullptr) return false;
#else
#define VOIDMOTH_FIND(name) Rl.name = &::name;
#endif
    VOIDMOTH_LINE_EDITOR_NAMES(VOIDMOTH_FIND)
#undef VOIDMOTH_FIND
    return true;
}

constexpr int HistoryLimit = 500;   // commands kept, in the game and in its history file
char HistoryFile[4096] = "";
bool Editing = false;
const char* LineStart = "";         // what the line being read begins with
bool DropFirstEnter = false;        // the line's first key is dropped if it is an Enter

// The editor's keys; the first one of a line is dropped when it is an Enter to drop.
int ReadEditorKey(FILE* stream) {
    int key = Rl.rl_getc(stream);
    if (DropFirstEnter) {
        DropFirstEnter = false;
        if (IsEnter(key)) key = Rl.rl_getc(stream);
    }
    return key;
}

// Puts the line's beginning into the editor as it starts, where it is edited like the rest.
int InsertLineStart() {
    if (LineStart[0] == '\0') return 0;
    Rl.rl_insert_text(LineStart);
    Rl.rl_redisplay();
    return 0;
}

// Called by the editor when a signal interrupts its wait for a key: a game brought back
// after Ctrl-Z shows the prompt and the line typed so far again.
int RedrawAfterResume() {
    if (TakeResumed()) {
        Rl.rl_on_new_line();
        Rl.rl_redisplay();
    }
    return 0;
}

void RememberCommand(const char* line) {
    Rl.add_history(line);
    if (HistoryFile[0] == '\0') return;
    // Appended as it is typed, so an interrupted game keeps its commands too.
    if (Rl.append_history(1, HistoryFile) != 0) Rl.write_history(HistoryFile);
    Rl.history_truncate_file(HistoryFile, HistoryLimit);
}

}  // namespace

bool StartLineEditor() {
    Editing = PlayerAtScreen && LoadLineEditor();
    if (!Editing) return false;
    *Rl.rl_readline_name = "voidmoth";
    // The game's own handlers put the terminal back on Ctrl-C; the editor's would only
    // hand the signal on.
    *Rl.rl_catch_signals = 0;
    Rl.rl_initialize();
    // The terminal's modes are all the editor changes, so they are all there is to undo.
    Rl.rl_variable_bind("enable-bracketed-paste", "off");
    Rl.rl_variable_bind("enable-meta-key", "off");
    *Rl.rl_inhibit_completion = 1;      // Tab completes no file names in the game
    *Rl.rl_signal_event_hook = RedrawAfterResume;
    *Rl.rl_pre_input_hook = InsertLineStart;
    *Rl.rl_getc_function = ReadEditorKey;
    Rl.stifle_history(HistoryLimit);
    return true;
}

void KeepHistoryIn(const char* file) {
    if (!Editing || std::strlen(file) >= sizeof HistoryFile) return;
    std::strcpy(HistoryFile, file);
    Rl.read_history(HistoryFile);
    Rl.history_truncate_file(HistoryFile, HistoryLimit);
}

void DropEnterTypedFirst() { DropFirstEnter = true; }

void EditLine(char* buffer, int limit, bool keepInHistory, const char* start) {
    *Rl.rl_already_prompted = 1;
    TakeResumed();
    LineStart = start;
    NoteEditorReading(true);
    char* line = Rl.readline(PromptOnScreen());
    NoteEditorReading(false);
    LineStart = "";
    // The editor catches resizes for itself while it reads.
    NoteWidthChangedRaw();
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
void EditLine(char*, int, bool, const char*) {}

}  // namespace terminal

#endif
