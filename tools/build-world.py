#!/usr/bin/env python3
"""Builds the game's data files and the headers that name their ids from the world source.

    tools/build-world.py              # reads data/world-source.txt, writes the files below
    tools/build-world.py --into DIR   # writes the same files under DIR instead (for a check)

It writes data/voidmoth.dat, data/voidmoth.000, world/ObjectIds.h (the names of the objects,
rooms and text blocks) and world/WorldLimits.h (the sizes of the tables, which the files and
the game share).

The source (data/world-source.txt) holds, in any order:

    @start ROOM SCORE                       the room the game begins in and the starting score
    @room N SYMBOL                          room N: one "= Title" line, then up to seven text lines
    @block N SYMBOL                         text block N: up to ten text lines
    @object ID SYMBOL NAME LOCATION TYPE    one object (NAME may not contain blanks)
    @exits ROOM NORTH EAST SOUTH WEST       where each way out of a room leads, "-" nowhere

SYMBOL is the id's name in the code, or "-" for none; a "# comment" at the end of a room, block
or object line says what the id is and goes into world/ObjectIds.h beside the name. A room is
written @SYMBOL (@Airlock) or as its number; a LOCATION is a room, "carried", "worn",
"offstage" (out of play), in:SYMBOL (inside or on that object) or the number the state file
holds.

A text line is "|" followed by one blank and the text; "|" alone is an empty line. Missing
lines become "." (an empty slot). Lines starting with "#" and blank lines are ignored.
The script refuses the source when a text line reaches 80 characters, a name is longer than
10 characters, an id, room or block is missing or given twice, a type letter is unknown, or a
symbol is not a capitalised word or names two ids of one kind.
"""
import os
import re
import sys
import textwrap

HEADER = "Void Moth Version 2.1"
ROOMS, OBJECTS, BLOCKS = 48, 223, 24
ROOM_LINES, BLOCK_LINES = 7, 10     # description lines of a room (after its title), of a block
LINE_LENGTH, NAME_LENGTH = 80, 10
TYPES = "tcodxeamspi"

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..")

GENERATED = "// Written by tools/build-world.py from data/world-source.txt: change it there and rerun.\n"

LIMITS_GENERATED = "// Written by tools/build-world.py, which holds these sizes: change them there and rerun.\n"

IDS_PREAMBLE = """\
// The objects, rooms and text blocks of the world, each named once. Objects go by plain names
// (PetCat), rooms by Rooms:: (Rooms::Airlock) and narrative passages by Blocks::
// (Blocks::Painting), so an object and a place may share a word. The direction words,
// objects 1 to 4, are North..West in world/WorldTables.h.
#pragma once
"""

LIMITS = f"""\
// The sizes of the world's tables, fixed by the data files' layout.
#pragma once

constexpr int RoomCount = {ROOMS};
constexpr int ObjectCount = {OBJECTS};
constexpr int RoomLines = {ROOM_LINES + 1};        // line 0 is the title, 1..{ROOM_LINES} the description
constexpr int TextBlockCount = {BLOCKS};
constexpr int BlockLines = {BLOCK_LINES};
constexpr int LineLength = {LINE_LENGTH};
constexpr int NameLength = {NAME_LENGTH};
"""


PLACES = {"carried": 0, "worn": -8, "offstage": 99}


def fail(line_no, message):
    sys.exit(f"world-source.txt:{line_no}: {message}")


def room_number(line_no, token, room_names):
    if re.fullmatch(r"-?\d+", token):
        return int(token)
    if token.startswith("@") and token[1:] in room_names.ids:
        return room_names.ids[token[1:]]
    fail(line_no, f"unknown room {token}")


def location_number(line_no, token, room_names, object_names):
    if token in PLACES:
        return PLACES[token]
    if token.startswith("in:"):
        if token[3:] not in object_names.ids:
            fail(line_no, f"unknown object {token[3:]}")
        return -object_names.ids[token[3:]]
    return room_number(line_no, token, room_names)


def exit_number(line_no, token, room_names):
    return 0 if token == "-" else room_number(line_no, token, room_names)


class Symbols:
    """The names of one kind of id (objects, rooms or blocks): each names one id."""

    def __init__(self, kind):
        self.kind, self.ids, self.named = kind, {}, {}

    def add(self, line_no, ident, symbol, comment):
        if symbol == "-":
            return
        if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", symbol):
            fail(line_no, f"symbol {symbol} is not a capitalised word")
        if symbol in self.ids:
            fail(line_no, f"symbol {symbol} names {self.kind} {self.ids[symbol]} already")
        self.ids[symbol] = ident
        self.named[ident] = (symbol, comment)

    def lines(self):
        out = []
        for ident in sorted(self.named):
            symbol, comment = self.named[ident]
            code = f"constexpr int {symbol} = {ident};"
            if not comment:
                out.append(code)
                continue
            width = max(len(code) + 1, 40)
            notes = textwrap.wrap(comment, 96 - width - 3)
            out.append(f"{code:<{width}}// {notes[0]}")
            out += [f"{'':<{width}}// {note}" for note in notes[1:]]
        return out


def symbol_args(line_no, args, count):
    if len(args) != count:
        fail(line_no, f"{count} fields expected after the keyword, found {len(args)}")
    return args


def main():
    into = root
    if sys.argv[1:2] == ["--into"] and len(sys.argv) == 3:
        into = sys.argv[2]
    elif len(sys.argv) > 1:
        sys.exit("usage: build-world.py [--into DIR]")

    rooms, titles, blocks, objects, exits = {}, {}, {}, {}, {}
    object_names, room_names, block_names = Symbols("object"), Symbols("room"), Symbols("block")
    start = None
    pending_exits = []  # rooms and locations are read once every symbol is known
    current = None      # the room or block whose text lines follow
    awaiting_title = None
    with open(os.path.join(root, "data", "world-source.txt"), encoding="latin-1") as source:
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
                if len(text) >= LINE_LENGTH:
                    fail(line_no, f"line of {len(text)} characters")
                current.append(text)
                continue
            if line.startswith("="):
                if awaiting_title is None:
                    fail(line_no, "a title belongs right after @room")
                titles[awaiting_title] = line[1:].strip()
                awaiting_title = None
                continue
            body, _, comment = line.partition("#")
            comment = comment.strip()
            words = body.split()
            if not words:
                continue
            keyword, args = words[0], words[1:]
            if keyword == "@start":
                start = (line_no, args[0], int(args[1]))
                current = None
            elif keyword == "@room":
                number, symbol = symbol_args(line_no, args, 2)
                r = int(number)
                if r in rooms:
                    fail(line_no, f"room {r} given twice")
                room_names.add(line_no, r, symbol, comment)
                rooms[r] = []
                current = rooms[r]
                awaiting_title = r
            elif keyword == "@block":
                number, symbol = symbol_args(line_no, args, 2)
                n = int(number)
                if n in blocks:
                    fail(line_no, f"block {n} given twice")
                block_names.add(line_no, n, symbol, comment)
                blocks[n] = []
                current = blocks[n]
            elif keyword == "@object":
                number, symbol, name, location, kind = symbol_args(line_no, args, 5)
                ident = int(number)
                if ident in objects:
                    fail(line_no, f"object {ident} given twice")
                if len(name) > NAME_LENGTH:
                    fail(line_no, f"name {name} is longer than {NAME_LENGTH} characters")
                if kind not in TYPES or len(kind) != 1:
                    fail(line_no, f"unknown type {kind}")
                object_names.add(line_no, ident, symbol, comment)
                objects[ident] = (name, (line_no, location), kind)
                current = None
            elif keyword == "@exits":
                pending_exits.append((line_no, symbol_args(line_no, args, 5)))
                current = None
            else:
                fail(line_no, f"unknown keyword {keyword}")

    for line_no, (room, *ways) in pending_exits:
        r = room_number(line_no, room, room_names)
        if r in exits:
            fail(line_no, f"exits of room {r} given twice")
        exits[r] = [exit_number(line_no, way, room_names) for way in ways]
    for ident, (name, (line_no, location), kind) in objects.items():
        objects[ident] = (name, location_number(line_no, location, room_names, object_names), kind)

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

    state = [HEADER, str(room_number(start[0], start[1], room_names)), str(start[2])]
    for i in range(1, OBJECTS + 1):
        name, location, kind = objects[i]
        state += [name, str(location), kind]
    for r in range(1, ROOMS + 1):
        state += [str(e) for e in exits[r]]

    ids = [GENERATED + IDS_PREAMBLE, *object_names.lines(), "", "namespace Rooms {",
           *room_names.lines(), "}  // namespace Rooms", "", "namespace Blocks {",
           *block_names.lines(), "}  // namespace Blocks"]

    for path, text in ((("data", "voidmoth.dat"), "".join(l + "\r\n" for l in world)),
                       (("data", "voidmoth.000"), "".join(l + "\r\n" for l in state)),
                       (("world", "ObjectIds.h"), "\n".join(ids) + "\n"),
                       (("world", "WorldLimits.h"), LIMITS_GENERATED + LIMITS)):
        os.makedirs(os.path.join(into, path[0]), exist_ok=True)
        with open(os.path.join(into, *path), "w", encoding="latin-1", newline="") as out:
            out.write(text)


if __name__ == "__main__":
    main()
