// Kept apart from the console itself: the terminfo header defines a macro for every
// capability name.
#include "console/TerminalKind.h"

#if defined(VOIDMOTH_HAVE_TERMINFO)
#include <curses.h>
#include <term.h>
#include <unistd.h>
#if defined(VOIDMOTH_LOAD_TERMINFO)
#include <dlfcn.h>
#endif

namespace {

#if defined(VOIDMOTH_LOAD_TERMINFO)
// The library, loaded the first time a player at the screen needs it; null where the machine
// has none.
void* Terminfo() {
    static void* const loaded = dlopen(VOIDMOTH_TERMINFO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return loaded;
}

template <typename Function>
Function Find(const char* name) {
    void* library = Terminfo();
    return library != nullptr ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}
#endif

// What the game uses of the terminfo library: looked up when a player is at the screen (the
// only time a terminal's kind is asked), or linked in.
struct TerminfoLibrary {
    decltype(&::setupterm) setupterm = nullptr;
    decltype(&::tigetnum) tigetnum = nullptr;
    decltype(&::set_curterm) set_curterm = nullptr;
    decltype(&::del_curterm) del_curterm = nullptr;
};

bool LoadTerminfo(TerminfoLibrary& library) {
#if defined(VOIDMOTH_LOAD_TERMINFO)
    library.setupterm = Find<decltype(library.setupterm)>("setupterm");
    library.tigetnum = Find<decltype(library.tigetnum)>("tigetnum");
    library.set_curterm = Find<decltype(library.set_curterm)>("set_curterm");
    library.del_curterm = Find<decltype(library.del_curterm)>("del_curterm");
    return library.setupterm != nullptr && library.tigetnum != nullptr && library.set_curterm != nullptr &&
           library.del_curterm != nullptr;
#else
    library = {&::setupterm, &::tigetnum, &::set_curterm, &::del_curterm};
    return true;
#endif
}

}  // namespace

#if defined(VOIDMOTH_HAVE_READLINE) && !defined(VOIDMOTH_LOAD_READLINE) && defined(VOIDMOTH_LOAD_TERMINFO)
// Readline linked in (the portable game) asks terminfo for these; they are the loaded
// library's own, found the first time readline asks, so a script that never edits a line
// never loads terminfo. Where the machine has no terminfo, every terminal is one it knows
// nothing of, and readline edits lines as on the plainest terminal.
extern "C" {

// Readline sets the padding character and the moves up and back for terminfo's tputs and
// tgoto; they are handed on to the loaded library's own before either is called.
char PC = 0;
char* BC = nullptr;
char* UP = nullptr;

}  // extern "C"

namespace {

void HandOnMoves() {
    static char* const pad = Find<char*>("PC");
    static char** const back = Find<char**>("BC");
    static char** const up = Find<char**>("UP");
    if (pad != nullptr) *pad = PC;
    if (back != nullptr) *back = BC;
    if (up != nullptr) *up = UP;
}

}  // namespace

extern "C" {

int tgetent(char* buffer, const char* name) {
    static const auto call = Find<decltype(&::tgetent)>("tgetent");
    return call != nullptr ? call(buffer, name) : -1;
}

int tgetflag(const char* id) {
    static const auto call = Find<decltype(&::tgetflag)>("tgetflag");
    return call != nullptr ? call(id) : 0;
}

int tgetnum(const char* id) {
    static const auto call = Find<decltype(&::tgetnum)>("tgetnum");
    return call != nullptr ? call(id) : -1;
}

char* tgetstr(const char* id, char** area) {
    static const auto call = Find<decltype(&::tgetstr)>("tgetstr");
    return call != nullptr ? call(id, area) : nullptr;
}

char* tgoto(const char* capability, int column, int row) {
    static const auto call = Find<decltype(&::tgoto)>("tgoto");
    HandOnMoves();
    return call != nullptr ? call(capability, column, row) : nullptr;
}

int tputs(const char* text, int affected, int (*put)(int)) {
    static const auto call = Find<decltype(&::tputs)>("tputs");
    HandOnMoves();
    if (call != nullptr) return call(text, affected, put);
    if (text == nullptr) return ERR;
    for (const char* c = text; *c != '\0'; ++c) put(static_cast<unsigned char>(*c));
    return OK;
}

}  // extern "C"
#endif
#endif

bool TerminalHasColours(const char* term) {
#if defined(VOIDMOTH_HAVE_TERMINFO)
    // Without the library the terminal is taken as one the machine knows nothing of.
    TerminfoLibrary library;
    if (!LoadTerminfo(library)) return false;
    int problem = 0;
    if (library.setupterm(term, STDOUT_FILENO, &problem) != OK) return false;
    int colours = library.tigetnum("colors");
    library.del_curterm(library.set_curterm(nullptr));
    return colours >= 1;    // -1: no colours at all
#else
    static_cast<void>(term);
    return true;
#endif
}
