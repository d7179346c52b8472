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
    case 10: WriteLine("He's not domesticated."); break;                // the rat
    case 27: WriteLine("She purrs contentedly."); break;                // the pet cat
    case 71: WriteLine("Not on a first date!"); break;                  // Odile
    case 153: WriteLine("Cat has evolved past such things."); break;    // Cat
    default: WriteLine("Do you have some neurosis we haven't discussed?"); break;
    }
}

void VerbPilot() {
    if (DirectObject == 143)  // the shuttle Nightjar
        WriteLine("To do that, you need to use the instrument panel.");
    else
        WriteLine("I don't understand what you mean.");
}

void VerbPlay() {
    switch (DirectObject) {
    case 8: WriteLine("You do not need a computer to do that."); break;
    case 27: WriteLine("The cat is not interested."); break;
    case 52:  // the guitar
        WriteLine("    You strum a chord and try to remember the song your first band, Sprocket,");
        WriteLine("used to play.  It had only one word, which you sang over and over, but for");
        WriteLine("the life of you, you can't remember what it was.");
        break;
    case 158:  // the yo-yo
        WriteLine("You hold the yo-yo string down and bat the string, yelling \"Get that string!\"");
        break;
    default: WriteLine("This is no time for fooling around!"); break;
    }
}

void VerbRead() {
    switch (DirectObject) {
    case 29: WriteLine("\"Reminder- no animals allowed onboard corps starships.\""); break;
    case 60: WriteLine("\"WARNING: Always close inner doors before opening airlock.\""); break;
    case 90: WriteLine("It is dreadfully dull."); break;
    case 99: PrintTextBlock(24); break;  // the report
    case 100: WriteLine("It reads, \"Turbolift: Deck 16.\""); break;
    case 122: WriteLine("Like anyone actually reads the articles!"); break;
    case 149: WriteLine("Strangely enough, it constains no words, only blank, odorous pages."); break;
    case 189: WriteLine("It reads, \"Nodnol,\" and below that \"selim 03.\""); break;
    default: WriteLine("It's hard to read something that doesn't have letters on it."); break;
    }
}

void VerbSmell() {
    if (DirectObject == 8) {
        WriteLine("Not too bad, apart from your feet.");
    } else if (NamedIsOneOf({11, 15, 19, 20, 30, 66, 70, 71, 88, 89, 153, 192, 201, 210})) {
        WriteLine("That's rather rude!");
    } else if (DirectObject == 26) {
        WriteLine("Why?");
    } else if (DirectObject == 56) {  // the box of cereal
        WriteLine("They smell quite good, and you grow rather hungry.");
    } else if (DirectObject == 64) {  // the sock
        WriteLine("The makers of Pedisweet foot powder once gave you, and only you, a full refund.");
    } else if (DirectObject == 112) {  // the sandwich
        WriteLine("It still smells relatively fresh.");
    } else if (DirectObject == 119) {
        WriteLine("It smells of antiseptic.");
    } else if (DirectObject == 149) {  // the holy book
        WriteLine("    The blank pages give off a bewildering array of smells: fish, moss, warm");
        WriteLine("milk, old leather and something like a thunderstorm.  The book is plainly");
        WriteLine("meant to be read with the nose, a skill your own nose never learned.");
    } else if (DirectObject == 200) {  // the tobacco smoke
        WriteLine("It smells like normal tobacco smoke.");
    } else {
        WriteLine("There is no particular odor.");
    }
}

void VerbTaste() {
    if (DirectObject == 83) {  // the ashes
        WriteLine("You don't recognize the flavour.");
    } else {
        Write("Hmm...Tastes like ");
        Write(ObjectName[DirectObject]);
        WriteLine(".");
    }
}

void VerbThrow() { WriteLine("Please, you might break something!"); }

void VerbTouch() {
    if (NamedIsOneOf({8, 10, 71, 153, 207}))
        WriteLine("No!  I refuse!");
    else if (NamedIsOneOf({11, 15, 19, 20, 30, 66, 70, 88, 89, 192, 201, 210}))
        WriteLine("\"Back off, buddy!\"");
    else if (NamedIsOneOf({27, 41, 123, 169, 176, 177}))
        WriteLine("It feels soft.");
    else
        WriteLine("It feels as you would expect it to.");
}

void VerbUse() {
    if (DirectObject == 9) {  // the talking toaster
        WriteLine("You don't really care for toast, you only bought it as a novelty.");
    } else if (DirectObject == 31) {  // the new business computer
        WriteLine("Please, only play one computer game at a time!");
    } else if (NamedIsOneOf({48, 105, 134})) {  // washing facilities
        WriteLine("Washing is fundamentally against your nature.");
    } else if (NamedIsOneOf({68, 69, 80, 85})) {  // sophisticated controls
        WriteLine("You aren't adequately trained.");
    } else if (DirectObject == 71) {  // Odile
        WriteLine("She means more to you than that.");
    } else if (DirectObject == 124) {  // the cold medicine
        WriteLine("But you aren't sick!");
    } else if (DirectObject == 141) {  // the shuttle's instrument panel
        UseInstrumentPanel();
    } else if (DirectObject == 165) {  // the brass knocker
        WriteLine("Knock knock!  (Everyone's dead, remember?)");
    } else {
        WriteLine("How do you want to use it?");
    }
}
