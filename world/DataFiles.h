// Where the two authored data files, voidmoth.dat and voidmoth.000, are read from: the
// current directory, or the directory an installed game keeps them in. Every other file
// (the saved games and voidmoth.tbl) stays in the current directory, and every message names
// the plain file name whichever directory it was read from.
#pragma once

// Reads voidmoth.dat and voidmoth.000 from directory from now on; nullptr: the current one.
void SetDataDirectory(const char* directory);

// The path to open for fileName: fileName itself, or for one of the two data files the
// path in the data directory when one was set.
const char* DataFilePath(const char* fileName);
