#!/usr/bin/env python3
"""Builds data/voidmoth.dat and data/voidmoth.000 from the readable world source.

    tools/build-world.py            # reads data/world-source.txt, writes both data files

The source (data/world-source.txt) holds, in any order:

    @start ROOM SCORE               the room the game begins in and the starting score
    @room N                         room N: one "= Title" line, then up to seven text lines
    @block N                        text block N: up to ten text lines
    @object ID NAME LOCATION TYPE   one object (NAME may not contain blanks)
    @exits ROOM NORTH EAST SOUTH WEST

A text line is "|" followed by one blank and the text; "|" alone is an empty line. Missing
lines become "." (an empty slot). Lines starting with "#" and blank lines are ignored.
The script refuses the source when a text line reaches 80 characters, a name is longer than
10 characters, an id, room or block is missing or given twice, or a type letter is unknown.
"""
import os
import sys

HEADER = "Void Moth Version 2.1"
ROOMS, OBJECTS, BLOCKS = 48, 223, 24
ROOM_LINES, BLOCK_LINES = 7, 10
TYPES = "tcodxeamspi"

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "data")


def fail(line_no, message):
    sys.exit(f"world-source.txt:{line_no}: {message}")


def main():
    rooms, blocks, objects, exits = {}, {}, {}, {}
    start = None
    current = None      # the room or block whose text lines follow
    awaiting_title = None
    with open(os.path.join(data, "world-source.txt"), encoding="latin-1") as source:
        for line_no, raw in enumerate(source, 1):
            line = raw.rstrip("\r\n")
            if line.startswith("|"):
                if awaiting_title is not None:
                    fail(line_no, "the room's title comes first")
                if current is None:
                    fail(line_no, "a text line outside a room or block")
                if line != "|" and not line.startswith("| "):
                    fail(line_no, 'a text line is "|" followed by one blank')
                text = line[2:]
                if len(text) >= 80:
                    fail(line_no, f"line of {len(text)} characters")
                current.append(text)
                continue
            if line.startswith("="):
                if awaiting_title is None:
                    fail(line_no, "a title belongs right after @room")
                titles[awaiting_title] = line[1:].strip()
                awaiting_title = None
                continue
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            keyword, args = words[0], words[1:]
            if keyword == "@start":
                start = (int(args[0]), int(args[1]))
                current = None
            elif keyword == "@room":
                r = int(args[0])
                if r in rooms:
                    fail(line_no, f"room {r} given twice")
                rooms[r] = []
                current = rooms[r]
                awaiting_title = r
            elif keyword == "@block":
                n = int(args[0])
                if n in blocks:
                    fail(line_no, f"block {n} given twice")
                blocks[n] = []
                current = blocks[n]
            elif keyword == "@object":
                ident, name, location, kind = int(args[0]), args[1], int(args[2]), args[3]
                if ident in objects:
                    fail(line_no, f"object {ident} given twice")
                if len(name) > 10:
                    fail(line_no, f"name {name} is longer than 10 characters")
                if kind not in TYPES or len(kind) != 1:
                    fail(line_no, f"unknown type {kind}")
                objects[ident] = (name, location, kind)
                current = None
            elif keyword == "@exits":
                exits[int(args[0])] = [int(a) for a in args[1:5]]
                current = None
            else:
                fail(line_no, f"unknown keyword {keyword}")

    for what, table, count in (("room", rooms, ROOMS), ("block", blocks, BLOCKS),
                               ("object", objects, OBJECTS), ("exits of room", exits, ROOMS)):
        missing = [n for n in range(1, count + 1) if n not in table]
        if missing:
            sys.exit(f"world-source.txt: no {what} {missing}")
    for r in range(1, ROOMS + 1):
        if r not in titles:
            sys.exit(f"world-source.txt: room {r} has no title")
        if len(rooms[r]) > ROOM_LINES:
            sys.exit(f"world-source.txt: room {r} has more than {ROOM_LINES} lines")
    for n in range(1, BLOCKS + 1):
        if len(blocks[n]) > BLOCK_LINES:
            sys.exit(f"world-source.txt: block {n} has more than {BLOCK_LINES} lines")
    if start is None:
        sys.exit("world-source.txt: no @start")

    world = [HEADER]
    for r in range(1, ROOMS + 1):
        world.append(titles[r])
        world += rooms[r] + ["."] * (ROOM_LINES - len(rooms[r]))
    for n in range(1, BLOCKS + 1):
        world += blocks[n] + ["."] * (BLOCK_LINES - len(blocks[n]))

    state = [HEADER, str(start[0]), str(start[1])]
    for i in range(1, OBJECTS + 1):
        name, location, kind = objects[i]
        state += [name, str(location), kind]
    for r in range(1, ROOMS + 1):
        state += [str(e) for e in exits[r]]

    for file_name, lines in (("voidmoth.dat", world), ("voidmoth.000", state)):
        with open(os.path.join(data, file_name), "w", encoding="latin-1", newline="") as out:
            out.write("".join(l + "\r\n" for l in lines))


titles = {}

if __name__ == "__main__":
    main()
