// A copy of the changeable world state, so that a test can check that a command changed
// nothing, or exactly the entries it names.
#pragma once

#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

struct TableSnapshot {
    int16_t locations[ObjectCount + 1];
    uint8_t types[ObjectCount + 1];
    int16_t exits[RoomCount + 1][5];
    int16_t room;
    int16_t score;
    bool playing;

    static TableSnapshot Take() {
        TableSnapshot s{};
        std::memcpy(s.locations, ObjectLocation, sizeof s.locations);
        std::memcpy(s.types, ObjectType, sizeof s.types);
        std::memcpy(s.exits, RoomExits, sizeof s.exits);
        s.room = CurrentRoom;
        s.score = Score;
        s.playing = Playing;
        return s;
    }

    void Restore() const {
        std::memcpy(ObjectLocation, locations, sizeof locations);
        std::memcpy(ObjectType, types, sizeof types);
        std::memcpy(RoomExits, exits, sizeof exits);
        CurrentRoom = room;
        Score = score;
        Playing = playing;
    }

    // Every entry that differs from the tables as they stand now, one description each
    // ("location 27: 1 -> 3"), so that a failing test says what moved.
    std::vector<std::string> ChangesSince() const {
        std::vector<std::string> changes;
        auto note = [&changes](const std::string& what, int before, int after) {
            if (before != after)
                changes.push_back(what + ": " + std::to_string(before) + " -> " +
                                  std::to_string(after));
        };
        for (int i = 1; i <= ObjectCount; ++i) {
            note("location " + std::to_string(i), locations[i], ObjectLocation[i]);
            note("type " + std::to_string(i), types[i], ObjectType[i]);
        }
        for (int r = 1; r <= RoomCount; ++r)
            for (int d = 1; d <= 4; ++d)
                note("exit " + std::to_string(r) + "/" + std::to_string(d), exits[r][d],
                     RoomExits[r][d]);
        note("room", room, CurrentRoom);
        note("score", score, Score);
        note("playing", playing, Playing);
        return changes;
    }
};

// Each line of a narrative passage fits the 80-column screen, and the passage opens its
// paragraph with four spaces.
inline void ExpectPassage(const std::vector<std::string>& lines, size_t first, size_t count) {
    ASSERT_LE(first + count, lines.size());
    EXPECT_EQ(lines[first].rfind("    ", 0), 0u) << lines[first];
    for (size_t i = first; i < first + count; ++i) {
        EXPECT_LT(lines[i].size(), 80u) << lines[i];
        EXPECT_FALSE(lines[i].empty());
        if (i > first && !lines[i].empty()) {
            EXPECT_NE(lines[i][0], ' ') << lines[i];
        }
    }
}
