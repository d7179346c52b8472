// The second group of verbs that answer by the object named and change nothing: pawn, pet,
// pilot, play, read, smell, taste, throw, touch and use. Using the shuttle's instrument panel
// is the one that acts: it flies the shuttle.
#include "actions/Verbs.h"

#include "console/Console.h"
#include "world/ObjectIds.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

#include <initializer_list>

namespace {

bool NamedIsOneOf(std::initializer_list<int> ids) {
    for (int id : ids)
        if (DirectObject == id) return true;
    return false;
}

}  // namespace

void VerbPawn() {
    // The object named does not matter, only where the player is.
    if (CurrentRoom == Rooms::PawnShop)
        WriteLine("The man looks at you much like the French often look at American tourists.");
    else
        WriteLine("You should visit a pawn shoppe.");
}

void VerbPet() {
    switch (DirectObject) {
    case Rat: WriteLine("He's not domesticated."); break;
    case PetCat: WriteLine("She purrs contentedly."); break;
    case Odile: WriteLine("Not on a first date!"); break;
    case Cat: WriteLine("Cat has evolved past such things."); break;
    default: WriteLine("Do you have some neurosis we haven't discussed?"); break;
    }
}

void VerbPilot() {
    if (DirectObject == ShuttleAboard)
        WriteLine("To do that, you need to use the instrument panel.");
    else
        WriteLine("I don't understand what you mean.");
}

void VerbPlay() {
    switch (DirectObject) {
    case Player: WriteLine("You do not need a computer to do that."); break;
    case PetCat: WriteLine("The cat is not interested."); break;
    case Guitar:
        WriteLine("    You strum a chord and try to remember the song your first band, Sprocket,");
        WriteLine("used to play.  It had only one word, which you sang over and over, but for");
        WriteLine("the life of you, you can't remember what it was.");
        break;
    case YoYo:
        WriteLine("You hold the yo-yo string down and bat the string, yelling \"Get that string!\"");
        break;
    default: WriteLine("This is no time for fooling around!"); break;
    }
}

void VerbRead() {
    switch (DirectObject) {
    case AnimalNotice:
        WriteLine("\"Reminder- no animals allowed onboard corps starships.\"");
        break;
    case AirlockNotice:
        WriteLine("\"WARNING: Always close inner doors before opening airlock.\"");
        break;
    case Brochure: WriteLine("It is dreadfully dull."); break;
    case Report: PrintTextBlock(Blocks::IncidentReport); break;
    case LiftSign: WriteLine("It reads, \"Turbolift: Deck 16.\""); break;
    case Magazine: WriteLine("Like anyone actually reads the articles!"); break;
    case HolyBook:
        WriteLine("Strangely enough, it constains no words, only blank, odorous pages.");
        break;
    case BackwardsSign: WriteLine("It reads, \"Nodnol,\" and below that \"selim 03.\""); break;
    default: WriteLine("It's hard to read something that doesn't have letters on it."); break;
    }
}

void VerbSmell() {
    if (DirectObject == Player) {
        WriteLine("Not too bad, apart from your feet.");
    } else if (NamedIsOneOf({Salesman, Pedestrian, Crowd, BlissFreak, Recruiter, HurryingCrew,
                             Guard, Odile, Captain, SecondCaptain, Cat, Fisherman,
                             Shopkeeper, DrinkingMan})) {
        WriteLine("That's rather rude!");
    } else if (DirectObject == Gutter) {
        WriteLine("Why?");
    } else if (DirectObject == Cereal) {
        WriteLine("They smell quite good, and you grow rather hungry.");
    } else if (DirectObject == Sock) {
        WriteLine("The makers of Pedisweet foot powder once gave you, and only you, a full refund.");
    } else if (DirectObject == Sandwich) {
        WriteLine("It still smells relatively fresh.");
    } else if (DirectObject == Stretcher) {
        WriteLine("It smells of antiseptic.");
    } else if (DirectObject == HolyBook) {
        WriteLine("    The blank pages give off a bewildering array of smells: fish, moss, warm");
        WriteLine("milk, old leather and something like a thunderstorm.  The book is plainly");
        WriteLine("meant to be read with the nose, a skill your own nose never learned.");
    } else if (DirectObject == Smoke) {
        WriteLine("It smells like normal tobacco smoke.");
    } else {
        WriteLine("There is no particular odor.");
    }
}

void VerbTaste() {
    if (DirectObject == Ashes) {
        WriteLine("You don't recognize the flavour.");
    } else {
        WriteLine("Hmm...Tastes like ", ObjectName[DirectObject], ".");
    }
}

void VerbThrow() { WriteLine("Please, you might break something!"); }

void VerbTouch() {
    if (NamedIsOneOf({Player, Rat, Odile, Cat, Barmaid}))
        WriteLine("No!  I refuse!");
    else if (NamedIsOneOf({Salesman, Pedestrian, Crowd, BlissFreak, Recruiter, HurryingCrew, Guard,
                          Captain, SecondCaptain, Fisherman, Shopkeeper, DrinkingMan}))
        WriteLine("\"Back off, buddy!\"");
    else if (NamedIsOneOf({PetCat, Pillow, HalvardsBed, CaptainsBed, Cushion, Satin}))
        WriteLine("It feels soft.");
    else
        WriteLine("It feels as you would expect it to.");
}

void VerbUse() {
    if (DirectObject == Toaster) {
        WriteLine("You don't really care for toast, you only bought it as a novelty.");
    } else if (DirectObject == BusinessComputer) {
        WriteLine("Please, only play one computer game at a time!");
    } else if (NamedIsOneOf({QuartersSink, HalvardsSink, BedroomShower})) {
        WriteLine("Washing is fundamentally against your nature.");
    } else if (NamedIsOneOf({DriveRoomEquipment, BridgeEquipment, HangarEquipment, Controls})) {
        WriteLine("You aren't adequately trained.");
    } else if (DirectObject == Odile) {
        WriteLine("She means more to you than that.");
    } else if (DirectObject == Medicine) {
        WriteLine("But you aren't sick!");
    } else if (DirectObject == InstrumentPanel) {
        UseInstrumentPanel();
    } else if (DirectObject == Knocker) {
        WriteLine("Knock knock!  (Everyone's dead, remember?)");
    } else {
        WriteLine("How do you want to use it?");
    }
}
