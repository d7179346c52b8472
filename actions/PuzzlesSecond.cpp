// Painting the huge thing, paying with the coin, pouring the lager and the chemical, the
// airlock's button and lever, and the large green button.
#include "actions/DispatchVerb.h"
#include "actions/Verbs.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "places/Answers.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// The outer doors burst open: whoever is not in a suit, or on a deck left open to the
// airlock, goes out with the air. Each of these is tested on its own.
void BlowOuterDoors() {
    WriteLine("The outer doors burst open, and air rushes out into space...");
    OpenOuterDoors();
    // The doors are already open by the time anything is tested, so no check here can stop the
    // blowout; the tests only settle who pays for it.
    if (!WearingSpacesuit()) {
        WriteLines({
            "    The rushing air carries you out with it, and your remains are scattered",
            "far and wide among the stars.  Spacesuits help with that sort of thing.",
        });
        EndGame(-50);
    }
    // A spacesuit is no help against this one: a suited player who left the inner doors open onto
    // the living deck still reaches EndGame, with -60.
    if (InnerDoorsOpenOntoLivingDeck()) {
        WriteLines({
            "    You were supposed to close the inner door first!  A whole deck of Void",
            "Moth is sucked dry of air, and 52 of your crewmates die with it.",
        });
        EndGame(-60);
    }
    // The companions are charged separately and neither loss calls EndGame: with both Cat and
    // Odile along, the score drops by 50 twice, 100 in all.
    if (CatComesAlong()) {
        WriteLine("Cat, who is not wearing a spacesuit, bursts into pieces.");
        AddScore(-50);
        ObjectLocation[Cat] = OutOfPlay;
    }
    if (OdileComesAlong()) {
        WriteLine("Your darling Odile, who is not wearing a spacesuit, explodes.");
        AddScore(-50);
        ObjectLocation[Odile] = UsedUp;
    }
}

// Closing is tried first, so open inner doors can be shut whatever the outer doors are doing.
// Opening is refused while the outer doors are open, so this button never turns closed inner doors
// into a way through to space.
void PushInnerDoorButton() {
    if (InnerDoorsOpen()) {
        WriteLine("The inner doors close and seal tightly.");
        CloseInnerDoors();
    } else if (OuterDoorsOpen()) {
        WriteLine("Nothing happens.");
    } else {
        WriteLine("The inner doors slide open.");
        OpenInnerDoors();
    }
}

void PushGreenButton() {
    WriteLines({
        "    You press the large green button.  Nothing perceptible happens, until",
        "Mabel announces, \"Attention, crew: we have arrived at Earth.  Please",
        "disembark.\"  You peer at the endless black outside and doubt it very much.",
        "Perhaps the old girl has finally gone senile.",
    });
    PressGreenButton();
    AddScore(10);
}

}  // namespace

void VerbPaint() {
    // The huge thing may stand in either place: a lone noun is in DirectObject ("paint thing"),
    // while a noun before a preposition is in IndirectObject ("paint thing with roller"). Only a
    // command with it in neither is turned away.
    if (IndirectObject != HugeThing && DirectObject != HugeThing) {
        WriteLine("It doesn't need to be painted.");
    } else if (ObjectLocation[PaintRoller] != Carried) {
        WriteLine("You have nothing to paint with.");
    } else if (CorridorPainted()) {
        // Tested before the painting so that a corridor already painted gives this answer and not
        // another 10 points.
        WriteLine("You?  Fenwick?  Working?");
    } else {
        PrintTextBlock(Blocks::Painting);
        PaintCorridor();
        AddScore(10);
    }
}

void VerbPay() {
    if (ObjectLocation[Coin] != Carried) {
        WriteLine("You have no money.");
        return;
    }
    // Paying someone is giving them the coin.
    IndirectObject = Coin;
    // DirectObject keeps the person named, so "pay salesman" goes on as "give coin to salesman".
    // Whatever the player put before a preposition has been replaced by the coin.
    Preposition = PrepTo;
    Redirect("give");
}

// The liquid is the word before the preposition, the vessel the last word.
void VerbPour() {
    // Zero means no noun came before a preposition. The single noun is then in DirectObject, which
    // is why the question names that one as the liquid.
    if (IndirectObject == 0) {
        WriteLine("Where do you want to pour the ", ObjectName[DirectObject], "?");
    } else if (Preposition != PrepIn && Preposition != PrepInto) {
        WriteLine("I am afraid that doesn't make sense.");
    } else if (IndirectObject == Lager) {
        if (DirectObject == Mug) {
            WriteLine("You carefully pour the lager into the mug.");
            AddScore(15);
            PourLagerIntoMug();
        } else {
            WriteLine("You would never waste precious lager!");
        }
    } else if (IndirectObject != Chemical) {
        WriteLine("The word pour is generally associated with liquids.");
    } else if (DirectObject == Film) {
        // From here on the liquid is known to be the chemical. The film has its own test ahead of
        // the tray's, since it would otherwise get the answer about waste, which gives no hint of
        // a vessel.
        WriteLine("You need to put the chemical in something first.");
    } else if (DirectObject != DevelopingTray) {
        WriteLine("That would be a waste of a perfectly good chemical.");
    } else if (ObjectLocation[DevelopingTray] >= 0) {
        // Only a negative location gets past this test; a tray whose location is zero or more
        // counts as not standing on a flat surface.
        WriteLine("You need to put the tray on a flat surface first.");
    } else {
        WriteLine("You pour the chemical into the tray.");
        PourChemicalIntoTray();
        AddScore(15);
    }
}

// The lever works the airlock's outer doors.
void VerbPull() {
    if (DirectObject != AirlockLever) {
        WriteLine("It has no effect whatsoever.");
    } else if (OuterDoorsOpen()) {
        WriteLine("The outer doors clang shut, and the room slowly repressurizes.");
        CloseOuterDoors();
    } else {
        // The inner doors are not consulted before the lever works; BlowOuterDoors deals with them
        // afterwards, as a consequence.
        BlowOuterDoors();
    }
}

void VerbPush() {
    if (IsOneOf(DirectObject, {Salesman, HelmetAddict, BlissFreak, Recruiter})) {
        WriteLine("Wait 'till push comes to shove.");
    } else if (DirectObject == AirlockLever) {
        // The lever is caught here so that pushing it leaves the outer doors as they are; only
        // VerbPull moves them.
        WriteLine("No no no!  You pull a lever!");
    } else if (DirectObject == InnerDoorButton) {
        PushInnerDoorButton();
    } else if (DirectObject == GreenButton) {
        PushGreenButton();
    } else {
        WriteLine("It has no effect whatsoever.");
    }
}
