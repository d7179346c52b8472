// Written by tools/build-world.py, which holds these sizes: change them there and rerun.
// The sizes of the world's tables, fixed by the data files' layout.
#pragma once

constexpr int RoomCount = 48;
constexpr int ObjectCount = 223;
constexpr int RoomLines = 8;        // line 0 is the title, 1..7 the description
constexpr int TextBlockCount = 24;
constexpr int BlockLines = 10;
constexpr int LineLength = 80;
constexpr int NameLength = 10;
