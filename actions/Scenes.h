// The scenes that more than one verb plays.
#pragma once

// Taking off the spacesuit, or taking it off one's back, in vacuum.
void DieInVacuum();

// The dream the player falls into: the dream room, a prompt, and a line he types in his sleep
// that changes nothing.
void DreamInterlude();

// Finding the key under the dwarf: it is now on the desk, and the find is worth points.
void FindKeyUnderDwarf(int points);
