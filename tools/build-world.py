#!/usr/bin/env python3
"""Builds the game's data files and the headers that name their ids from the world source.

    tools/build-world.py              # reads data/world-source.txt, writes the files below
    tools/build-world.py --into DIR   # writes the same files under DIR instead (for a check)

It writes data/voidmoth.dat, data/voidmoth.000, world/ObjectIds.h (the names of the objects,
rooms and text blocks) and world/WorldLimits.h (the sizes of the tables and the files' header,
line end, type letters and location words, which the files and the game share). The build runs
it as the target "world": cmake --build build --target world.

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

# The format of the files, which the game reads and writes by the constants this script puts
# into world/WorldLimits.h.
HEADER = "Void Moth Version 2.1"    # the first line of voidmoth.dat and of every state file
LINE_END = "\r\n"
ROOMS, OBJECTS, BLOCKS = 48, 223, 24
ROOM_LINES, BLOCK_LINES = 7, 10     # description lines of a room (after its title), of a block
LINE_LENGTH, NAME_LENGTH = 80, 10
TYPES = "tcodxeamspi"
PLACES = {"carried": 0, "worn": -8, "offstage": 99}     # the locations written by a word

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..")

GENERATED = "// Written by tools/build-world.py from data/world-source.txt: change it there and rerun.\n"

LIMITS_GENERATED = "// Written by tools/build-world.py, which holds these values: change them there and rerun.\n"

IDS_PREAMBLE = """\
// The objects, rooms and text blocks of the world, each named once. Objects go by plain names
// (PetCat), rooms by Rooms:: (Rooms::Airlock) and narrative passages by Blocks::
// (Blocks::Painting), so an object and a place may share a word. The direction words,
// objects 1 to 4, are North..West in world/WorldTables.h.
#pragma once
"""

def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace("\n", "\\n") + '"'


LIMITS = f"""\
// The sizes of the world's tables and the format of its files, fixed by the data files' layout.
#pragma once

#include <cstdint>

// The first line of voidmoth.dat and of every state file, and the end of each of their lines.
constexpr char StateFileHeader[] = {c_string(HEADER)};
constexpr char FileLineEnd[] = {c_string(LINE_END)};
// The letters of the object types, in the order of their values.
constexpr char TypeLetters[] = {c_string(TYPES)};
// The locations the files hold for the player's hands, his back and the outside of play.
constexpr int16_t Carried = {PLACES["carried"]};
constexpr int16_t Worn = {PLACES["worn"]};        // inside the player, object {-PLACES["worn"]}
constexpr int16_t OutOfPlay = {PLACES["offstage"]};

constexpr int RoomCount = {ROOMS};
constexpr int ObjectCount = {OBJECTS};
constexpr int RoomLines = {ROOM_LINES + 1};        // line 0 is the title, 1..{ROOM_LINES} the description
constexpr int TextBlockCount = {BLOCKS};
constexpr int BlockLines = {BLOCK_LINES};
constexpr int LineLength = {LINE_LENGTH};
constexpr int NameLength = {NAME_LENGTH};
"""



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


class World:
    """What the source says, first as read (locations and exits as written), then resolved."""

    def __init__(self):
        self.rooms, self.titles, self.blocks, self.objects, self.exits = {}, {}, {}, {}, {}
        self.object_names = Symbols("object")
        self.room_names = Symbols("room")
        self.block_names = Symbols("block")
        self.start = None           # (line, room as written, score)
        self.pending_exits = []     # (line, fields as written), read once every symbol is known


def parse(path):
    """Reads the source line by line into a World; refuses a line that breaks the form."""
    world = World()
    current = None          # the room or block whose text lines follow
    awaiting_title = None
    with open(path, encoding="latin-1") as source:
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
                world.titles[awaiting_title] = line[1:].strip()
                awaiting_title = None
                continue
            body, _, comment = line.partition("#")
            comment = comment.strip()
            words = body.split()
            if not words:
                continue
            keyword, args = words[0], words[1:]
            current = None
            if keyword == "@start":
                world.start = (line_no, args[0], int(args[1]))
            elif keyword == "@room":
                number, symbol = symbol_args(line_no, args, 2)
                r = int(number)
                if r in world.rooms:
                    fail(line_no, f"room {r} given twice")
                world.room_names.add(line_no, r, symbol, comment)
                world.rooms[r] = current = []
                awaiting_title = r
            elif keyword == "@block":
                number, symbol = symbol_args(line_no, args, 2)
                n = int(number)
                if n in world.blocks:
                    fail(line_no, f"block {n} given twice")
                world.block_names.add(line_no, n, symbol, comment)
                world.blocks[n] = current = []
            elif keyword == "@object":
                number, symbol, name, location, kind = symbol_args(line_no, args, 5)
                ident = int(number)
                if ident in world.objects:
                    fail(line_no, f"object {ident} given twice")
                if len(name) > NAME_LENGTH:
                    fail(line_no, f"name {name} is longer than {NAME_LENGTH} characters")
                if kind not in TYPES or len(kind) != 1:
                    fail(line_no, f"unknown type {kind}")
                world.object_names.add(line_no, ident, symbol, comment)
                world.objects[ident] = (name, (line_no, location), kind)
            elif keyword == "@exits":
                world.pending_exits.append((line_no, symbol_args(line_no, args, 5)))
            else:
                fail(line_no, f"unknown keyword {keyword}")
    return world


def resolve(world):
    """Turns the rooms and locations written by symbol into the numbers the files hold."""
    for line_no, (room, *ways) in world.pending_exits:
        r = room_number(line_no, room, world.room_names)
        if r in world.exits:
            fail(line_no, f"exits of room {r} given twice")
        world.exits[r] = [exit_number(line_no, way, world.room_names) for way in ways]
    for ident, (name, (line_no, location), kind) in world.objects.items():
        number = location_number(line_no, location, world.room_names, world.object_names)
        world.objects[ident] = (name, number, kind)
    if world.start is not None:
        line_no, room, score = world.start
        world.start = (line_no, room_number(line_no, room, world.room_names), score)


def check(world):
    """Refuses a world that lacks an id, a title or a start, or whose texts overflow."""
    for what, table, count in (("room", world.rooms, ROOMS), ("block", world.blocks, BLOCKS),
                               ("object", world.objects, OBJECTS),
                               ("exits of room", world.exits, ROOMS)):
        missing = [n for n in range(1, count + 1) if n not in table]
        if missing:
            sys.exit(f"world-source.txt: no {what} {missing}")
    for r in range(1, ROOMS + 1):
        if r not in world.titles:
            sys.exit(f"world-source.txt: room {r} has no title")
        if len(world.rooms[r]) > ROOM_LINES:
            sys.exit(f"world-source.txt: room {r} has more than {ROOM_LINES} lines")
    for n in range(1, BLOCKS + 1):
        if len(world.blocks[n]) > BLOCK_LINES:
            sys.exit(f"world-source.txt: block {n} has more than {BLOCK_LINES} lines")
    if world.start is None:
        sys.exit("world-source.txt: no @start")


def emit(world, into):
    """Writes voidmoth.dat, voidmoth.000, world/ObjectIds.h and world/WorldLimits.h under into."""
    text = [HEADER]
    for r in range(1, ROOMS + 1):
        text.append(world.titles[r])
        text += world.rooms[r] + ["."] * (ROOM_LINES - len(world.rooms[r]))
    for n in range(1, BLOCKS + 1):
        text += world.blocks[n] + ["."] * (BLOCK_LINES - len(world.blocks[n]))

    _, start_room, start_score = world.start
    state = [HEADER, str(start_room), str(start_score)]
    for i in range(1, OBJECTS + 1):
        name, location, kind = world.objects[i]
        state += [name, str(location), kind]
    for r in range(1, ROOMS + 1):
        state += [str(e) for e in world.exits[r]]

    ids = [GENERATED + IDS_PREAMBLE, *world.object_names.lines(), "", "namespace Rooms {",
           *world.room_names.lines(), "}  // namespace Rooms", "", "namespace Blocks {",
           *world.block_names.lines(), "}  // namespace Blocks"]

    for path, contents in ((("data", "voidmoth.dat"), "".join(l + LINE_END for l in text)),
                           (("data", "voidmoth.000"), "".join(l + LINE_END for l in state)),
                           (("world", "ObjectIds.h"), "\n".join(ids) + "\n"),
                           (("world", "WorldLimits.h"), LIMITS_GENERATED + LIMITS)):
        os.makedirs(os.path.join(into, path[0]), exist_ok=True)
        with open(os.path.join(into, *path), "w", encoding="latin-1", newline="") as out:
            out.write(contents)


def main():
    into = root
    if sys.argv[1:2] == ["--into"] and len(sys.argv) == 3:
        into = sys.argv[2]
    elif len(sys.argv) > 1:
        sys.exit("usage: build-world.py [--into DIR]")
    world = parse(os.path.join(root, "data", "world-source.txt"))
    resolve(world)
    check(world)
    emit(world, into)


if __name__ == "__main__":
    main()
