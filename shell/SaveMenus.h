#pragma once

void SaveMenu();
// True when a saved game was brought back.
bool RestoreMenu();
