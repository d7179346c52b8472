// A world with nothing in it, as at program start: where the tests, the fuzz targets and the
// benchmark begin each case. The game itself never needs it, so it lives in the test support.
#include "world/WorldTables.h"

#include <cstring>

void ClearWorld() {
    std::memset(RoomText, 0, sizeof RoomText);
    std::memset(TextBlock, 0, sizeof TextBlock);
    PlayState = {};
    Playing = false;
    Verbose = false;
    LiftFloor = 0;
    SaveCount = 0;
    std::memset(SaveNames, 0, sizeof SaveNames);
    std::memset(StateFileName, 0, sizeof StateFileName);
    std::memset(InputLine, 0, sizeof InputLine);
}
