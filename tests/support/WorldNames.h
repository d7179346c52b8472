// The names the code gives the world's ids (PetCat, Rooms::Quarters) and the words and types
// the shipped world gives its objects, read from the world's source so that a test can name
// what it changed and set up a shipped object as the player would meet it.
#pragma once

#include <cstdint>
#include <string>

// An object's name in world/ObjectIds.h ("PetCat"); the direction words are North..West.
const std::string& ObjectIdName(int id);
// A room's name in the Rooms namespace, without it ("Quarters").
const std::string& RoomIdName(int room);
// The word the shipped world calls an object by ("cat") and its shipped type.
const std::string& ShippedWord(int id);
uint8_t ShippedType(int id);
