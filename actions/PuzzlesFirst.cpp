// Puzzle verbs: digging and filling the grave, the slide projector, eating and drinking,
// feeding the cat, following Cat, giving and showing things to people, and searching.
#include "actions/Verbs.h"

#include "actions/DispatchVerb.h"
#include "actions/Scenes.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "places/Answers.h"
#include "places/Movement.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// The ashes lie in the hole, or in the bucket that lies in the hole.
bool AshesInTheHole() {
    // A negative location means in or on the object with that id. If Hole were 40 and Bucket 12,
    // ashes at -40 would count, and so would ashes at -12 while the bucket is at -40. The search
    // goes no deeper: ashes in some other container in the hole do not count.
    return ObjectLocation[Ashes] == -Hole ||
           (ObjectLocation[Ashes] == -Bucket && ObjectLocation[Bucket] == -Hole);
}

// Burying the ashes: a sleep, a dream, and a funeral run backwards that brings Odile back.
void BurialEnding() {
    WriteLines({
        "    You shovel the soil back into the hole and pat it down.  Worn out, you lie",
        "down in the warm sunshine for a moment's rest, and before long you are fast",
        "asleep.",
    });
    WriteLine();
    DreamInterlude();
    WriteLines({
        "    You are woken by the sound of sobbing.  A funeral procession has gathered",
        "around the very spot where you buried the ashes.  Solemnly, the mourners dig",
        "up a casket and lift it out of the ground.",
        "    The casket is slid into a long black hearse, which drives off in reverse",
        "to the north.",
    });
    OdileReturnsToTheGreen();
    AddScore(45);
    FillInHole();
    // With the ashes out of play AshesInTheHole fails from now on, so digging and filling once
    // more does not bring this ending and its 45 points again.
    ObjectLocation[Ashes] = OutOfPlay;
    CurrentRoom = Rooms::BurialGround;
}

// --- Giving, by receiver: the answers by the thing given, then the rules with effects ----

const Answer SalesmansAnswers[] = {
    {{CreditCard}, {"\"You already payed.\""}},
    {{Toaster}, {"\"Sorry, no refunds.\""}},
    {{}, {"The salesman grunts."}},
};

const Answer MabelsAnswers[] = {
    {{UnfinishedDrive},
     {"    \"What is this thing, Mabel?\" you ask.",
      "    \"Why, that's a drive,\" Mabel explains.  \"It can take a ship anywhere in",
      "space or time.  I worked on it for three million years, until it went",
      "missing.  It needs another three million years' work to finish, so if you",
      "were hoping for a quick trip home, I'm afraid you'll have to be rather",
      "patient.\""}},
    {{}, {"\"Yes, Toby, so?\""}},
};

const Answer QuellsAnswers[] = {
    {{Magazine}, {"\"Right, I'll have to confiscate that.\""}},
    {{Report},
     {"    Quell reads the report and hands it back with a sniff.",
      "    \"That's some other Fenwick,\" he says.  \"A crewman who worked down on",
      "Deck 18.  Nothing to do with you, more's the pity.\""}},
    {{}, {"\"Why should I care about it?\""}},
};

const Answer OdilesAnswers[] = {
    {{Magazine}, {"\"Toby!  I'm surprised at you!\""}},
    {{Jacket, Necklace}, {"\"It's very nice, but not quite my style.\""}},
    {{}, {"\"That's very nice, Toby.\""}},
};

// Cereal and the yo-yo have effects and are given in code.
const Answer CatsAnswers[] = {
    {{Mirror}, {"Cat takes it, stares intently at himself for a time, then hands it back."}},
    {{MechanicalFish},
     {"    Cat bites eagerly into one of the fish, yelps as it hurts his mouth and",
      "drops it on the floor.  You pick it up again."}},
    {{HolyBook}, {"\"What, the Cat Bible?  No one believes that stuff!\""}},
    {{GreenUniform}, {"\"Ha!  I wouldn't use that to buff my shoes!\""}},
    {{FishermansFish}, {"Leave the poor man's fish alone!"}},
    {{}, {"Cat doesn't seem the least bit interested."}},
};


// DirectObject still holds Quell when the verb changes, so "talk" is addressed to him; Cat is in
// IndirectObject.
void GiveToQuell(int thing) {
    if (thing == Cat) Redirect("talk");
    else WriteAnswer(QuellsAnswers, thing);
}

void GiveToCat(int thing) {
    // Sleep is tested before the gifts, so a sleeping Cat takes nothing, and cereal or a yo-yo
    // offered to him is not lost.
    if (CatAsleep()) {
        WriteLine("Cat is fast asleep.");
    } else if (thing == Cereal) {
        // This earns no points, and the box is gone for good: VerbFeed needs the same cereal for
        // the pet cat and its 25 points.
        ObjectLocation[Cereal] = OutOfPlay;
        WriteLine("Cat snatches the cereal and devours it noisily, box and all.");
    } else if (thing == YoYo) {
        WriteLines({
            "    \"Oooh, shiny!\"  Cat snatches the yo-yo from your hand and bats at its",
            "string, purring with delight.  Up, down, up, down...  After a few minutes",
            "he yawns and stuffs it into a pocket.",
            "    \"Bored now,\" he announces.  \"You're not so bad for a monkey.  I think",
            "I'll hang out with you for a while.\"",
        });
        ObjectLocation[YoYo] = OutOfPlay;
        CatJoinsPlayer();
        AddScore(50);
    } else {
        WriteAnswer(CatsAnswers, thing);
    }
}

void GiveToShopkeeper(int thing) {
    // The barmaid pays with this coin in GiveToBarmaid, and here it buys the shovel that VerbDig
    // asks for. Any other thing is refused, and nothing changes hands.
    if (thing == Coin) {
        WriteLines({
            "    The man bites the coin, pockets it and grumbles something that sounds",
            "like \"Ssenisub ruoy rof sknaht.\"",
            "    He reaches under the counter and puts a shovel and a small bottle down",
            "in front of you.",
        });
        ObjectLocation[Coin] = UsedUp;
        AddScore(40);
        // The goods go onto the counter, not into the player's hands: the shovel has to be picked
        // up there before it can serve at the burial ground.
        ObjectLocation[Bottle] = -ShopCounter;
        ObjectLocation[Shovel] = -ShopCounter;
    } else {
        WriteLine("The man frowns and grunts, \"Hsac yap ylno ew.\"");
    }
}

void GiveToBarmaid(int thing) {
    // The mug has to hold lager. Full, it brings the coin and 30 points; empty, it falls to the
    // next test, is refused and stays where it is.
    if (thing == Mug && LagerInMug()) {
        PrintTextBlock(Blocks::BarmaidPays);
        ObjectLocation[Mug] = UsedUp;
        BarmaidPaysWithCoin();
        AddScore(30);
        // The lager is an object of its own inside the mug. Using up the mug does not touch the
        // lager's location, so it is retired separately.
        ObjectLocation[Lager] = UsedUp;
    } else if (thing == Mug) {
        WriteLine("The woman refuses the empty mug.");
    } else {
        WriteLine("The woman ignores you.");
    }
}

void GiveToPastMabel(int thing) {
    // The same drive shown to the other Mabels draws only an explanation; here it is handed over,
    // FinishDrive runs and 75 points are added. Anything else leaves the state as it was.
    if (thing == UnfinishedDrive) {
        WriteLines({
            "    \"What a marvellous piece of work!\" exclaims Mabel.  \"Who made it?\"",
            "    \"You did,\" you reply.  \"Or rather, you will.\"",
            "    \"Did I?  Well, I always was rather clever.  Leave it with me, Toby, and",
            "I'll have a good look at it.\"",
            "    You leave the drive in Mabel's capable circuits.",
        });
        FinishDrive();
        AddScore(75);
    } else {
        WriteLine("    \"I'm busy, Toby.\"");
    }
}

// Whom a thing is given to, and what follows; anyone else is not interested.
const HandledBy<void (*)(int thing)> Receivers[] = {
    {{Salesman}, [](int thing) { WriteAnswer(SalesmansAnswers, thing); }},
    {{HelmetAddict}, [](int) { WriteLine("He can't see or hear you."); }},
    {{BlissFreak}, [](int) { WriteLine("She is too stoned to care."); }},
    {{PetCat, MechanicalFish}, [](int) { Redirect("feed"); }},
    {{Recruiter},
     [](int) {
         // The remark has to come before the redirect to precede what "talk" writes. DirectObject
         // is still the recruiter, which makes him the one addressed.
         WriteLine("    \"That's just what I wanted to talk to you about!\" says the recruiter.");
         Redirect("talk");
     }},
    {{MabelArrivals, MabelQuarters, MabelDriveRoom, MabelDockingBay},
     [](int thing) { WriteAnswer(MabelsAnswers, thing); }},
    {{Quell}, GiveToQuell},
    {{Odile}, [](int thing) { WriteAnswer(OdilesAnswers, thing); }},
    {{Cat}, GiveToCat},
    {{Shopkeeper}, GiveToShopkeeper},
    {{Barmaid}, GiveToBarmaid},
    {{MabelLongAgo}, GiveToPastMabel},
};

// The answers to eating what cannot be eaten; the two foods are eaten in code.
const Answer Meals[] = {
    {{Rat}, {"What are you trying to prove?"}},
    {{Salesman, Recruiter, HurryingCrew, Guard, Captain, SecondCaptain, Cat, Fisherman,
      Shopkeeper, DrinkingMan},
     {"I'm sorry, but cannibalism is not allowed in this game."}},
    {{PetCat}, {"You would never fit in in ancient Egypt."}},
    {{MechanicalFish}, {"Assuming they were real, would you want to eat a goldfish?"}},
    {{Odile, Barmaid}, {"You are very, very naughty."}},
    {{HotDog}, {"It only LOOKS real!"}},
    {{FishermansFish}, {"You never much cared for sushi."}},
    {{FishermansWorms}, {"Why?"}},
    {{PopTopCan}, {"In this world, \"uneating\" is the rule."}},
    {{}, {"You're not THAT hungry!"}},
};

}  // namespace

void VerbDig() {
    // The place is tested before the tool, so digging elsewhere is refused even with the shovel in
    // hand. The shovel need not be carried: one lying in the burial ground serves as well.
    if (CurrentRoom != Rooms::BurialGround) {
        WriteLine("The ground is too hard here.");
    } else if (ObjectLocation[Shovel] != Carried && ObjectLocation[Shovel] != Rooms::BurialGround) {
        WriteLine("You need a good tool to dig with.");
    } else {
        WriteLines({
            "    You push the shovel into the loose earth and start to dig.  Twenty",
            "minutes, two blisters and a great deal of puffing later, you have dug a",
            "respectable hole.",
        });
        DigHole();
        AddScore(10);
    }
}

void VerbFill() {
    // The command may name the hole or a thing lying directly in it. Ashes in the bucket have the
    // bucket as their location, so naming them is refused, while naming the hole, or the bucket
    // lying in it, goes on to AshesInTheHole, which does look into the bucket.
    if (DirectObject != Hole && ObjectLocation[DirectObject] != -Hole) {
        WriteLine("There is no reason to do that.");
    } else if (AshesInTheHole()) {
        BurialEnding();
    } else {
        WriteLine("You fill in the hole you had dug.");
        FillInHole();
    }
}

void VerbActivate() {
    if (IsOneOf(DirectObject, {QuartersSink, HalvardsSink, BedroomShower})) {
        WriteLine("You, Toby Fenwick, are not known for washing.");
    } else if (DirectObject != Projector) {
        WriteLine("Please say that some other way.");
    } else if (ObjectLocation[Slide] != -Carousel) {
        WriteLine("You must load some slides first.");
    } else if (ObjectType[Carousel] == TypeOpenContainer) {
        // The carousel's type doubles as its open or shut state. PutIn wants an open container, so
        // the slide from DevelopFilm goes in while the carousel is open, and the carousel then has
        // to be shut before the projector will run. A carousel both empty and open is told about
        // the slides first.
        WriteLine("The carousel must be closed to function.");
    } else if (ProjectorOn()) {
        WriteLine("It is already on.");
    } else {
        WriteLines({
            "    The projector hums into life and throws a picture onto the screen: the",
            "bridge of Void Moth, so sharp and lifelike that you feel you could simply",
            "walk into it.  Every dial glitters, every seat looks ready to be sat in,",
            "and somewhere in the picture a cup of coffee is still steaming.",
            "    Truly, this is a remarkable projector.",
        });
        SwitchProjectorOn();
        AddScore(35);
    }
}

void VerbDeactivate() {
    if (DirectObject != Projector) {
        WriteLine("You can't do that.");
    } else if (ProjectorOff()) {
        WriteLine("It is already off.");
    } else {
        WriteLine("You shut the projector off.");
        SwitchProjectorOff();
    }
}

void VerbDrink() {
    if (DirectObject == Lager) {
        WriteLine("There's nothing (hic) like a hearty (urp) English lager!");
        // This leaves no lager in the mug for GiveToBarmaid, which pays its coin for a full one.
        // The drink itself adds no points.
        ObjectLocation[Lager] = UsedUp;
    } else if (DirectObject == Chemical) {
        WriteLines({
            "Unfortunately, the chemical is highly toxic.",
            "As such, it kills you.",
        });
        EndGame(-20);
    } else {
        WriteLine("The word \"drink\" usually implies that a liquid is involved.");
    }
}

void VerbEat() {
    const int food = DirectObject;
    if (food == Cereal || food == Sandwich) {
        WriteLine("Delicious!  You lick your lips with satisfaction.");
        // The cereal is worth 5 points eaten but 25 fed to the pet cat in VerbFeed, and it can be
        // used once, so eating it gives up 20.
        ObjectLocation[food] = OutOfPlay;
        AddScore(5);
    } else {
        WriteAnswer(Meals, food);
    }
}

void VerbFeed() {
    // DirectObject is the one fed and IndirectObject the food. "Give cereal to cat", said of the
    // pet cat, ends here too: VerbGive has already checked for a second object and for "to",
    // Receivers redirects to "feed", the first two tests are passed, and the cereal brings its 25
    // points.
    if (IndirectObject == 0) {
        WriteLine("What do you want to feed to the ", ObjectName[DirectObject], "?");
    } else if (Preposition != PrepTo) {
        WriteLine("Could you phrase that another way?");
    } else if (DirectObject == MechanicalFish) {
        WriteLine("The fish, being mechanical, aren't interested.");
    } else if (DirectObject != PetCat) {
        WriteLine("It doesn't seem to be hungry.");
    } else if (IndirectObject != Cereal) {
        WriteLine("The cat does its best to look incredulous.");
    } else {
        PrintTextBlock(Blocks::CatEatsCereal);
        ObjectLocation[Cereal] = OutOfPlay;
        AddScore(25);
    }
}

void VerbFollow() {
    // The dirt leads east by an ordinary MovePlayer. Cat leads somewhere from one room alone, his
    // wardrobe, and there CurrentRoom is set outright.
    if (DirectObject == Dirt) {
        MovePlayer(East);
    } else if (DirectObject != Cat) {
        WriteLine("That won't get you anywhere.");
    } else if (CurrentRoom == Rooms::CatsWardrobe) {
        WriteLine("Cat leads you out of his wardrobe, a process which takes ten minutes.");
        CurrentRoom = Rooms::CatsQuarters;
    } else {
        WriteLine("Cat doesn't seem to be going anywhere at the moment.");
    }
}

void VerbGive() {
    if (IndirectObject == 0) {
        WriteLine("I don't quite follow.  You want to ", Verb, " what to whom?");
        return;
    }
    if (Preposition != PrepTo) {
        WriteLine("You used", Prepositions[Preposition], "in a way I don't understand.");
        return;
    }
    // DirectObject is the receiver and IndirectObject the thing given: "give coin to shopkeeper"
    // looks up Shopkeeper and calls GiveToShopkeeper with Coin. A receiver without an entry yields
    // no handler and gets the refusal below.
    if (auto give = HandlerFor(Receivers, DirectObject)) give(IndirectObject);
    else WriteLine("That won't get you anywhere.");
}

void VerbMove() {
    const int target = DirectObject;
    if (target == Table) {
        WriteLine("There is a vent in the wall, concealed by the table.");
    } else if (target == CaptainsPhotograph) {
        WriteLine("You find nothing.  You were expecting a safe, perhaps?");
    } else if (target == DwarfStatue && KeyUnderDwarf()) {
        // The statue and the bed count only while something is hidden there. Otherwise their tests
        // fail and the command falls through to "You find nothing."
        FindKeyUnderDwarf(25);
    } else if (target == Clutter) {
        WriteLine("You rummage through the junk and are surprised to find: more junk.");
    } else if (target == HalvardsBed && MagazineUnderBed()) {
        WriteLine("Not at all to your surprise, there is a men's magazine under Halvard's bed.");
        // The magazine comes to light in the room, not in the player's hands, so it still has to
        // be picked up.
        ObjectLocation[Magazine] = CurrentRoom;
        AddScore(10);
    } else if (target == Doormat) {
        WriteLine("Only extremely stupid people hide keys under doormats.");
    } else {
        WriteLine("You find nothing.");
    }
}
