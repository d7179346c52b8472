// The fixed descriptions of the objects.
#include "tests/support/Harness.h"

#include "places/DescribeObject.h"

namespace {

// Each test gets its lines through Describe, so an expected value stands for the whole output of
// one DescribeObject call, and an additional or missing line fails as surely as a wrong word.
class DescribeObjectTest : public GameTest {
protected:
    Lines Describe(int id) {
        // The tests call Describe many times on the same console; dropping earlier output first
        // keeps one object's lines out of the next one's result.
        console.ForgetOutput();
        DescribeObject(id);
        return console.OutputLines();
    }
};

TEST_F(DescribeObjectTest, ObjectsThatShareADescriptionWriteTheSameLines) {
    // One text for several ids: a new object that shares a description only needs its id added to
    // the group's list.
    struct Group {
        std::vector<int> ids;
        const char* line;
    };
    const Group groups[] = {
        {{North, East, South, West, UpWord, DownWord, Floor, Body, Neck, Head},
         "You see nothing special."},
        {{ViewscreenArrivals, ViewscreenQuarters, ViewscreenDriveRoom, ViewscreenDockingBay},
         "The viewscreen displays the image of Mabel, the ship's computer."},
        {{MabelArrivals, MabelQuarters, MabelDriveRoom, MabelDockingBay, MabelLongAgo},
         "The black-and-white image is one of a balding, middle-aged man."},
        {{Road, RoadFurtherOn},
         "The drivers here are insane, so it's best to stay out of the road."},
        {{QuartersMirror, HalvardsMirror, BedroomMirror}, "A scruffy space bum beams back at you."},
        {{DriveRoomEquipment, BridgeEquipment, HangarEquipment}, "It looks very sophisticated."},
        {{Captain, SecondCaptain}, "The middle-aged, somewhat chubby man looks very annoyed..."},
        {{FinishedDrive, UnfinishedDrive},
         "It is a small red box with white lettering that reads, \"Mabel Hop Drive.\""},
        {{ShuttleInBay, ShuttleAboard, ShuttleLanded},
         "It would look like a bug, if only bugs were green and forty feet long."},
        {{DeadViewscreenDeck, DeadViewscreenBridge}, "The viewscreen is non-functional."},
        {{MeadowTrees, ChurchyardTrees}, "You can't see the forest for them."},
    };
    for (const Group& group : groups) {
        // The expected value is a list of exactly one line, so these texts must stay unwrapped and
        // unindented. A mismatch names the id and the loop goes on, so one run reports every
        // object that differs.
        for (int id : group.ids) EXPECT_EQ(Describe(id), (Lines{group.line})) << "object " << id;
    }
}

TEST_F(DescribeObjectTest, QuotedDescriptionsAreWrittenExactly) {
    struct Case {
        int id;
        const char* line;
    };
    // The comparison is character by character: the inner quotation marks and the two spaces after
    // "possession." count.
    const Case cases[] = {
        {Player, "You are your usual bedraggled self."},
        {Salesman, "\"You gonna' buy somethin', o' what?\""},
        {Guitar, "Your prize possession.  You can't really play it, but..."},
        {Quell, "He is dressed in an obscenely green jumpsuit and stands up a bit to straight."},
        {GreenButton, "The large, green button reads, \"Press to start.\""},
        {Projector, "On top of the projector is a carousel, which holds the slides."},
        {Hole, "Philosophically speaking, is it truly possible to see a hole?"},
        {DirtPath, "The dirt makes up a path."},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.id), (Lines{c.line})) << "object " << c.id;
}

TEST_F(DescribeObjectTest, TheFishermanIsDescribedInFiveLines) {
    // The line breaks are part of the expectation: moving a word from one line to the next fails,
    // even if the text reads the same. Only the first line carries the four-space indent.
    EXPECT_EQ(Describe(Fisherman),
              (Lines{"    The man sits next to the river with a fishing pole, humming a tune that",
                     "seems strangely familiar.  As you watch, he reels in his line, takes a worm",
                     "off the hook and puts it carefully into a small shoebox on his right.  Then",
                     "he takes a live fish from a pail on his left, fastens it to the hook, casts",
                     "his line once more and goes on humming."}));
}

TEST_F(DescribeObjectTest, ObjectsWithoutADescriptionGetTheDefaultLine) {
    // The default must also cover ids outside 1 to ObjectCount: 0 and -3 lie below the range and
    // ObjectCount + 1 just past its end. It differs from "You see nothing special.", which the
    // directions and body parts get.
    for (int id : {AllWord, ArrivalDoors, LiftSign, TheRoom, Bar, 0, -3, ObjectCount + 1, 30000})
        EXPECT_EQ(Describe(id), (Lines{"There is nothing special about it."})) << "object " << id;
}

// Every description fits the console, and only a paragraph of several lines is indented.
TEST_F(DescribeObjectTest, EveryDescriptionFitsTheScreenAndIndentsOnlyParagraphs) {
    for (int id = 1; id <= ObjectCount; ++id) {
        Lines lines = Describe(id);
        // Without this stop, an object that writes nothing would pass, since the loop over its
        // lines would not run at all.
        ASSERT_FALSE(lines.empty()) << "object " << id;
        bool paragraph = lines.size() > 1;
        for (size_t k = 0; k < lines.size(); ++k) {
            // The longest line allowed is 79 characters.
            EXPECT_LT(lines[k].size(), 80u) << "object " << id << " line " << k;
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test; a line shorter than four characters simply gives false.
            bool indented = lines[k].rfind("    ", 0) == 0;
            // This checks both directions. For the fisherman's five lines, k = 0 must be indented
            // and k = 1 to 4 must not; for a one-line description, k = 0 must not be.
            EXPECT_EQ(indented, paragraph && k == 0) << "object " << id << " line " << k;
        }
    }
    // The loop accepts any number of lines, so these two counts catch a paragraph that loses or
    // gains one.
    EXPECT_EQ(Describe(Bliss).size(), 4u);
    EXPECT_EQ(Describe(PaintRoller).size(), 3u);
}

}  // namespace
