// Arbitrary bytes as a scripted session on the shipped world: commands, answers and keys, one a
// line. The first byte picks the room the game starts in, so that every room's rules are
// within the fuzzer's reach.
#include "fuzz/FuzzSupport.h"

#include "world/WorldTables.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The initial state with its second line, the player's room, replaced.
    std::string start = ShippedFile("voidmoth.000");
    size_t roomLine = start.find('\n') + 1;
    start.replace(roomLine, start.find('\r', roomLine) - roomLine, std::to_string(data[0] % RoomCount + 1));
    BeginRun({{"voidmoth.000", start}});

    std::vector<std::string> lines{"1", "16", ""};     // the colours and the title screen's key
    for (std::string& line : SplitIntoLines(data + 1, size - 1)) lines.push_back(std::move(line));
    PlayScript(lines);
    CheckFilesAfterRun();
    return 0;
}
