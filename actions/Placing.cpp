// Putting things on surfaces and into containers, wearing garments and taking them off.
// Hiding the cat (under the jacket or in the air vent) and developing the film in the darkroom
// are solved here too; so are the dream helmet and the spacesuit taken off in space.
#include "actions/DispatchVerb.h"
#include "actions/Scenes.h"
#include "actions/Verbs.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "places/Answers.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// "put X on Y": a surface holds it, the floor and everything else leave it in the room.
void PutOn() {
    if (IsBodyWord(DirectObject)) {
        DirectObject = IndirectObject;
        Redirect("wear");
    } else if (DirectObject == Floor) {
        WriteLine("Done.");
        ObjectLocation[IndirectObject] = CurrentRoom;
    } else if (DirectObject == Player || ObjectType[DirectObject] != TypeSeat) {
        WriteLine("It falls off.");
        ObjectLocation[IndirectObject] = CurrentRoom;
    } else {
        WriteLine("Done.");
        ObjectLocation[IndirectObject] = static_cast<int16_t>(-DirectObject);
    }
}

// The cat under the jacket: only out in the street, before anyone official is looking.
void PutCatUnderJacket() {
    if (PlayerIn(StreetOnEarth)) {
        WriteLine("You shove the cat under your jacket and hope it doesn't scratch you.");
        AddScore(40);
        HideCatUnderJacket();
    } else if (CurrentRoom == Rooms::RecruitingOffice) {
        WriteLine("I think the recruiter might notice...");
    } else {
        WriteLine("The cat refuses.");
    }
}

// The film goes into the chemical: in the shut darkroom one slide survives, anywhere else
// the light ruins it all. Either way the film is gone for good.
void DevelopFilm() {
    if (!ChemicalInTray()) {
        WriteLine("There is no reason to.");
        return;
    }
    WriteLines({
        "    You pry open the canister, unspool the film with trembling fingers and",
        "lower it into the tray, where the chemicals fizz and sulk around it.",
    });
    if (InTheDark()) {
        WriteLines({
            "    Your inexperience shows: frame after frame turns a muddy grey and",
            "dissolves into nothing, until a single slide floats up, clear and whole.",
            "Did a chemical from a backwards universe leave its mark on that slide?",
        });
        ObjectLocation[Film] = OutOfPlay;
        ObjectLocation[Slide] = -DevelopingTray;
        AddScore(50);
    } else {
        WriteLine("    As there is light in the room, all the film is ruined.");
        ObjectLocation[Film] = OutOfPlay;
        AddScore(-25);
    }
}

// The cat slips into the air vent, the grille swings shut behind her, and Quell walks in
// with a paint roller he is only too glad to hand over.
void HideCatInVent() {
    PrintTextBlock(Blocks::CatInVent);
    ShutPetCatInVent();
    QuellWalksIn();
    AddScore(40);
    ObjectLocation[PaintRoller] = Carried;
}

// "put X in Y": the two puzzles first, then the containers and their particular refusals.
void PutIn() {
    if (IndirectObject == PetCat && DirectObject == Jacket) {
        PutCatUnderJacket();
    } else if (IndirectObject == Film &&
               (DirectObject == DevelopingTray || DirectObject == Chemical)) {
        DevelopFilm();
    } else if (DirectObject == Bucket && IndirectObject != Ashes) {
        WriteLine("There's no reason to.");
    } else if (DirectObject == Toaster) {
        WriteLine("That would not make good toast.");
    } else if (ObjectType[DirectObject] != TypeOpenContainer && DirectObject != Bucket) {
        WriteLine("That cannot be done.");
    } else if (IndirectObject == PetCat && DirectObject == AirVent) {
        HideCatInVent();
    } else if (IndirectObject == PetCat &&
               (DirectObject == Bunk || DirectObject == Locker)) {
        WriteLine("Your roommate would surely find it there!");
    } else if (IndirectObject == PetCat && DirectObject == FishTank) {
        WriteLine("Assuming the cat can swim, she's too big to be mistaken for a catfish.");
    } else {
        WriteLine("Done.");
        ObjectLocation[IndirectObject] = static_cast<int16_t>(-DirectObject);
    }
}

}  // namespace

void VerbPut() {
    if (DirectObject == Grave) DirectObject = Hole;

    if (Preposition == PrepOn && IndirectObject == 0) {
        Redirect("wear");
    } else if (IndirectObject == 0) {
        WriteLine("Where do you want to put the ", ObjectName[DirectObject], "?");
    } else if (IndirectObject == Lager || IndirectObject == Chemical) {
        Redirect("pour");
    } else if (ObjectType[IndirectObject] != TypeThing) {
        WriteLine("You can't move the ", ObjectName[IndirectObject], ".");
    } else {
        // Under the jacket is as good as in it.
        if (Preposition == PrepUnder && DirectObject == Jacket) Preposition = PrepIn;

        if (Preposition == PrepUnder || Preposition == PrepBehind) {
            WriteLine("That won't help you.");
        } else if (IndirectObject == Jacket) {
            WriteLine("You are never without your jacket!");
        } else if (Preposition == PrepOn) {
            PutOn();
        } else if (Preposition == PrepIn || Preposition == PrepInto) {
            PutIn();
        } else {
            WriteLine("I'm afraid I don't understand what you mean.");
        }
    }
}

void VerbWear() {
    if (ObjectLocation[DirectObject] == Worn) {
        WriteLine("You are already wearing it.");
    } else if (DirectObject == GreenUniform) {
        WriteLine("You are either color blind or have no fashion sense whatsoever.");
    } else if (IsOneOf(DirectObject, {Jacket, Spacesuit, Sock, CardboardHeart, Necklace})) {
        WriteLine("You are now wearing the ", ObjectName[DirectObject], ".");
        ObjectLocation[DirectObject] = Worn;
    } else if (IsOneOf(DirectObject, {HalvardsClothes, CatsSuits, CatsRobes, CaptainsClothes})) {
        WriteLine(
            "Wearing someone else's clothing would detract from your staunch individualism.");
    } else if (DirectObject == DreamHelmet) {
        // The helmet is only ever on the first street, before the ship has sailed.
        WriteLines({
            "    You lower the helmet over your ears.  The street and the ship that sails",
            "tonight without you melt away, and you stroll through a paradise of warm",
            "beaches and cold drinks, adored by all, for one glorious lifetime that lasts",
            "about a week.  Out in the real world your body starves, and you die smiling.",
        });
        EndGame(-25);
    } else {
        WriteLine("Trying to make some sort of fashion statement?");
    }
}

void VerbRemove() {
    if (ObjectLocation[DirectObject] != Worn) {
        WriteLine("Please say that some other way.");
        return;
    }
    WriteLine("You are no longer wearing the ", ObjectName[DirectObject], ".");
    ObjectLocation[DirectObject] = Carried;
    if (DirectObject == Spacesuit && InVacuum()) DieInVacuum();
}
