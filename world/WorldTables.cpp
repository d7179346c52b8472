#include "world/WorldTables.h"

char RoomText[RoomCount + 1][RoomLines][LineLength + 1];
char TextBlock[TextBlockCount + 1][BlockLines + 1][LineLength + 1];

GameState PlayState;
char (&ObjectName)[ObjectCount + 1][NameLength + 1] = PlayState.names;
int16_t (&ObjectLocation)[ObjectCount + 1] = PlayState.locations;
uint8_t (&ObjectType)[ObjectCount + 1] = PlayState.types;
int16_t (&RoomExits)[RoomCount + 1][5] = PlayState.exits;
int16_t& CurrentRoom = PlayState.room;
int16_t& Score = PlayState.score;

bool Playing;
bool Verbose;
int16_t LiftFloor;
int16_t SaveCount;
char SaveNames[SaveSlots + 1][SaveNameLength + 1];
char StateFileName[FileNameLength + 1];

char InputLine[InputLength + 1];

void AddScore(int points) {
    int total = Score + points;
    // The score never wraps round: it stops at the ends of its range.
    if (total > INT16_MAX) total = INT16_MAX;
    if (total < INT16_MIN) total = INT16_MIN;
    Score = static_cast<int16_t>(total);
}

bool IsPresent(int id) {
    // Climb the chain of holders until a room, the player or a closed container decides.
    // No state file with a looping chain is taken in (KeepsInvariants); should one arise all
    // the same, the climb ends after as many steps as there are objects: the object is then
    // simply not present.
    for (int steps = 0; steps <= ObjectCount; ++steps) {
        if (id < 1 || id > ObjectCount) return false;
        int loc = ObjectLocation[id];
        if (loc == CurrentRoom) return true;
        if (loc == Carried) return true;
        if (loc >= 0) return false;
        int holder = -loc;
        if (holder > ObjectCount) return false;
        if (ObjectType[holder] == TypeClosedContainer) return false;
        id = holder;
    }
    return false;
}

void CopyText(char* field, int capacity, const char* text) {
    int n = 0;
    while (n < capacity && text[n] != '\0') {
        field[n] = text[n];
        ++n;
    }
    while (n <= capacity) field[n++] = '\0';
}

bool ParseDecimal(const char*& text, long& value) {
    const char* c = text;
    bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    if (*c < '0' || *c > '9') return false;
    long magnitude = 0;
    for (; *c >= '0' && *c <= '9'; ++c)
        if (magnitude <= 1000000) magnitude = magnitude * 10 + (*c - '0');
    value = negative ? -magnitude : magnitude;
    text = c;
    return true;
}

namespace {

bool IsLocation(int loc) {
    return (loc >= 1 && loc <= RoomCount) || loc == Carried || loc == UsedUp || loc == OutOfPlay ||
           (loc < 0 && -loc <= ObjectCount);
}

// Whether the chain of holders above object id reaches a room, the player or the outside of
// play; a chain longer than there are objects must come back to one of them.
bool HolderChainEnds(const GameState& state, int id) {
    for (int steps = 0; steps <= ObjectCount; ++steps) {
        int loc = state.locations[id];
        if (loc >= 0) return true;
        id = -loc;
    }
    return false;
}

}  // namespace

bool KeepsInvariants(const GameState& state) {
    if (state.room < 1 || state.room > RoomCount) return false;
    for (int i = 1; i <= ObjectCount; ++i)
        if (!IsLocation(state.locations[i]) || state.types[i] >= TypeCount) return false;
    for (int i = 1; i <= ObjectCount; ++i)
        if (!HolderChainEnds(state, i)) return false;
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            if (state.exits[r][d] < 0 || state.exits[r][d] > RoomCount) return false;
    return true;
}
