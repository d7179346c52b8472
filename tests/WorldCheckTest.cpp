// The shipped world: data/voidmoth.dat and data/voidmoth.000, loaded with the game's own
// loaders, must keep every invariant of the tables and start the story exactly where its
// rules expect it to begin.
#include "tests/Harness.h"

#include "world/StateFiles.h"
#include "world/WorldFile.h"

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The file's lines without their CR LF ends; a line end of any other kind fails the test.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "the file does not end with CR LF";
        if (end == std::string::npos) break;
        std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line end near " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

bool IsWordObject(int id) { return id <= 8 || id >= 219; }

// The room an object lies in, following its holders; 0 when it is carried or worn, -1 when it
// is out of play or shut inside a closed container.
int RoomOf(int id) {
    for (int steps = 0; steps <= ObjectCount; ++steps) {
        int location = ObjectLocation[id];
        if (location >= 1 && location <= RoomCount) return location;
        if (location == Carried || location == Worn) return 0;
        if (location >= 0) return -1;
        id = -location;
        if (ObjectType[id] == TypeClosedContainer) return -1;
    }
    return -1;
}

// Whether word appears in text as a whole word (letters on neither side).
bool MentionsWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool before = at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]));
        size_t after = at + word.size();
        bool behind = after < text.size() && std::isalpha(static_cast<unsigned char>(text[after]));
        if (!before && !behind) return true;
    }
    return false;
}

std::string RoomWords(int room) {
    std::string words;
    for (int l = 0; l < RoomLines; ++l) words += std::string(RoomText[room][l]) + "\n";
    return words;
}

const std::set<int> Capitalised = {39, 63, 65, 71, 87, 107, 153, 213};

class ShippedWorld : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        directory.Write("voidmoth.dat", SourceFile("data/voidmoth.dat"));
        directory.Write("voidmoth.000", SourceFile("data/voidmoth.000"));
        ClearWorld();
        console.ForgetOutput();
        LoadWorldFile();
        LoadGameState("voidmoth.000");
    }

    TempDirectory directory;
};

TEST_F(ShippedWorld, LoadsWholeAndSilentlyWithEveryLineOfTheFormats) {
    EXPECT_EQ(console.Output, "");
    EXPECT_TRUE(Playing);
    EXPECT_GE(CurrentRoom, 1);
    EXPECT_LE(CurrentRoom, RoomCount);

    std::vector<std::string> world = CrLfLines(SourceFile("data/voidmoth.dat"));
    std::vector<std::string> state = CrLfLines(SourceFile("data/voidmoth.000"));
    ASSERT_EQ(world.size(), 625u);
    ASSERT_EQ(state.size(), 864u);
    EXPECT_EQ(world[0], "Void Moth Version 2.1");
    EXPECT_EQ(state[0], "Void Moth Version 2.1");
    for (size_t n = 1; n < world.size(); ++n) {
        EXPECT_LT(world[n].size(), 80u) << "line " << n + 1 << " of voidmoth.dat: " << world[n];
        EXPECT_EQ(world[n].find('\t'), std::string::npos) << "a tab in line " << n + 1;
    }
    // Loading stored the lines as they stand: nothing was cut.
    for (int r = 1; r <= RoomCount; ++r)
        for (int l = 0; l < RoomLines; ++l)
            EXPECT_EQ(RoomText[r][l], world[static_cast<size_t>(1 + 8 * (r - 1) + l)]);
}

TEST_F(ShippedWorld, EveryLocationExitAndTypeKeepsTheInvariantsWithNoHolderLoops) {
    for (int id = 1; id <= ObjectCount; ++id) {
        int location = ObjectLocation[id];
        bool valid = (location >= 1 && location <= RoomCount) || location == Carried ||
                     location == UsedUp || location == OutOfPlay ||
                     (location < 0 && -location <= ObjectCount && -location != id);
        EXPECT_TRUE(valid) << "object " << id << " at " << location;
        EXPECT_LT(ObjectType[id], TypeCount) << "object " << id;

        std::set<int> chain{id};
        for (int holder = location; holder < 0 && -holder <= ObjectCount;
             holder = ObjectLocation[-holder]) {
            ASSERT_TRUE(chain.insert(-holder).second) << "object " << id << " is held in a loop";
        }
    }
    for (int r = 1; r <= RoomCount; ++r)
        for (int d = North; d <= West; ++d)
            EXPECT_TRUE(RoomExits[r][d] >= 0 && RoomExits[r][d] <= RoomCount)
                << "room " << r << " direction " << d;
}

TEST_F(ShippedWorld, WordObjectsArePresentEverywhereAndNeverListed) {
    const std::map<int, std::string> fixedWords = {
        {1, "north"}, {2, "east"}, {3, "south"}, {4, "west"}, {5, "all"}};
    for (const auto& [id, word] : fixedWords) EXPECT_EQ(ObjectName[id], word);
    // Present in every room, and hidden, so that no listing shows them and "all" skips them.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 219, 220, 221, 222, 223}) {
        EXPECT_EQ(ObjectLocation[id], Carried) << "word object " << id;
        EXPECT_EQ(ObjectType[id], TypeHidden) << "word object " << id;
    }
    // The player holds what he wears: as a closed container he would hide it, as a thing he
    // could be taken and dropped, as a person he would stand in every room.
    for (uint8_t type : {TypeClosedContainer, TypeThing, TypePerson}) EXPECT_NE(ObjectType[Player], type);
}

TEST_F(ShippedWorld, NamesCanBeTypedAndNeverClashWithAnythingInSightBesideThem) {
    for (int id = 1; id <= ObjectCount; ++id) {
        std::string name = ObjectName[id];
        EXPECT_FALSE(name.empty()) << "object " << id;
        EXPECT_EQ(name.find(' '), std::string::npos) << "object " << id << " cannot be typed";
        // Only people called by their own names are capitalised, and Mabel, the computer.
        bool capital = std::isupper(static_cast<unsigned char>(name[0])) != 0;
        EXPECT_EQ(capital, Capitalised.count(id) == 1) << "object " << id << " " << name;
    }

    // What may be in sight together in a room: what lies there, the words, every portable
    // thing (the player may carry it anywhere) and the three who may follow him about.
    // The finished drive arrives only as the unfinished one leaves the game.
    for (int r = 1; r <= RoomCount; ++r) {
        std::map<std::string, int> seen;
        for (int id = 1; id <= ObjectCount; ++id) {
            bool inSight = RoomOf(id) == r || IsWordObject(id) || ObjectType[id] == TypeThing ||
                           id == 63 || id == 71 || id == 153;
            if (!inSight || id == 111) continue;
            auto [at, fresh] = seen.emplace(ObjectName[id], id);
            EXPECT_TRUE(fresh) << "room " << r << ": objects " << at->second << " and " << id
                               << " are both called " << ObjectName[id];
        }
    }
}

TEST_F(ShippedWorld, RoomTextsNameTheSceneryThatLiesThere) {
    // Found otherwise than in the room text: the vent behind the table, the hole that is not
    // dug yet, and the fisherman's fish and worms, which his own description shows.
    const std::set<int> foundLater = {50, 199, 194, 196};
    for (int id = 9; id < 219; ++id) {
        int room = RoomOf(id);
        if (room < 1 || ObjectType[id] == TypeThing || ObjectType[id] == TypePerson) continue;
        if (foundLater.count(id) != 0) continue;
        EXPECT_TRUE(MentionsWord(RoomWords(room), ObjectName[id]))
            << "room " << room << " does not mention object " << id << " " << ObjectName[id];
    }
    for (int r = 1; r <= RoomCount; ++r) {
        EXPECT_STRNE(RoomText[r][0], ".") << "room " << r << " has no title";
        EXPECT_STRNE(RoomText[r][0], "") << "room " << r << " has no title";
        EXPECT_EQ(std::strncmp(RoomText[r][1], "    ", 4), 0)
            << "room " << r << " does not open its description with a paragraph";
    }
}

TEST_F(ShippedWorld, TextBlocksOpenWithAParagraphAndStopAtAnEmptySlot) {
    for (int n = 1; n <= TextBlockCount; ++n) {
        if (n != 21) {
            EXPECT_EQ(std::strncmp(TextBlock[n][1], "    ", 4), 0)
                << "block " << n << " does not open with a paragraph";
        }
        EXPECT_STRNE(TextBlock[n][1], ".") << "block " << n << " is empty";
        bool ended = false;
        for (int l = 1; l <= BlockLines; ++l) {
            bool empty = std::strcmp(TextBlock[n][l], ".") == 0;
            EXPECT_FALSE(ended && !empty) << "block " << n << " line " << l << " follows a gap";
            ended = ended || empty;
        }
    }
}

// Every value that a rule tests before the story has touched it.
TEST_F(ShippedWorld, TheStoryStartsWhereItsRulesExpectIt) {
    EXPECT_EQ(CurrentRoom, Rooms::Street);
    EXPECT_EQ(Score, 0);

    struct Place { int id; int location; const char* what; };
    const Place places[] = {
        {27, Carried, "the pet cat is in the player's arms"},
        {35, Worn, "the jacket is worn"},
        {9, Carried, "the toaster is carried"},
        {28, Carried, "the credit card is carried"},
        {71, 8, "Odile is on the crew deck before the stasis"},
        {153, 35, "Cat waits in room 35"},
        {97, -91, "the dwarf stands on the captain's desk"},
        {117, -116, "the carousel sits on the projector"},
        {154, -147, "the unfinished drive lies on the altar"},
        {83, -92, "the ashes are in the urn"},
        {183, -181, "the film is in the captain's dresser"},
        {126, 24, "the tray lies in the sick bay, west of the darkroom"},
        {78, 7, "the food dispenser is in the player's quarters"},
        {141, 32, "the instrument panel is in the cockpit"},
        {114, 17, "the green button is in the drive room"},
        {39, 6, "Mabel speaks from the first viewscreen"},
        {38, 6, "the first viewscreen is where the player comes aboard"},
        {87, 17, "Mabel speaks in the drive room"},
        {213, 48, "Mabel of long ago is in the photograph"},
        {88, 19, "the captain is in his office"},
        {62, 8, "the corridor to be painted is on the crew deck"},
        {212, 47, "the can is in the pub"},
        {158, 37, "the yo-yo is in Cat's wardrobe"},
        {123, 22, "Halvard's bed is in his room"},
        {57, 10, "the spacesuit is in the airlock"},
        {15, 2, "a person in the street to spit at"},
        {23, 3, "a person in the street to spit at"},
        {146, 3, "the dream helmet lies in the street"},
    };
    for (const Place& p : places) EXPECT_EQ(ObjectLocation[p.id], p.location) << p.what;

    for (int id : {98, 113, 184, 157, 167, 111, 84, 122, 203, 218, 211, 63, 61, 89})
        EXPECT_EQ(ObjectLocation[id], OutOfPlay) << "object " << id << " is not yet in play";

    struct Kind { int id; uint8_t type; const char* what; };
    const Kind kinds[] = {
        {199, TypeHidden, "the hole is not dug"},
        {116, TypeDeviceOff, "the projector is off"},
        {164, TypeLockedDoor, "the oak door is locked"},
        {139, TypeClosedDoor, "the darkroom door is closed"},
        {50, TypeOpenContainer, "the air vent takes the cat"},
        {45, TypeOpenContainer, "the fish tank refuses the cat"},
        {49, TypeOpenContainer, "a hiding place refuses the cat"},
        {55, TypeOpenContainer, "a hiding place refuses the cat"},
        {117, TypeOpenContainer, "the carousel takes the slide"},
        {127, TypeSeat, "a lift chair"},
        {128, TypeSeat, "a lift chair"},
        {208, TypeSeat, "the bar"},
        {209, TypeSeat, "the barstool"},
        {91, TypeSeat, "the captain's desk"},
        {126, TypeThing, "the tray, before the chemical"},
        {27, TypeThing, "the cat, not yet hidden"},
        {35, TypeThing, "the jacket"},
        {84, TypeThing, "the slide can be taken once developed"},
        {97, TypeThing, "the dwarf can be taken"},
        {183, TypeThing, "the film"},
        {212, TypeThing, "the can"},
        {211, TypeThing, "the mug"},
        {154, TypeThing, "the unfinished drive"},
        {158, TypeThing, "the yo-yo"},
        {83, TypeThing, "the ashes are refused only for want of a vessel"},
        {167, TypeThing, "the bucket can be carried"},
        {203, TypeThing, "the shovel"},
        {218, TypeThing, "the bottle"},
        {184, TypeThing, "the chemical"},
        {113, TypeThing, "the lager"},
        {157, TypeThing, "the coin"},
        {98, TypeThing, "the key"},
        {61, TypeThing, "the paint roller"},
        {57, TypeThing, "the spacesuit"},
        {146, TypeThing, "the dream helmet"},
        {63, TypePerson, "Quell"},
        {71, TypePerson, "Odile"},
        {153, TypePerson, "Cat"},
    };
    for (const Kind& k : kinds) EXPECT_EQ(ObjectType[k.id], k.type) << k.what;

    // Holders whose contents the story places and expects to be seen.
    for (int holder : {214, 82, 91, 116, 208, 147, 126, 92})
        EXPECT_NE(ObjectType[holder], TypeClosedContainer) << "holder " << holder;
    // Things in a closed holder are brought out by opening it.
    EXPECT_EQ(ObjectType[Dresser], TypeClosedContainer);
    // The tray needs a surface in the darkroom for the chemical.
    bool surface = false;
    for (int id = 1; id <= ObjectCount; ++id)
        surface = surface || (ObjectLocation[id] == 31 && ObjectType[id] == TypeSeat);
    EXPECT_TRUE(surface) << "nothing in the darkroom to put the tray on";

    struct Exit { int room; int direction; int to; const char* what; };
    const Exit exits[] = {
        {6, North, 0, "the ship before the stasis"},
        {6, West, 0, "the ship before the stasis"},
        {7, West, 8, "the quarters open onto the crew deck before the stasis"},
        {9, West, 0, "the captain's office is shut until the painting"},
        {10, North, 0, "the inner airlock doors are shut"},
        {10, South, 0, "the outer airlock doors are shut"},
        {26, East, 0, "the lift has not been used"},
        {28, South, 27, "the shuttle is docked"},
        {29, North, 0, "the projector is off"},
        {31, West, 0, "the darkroom door is closed"},
        {38, East, 0, "the oak door is locked"},
        {2, West, 0, "the road: a taxi"},
        {3, West, 0, "the road: a taxi"},
        {2, South, 0, "the bliss freak"},
        {42, North, 0, "too far to walk"},
        {48, North, 0, "the frame of the photograph"},
        {48, East, 0, "the frame of the photograph"},
        {48, West, 0, "the frame of the photograph"},
        {2, East, 1, "entering from the street leads into the store"},
        {3, East, 4, "entering from the street leads into the office"},
        {1, West, 2, "leaving the store"},
        {4, West, 3, "leaving the office"},
        {28, North, 32, "the cabin leads into the cockpit"},
        {32, South, 28, "the cockpit is left southward"},
        {41, North, 28, "the shuttle is entered northward"},
        {11, North, 10, "open space is left northward, into the airlock"},
        {10, East, 0, "the airlock has only its two doors"},
        {8, South, 10, "the crew deck leads into the airlock"},
        {12, South, 10, "the later crew deck leads into the airlock"},
        {38, West, 26, "floor 1 leads back into the lift"},
        {21, West, 26, "floor 16 leads back into the lift"},
        {33, West, 26, "floor 37 leads back into the lift"},
        {27, North, 28, "the docking bay leads into the shuttle"},
        {24, East, 0, "the darkroom door opens only from within"},
        {39, West, 38, "the captain's quarters are left through the oak door"},
        {31, South, 25, "the darkroom is left through the light-lock"},
    };
    for (const Exit& e : exits)
        EXPECT_EQ(RoomExits[e.room][e.direction], e.to)
            << "room " << e.room << " direction " << e.direction << ": " << e.what;
    // Rooms that "exit" leaves by a fixed direction must have a way out that way.
    for (auto [room, direction] : {std::pair{45, East}, {47, West}, {48, South}})
        EXPECT_NE(RoomExits[room][direction], 0) << "room " << room;
}

}  // namespace
