// The whole game lives in these fixed-size tables and scalars. They exist once, for the life
// of the program; the loaders fill them and the rules change their entries in place.
// Every table is indexed from 1, as the rules number rooms, objects, lines and slots.
#pragma once

#include "world/WorldLimits.h"   // the table sizes and the files' format, written with the files

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

constexpr int SaveSlots = 9;
constexpr int SaveNameLength = 30;
constexpr int InputLength = 90;
constexpr int FileNameLength = 20;

// Object types; the letters are how the files and the rules write them.
enum : uint8_t {
    TypeThing = 0,          // t  portable thing
    TypeClosedContainer,    // c
    TypeOpenContainer,      // o
    TypeSeat,               // d  seat or surface
    TypeClosedDoor,         // x
    TypeOpenDoor,           // e
    TypeDeviceOn,           // a
    TypeDeviceOff,          // m
    TypeLockedDoor,         // s
    TypePerson,             // p
    TypeHidden,             // i
};
constexpr int TypeCount = 11;
static_assert(sizeof TypeLetters == TypeCount + 1, "one letter for each object type");

// Directions, in the order of the exits.
enum : int { North = 1, East = 2, South = 3, West = 4 };

// Special locations besides Carried, Worn and OutOfPlay (world/WorldLimits.h).
constexpr int16_t UsedUp = 98;
static_assert(RoomCount < UsedUp && UsedUp < OutOfPlay, "a location is a room, used up or out of play");

// World text: read once from voidmoth.dat, never changed.
extern char RoomText[RoomCount + 1][RoomLines][LineLength + 1];
extern char TextBlock[TextBlockCount + 1][BlockLines + 1][LineLength + 1];

// The changeable state: what a state file holds, saved, restored and reset wholesale by
// assignment. Names are kept zero-filled behind their end (CopyText does so), so that two
// states compare equal exactly when every entry agrees. They are compared as one block of
// bytes (each command compares the game before and after it), which the static_assert below
// keeps sound: the tables leave no padding between them. The 16-bit entries come first and the
// bytes after them, whose number (twelve for each object) is even whatever the world's size.
struct GameState {
    int16_t locations[ObjectCount + 1];
    int16_t exits[RoomCount + 1][5];            // [room][North..West], 0 none
    int16_t room;
    int16_t score;
    uint8_t types[ObjectCount + 1];
    char names[ObjectCount + 1][NameLength + 1];
    bool operator==(const GameState& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
static_assert(std::has_unique_object_representations_v<GameState>, "a state's bytes are its entries alone");
extern GameState PlayState;

// The rules name the entries of the one state directly.
extern char (&ObjectName)[ObjectCount + 1][NameLength + 1];
extern int16_t (&ObjectLocation)[ObjectCount + 1];
extern uint8_t (&ObjectType)[ObjectCount + 1];
extern int16_t (&RoomExits)[RoomCount + 1][5];
extern int16_t& CurrentRoom;
extern int16_t& Score;

// Scalars that are not saved.
extern bool Playing;
extern bool Verbose;
extern int16_t LiftFloor;
extern int16_t SaveCount;
extern char SaveNames[SaveSlots + 1][SaveNameLength + 1];
extern char StateFileName[FileNameLength + 1];

// The command line as it was read (the parsed command is parser/Command.h's).
extern char InputLine[InputLength + 1];

// Adds points (or takes them away); the score stays within its signed 16-bit range.
void AddScore(int points);

// Whether the player can perceive and name object id from CurrentRoom.
bool IsPresent(int id);

// Empties every table and scalar, as at program start. Only the test support (the tests, the
// fuzz targets, the benchmark) links it.
void ClearWorld();

// Whether state keeps the world's invariants: every location a room, carried, worn, inside an
// existing object, used up or out of play; no chain of holders that comes back to an object
// on it; every exit none or a room; the player in a room; every type one of the eleven.
bool KeepsInvariants(const GameState& state);

// Copies text into a fixed field of capacity characters, cutting it there; the rest of the
// field is zero-filled.
void CopyText(char* field, int capacity, const char* text);
template <size_t Size>
void CopyText(char (&field)[Size], const char* text) {
    CopyText(field, static_cast<int>(Size) - 1, text);
}

// Reads a signed decimal integer at text (a sign, then digits; no blanks before it) and moves
// text past it. False, with text unmoved, when no digit follows the sign. A number too long for
// any table saturates far beyond every range the game uses, so callers still see it is out of
// range.
bool ParseDecimal(const char*& text, long& value);
