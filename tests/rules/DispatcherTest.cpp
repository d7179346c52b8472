// The dispatcher's frame: one point per command, the verb groups in their order, the object
// gate, the fallback for unknown verbs and the redirect from one verb to another.
#include "tests/support/Harness.h"

#include "actions/DispatchVerb.h"
#include "parser/ParseCommand.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives the dispatcher with verb words and object numbers, then compares the lines it prints and
// the points it takes from a score of 100. Reset lays out a small fixed world, and GroupCases
// holds one command and one answer for each entry of the dispatcher's verb table. Three tests walk
// that array: one holds it to the table's order, one checks answers and costs, and one uses the
// order to find where the object gate begins. The others cover unknown verbs, typed lines that
// also pass through the parser, and the score when one verb hands on to another.
class DispatcherTest : public GameTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so that Reset's placements and score are laid over whatever
        // it leaves.
        GameTest::SetUp();
        Reset();
    }

    // A quiet corner of the world where no verb finds anything of its own to do.
    static void Reset() {
        CurrentRoom = Rooms::Dream;
        // Every expected score in these tests is counted from this 100, so a command costing one
        // point leaves 99.
        Score = 100;
        Playing = true;
        // Carried but hidden: the inventory cases list nothing under "You are carrying:", and
        // looking at the cat gets "What cat?" although the player has it.
        PlaceShipped(PetCat, Carried, TypeHidden);
        Place(Widget, "widget", Rooms::Dream, TypeThing);
        // The sock is what the inventory cases list as worn and what the "remove" case takes off.
        // That case changes the world, so the sock has to be put back on before the next one.
        PlaceShipped(Sock, Worn);
        PlaceShipped(AirlockLever, Rooms::Dream, TypeThing);
        PlaceShipped(DevelopingTray, Rooms::Dream, TypeOpenContainer);
    }
};

// One verb word, a command for it, and the answer that only its own group gives.
struct GroupCase {
    const char* word;
    // Object numbers and a preposition, with 0 for none. The preposition can decide the group:
    // "turn" is listed twice, with PrepOn beside "activate" and without it beside "deactivate".
    int direct, indirect, preposition;
    Lines answer;
    // Points missing from 100 after the command. Cases that leave it out cost 1; "enter", "exit"
    // and "leave" give 0, so the score must still be 100 after them.
    int cost = 1;
};

// Every verb word of the groups, in the dispatcher's order; the object gate stands before
// "take". A verb added to the table needs its case here, at its place.
const GroupCase GroupCases[] = {
    {"l", PetCat, 0, 0, {"What cat?  I don't see any cat?"}},
    {"look", PetCat, 0, 0, {"What cat?  I don't see any cat?"}},
    {"examine", PetCat, 0, 0, {"What cat?  I don't see any cat?"}},
    {"i", 0, 0, 0, {"You are carrying:", "You are wearing:", "     sock"}},
    {"inventory", 0, 0, 0, {"You are carrying:", "You are wearing:", "     sock"}},
    {"talk", 0, 0, 0, {"Who do you you want to talk to?"}},
    {"speak", 0, 0, 0, {"Who do you you want to talk to?"}},
    {"dig", 0, 0, 0, {"The ground is too hard here."}},
    {"bury", 0, 0, 0, {"To bury something, you must put it in a hole and fill in the hole."}},
    {"enter", Widget, 0, 0, {"It can't be entered."}, 0},
    {"exit", 0, 0, 0, {"Please specify a direction."}, 0},
    {"leave", 0, 0, 0, {"Please specify a direction."}, 0},
    {"sit", 0, 0, 0, {"Upon what do you wish to sit?"}},
    {"lie", 0, 0, 0, {"While not the world's most virtuous man, you are known for your honesty."}},
    {"awaken", 0, 0, 0, {"Asleep on the job, eh?"}},
    {"wake", 0, 0, 0, {"Asleep on the job, eh?"}},
    {"develop", 0, 0, 0, {"Please give a step by step explanation."}},
    {"knock", 0, 0, 0, {"Knock, knock."}},
    {"listen", 0, 0, 0, {"You hear nothing of interest."}},
    {"sell", 0, 0, 0, {"You must first talk to an interested party."}},
    {"buy", 0, 0, 0, {"You must first talk to an interested party."}},
    {"stand", 0, 0, 0, {"You are standing."}},
    {"steal", 0, 0, 0, {"It is not in your nature."}},
    {"spit", 0, 0, 0, {"That is a very uncouth thing to do."}},
    {"shoot", 0, 0, 0, {"You have no gun."}},
    {"sleep", 0, 0, 0, {"Is this game really that boring?"}},
    {"cheat", 0, 0, 0, {"Cheating is strictly forbidden in this game."}},
    {"run", 0, 0, 0, {"You aren't in good enough shape."}},
    {"crawl", 0, 0, 0, {"You would look silly."}},
    {"undrink", 0, 0, 0, {"You have no idea how to do such a thing."}},
    {"write", 0, 0, 0, {"\"It was a dark and stormy night...\""}},
    {"wash", 0, 0, 0, {"A little dirt never hurt anyone!"}},
    {"yell", 0, 0, 0, {"\"Your mother knits with her feet and your father snores in Morse code!\""}},
    {"insult", 0, 0, 0, {"\"Your mother knits with her feet and your father snores in Morse code!\""}},
    // The object gate.
    {"take", DevelopingTray, 0, 0, {"You would spill the chemical if you tried to move the tray."}},
    {"get", DevelopingTray, 0, 0, {"You would spill the chemical if you tried to move the tray."}},
    {"drop", Widget, 0, 0, {"You can't drop something you don't have!"}},
    {"discard", Widget, 0, 0, {"You can't drop something you don't have!"}},
    {"open", Widget, 0, 0, {"The widget can't be opened."}},
    {"close", Widget, 0, 0, {"The widget can't be closed."}},
    {"shut", Widget, 0, 0, {"The widget can't be closed."}},
    {"ask", Widget, 0, PrepAbout, {"Whom do you want to ask?"}},
    {"tell", Widget, 0, PrepAbout, {"Whom do you want to tell?"}},
    {"attack", Widget, 0, 0, {"You've been watching too much American television lately."}},
    {"kill", Widget, 0, 0, {"You've been watching too much American television lately."}},
    {"activate", Widget, 0, 0, {"Please say that some other way."}},
    {"turn", Widget, 0, PrepOn, {"Please say that some other way."}},
    {"climb", Widget, 0, 0, {"It gets you nowhere."}},
    {"cross", Widget, 0, 0, {"Please to be saying that differently."}},
    {"cut", Widget, 0, 0, {"Please, don't be so destructive!"}},
    {"break", Widget, 0, 0, {"Please, don't be so destructive!"}},
    {"destroy", Widget, 0, 0, {"Please, don't be so destructive!"}},
    {"deactivate", Widget, 0, 0, {"You can't do that."}},
    {"turn", Widget, 0, 0, {"You can't do that."}},
    {"descend", Widget, 0, 0, {"There's nowhere to go from here but up."}},
    {"do", Widget, 0, 0, {"What exactly do you want to do to it?"}},
    {"drink", Widget, 0, 0, {"The word \"drink\" usually implies that a liquid is involved."}},
    {"eat", Widget, 0, 0, {"You're not THAT hungry!"}},
    {"empty", Widget, 0, 0, {"That won't help you at all."}},
    {"feed", Widget, 0, 0, {"What do you want to feed to the widget?"}},
    {"fill", Widget, 0, 0, {"There is no reason to do that."}},
    {"cover", Widget, 0, 0, {"There is no reason to do that."}},
    {"fix", Widget, 0, 0, {"It doesn't need to be repaired."}},
    {"repair", Widget, 0, 0, {"It doesn't need to be repaired."}},
    {"follow", Widget, 0, 0, {"That won't get you anywhere."}},
    {"give", Widget, 0, 0, {"I don't quite follow.  You want to give what to whom?"}},
    {"show", Widget, 0, 0, {"I don't quite follow.  You want to show what to whom?"}},
    {"hide", Widget, 0, 0, {"This game is more serious than hide and seek!"}},
    {"conceal", Widget, 0, 0, {"This game is more serious than hide and seek!"}},
    {"kick", Widget, 0, 0, {"\"Ouch!\"  You seem to have hurt yourself more than it."}},
    {"hit", Widget, 0, 0, {"\"Ouch!\"  You seem to have hurt yourself more than it."}},
    {"kiss", Widget, 0, 0, {"Let's try something more productive, shall we?"}},
    {"screw", Widget, 0, 0, {"Let's try something more productive, shall we?"}},
    {"fuck", Widget, 0, 0, {"Let's try something more productive, shall we?"}},
    {"move", Widget, 0, 0, {"You find nothing."}},
    {"search", Widget, 0, 0, {"You find nothing."}},
    {"light", Widget, 0, 0, {"You have nothing to start a fire with."}},
    {"burn", Widget, 0, 0, {"You have nothing to start a fire with."}},
    {"load", Widget, 0, 0, {"That does not make sense."}},
    {"lock", Widget, 0, 0, {"It cannot be locked."}},
    {"paint", Widget, 0, 0, {"It doesn't need to be painted."}},
    {"pawn", Widget, 0, 0, {"You should visit a pawn shoppe."}},
    {"pay", Widget, 0, 0, {"You have no money."}},
    {"pet", Widget, 0, 0, {"Do you have some neurosis we haven't discussed?"}},
    {"pilot", Widget, 0, 0, {"I don't understand what you mean."}},
    {"fly", Widget, 0, 0, {"I don't understand what you mean."}},
    {"play", Widget, 0, 0, {"This is no time for fooling around!"}},
    {"pour", Widget, 0, 0, {"Where do you want to pour the widget?"}},
    {"pull", Widget, 0, 0, {"It has no effect whatsoever."}},
    {"push", AirlockLever, 0, 0, {"No no no!  You pull a lever!"}},
    {"press", AirlockLever, 0, 0, {"No no no!  You pull a lever!"}},
    {"put", Widget, 0, 0, {"Where do you want to put the widget?"}},
    {"place", Widget, 0, 0, {"Where do you want to put the widget?"}},
    {"set", Widget, 0, 0, {"Where do you want to put the widget?"}},
    {"remove", Sock, 0, 0, {"You are no longer wearing the sock."}},
    {"read", Widget, 0, 0, {"It's hard to read something that doesn't have letters on it."}},
    {"smell", Widget, 0, 0, {"There is no particular odor."}},
    {"taste", Widget, 0, 0, {"Hmm...Tastes like widget."}},
    {"throw", Widget, 0, 0, {"Please, you might break something!"}},
    {"touch", Widget, 0, 0, {"It feels as you would expect it to."}},
    {"feel", Widget, 0, 0, {"It feels as you would expect it to."}},
    {"unlock", Widget, 0, 0, {"It is not locked."}},
    {"use", Widget, 0, 0, {"How do you want to use it?"}},
    {"operate", Widget, 0, 0, {"How do you want to use it?"}},
    {"wear", Widget, 0, 0, {"Trying to make some sort of fashion statement?"}},
    {"don", Widget, 0, 0, {"Trying to make some sort of fashion statement?"}},
};

TEST_F(DispatcherTest, EveryVerbWordOfTheTableHasItsCaseInOrder) {
    std::vector<std::string> table, cases;
    // VerbWord has no count to ask for; a null pointer marks the end of the table.
    for (int n = 0; VerbWord(n) != nullptr; ++n) table.push_back(VerbWord(n));
    for (const GroupCase& c : GroupCases) cases.push_back(c.word);
    // With both ends given, mismatch stops at the first difference or at the end of the shorter
    // list, so lists of unequal length are compared without running over. If "knock" lost its
    // case, the pair found would be "knock" in the table against "listen" in the cases.
    const auto [word, tested] = std::mismatch(table.begin(), table.end(), cases.begin(), cases.end());
    // An iterator at its end must not be dereferenced, so a list that ran out is reported as
    // "nothing".
    const auto quoted = [](auto at, auto end) { return at == end ? std::string("nothing") : '"' + *at + '"'; };
    // Both iterators must be at their ends. Only one there means that one list is merely the
    // beginning of the other.
    EXPECT_TRUE(word == table.end() && tested == cases.end())
        << "the dispatcher's table has " << quoted(word, table.end()) << " where GroupCases has "
        << quoted(tested, cases.end())
        << ": give every verb word of the table its case, in the table's order, with the answer only its group "
           "gives";
}

TEST_F(DispatcherTest, EveryVerbWordReachesItsOwnGroup) {
    for (const GroupCase& c : GroupCases) {
        // The word alone would not tell the two "turn" cases apart, so the trace carries the
        // numbers as well.
        SCOPED_TRACE(testing::Message() << c.word << " " << c.indirect << " " << c.preposition
                                        << " " << c.direct);
        // Each case needs the full score and an unchanged world, whatever the one before it did.
        Reset();
        EXPECT_EQ(Dispatch(c.word, c.direct, c.indirect, c.preposition), c.answer);
        EXPECT_EQ(Score, 100 - c.cost);
    }
}

TEST_F(DispatcherTest, VerbsFromTakeOnAskForTheirObjectFreeOfCharge) {
    bool gated = false;
    for (const GroupCase& c : GroupCases) {
        SCOPED_TRACE(c.word);
        // Turns true at "take" and stays true for the rest of the array. This relies on the order
        // of GroupCases: a case put on the wrong side of "take" would be held to the wrong rule.
        gated = gated || std::strcmp(c.word, "take") == 0;
        Reset();
        // The case's own object is left out on purpose: 0 is what makes the gate ask.
        const Lines answer = Dispatch(c.word, 0);
        // The question repeats the word as given, not a common name for its group: "get" is asked
        // "What do you want to get?", not "take".
        const Lines question = {std::string("What do you want to ") + c.word + "?"};
        if (gated) {
            EXPECT_EQ(answer, question);
            EXPECT_EQ(Score, 100);
        } else {
            // Verbs before the gate have answers of their own without an object, such as "Who do
            // you you want to talk to?", so here it is enough that the gate's question does not
            // appear.
            EXPECT_NE(answer, question);
        }
    }
}

TEST_F(DispatcherTest, AnUnknownVerbAloneIsAskedForAnObjectAndWithOneIsRefused) {
    // Exact, case-sensitive whole words only: no prefix, plural or capital letter matches.
    for (const char* word : {"frobnicate", "Look", "TAKE", "looks", "tak", "lo", "again", ""}) {
        SCOPED_TRACE(word);
        Score = 100;
        // The gate stands before the fallback, so without an object an unknown word gets the same
        // question as a known one. Even the empty word does: "What do you want to ?".
        EXPECT_EQ(Dispatch(word, 0), (Lines{std::string("What do you want to ") + word + "?"}));
        EXPECT_EQ(Score, 100);
        // With an object the word passes the gate, matches no group and reaches the fallback,
        // which charges nothing either.
        EXPECT_EQ(Dispatch(word, Widget),
                  (Lines{std::string("One cannot \"") + word + "\" in this game."}));
        EXPECT_EQ(Score, 100);
    }
}

TEST_F(DispatcherTest, ACapitalisedVerbTypedAtThePromptIsUnknown) {
    CurrentRoom = Rooms::Store;
    // The widget must be in the player's room, or the noun would not resolve and the answer would
    // be about the widget, not the verb.
    Place(Widget, "widget", Rooms::Store, TypeThing);
    EXPECT_EQ(Say("Take widget"), (Lines{"", "One cannot \"Take\" in this game."}));
    // The answer alone would not prove that nothing happened; the widget must also still lie where
    // it was.
    EXPECT_EQ(ObjectLocation[Widget], Rooms::Store);
    EXPECT_EQ(Say("Knock"), (Lines{"", "What do you want to Knock?"}));
    EXPECT_EQ(Score, 100);
}

TEST_F(DispatcherTest, TurnOnSwitchesOnAndEveryOtherTurnSwitchesOff) {
    CurrentRoom = Rooms::Store;
    PlaceShipped(QuartersSink, Rooms::Store, TypeThing);
    Place(Widget, "widget", Rooms::Store, TypeThing);
    // An answer particular to the sink, which shows that the sink was the thing switched on. In
    // "turn widget on sink" that is the noun after "on", while "turn sink on widget" gets the
    // widget's general answer.
    const Lines on = {"", "You, Toby Fenwick, are not known for washing."};
    const Lines onOther = {"", "Please say that some other way."};
    const Lines off = {"", "You can't do that."};
    const struct {
        const char* line;
        Lines answer;
    } cases[] = {
        {"turn on sink", on},
        {"turn widget on sink", on},         // " on " anywhere counts
        {"turn sink on widget", onOther},
        {"turn sink", off},
        {"turn off sink", off},
        {"turn sink with widget", off},
        {"turn widget into sink", off},
        {"turn", {"", "What do you want to turn?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Say(c.line), c.answer);
    }
}

TEST_F(DispatcherTest, ARedirectCostsOnePointInAll) {
    PlaceShipped(Table, Rooms::Dream, TypeThing);
    for (int preposition : {int{PrepUnder}, int{PrepBehind}}) {
        SCOPED_TRACE(preposition);
        Reset();
        // Moving the table directly gives the reference answer; looking under or behind it must
        // then print the same lines.
        const Lines moved = Dispatch("move", Table, 0, preposition);
        EXPECT_EQ(moved, (Lines{"There is a vent in the wall, concealed by the table."}));
        Reset();
        EXPECT_EQ(Dispatch("look", Table, 0, preposition), moved);
        // The redirect replaces the current verb, so afterwards Verb holds the word handed to, not
        // the one given.
        EXPECT_STREQ(Verb, "move");
        // "look" takes a point, the redirect returns it and "move" takes it again: 100 - 1 + 1 - 1
        // = 99.
        EXPECT_EQ(Score, 99);
    }
    // A redirect that awards points: searching the dwarf statue finds the key.
    Reset();
    PlaceShipped(DwarfStatue, Rooms::Dream);
    // The key starts out of play, so that searching the statue has something to bring to light.
    PlaceShipped(Key, OutOfPlay);
    EXPECT_EQ(Dispatch("look", DwarfStatue, 0, PrepUnder),
              (Lines{"Hidden under the dwarf, you find a key."}));
    EXPECT_EQ(ObjectLocation[Key], -CaptainsDesk);
    // The single point and an award of 25: 100 - 1 + 25 = 124. A redirect that kept the first
    // point would leave 123.
    EXPECT_EQ(Score, 124);
}

TEST_F(DispatcherTest, EachCallOfTheDispatcherCostsAPoint) {
    // Three commands that answer without changing anything cost one point each.
    Dispatch("knock", 0);
    Dispatch("read", Widget);
    Dispatch("look", PetCat);
    EXPECT_EQ(Score, 97);
    // Handing on gives the point back before the next group takes it again.
    CopyText(Verb, VerbLength, "knock");
    DirectObject = 0;
    Score = 100;
    Redirect("listen");
    EXPECT_STREQ(Verb, "listen");
    // No group has charged for "knock" here, so only the refund and the charge for "listen" count:
    // 100 + 1 - 1 = 100. Without the refund it would be 99.
    EXPECT_EQ(Score, 100);
}

}  // namespace
