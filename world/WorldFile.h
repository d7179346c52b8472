// voidmoth.dat: the room texts and the narrative passages, read once at start-up.
#pragma once

#include <cstdio>

extern const char StateFileHeader[];    // "Void Moth Version 2.1"

// Reads voidmoth.dat into RoomText and TextBlock; Playing is true only if it was read.
void LoadWorldFile();

// Writes lines 1..10 of text block n, skipping every line that reads ".".
void PrintTextBlock(int n);

// Reads one line of a text file into buffer: its first limit characters are kept and the rest
// of the line is dropped; the line end (LF, or CR LF) is not kept. Returns false, leaving the
// buffer empty, when no line is left (the end of the file, or a read error).
bool ReadFileLine(std::FILE* file, char* buffer, int limit);
