// Arbitrary bytes as a state file: as the initial state at start-up, then as a saved game that
// is restored, played on and saved over.
#include "fuzz/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    BeginRun({{"voidmoth.000", bytes}});
    PlayScript({"1", "16", "", "look", "inventory", "n", "e", "s", "w", "take all", "drop all", "save", "s",
                "at the start", "restart", "y", "", "look", "quit", "y", "n"});
    CheckFilesAfterRun();

    BeginRun({{"voidmoth.001", bytes}, {"voidmoth.tbl", "1\r\nfuzzed\r\n"}});
    PlayScript({"1", "16", "", "restore", "1", "look", "inventory", "n", "e", "s", "w", "take all",
                "examine all", "save", "s", "restored", "save", "r", "1", "no", "quit", "y", "n"});
    CheckFilesAfterRun();
    return 0;
}
