// voidmoth.dat: the room texts and the narrative passages, read once at start-up.
#pragma once

extern const char StateFileHeader[];    // "Void Moth Version 2.1"

// Reads voidmoth.dat into RoomText and TextBlock; Playing is true only if it was read.
void LoadWorldFile();

// Writes lines 1..10 of text block n, skipping every line that reads ".".
void PrintTextBlock(int n);
