// Arbitrary bytes as the table of saved-game names, voidmoth.tbl, and as the world text,
// voidmoth.dat.
#include "fuzz/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    BeginRun({{"voidmoth.tbl", bytes}});
    PlayScript({"1", "16", "", "restore", "1", "restore", "9", "save", "s", "named", "save", "r", "1", "yes",
                "renamed", "restore", "c", "quit", "y", "n"});
    CheckFilesAfterRun();

    BeginRun({{"voidmoth.dat", bytes}});
    PlayScript({"1", "16", "", "look", "help", "", "n", "e", "s", "w", "save", "s", "in a strange world",
                "restore", "1", "quit", "y", "n"});
    CheckFilesAfterRun();
    return 0;
}
