#include "places/ShowRoom.h"

#include "console/Console.h"
#include "parser/Command.h"
#include "world/ObjectIds.h"
#include "world/WorldTables.h"

#include <cstring>

namespace {

// The full form: the dream is always described in full, and so is every room reached by a
// verb word that begins with "l" ("l", "look", "leave", "lie" ...).
bool ShowInFull() { return Verbose || CurrentRoom == Rooms::Dream || Verb[0] == 'l'; }

// Persons called by their name (a capital first letter) get no article.
bool NeedsArticle(const char* name) { return static_cast<unsigned char>(name[0]) > 96; }

}  // namespace

void ShowRoom() {
    const auto& text = RoomText[CurrentRoom];
    if (ShowInFull()) {
        WriteCentred(text[0]);
        for (int line = 1; line < RoomLines; ++line) {
            if (std::strcmp(text[line], ".") != 0) WriteLine(text[line]);
        }
    } else {
        WriteLine("  ", text[0]);
    }

    // One scan: things lying here and persons here or with the player, in id order. Writing
    // moves nothing: the room and the table are read once, and most objects are elsewhere.
    const int room = CurrentRoom;
    const int16_t* const locations = ObjectLocation;
    for (int i = 1; i <= ObjectCount; ++i) {
        int location = locations[i];
        if (location != room && location != Carried) continue;
        if (ObjectType[i] == TypeThing && location == room) {
            WriteLine("    There is a ", ObjectName[i], " here.");
        }
        if (ObjectType[i] == TypePerson) {
            const char* article = NeedsArticle(ObjectName[i]) ? "A " : "";
            WriteLine("    ", article, ObjectName[i], " is standing here.");
        }
    }
}
