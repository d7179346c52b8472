// A copy of the changeable world state, so that a test can check that a command changed
// nothing, or exactly the entries it names.
#pragma once

#include "tests/support/WorldNames.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A location as the code names it: Carried, Worn, UsedUp, OutOfPlay, a room ("Quarters"),
// inside a thing ("in Necklace"); a number that is none of them as it stands.
inline std::string LocationName(int location) {
    if (location == Carried) return "Carried";
    if (location == Worn) return "Worn";
    if (location == UsedUp) return "UsedUp";
    if (location == OutOfPlay) return "OutOfPlay";
    if (location >= 1 && location <= RoomCount) return RoomIdName(location);
    if (location <= -1 && location >= -ObjectCount) return "in " + ObjectIdName(-location);
    return std::to_string(location);
}

// Where an exit leads: a room by its name, or none.
inline std::string ExitName(int room) {
    if (room == 0) return "none";
    return room >= 1 && room <= RoomCount ? RoomIdName(room) : std::to_string(room);
}

struct TableSnapshot {
    GameState state;
    bool playing;

    static TableSnapshot Take() { return {PlayState, Playing}; }

    void Restore() const {
        PlayState = state;
        Playing = playing;
    }

    // Every entry that differs from the tables as they stand now, one description each, named
    // as the code names it ("location PetCat: Store -> Carried", "exit Quarters/west: none ->
    // CrewDeck"), so that a failing test says what moved.
    std::vector<std::string> ChangesSince() const {
        std::vector<std::string> changes;
        auto note = [&changes](const std::string& what, int before, int after,
                               std::string (*name)(int) = nullptr) {
            if (before == after) return;
            auto said = [name](int value) { return name != nullptr ? name(value) : std::to_string(value); };
            changes.push_back(what + ": " + said(before) + " -> " + said(after));
        };
        for (int i = 1; i <= ObjectCount; ++i) {
            note("location " + ObjectIdName(i), state.locations[i], ObjectLocation[i], LocationName);
            note("type " + ObjectIdName(i), state.types[i], ObjectType[i]);
        }
        const char* directions[] = {"", "north", "east", "south", "west"};
        for (int r = 1; r <= RoomCount; ++r)
            for (int d = North; d <= West; ++d)
                note("exit " + RoomIdName(r) + "/" + directions[d], state.exits[r][d], RoomExits[r][d], ExitName);
        note("room", state.room, CurrentRoom, ExitName);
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
