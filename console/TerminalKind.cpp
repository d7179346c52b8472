// Kept apart from the console itself: the terminfo header defines a macro for every
// capability name.
#include "console/TerminalKind.h"

#if defined(VOIDMOTH_HAVE_TERMINFO)
#include <curses.h>
#include <term.h>
#include <unistd.h>
#endif

bool TerminalHasColours(const char* term) {
#if defined(VOIDMOTH_HAVE_TERMINFO)
    int problem = 0;
    if (setupterm(term, STDOUT_FILENO, &problem) != OK) return false;
    int colours = tigetnum("colors");
    del_curterm(cur_term);
    return colours >= 1;    // -1: no colours at all
#else
    static_cast<void>(term);
    return true;
#endif
}
