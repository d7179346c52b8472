/*
 * Looks up the source names, shipped words and shipped types that belong to object and room ids.
 * The first lookup parses the whole world source into one constant SourceNames, and later lookups
 * index the same tables, so returned references hold until the program ends. The caller keeps ids
 * within 0..ObjectCount or 0..RoomCount.
 */
#include "tests/support/WorldNames.h"

#include "tests/support/Harness.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

struct SourceNames {
    std::string objectNames[ObjectCount + 1];
    std::string words[ObjectCount + 1];
    uint8_t types[ObjectCount + 1] = {};
    std::string roomNames[RoomCount + 1];
};

// Every "@object" and "@room" line of the world's source, read once.
const SourceNames& Names() {
    static const SourceNames names = [] {
        SourceNames read;
        std::istringstream source(SourceFile("data/world-source.txt"));
        std::string line;
        while (std::getline(source, line)) {
            std::istringstream fields(line);
            std::string kind, symbol, word, location, type;
            int id = 0;
            fields >> kind >> id >> symbol;
            if (kind == "@room" && id >= 1 && id <= RoomCount) read.roomNames[id] = symbol;
            if (kind != "@object" || id < 1 || id > ObjectCount) continue;
            fields >> word >> location >> type;
            read.objectNames[id] = symbol;
            read.words[id] = word;
            // An empty type is looked up as '?', since strchr asked for a zero byte would find the
            // string's end and yield an index past the last letter.
            const char* letter = std::strchr(TypeLetters, type.empty() ? '?' : type[0]);
            if (letter == nullptr) std::abort();
            read.types[id] = static_cast<uint8_t>(letter - TypeLetters);
        }
        const char* directions[] = {"", "North", "East", "South", "West"};
        // Comes after the loop, so these words replace symbols the source gave.
        for (int d = North; d <= West; ++d) read.objectNames[d] = directions[d];
        return read;
    }();
    return names;
}

}  // namespace

const std::string& ObjectIdName(int id) { return Names().objectNames[id]; }
const std::string& RoomIdName(int room) { return Names().roomNames[room]; }
const std::string& ShippedWord(int id) { return Names().words[id]; }
uint8_t ShippedType(int id) { return Names().types[id]; }
