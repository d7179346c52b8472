// The second group of verbs that answer by the object named and change nothing: pawn, pet,
// pilot, play, read, smell, taste, throw, touch and use. Using the shuttle's instrument panel
// is the one that acts: it flies the shuttle.
#include "actions/Verbs.h"

#include "console/Console.h"
#include "parser/Command.h"
#include "places/Answers.h"
#include "world/ObjectIds.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// The answers by the object named.

const Answer Pettings[] = {
    {{Rat}, {"He's not domesticated."}},
    {{PetCat}, {"She purrs contentedly."}},
    {{Odile}, {"Not on a first date!"}},
    {{Cat}, {"Cat has evolved past such things."}},
    {{}, {"Do you have some neurosis we haven't discussed?"}},
};

// Naming the shuttle itself flies nothing: the answer points to the instrument panel, which
// VerbUse passes to UseInstrumentPanel.
const Answer Pilotings[] = {
    {{ShuttleAboard}, {"To do that, you need to use the instrument panel."}},
    {{}, {"I don't understand what you mean."}},
};

const Answer Playings[] = {
    {{Player}, {"You do not need a computer to do that."}},
    {{PetCat}, {"The cat is not interested."}},
    {{Guitar},
     {"    You strum a chord and try to remember the song your first band, Sprocket,",
      "used to play.  It had only one word, which you sang over and over, but for",
      "the life of you, you can't remember what it was."}},
    {{YoYo}, {"You hold the yo-yo string down and bat the string, yelling \"Get that string!\""}},
    {{}, {"This is no time for fooling around!"}},
};

// The report is read from its text block, in code.
const Answer Readings[] = {
    {{AnimalNotice}, {"\"Reminder- no animals allowed onboard corps starships.\""}},
    {{AirlockNotice}, {"\"WARNING: Always close inner doors before opening airlock.\""}},
    {{Brochure}, {"It is dreadfully dull."}},
    {{LiftSign}, {"It reads, \"Turbolift: Deck 16.\""}},
    {{Magazine}, {"Like anyone actually reads the articles!"}},
    {{HolyBook}, {"Strangely enough, it constains no words, only blank, odorous pages."}},
    {{BackwardsSign}, {"It reads, \"Nodnol,\" and below that \"selim 03.\""}},
    {{}, {"It's hard to read something that doesn't have letters on it."}},
};

// The people who take it ill to be sniffed at or handled.
constexpr int Bystanders[] = {
    Salesman, Pedestrian, Crowd, BlissFreak, Recruiter, HurryingCrew, Guard,
    Odile, Captain, SecondCaptain, Cat, Fisherman, Shopkeeper, DrinkingMan,
};

// In the second row the ids come from Bystanders, so its empty list is not the catch-all that the
// last row's is. Odile is answered there, while the gutter, absent from Bystanders, goes on to the
// third row. A new row for one of the bystanders has an effect only above that one.
const Answer Smells[] = {
    {{Player}, {"Not too bad, apart from your feet."}},
    {{}, {"That's rather rude!"}, Bystanders},
    {{Gutter}, {"Why?"}},
    {{Cereal}, {"They smell quite good, and you grow rather hungry."}},
    {{Sock}, {"The makers of Pedisweet foot powder once gave you, and only you, a full refund."}},
    {{Sandwich}, {"It still smells relatively fresh."}},
    {{Stretcher}, {"It smells of antiseptic."}},
    {{HolyBook},
     {"    The blank pages give off a bewildering array of smells: fish, moss, warm",
      "milk, old leather and something like a thunderstorm.  The book is plainly",
      "meant to be read with the nose, a skill your own nose never learned."}},
    {{Smoke}, {"It smells like normal tobacco smoke."}},
    {{}, {"There is no particular odor."}},
};

// Odile and Cat are in the first row and in Bystanders too, and the earlier row wins: both get the
// refusal. With the two rows swapped they would answer "Back off, buddy!" instead. The barmaid,
// the rat and the player are in the first row alone.
const Answer Touches[] = {
    {{Player, Rat, Odile, Cat, Barmaid}, {"No!  I refuse!"}},   // before the bystanders
    {{}, {"\"Back off, buddy!\""}, Bystanders},
    {{PetCat, Pillow, HalvardsBed, CaptainsBed, Cushion, Satin}, {"It feels soft."}},
    {{}, {"It feels as you would expect it to."}},
};

// Using the instrument panel flies the shuttle, in code.
const Answer Uses[] = {
    {{Toaster}, {"You don't really care for toast, you only bought it as a novelty."}},
    {{BusinessComputer}, {"Please, only play one computer game at a time!"}},
    {{QuartersSink, HalvardsSink, BedroomShower},
     {"Washing is fundamentally against your nature."}},
    {{DriveRoomEquipment, BridgeEquipment, HangarEquipment, Controls},
     {"You aren't adequately trained."}},
    {{Odile}, {"She means more to you than that."}},
    {{Medicine}, {"But you aren't sick!"}},
    {{Knocker}, {"Knock knock!  (Everyone's dead, remember?)"}},
    {{}, {"How do you want to use it?"}},
};

}  // namespace

// A reply in both cases: nothing is sold, no coin is paid and the object keeps its place.
void VerbPawn() {
    // The object named does not matter, only where the player is.
    if (CurrentRoom == Rooms::PawnShop)
        WriteLine("The man looks at you much like the French often look at American tourists.");
    else
        WriteLine("You should visit a pawn shoppe.");
}

// PetCat and Cat are two different objects with a row each, so mixing up the ids gives one the
// other's answer.
void VerbPet() { WriteAnswer(Pettings, DirectObject); }
void VerbPilot() { WriteAnswer(Pilotings, DirectObject); }
void VerbPlay() { WriteAnswer(Playings, DirectObject); }

void VerbRead() {
    // The report has no row in Readings, so without this test it would fall to the last one and be
    // called a thing without letters.
    if (DirectObject == Report) PrintTextBlock(Blocks::IncidentReport);
    else WriteAnswer(Readings, DirectObject);
}

void VerbSmell() { WriteAnswer(Smells, DirectObject); }

void VerbTaste() {
    if (DirectObject == Ashes) {
        WriteLine("You don't recognize the flavour.");
    } else {
        // DirectObject is an index into ObjectName here, so it has to be a valid object id.
        // Tasting consumes nothing, unlike VerbEat, which takes the cereal and the sandwich out of
        // play.
        WriteLine("Hmm...Tastes like ", ObjectName[DirectObject], ".");
    }
}

// The object named is neither looked at nor moved.
void VerbThrow() { WriteLine("Please, you might break something!"); }

void VerbTouch() { WriteAnswer(Touches, DirectObject); }

void VerbUse() {
    // This test has to precede the table, where the panel has no row and would get "How do you
    // want to use it?". UseInstrumentPanel then picks the flight by where the shuttle is, not by
    // anything in the command.
    if (DirectObject == InstrumentPanel) UseInstrumentPanel();
    else WriteAnswer(Uses, DirectObject);
}
