// Written by tools/build-world.py, which holds the format; the counts are data/world-source.txt's.
// The sizes of the world's tables and the format of its files, fixed by the data files' layout.
#pragma once

#include <cstdint>

// The first line of voidmoth.dat and of every state file, and the end of each of their lines.
constexpr char StateFileHeader[] = "Void Moth Version 2.1";
constexpr char FileLineEnd[] = "\r\n";
// The letters of the object types, in the order of their values.
constexpr char TypeLetters[] = "tcodxeamspi";
// The locations the files hold for the player's hands, his back and the outside of play.
constexpr int16_t Carried = 0;
constexpr int16_t Worn = -8;        // inside the player, object 8
constexpr int16_t OutOfPlay = 99;

// The counts are the highest ids of data/world-source.txt.
constexpr int RoomCount = 48;
constexpr int ObjectCount = 223;
constexpr int RoomLines = 8;        // line 0 is the title, 1..7 the description
constexpr int TextBlockCount = 24;
constexpr int BlockLines = 10;
constexpr int LineLength = 80;
constexpr int NameLength = 10;
