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
    void* loaded = dlopen(VOIDMOTH_TERMINFO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (loaded == nullptr) return false;
    library.setupterm = reinterpret_cast<decltype(library.setupterm)>(dlsym(loaded, "setupterm"));
    library.tigetnum = reinterpret_cast<decltype(library.tigetnum)>(dlsym(loaded, "tigetnum"));
    library.set_curterm = reinterpret_cast<decltype(library.set_curterm)>(dlsym(loaded, "set_curterm"));
    library.del_curterm = reinterpret_cast<decltype(library.del_curterm)>(dlsym(loaded, "del_curterm"));
    return library.setupterm != nullptr && library.tigetnum != nullptr && library.set_curterm != nullptr &&
           library.del_curterm != nullptr;
#else
    library = {&::setupterm, &::tigetnum, &::set_curterm, &::del_curterm};
    return true;
#endif
}

}  // namespace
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
