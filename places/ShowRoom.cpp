// Placeholder until the room display is written.
#include "places/ShowRoom.h"
void ShowRoom() {}
