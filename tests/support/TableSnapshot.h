// A copy of the changeable world state, so that a test can check that a command changed
// nothing, or exactly the entries it names.
#pragma once

#include "tests/support/WorldNames.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TableSnapshot {
    GameState state;
    bool playing;

    static TableSnapshot Take() { return {PlayState, Playing}; }

    void Restore() const {
        PlayState = state;
        Playing = playing;
    }

    // Every entry that differs from the tables as they stand now, one description each, named
    // as the code names it ("location PetCat: 1 -> 3", "exit Quarters/west: 0 -> 8"), so
    // that a failing test says what moved.
    std::vector<std::string> ChangesSince() const {
        std::vector<std::string> changes;
        auto note = [&changes](const std::string& what, int before, int after) {
            if (before != after)
                changes.push_back(what + ": " + std::to_string(before) + " -> " +
                                  std::to_string(after));
        };
        for (int i = 1; i <= ObjectCount; ++i) {
            note("location " + ObjectIdName(i), state.locations[i], ObjectLocation[i]);
            note("type " + ObjectIdName(i), state.types[i], ObjectType[i]);
        }
        const char* directions[] = {"", "north", "east", "south", "west"};
        for (int r = 1; r <= RoomCount; ++r)
            for (int d = North; d <= West; ++d)
                note("exit " + RoomIdName(r) + "/" + directions[d], state.exits[r][d],
                     RoomExits[r][d]);
        note("room", state.room, CurrentRoom);
        note("score", state.score, Score);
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
