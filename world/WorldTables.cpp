#include "world/WorldTables.h"

#include <cstring>

const char TypeLetters[TypeCount + 1] = "tcodxeamspi";

char RoomText[RoomCount + 1][RoomLines][LineLength + 1];
char TextBlock[TextBlockCount + 1][BlockLines + 1][LineLength + 1];

char ObjectName[ObjectCount + 1][NameLength + 1];
int16_t ObjectLocation[ObjectCount + 1];
uint8_t ObjectType[ObjectCount + 1];
int16_t RoomExits[RoomCount + 1][5];
int16_t CurrentRoom;
int16_t Score;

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
    // A chain that loops (only an edited file can hold one) ends after as many steps as
    // there are objects: the object is then simply not present.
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

void ClearWorld() {
    std::memset(RoomText, 0, sizeof RoomText);
    std::memset(TextBlock, 0, sizeof TextBlock);
    std::memset(ObjectName, 0, sizeof ObjectName);
    std::memset(ObjectLocation, 0, sizeof ObjectLocation);
    std::memset(ObjectType, 0, sizeof ObjectType);
    std::memset(RoomExits, 0, sizeof RoomExits);
    CurrentRoom = 0;
    Score = 0;
    Playing = false;
    Verbose = false;
    LiftFloor = 0;
    SaveCount = 0;
    std::memset(SaveNames, 0, sizeof SaveNames);
    std::memset(StateFileName, 0, sizeof StateFileName);
    std::memset(InputLine, 0, sizeof InputLine);
    TheCommand = {};
}

void CopyText(char* field, int capacity, const char* text) {
    int n = 0;
    while (n < capacity && text[n] != '\0') {
        field[n] = text[n];
        ++n;
    }
    field[n] = '\0';
}

bool VerbIs(const char* word) { return std::strcmp(Verb, word) == 0; }
