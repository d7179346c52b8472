// The shipped world: data/voidmoth.dat and data/voidmoth.000, loaded with the game's own
// loaders, must keep every invariant of the tables and start the story exactly where its
// rules expect it to begin.
#include "tests/support/Harness.h"

#include "world/StateFiles.h"
#include "world/Story.h"
#include "world/WorldFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The file's lines without their CR LF ends; a line end of any other kind fails the test.
std::vector<std::string> CrLfLines(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "the file does not end with CR LF";
    std::vector<std::string> lines = SplitLines(text, "\r\n");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line end near " << line;
    return lines;
}

// The objects that stand for words (directions, "all", the player, the room, the floor and
// the body): present everywhere, hidden, never listed.
const int WordObjects[] = {North,  East,    South, West, AllWord, UpWord, DownWord,
                           Player, TheRoom, Floor, Body, Neck,    Head};

bool IsWordObject(int id) {
    return std::find(std::begin(WordObjects), std::end(WordObjects), id) != std::end(WordObjects);
}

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

const std::set<int> Capitalised = {MabelArrivals, Quell, MabelQuarters, Odile, MabelDriveRoom,
                                   MabelDockingBay, Cat, MabelLongAgo};

class WorldCheckTest : public GameTest {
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

TEST_F(WorldCheckTest, LoadsWholeAndSilentlyWithEveryLineOfTheFormats) {
    EXPECT_EQ(console.Output, "");
    EXPECT_TRUE(Playing);
    EXPECT_GE(CurrentRoom, 1);
    EXPECT_LE(CurrentRoom, RoomCount);

    std::vector<std::string> world = CrLfLines(SourceFile("data/voidmoth.dat"));
    std::vector<std::string> state = CrLfLines(SourceFile("data/voidmoth.000"));
    ASSERT_EQ(world.size(), WorldFileLines);
    ASSERT_EQ(state.size(), StateFileLines);
    EXPECT_EQ(world[0], "Void Moth Version 2.1");
    EXPECT_EQ(state[0], "Void Moth Version 2.1");
    for (size_t n = 1; n < world.size(); ++n) {
        EXPECT_LT(world[n].size(), 80u) << "line " << n + 1 << " of voidmoth.dat: " << world[n];
        EXPECT_EQ(world[n].find('\t'), std::string::npos) << "a tab in line " << n + 1;
    }
    // Loading stored the lines as they stand: nothing was cut.
    for (size_t r = 1; r <= RoomCount; ++r)
        for (size_t l = 0; l < RoomLines; ++l) EXPECT_EQ(RoomText[r][l], world[RoomTextLine(r, l) - 1]);
}

// The one place that holds the shipped world's size. A state file is as long as the world's
// rooms and objects make it, and one of another length is refused as damaged: a room or an
// object added or taken away retires every game saved before.
TEST_F(WorldCheckTest, TheShippedWorldHas48RoomsAnd223ObjectsAsEverySavedGameHas) {
    const char* retired = "the world has changed size, so every game saved before it is refused as damaged: "
                          "tell the players in NEWS, then write the new size here";
    EXPECT_EQ(RoomCount, 48) << retired;
    EXPECT_EQ(ObjectCount, 223) << retired;
}

TEST_F(WorldCheckTest, EveryLocationExitAndTypeKeepsTheInvariantsWithNoHolderLoops) {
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

TEST_F(WorldCheckTest, WordObjectsArePresentEverywhereAndNeverListed) {
    const std::map<int, std::string> fixedWords = {
        {North, "north"}, {East, "east"}, {South, "south"}, {West, "west"}, {AllWord, "all"}};
    for (const auto& [id, word] : fixedWords) EXPECT_EQ(ObjectName[id], word);
    // Present in every room, and hidden, so that no listing shows them and "all" skips them.
    for (int id : WordObjects) {
        EXPECT_EQ(ObjectLocation[id], Carried) << "word object " << id;
        EXPECT_EQ(ObjectType[id], TypeHidden) << "word object " << id;
    }
    // The player holds what he wears: as a closed container he would hide it, as a thing he
    // could be taken and dropped, as a person he would stand in every room.
    for (uint8_t type : {TypeClosedContainer, TypeThing, TypePerson})
        EXPECT_NE(ObjectType[Player], type);
}

TEST_F(WorldCheckTest, NamesCanBeTypedAndNeverClashWithAnythingInSightBesideThem) {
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
                           id == Quell || id == Odile || id == Cat;
            if (!inSight || id == FinishedDrive) continue;
            auto [at, fresh] = seen.emplace(ObjectName[id], id);
            EXPECT_TRUE(fresh) << "room " << r << ": objects " << at->second << " and " << id
                               << " are both called " << ObjectName[id];
        }
    }
}

TEST_F(WorldCheckTest, RoomTextsNameTheSceneryThatLiesThere) {
    // Found otherwise than in the room text: the vent behind the table, the hole that is not
    // dug yet, and the fisherman's fish and worms, which his own description shows.
    const std::set<int> foundLater = {AirVent, Hole, FishermansFish, FishermansWorms};
    for (int id = Player + 1; id < TheRoom; ++id) {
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

// "all" names, one by one, what lies loose in the room: in every room of the story's start,
// each thing it names is one the room shows, in its text or in its listing, so that "take
// all" never gives away what is still to be found (the vent behind the table).
TEST_F(WorldCheckTest, AllNamesOnlyWhatTheRoomShows) {
    Playing = true;
    const GameState start = PlayState;
    int named = 0;
    for (int r = 1; r <= RoomCount; ++r) {
        PlayState = start;
        CurrentRoom = static_cast<int16_t>(r);
        Verbose = true;
        Lines shown = Say("look");
        std::string words;
        for (const std::string& line : shown) words += line + "\n";
        PlayState = start;
        CurrentRoom = static_cast<int16_t>(r);
        // Examining changes nothing that decides what "all" takes next.
        for (const std::string& line : Say("examine all")) {
            if (line.size() < 3 || line.front() != '(' || line.back() != ')') continue;
            const std::string name = line.substr(1, line.size() - 2);
            if (name.find(' ') != std::string::npos) continue;     // "(the pail)": an "it"
            ++named;
            EXPECT_TRUE(MentionsWord(words, name))
                << "room " << r << ": \"all\" names " << name << ", which the room does not show";
        }
    }
    EXPECT_GT(named, 0) << "\"all\" named nothing anywhere: the check saw nothing";
    PlayState = start;
}

// The drive room's clue must read true whenever the player reads it: before the drive is at
// home the green button already ends the voyage, so the room warns of it instead of promising
// that it does nothing; and pressed, it has done what the room said it would.
TEST_F(WorldCheckTest, TheDriveRoomWarnsOfWhatTheGreenButtonDoes) {
    Playing = true;
    CurrentRoom = Rooms::DriveRoom;
    Verbose = true;
    auto text = [this] {
        std::string words;
        for (const std::string& line : Say("look")) words += line + " ";
        return words;
    };
    const std::string before = text();
    EXPECT_NE(before.find("ends the voyage the moment it is pressed"), std::string::npos) << before;
    EXPECT_NE(before.find("before that something is at home"), std::string::npos) << before;
    EXPECT_EQ(before.find("do nothing"), std::string::npos) << before;
    ASSERT_NE(ObjectLocation[UnfinishedDrive], Rooms::DriveRoom);
    std::string pressed;
    for (const std::string& line : Say("press button")) pressed += line + " ";
    EXPECT_NE(pressed.find("we have arrived at Earth"), std::string::npos) << pressed;
    EXPECT_TRUE(GreenButtonPressed());
    EXPECT_EQ(text(), before);
}

// A passage that ends with the player arriving somewhere is set off from the room by an
// empty line, as every room shown after a command is: Odile waiting on the green, and every
// room title in every walkthrough's transcript.
TEST_F(WorldCheckTest, ARoomShownAfterAPassageIsSetOffByAnEmptyLine) {
    Playing = true;
    Verbose = true;
    ObjectLocation[Odile] = Rooms::OdilesMeetingPlace;
    CurrentRoom = Rooms::Riverbank;
    Lines arrival = Say("w");
    const std::string green = Centred(RoomText[Rooms::OdilesMeetingPlace][0]);
    auto title = std::find(arrival.begin(), arrival.end(), green);
    ASSERT_NE(title, arrival.end());
    ASSERT_GT(title - arrival.begin(), 2);
    EXPECT_EQ(*(title - 1), "");
    EXPECT_NE(*(title - 2), "") << "Odile's paragraph comes first";

    std::set<std::string> titles;
    for (int r = 1; r <= RoomCount; ++r) titles.insert(Centred(RoomText[r][0]));
    int transcripts = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(VOIDMOTH_SOURCE_DIR "/tests/walkthroughs")) {
        const std::string walk = entry.path().filename().string();
        if (entry.path().extension() != ".out") continue;
        ++transcripts;
        Lines lines = SplitLines(SourceFile("tests/walkthroughs/" + walk));
        for (size_t k = 1; k < lines.size(); ++k) {
            if (titles.count(lines[k]) == 0) continue;
            EXPECT_EQ(lines[k - 1], "") << walk << " line " << k + 1 << ": " << lines[k];
        }
    }
    EXPECT_GT(transcripts, 0);
}

// Whether the player, standing in room at the start of the story, can name an object by word.
bool NamesSomethingIn(int room, const std::string& word) {
    int16_t here = CurrentRoom;
    CurrentRoom = static_cast<int16_t>(room);
    bool found = false;
    for (int id = 1; id <= ObjectCount && !found; ++id)
        found = word == ObjectName[id] && IsPresent(id);
    CurrentRoom = here;
    return found;
}

// Every noun of a room text that a player would type is a word the game knows there.
TEST_F(WorldCheckTest, TheNounsOfEveryRoomTextAreWordsTheGameKnowsThere) {
    // The things each room text names, as the text names them.
    const std::map<int, const char*> nouns = {
        {1, "shelves goods salesman toaster rat"},
        {2, "pedestrian taxis road crowd freak store"},
        {3, "office pedestrian addict sidewalk helmet bliss gutter road"},
        {4, "posters notice recruiter desk computer"},
        {6, "viewscreen Mabel doors"},
        {7, "table wall viewscreen Mabel puzzle bunk pillow locker sink mirror toilet "
            "tank fish dispenser poster"},
        {8, "crew corridor airlock"},
        {9, "door guard"},
        {10, "doors button lever notice"},
        {11, "stars hull"},
        {12, "dust viewscreen rubble"},
        {13, "table"},
        {14, "urn flowers"},
        {15, "porthole"},
        {16, "booth"},
        {17, "equipment console button viewscreen Mabel"},
        {18, "chair viewscreen controls equipment"},
        {19, "desk dwarf photograph"},
        {20, "stairs"},
        {21, "lift sign"},
        {22, "clutter clothes bed sink mirror"},
        {23, "plant"},
        {24, "stretcher cabinet door"},
        {25, "enlarger curtain"},
        {26, "chair armchair projector"},
        {27, "shuttle doors Mabel viewscreen"},
        {28, "bench doorway cockpit"},
        {29, "projector carousel screen"},
        {30, "equipment window"},
        {31, "bench door curtain"},
        {32, "couch panel windscreen shuttle"},
        {33, "pew altar spotlight hotdog"},
        {34, "portraits"},
        {35, "sofa"},
        {36, "cushion wardrobe"},
        {37, "suits robes pyjamas rails"},
        {38, "door knocker doormat"},
        {39, "moose rug wall photos closet"},
        {40, "bed dresser shower mirror toilet"},
        {41, "forest trees shuttle grass path dirt"},
        {42, "sign road town"},
        {43, "river fisherman pail box"},
        {44, "trees headstones grave"},
        {45, "shelves smoke counter shopkeeper cigarette"},
        {46, "buildings barrier"},
        {47, "barmaid bar barstool man"},
        {48, "coffee Mabel"},
    };
    // Words that players typed and the game did not know: where a room text names one, the
    // game knows it there.
    const std::map<int, const char*> tried = {
        {1, "till gadgets stick counter"},
        {2, "door drivers traffic street emporium"},
        {3, "door drivers game trickle"},
        {7, "door star Vesna knob Yorbo Lulu"},
        {8, "rope heap"},
        {12, "heap"},
        {13, "counter words tables dust kitchen meal passage"},
        {14, "niche front"},
        {15, "corridor"},
        {17, "note banks hologram drive"},
        {18, "labels handwriting"},
        {19, "statue"},
        {20, "passage"},
        {21, "passage corridor"},
        {22, "junk kipple surface surfaces"},
        {23, "plants pot pots corridor"},
        {24, "corridor wall"},
        {25, "rules stencil law light-lock corridor"},
        {27, "hatch Nightjar bay wall town"},
        {28, "seats hatch"},
        {29, "slides wall"},
        {30, "controllers"},
        {31, "air wall light-lock"},
        {32, "seat"},
        {33, "offerings pews"},
        {34, "archway cats yo-yo passage"},
        {37, "clothes"},
        {38, "corridor"},
        {40, "arch"},
        {41, "hatch meadow sky wind"},
        {42, "roads writing"},
        {43, "pole line hook tune shoebox bank path"},
        {44, "plot soil headstone corner stones earth"},
        {45, "treasures ceiling"},
        {46, "workmen beam men"},
        {47, "drink door glasses plates beams tap till people customers money stool"},
    };
    for (int r = 1; r <= RoomCount; ++r) {
        if (r == 5) continue;   // the dream: nothing is typed there
        ASSERT_EQ(nouns.count(r), 1u) << "room " << r << " has no list of nouns: write the things its text "
                                                            "names into this test's table";
        std::istringstream words(nouns.at(r));
        for (std::string word; words >> word;) {
            EXPECT_TRUE(MentionsWord(RoomWords(r), word)) << "room " << r << " names no " << word;
            EXPECT_TRUE(NamesSomethingIn(r, word)) << "room " << r << ": \"" << word << "\"";
        }
    }
    for (const auto& [room, list] : tried) {
        std::istringstream words(list);
        for (std::string word; words >> word;) {
            bool named = MentionsWord(RoomWords(room), word);
            EXPECT_TRUE(!named || NamesSomethingIn(room, word))
                << "room " << room << ": \"" << word << "\"";
        }
    }
    // The same for the passages that play in a room, with the words players tried after them.
    struct Scene { int block; int room; const char* words; };
    const Scene scenes[] = {
        {Blocks::RecruitersOffer, Rooms::RecruitingOffice, "pen contract screen"},
        {Blocks::ThreeMillionYears, Rooms::DriveRoom, "hologram"},
        {Blocks::PubScene, Rooms::Pub, "people customers money drinkers"},
        {Blocks::BarmaidPays, Rooms::Pub, "tap till hook"},
        {Blocks::Landing, Rooms::CatNappingPlace, "hole"},
    };
    for (const Scene& scene : scenes) {
        std::string text;
        for (int l = 1; l <= BlockLines; ++l) text += std::string(TextBlock[scene.block][l]) + "\n";
        std::istringstream words(scene.words);
        for (std::string word; words >> word;) {
            EXPECT_TRUE(!MentionsWord(text, word) || NamesSomethingIn(scene.room, word))
                << "block " << scene.block << ": \"" << word << "\"";
        }
    }
}

// What a room text offers to sit on takes a seat, and what it offers to read can be read.
TEST_F(WorldCheckTest, WhatTheTextsOfferToSitOnOrToReadAnswersSo) {
    const std::set<std::string> seats = {"chair", "armchair", "bench", "couch", "sofa", "pew",
                                         "cushion", "barstool", "toilet", "bed"};
    for (int id = 1; id <= ObjectCount; ++id) {
        bool seat = seats.count(ObjectName[id]) != 0;
        EXPECT_TRUE(!seat || ObjectType[id] == TypeSeat) << "object " << id << " " << ObjectName[id];
    }
    // The things that "read" has words for: the notices, the brochure, the report, the lift
    // sign, the magazine, the holy book and the village sign.
    const std::set<int> readable = {29, 60, 90, 99, 100, 122, 149, 189};
    for (int r = 1; r <= RoomCount; ++r) {
        if (!MentionsWord(RoomWords(r), "read") && !MentionsWord(RoomWords(r), "written")) continue;
        bool any = false;
        for (int id : readable) any = any || RoomOf(id) == r;
        EXPECT_TRUE(any) << "room " << r << " offers something to read that has no words";
    }
}

TEST_F(WorldCheckTest, TextBlocksOpenWithAParagraphAndStopAtAnEmptySlot) {
    for (int n = 1; n <= TextBlockCount; ++n) {
        if (n != Blocks::Shortcuts) {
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
TEST_F(WorldCheckTest, TheStoryStartsWhereItsRulesExpectIt) {
    EXPECT_EQ(CurrentRoom, Rooms::Street);
    EXPECT_EQ(Score, 0);

    struct Place { int id; int location; const char* what; };
    const Place places[] = {
        {PetCat, Carried, "the pet cat is in the player's arms"},
        {Jacket, Worn, "the jacket is worn"},
        {Toaster, Carried, "the toaster is carried"},
        {CreditCard, Carried, "the credit card is carried"},
        {Odile, Rooms::CrewDeck, "Odile is on the crew deck before the stasis"},
        {Cat, Rooms::CatsParlour, "Cat waits in room 35"},
        {DwarfStatue, -CaptainsDesk, "the dwarf stands on the captain's desk"},
        {Carousel, -Projector, "the carousel sits on the projector"},
        {UnfinishedDrive, -Altar, "the unfinished drive lies on the altar"},
        {Ashes, -Urn, "the ashes are in the urn"},
        {Film, -Dresser, "the film is in the captain's dresser"},
        {DevelopingTray, Rooms::WestOfDarkroom,
         "the tray lies in the sick bay, west of the darkroom"},
        {FoodDispenser, Rooms::Quarters, "the food dispenser is in the player's quarters"},
        {InstrumentPanel, Rooms::CatNappingPlace, "the instrument panel is in the cockpit"},
        {GreenButton, Rooms::DriveRoom, "the green button is in the drive room"},
        {MabelArrivals, Rooms::ShipArrival, "Mabel speaks from the first viewscreen"},
        {ViewscreenArrivals, Rooms::ShipArrival,
         "the first viewscreen is where the player comes aboard"},
        {MabelDriveRoom, Rooms::DriveRoom, "Mabel speaks in the drive room"},
        {MabelLongAgo, Rooms::InsidePhotograph, "Mabel of long ago is in the photograph"},
        {Captain, Rooms::CaptainsOffice, "the captain is in his office"},
        {HugeThing, Rooms::CrewDeck, "the corridor to be painted is on the crew deck"},
        {PopTopCan, Rooms::Pub, "the can is in the pub"},
        {YoYo, Rooms::CatsWardrobe, "the yo-yo is in Cat's wardrobe"},
        {HalvardsBed, Rooms::HalvardsQuarters, "Halvard's bed is in his room"},
        {Spacesuit, Rooms::Airlock, "the spacesuit is in the airlock"},
        {Pedestrian, Rooms::Street, "a person in the street to spit at"},
        {PedestrianFurtherOn, Rooms::StreetFurtherOn, "a person in the street to spit at"},
        {DreamHelmet, Rooms::StreetFurtherOn,
         "the dream helmet is on the addict's head in the street"},
    };
    for (const Place& p : places) EXPECT_EQ(ObjectLocation[p.id], p.location) << p.what;

    for (int id : {Key, Lager, Chemical, Coin, Bucket, FinishedDrive, Slide, Magazine, Shovel,
                   Bottle, Mug, Quell, PaintRoller, SecondCaptain})
        EXPECT_EQ(ObjectLocation[id], OutOfPlay) << "object " << id << " is not yet in play";

    struct Kind { int id; uint8_t type; const char* what; };
    const Kind kinds[] = {
        {Hole, TypeHidden, "the hole is not dug"},
        {Projector, TypeDeviceOff, "the projector is off"},
        {OakDoor, TypeLockedDoor, "the oak door is locked"},
        {DarkroomDoor, TypeClosedDoor, "the darkroom door is closed"},
        {AirVent, TypeOpenContainer, "the air vent takes the cat"},
        {FishTank, TypeOpenContainer, "the fish tank refuses the cat"},
        {Bunk, TypeOpenContainer, "a hiding place refuses the cat"},
        {Locker, TypeOpenContainer, "a hiding place refuses the cat"},
        {Carousel, TypeOpenContainer, "the carousel takes the slide"},
        {LiftChair, TypeSeat, "a lift chair"},
        {LiftStool, TypeSeat, "a lift chair"},
        {Bar, TypeSeat, "the bar"},
        {Barstool, TypeSeat, "the barstool"},
        {CaptainsDesk, TypeSeat, "the captain's desk"},
        {DevelopingTray, TypeThing, "the tray, before the chemical"},
        {PetCat, TypeThing, "the cat, not yet hidden"},
        {Jacket, TypeThing, "the jacket"},
        {Slide, TypeThing, "the slide can be taken once developed"},
        {DwarfStatue, TypeThing, "the dwarf can be taken"},
        {Film, TypeThing, "the film"},
        {PopTopCan, TypeThing, "the can"},
        {Mug, TypeThing, "the mug"},
        {UnfinishedDrive, TypeThing, "the unfinished drive"},
        {YoYo, TypeThing, "the yo-yo"},
        {Ashes, TypeThing, "the ashes are refused only for want of a vessel"},
        {Bucket, TypeThing, "the bucket can be carried"},
        {Shovel, TypeThing, "the shovel"},
        {Bottle, TypeThing, "the bottle"},
        {Chemical, TypeThing, "the chemical"},
        {Lager, TypeThing, "the lager"},
        {Coin, TypeThing, "the coin"},
        {Key, TypeThing, "the key"},
        {PaintRoller, TypeThing, "the paint roller"},
        {Spacesuit, TypeThing, "the spacesuit"},
        {DreamHelmet, TypeHidden,
         "the dream helmet, worn by the addict, is neither listed nor taken"},
        {Quell, TypePerson, "Quell"},
        {Odile, TypePerson, "Odile"},
        {Cat, TypePerson, "Cat"},
    };
    for (const Kind& k : kinds) EXPECT_EQ(ObjectType[k.id], k.type) << k.what;

    // Holders whose contents the story places and expects to be seen.
    for (int holder : {ShopCounter, DriveConsole, CaptainsDesk, Projector, Bar, Altar,
                       DevelopingTray, Urn})
        EXPECT_NE(ObjectType[holder], TypeClosedContainer) << "holder " << holder;
    // Things in a closed holder are brought out by opening it.
    EXPECT_EQ(ObjectType[Dresser], TypeClosedContainer);
    // The tray needs a surface in the darkroom for the chemical.
    bool surface = false;
    for (int id = 1; id <= ObjectCount; ++id)
        surface = surface || (ObjectLocation[id] == Rooms::Darkroom && ObjectType[id] == TypeSeat);
    EXPECT_TRUE(surface) << "nothing in the darkroom to put the tray on";

    struct Exit { int room; int direction; int to; const char* what; };
    const Exit exits[] = {
        {Rooms::ShipArrival, North, 0, "the ship before the stasis"},
        {Rooms::ShipArrival, West, 0, "the ship before the stasis"},
        {Rooms::Quarters, West, Rooms::CrewDeck,
         "the quarters open onto the crew deck before the stasis"},
        {Rooms::OutsideCaptainsOffice, West, 0, "the captain's office is shut until the painting"},
        {Rooms::Airlock, North, 0, "the inner airlock doors are shut"},
        {Rooms::Airlock, South, 0, "the outer airlock doors are shut"},
        {Rooms::Lift, East, 0, "the lift has not been used"},
        {Rooms::Shuttle, South, Rooms::DockingBay, "the shuttle is docked"},
        {Rooms::ProjectionRoom, North, 0, "the projector is off"},
        {Rooms::Darkroom, West, 0, "the darkroom door is closed"},
        {Rooms::OutsideCaptainsQuarters, East, 0, "the oak door is locked"},
        {Rooms::Street, West, 0, "the road: a taxi"},
        {Rooms::StreetFurtherOn, West, 0, "the road: a taxi"},
        {Rooms::Street, South, 0, "the bliss freak"},
        {Rooms::OdilesMeetingPlace, North, 0, "too far to walk"},
        {Rooms::InsidePhotograph, North, 0, "the frame of the photograph"},
        {Rooms::InsidePhotograph, East, 0, "the frame of the photograph"},
        {Rooms::InsidePhotograph, West, 0, "the frame of the photograph"},
        {Rooms::Street, East, Rooms::Store, "entering from the street leads into the store"},
        {Rooms::StreetFurtherOn, East, Rooms::RecruitingOffice,
         "entering from the street leads into the office"},
        {Rooms::Store, West, Rooms::Street, "leaving the store"},
        {Rooms::RecruitingOffice, West, Rooms::StreetFurtherOn, "leaving the office"},
        {Rooms::Shuttle, North, Rooms::CatNappingPlace, "the cabin leads into the cockpit"},
        {Rooms::CatNappingPlace, South, Rooms::Shuttle, "the cockpit is left southward"},
        {Rooms::EarthlyLandscape, North, Rooms::Shuttle, "the shuttle is entered northward"},
        {Rooms::OpenSpace, North, Rooms::Airlock, "open space is left northward, into the airlock"},
        {Rooms::Airlock, East, 0, "the airlock has only its two doors"},
        {Rooms::CrewDeck, South, Rooms::Airlock, "the crew deck leads into the airlock"},
        {Rooms::DeadCrewDeck, South, Rooms::Airlock, "the later crew deck leads into the airlock"},
        {Rooms::OutsideCaptainsQuarters, West, Rooms::Lift, "floor 1 leads back into the lift"},
        {Rooms::LiftLobby, West, Rooms::Lift, "floor 16 leads back into the lift"},
        {Rooms::Hold, West, Rooms::Lift, "floor 37 leads back into the lift"},
        {Rooms::DockingBay, North, Rooms::Shuttle, "the docking bay leads into the shuttle"},
        {Rooms::WestOfDarkroom, East, 0, "the darkroom door opens only from within"},
        {Rooms::CaptainsQuarters, West, Rooms::OutsideCaptainsQuarters,
         "the captain's quarters are left through the oak door"},
        {Rooms::Darkroom, South, Rooms::PhotoLab, "the darkroom is left through the light-lock"},
    };
    for (const Exit& e : exits)
        EXPECT_EQ(RoomExits[e.room][e.direction], e.to)
            << "room " << e.room << " direction " << e.direction << ": " << e.what;
    // Rooms that "exit" leaves by a fixed direction must have a way out that way.
    for (auto [room, direction] : {std::pair{Rooms::PawnShop, East}, {Rooms::Pub, West},
                                   {Rooms::InsidePhotograph, South}})
        EXPECT_NE(RoomExits[room][direction], 0) << "room " << room;
}

}  // namespace
