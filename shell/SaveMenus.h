// The save and restore menus: the nine positions, their names and their files.
#pragma once

// Saves the game in a new position or over a chosen one, under a name the player gives.
void SaveMenu();
// True when a saved game was brought back.
bool RestoreMenu();
