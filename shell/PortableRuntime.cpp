// The portable game is built without exceptions and links the C++ runtime in. The runtime's
// report of an index beyond a text's end, which the game's code can reach, is this program's
// own: it ends the game at once, as an exception that nobody catches would, and keeps the
// runtime's exceptions (and the newer C library they ask for) out of the program.
#include <cstdio>
#include <cstdlib>

namespace std {

[[noreturn]] void __throw_out_of_range_fmt(const char* format, ...) {
    std::fputs("voidmoth: an index beyond the end of a text\n", stderr);
    static_cast<void>(format);
    std::abort();
}

}  // namespace std
