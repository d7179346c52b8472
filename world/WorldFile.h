// voidmoth.dat: the room texts and the narrative passages, read once at start-up.
#pragma once

#include "world/WorldLimits.h"   // the files' header line

#include <cstddef>

// Reads voidmoth.dat into RoomText and TextBlock; Playing is true only if it was read.
void LoadWorldFile();

// Writes lines 1..10 of text block n, skipping every line that reads ".".
void PrintTextBlock(int n);

// A text file open for reading through a buffer of its own, so that reading a file (a restore,
// a restart) allocates nothing; the buffer holds the whole world text, read at once.
struct TextFile {
    int handle = -1;
    bool failed = false;        // a read error happened
    int start = 0;              // the unread part of buffer
    int end = 0;
    char buffer[1 << 15];
};

// Opens the file name for reading; false when it cannot be opened.
bool OpenTextFile(TextFile& file, const char* name);
void CloseTextFile(TextFile& file);

// Reads one line of a text file into buffer: its first limit characters are kept and the rest
// of the line is dropped; the line end (LF, or CR LF) is not kept. Returns false, leaving the
// buffer empty, when no line is left (the end of the file, or a read error).
bool ReadFileLine(TextFile& file, char* buffer, int limit);
// The same into a fixed field, cut to what the field holds.
template <std::size_t Size>
bool ReadFileLine(TextFile& file, char (&field)[Size]) {
    return ReadFileLine(file, field, static_cast<int>(Size) - 1);
}
