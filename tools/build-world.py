#!/usr/bin/env python3
"""Builds the game's data files and the headers that name their ids from the world source.

    tools/build-world.py                  # reads data/world-source.txt, writes the files below
    tools/build-world.py --into DIR       # writes the same files under DIR instead (for a check)
    tools/build-world.py --source FILE    # reads another source (with --into, for a trial world)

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
holds for one of those.

A text line is "|" followed by one blank and the text; "|" alone is an empty line. Missing
lines become "." (an empty slot). Lines starting with "#" and blank lines are ignored.

The numbers of rooms, objects and blocks are the highest ids the source gives; every id from 1
up to it must be there, and world/WorldLimits.h carries the counts to the game and the tests.
The script refuses the source, naming the line, when a text line reaches 80 characters, a name
is longer than 10 characters, an id is left out below the highest one or given twice, a room
is numbered 98 or more (locations that are no room), a room has no title or no exits, an exit,
a location or the start leads to a room no @room gives or inside an object no @object gives, a
type letter is unknown, or a symbol is not a capitalised word, names two ids of one kind or is
used and never given.
"""
import os
import re
import sys
import textwrap

# The format of the files, which the game reads and writes by the constants this script puts
# into world/WorldLimits.h.
HEADER = "Void Moth Version 2.1"    # the first line of voidmoth.dat and of every state file
LINE_END = "\r\n"
ROOM_LINES, BLOCK_LINES = 7, 10     # description lines of a room (after its title), of a block
LINE_LENGTH, NAME_LENGTH = 80, 10
TYPES = "tcodxeamspi"
PLACES = {"carried": 0, "worn": -8, "offstage": 99}     # the locations written by a word
# The lowest location that is no room: 98 is a thing used up (UsedUp, world/WorldTables.h), 99
# out of play; a room numbered so high would be read as one of them.
NO_ROOM_FROM = 98

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..")

GENERATED = "// Written by tools/build-world.py from data/world-source.txt: change it there and rerun.\n"

LIMITS_GENERATED = ("// Written by tools/build-world.py, which holds the format; the counts are "
                    "data/world-source.txt's.\n")

IDS_PREAMBLE = """\
// The objects, rooms and text blocks of the world, each named once. Objects go by plain names
// (PetCat), rooms by Rooms:: (Rooms::Airlock) and narrative passages by Blocks::
// (Blocks::Painting), so an object and a place may share a word. The direction words,
// objects 1 to 4, are North..West in world/WorldTables.h.
#pragma once
"""

def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace("\n", "\\n") + '"'


def limits(rooms, objects, blocks):
    return f"""\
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

// The counts are the highest ids of data/world-source.txt.
constexpr int RoomCount = {rooms};
constexpr int ObjectCount = {objects};
constexpr int RoomLines = {ROOM_LINES + 1};        // line 0 is the title, 1..{ROOM_LINES} the description
constexpr int TextBlockCount = {blocks};
constexpr int BlockLines = {BLOCK_LINES};
constexpr int LineLength = {LINE_LENGTH};
constexpr int NameLength = {NAME_LENGTH};
"""



SOURCE_NAME = "world-source.txt"    # the source's file name, which every refusal begins with


def fail(line_no, message):
    sys.exit(f"{SOURCE_NAME}:{line_no}: {message}")


def whole_number(line_no, token, what):
    if not re.fullmatch(r"-?\d+", token):
        fail(line_no, f"{what} {token} is not a number")
    return int(token)


def room_number(line_no, token, world):
    """A room written @SYMBOL or as its number; either must be given by a @room line."""
    if token.startswith("@"):
        if token[1:] not in world.room_names.ids:
            fail(line_no, f"room {token} is given by no @room line")
        return world.room_names.ids[token[1:]]
    r = whole_number(line_no, token, "room")
    if r not in world.rooms:
        fail(line_no, f"room {r} is given by no @room line")
    return r


def location_number(line_no, token, world):
    if token in PLACES:
        return PLACES[token]
    if token.startswith("in:"):
        if token[3:] not in world.object_names.ids:
            fail(line_no, f"object {token[3:]} is given by no @object line")
        return -world.object_names.ids[token[3:]]
    if token.startswith("-") and re.fullmatch(r"-\d+", token):
        if -int(token) not in world.objects:
            fail(line_no, f"location {token}: object {token[1:]} is given by no @object line")
        return int(token)
    if re.fullmatch(r"\d+", token) and int(token) in PLACES.values():
        return int(token)
    return room_number(line_no, token, world)


def exit_number(line_no, token, world):
    return 0 if token == "-" else room_number(line_no, token, world)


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
        self.lines = {}             # (kind, id): the line that gives it


def id_number(line_no, world, kind, token, table):
    """The id of a new @room, @block or @object line: a number from 1 not given before."""
    ident = whole_number(line_no, token, kind)
    if ident < 1:
        fail(line_no, f"{kind} {ident}: ids count from 1")
    if kind == "room" and ident >= NO_ROOM_FROM:
        fail(line_no, f"room {ident}: the files read a location of {NO_ROOM_FROM} and above as "
                      f"no room, so rooms stop at {NO_ROOM_FROM - 1}")
    if ident in table:
        fail(line_no, f"{kind} {ident} given twice, first on line {world.lines[(kind, ident)]}")
    world.lines[(kind, ident)] = line_no
    return ident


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
            if awaiting_title is not None:
                fail(world.lines[("room", awaiting_title)], f"room {awaiting_title} has no title")
            if keyword == "@start":
                if world.start is not None:
                    fail(line_no, f"@start given twice, first on line {world.start[0]}")
                room, score = symbol_args(line_no, args, 2)
                world.start = (line_no, room, whole_number(line_no, score, "score"))
            elif keyword == "@room":
                number, symbol = symbol_args(line_no, args, 2)
                r = id_number(line_no, world, "room", number, world.rooms)
                world.room_names.add(line_no, r, symbol, comment)
                world.rooms[r] = current = []
                awaiting_title = r
            elif keyword == "@block":
                number, symbol = symbol_args(line_no, args, 2)
                n = id_number(line_no, world, "block", number, world.blocks)
                world.block_names.add(line_no, n, symbol, comment)
                world.blocks[n] = current = []
            elif keyword == "@object":
                number, symbol, name, location, kind = symbol_args(line_no, args, 5)
                ident = id_number(line_no, world, "object", number, world.objects)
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
    if awaiting_title is not None:
        fail(world.lines[("room", awaiting_title)], f"room {awaiting_title} has no title")
    return world


def resolve(world):
    """Turns the rooms and locations written by symbol into the numbers the files hold."""
    for line_no, (room, *ways) in world.pending_exits:
        r = room_number(line_no, room, world)
        if r in world.exits:
            fail(line_no, f"exits of room {r} given twice, first on line {world.lines[('exits', r)]}")
        world.lines[("exits", r)] = line_no
        world.exits[r] = [exit_number(line_no, way, world) for way in ways]
    for ident, (name, (line_no, location), kind) in world.objects.items():
        number = location_number(line_no, location, world)
        if number == -ident:
            fail(line_no, f"object {ident} inside itself")
        world.objects[ident] = (name, number, kind)
    if world.start is not None:
        line_no, room, score = world.start
        world.start = (line_no, room_number(line_no, room, world), score)


def counts(world):
    """The numbers of rooms, objects and blocks: the highest id of each kind."""
    return (max(world.rooms, default=0), max(world.objects, default=0),
            max(world.blocks, default=0))


def check(world):
    """Refuses a world that leaves an id out, lacks a start or exits, or whose texts overflow."""
    rooms, objects, blocks = counts(world)
    for kind, table, count in (("room", world.rooms, rooms), ("object", world.objects, objects),
                               ("block", world.blocks, blocks)):
        if count == 0:
            sys.exit(f"{SOURCE_NAME}: no @{kind}")
        missing = [n for n in range(1, count + 1) if n not in table]
        if missing:
            fail(world.lines[(kind, count)], f"{kind} {count} is the highest, but there is no "
                 f"@{kind} {', '.join(map(str, missing))}: the ids run from 1 with none left out")
    for r in range(1, rooms + 1):
        if r not in world.exits:
            fail(world.lines[("room", r)], f"room {r} has no @exits line")
        if len(world.rooms[r]) > ROOM_LINES:
            fail(world.lines[("room", r)], f"room {r} has more than {ROOM_LINES} lines")
    for n in range(1, blocks + 1):
        if len(world.blocks[n]) > BLOCK_LINES:
            fail(world.lines[("block", n)], f"block {n} has more than {BLOCK_LINES} lines")
    if world.start is None:
        sys.exit(f"{SOURCE_NAME}: no @start")


def emit(world, into):
    """Writes voidmoth.dat, voidmoth.000, world/ObjectIds.h and world/WorldLimits.h under into."""
    rooms, objects, blocks = counts(world)
    text = [HEADER]
    for r in range(1, rooms + 1):
        text.append(world.titles[r])
        text += world.rooms[r] + ["."] * (ROOM_LINES - len(world.rooms[r]))
    for n in range(1, blocks + 1):
        text += world.blocks[n] + ["."] * (BLOCK_LINES - len(world.blocks[n]))

    _, start_room, start_score = world.start
    state = [HEADER, str(start_room), str(start_score)]
    for i in range(1, objects + 1):
        name, location, kind = world.objects[i]
        state += [name, str(location), kind]
    for r in range(1, rooms + 1):
        state += [str(e) for e in world.exits[r]]

    ids = [GENERATED + IDS_PREAMBLE, *world.object_names.lines(), "", "namespace Rooms {",
           *world.room_names.lines(), "}  // namespace Rooms", "", "namespace Blocks {",
           *world.block_names.lines(), "}  // namespace Blocks"]

    for path, contents in ((("data", "voidmoth.dat"), "".join(l + LINE_END for l in text)),
                           (("data", "voidmoth.000"), "".join(l + LINE_END for l in state)),
                           (("world", "ObjectIds.h"), "\n".join(ids) + "\n"),
                           (("world", "WorldLimits.h"), LIMITS_GENERATED + limits(rooms, objects, blocks))):
        os.makedirs(os.path.join(into, path[0]), exist_ok=True)
        with open(os.path.join(into, *path), "w", encoding="latin-1", newline="") as out:
            out.write(contents)


def main():
    global SOURCE_NAME
    into, source = root, os.path.join(root, "data", "world-source.txt")
    args = sys.argv[1:]
    while args[:1] in (["--into"], ["--source"]) and len(args) >= 2:
        if args[0] == "--into":
            into = args[1]
        else:
            source = args[1]
        args = args[2:]
    if args:
        sys.exit("usage: build-world.py [--into DIR] [--source FILE]")
    SOURCE_NAME = os.path.basename(source)
    world = parse(source)
    resolve(world)
    check(world)
    emit(world, into)


if __name__ == "__main__":
    main()
