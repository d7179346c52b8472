// Verbs that only answer, sometimes by which object is named. Two of them end the game and
// two move the player; "hide" with a place hands the command to "put".
#include "actions/Verbs.h"

#include "actions/DispatchVerb.h"
#include "console/Console.h"
#include "parser/Command.h"
#include "places/Answers.h"
#include "places/Movement.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldTables.h"

namespace {

bool NamedIs(int id) { return DirectObject == id; }

// The answers by the object named, for the verbs that only answer.

const Answer Awakenings[] = {
    {{Cat}, {"Cat needs several naps a day to conserve strength for his main evening snooze."}},
    {{}, {"That doesn't seem to be necessary."}},
};

const Answer Climbs[] = {
    // Cat sneers whether or not he is there to see it.
    {{MeadowTrees, ChurchyardTrees},
     {"    You find youself high in the trees, where you find nothing of interest.",
      "As you climb back down, Cat sneers, \"How typical of a monkey!\""}},
    {{}, {"It gets you nowhere."}},
};

const Answer Doings[] = {
    {{Odile, Barmaid}, {"You are obsessed with sex."}},
    {{JigsawPuzzle}, {"You put in a few pieces, then grow bored."}},
    {{}, {"What exactly do you want to do to it?"}},
};

const Answer Repairs[] = {
    {{PetCat}, {"It's a little late for that..."}},
    {{JigsawPuzzle}, {"But it's supposed to be in pieces!"}},
    {{FoodDispenser}, {"The dispensers can only be repaired by qualified technicians."}},
    {{DeadViewscreenDeck, DeadViewscreenBridge}, {"It is beyond your ability."}},
    {{}, {"It doesn't need to be repaired."}},
};

// No id stands in two rows, so apart from the empty row, which takes whatever is left and has to
// stay last, the order is free. The pet cat, for example, passes the first four rows and is
// answered by the fifth, together with Odile.
const Answer Kicks[] = {
    {{Player}, {"Are you a masochist?"}},
    {{Rat}, {"The rat deftly doges your blow."}},
    {{Salesman, HelmetAddict, BlissFreak, Recruiter, Quell, Shopkeeper},
     {"You would like to, but restrain yourself."}},
    {{MabelQuarters, HurryingCrew, Guard, MabelDriveRoom, Captain, SecondCaptain,
      MabelDockingBay, Cat, Fisherman, Barmaid, DrinkingMan},
     {"You have no reason to."}},
    {{PetCat, Odile}, {"You couldn't do that to save your life."}},
    {{}, {"\"Ouch!\"  You seem to have hurt yourself more than it."}},
};

const Answer Kisses[] = {
    {{Player}, {"You don't need this game to do that!"}},
    {{Rat}, {"Well, it is better looking than some of your dates have been..."}},
    {{Odile}, {"There are other things to be done first."}},
    {{Barmaid}, {"Isn't that getting a little desperate?"}},
    {{}, {"Let's try something more productive, shall we?"}},
};

}  // namespace

// The verbs that also answer without an object.

void VerbBury() { WriteLine("To bury something, you must put it in a hole and fill in the hole."); }

void VerbAwaken() {
    // Zero means that no object was named. It is tested before the table because the empty row
    // there would take 0 as well and answer that waking is not necessary.
    if (DirectObject == 0)
        WriteLine("Asleep on the job, eh?");
    else
        WriteAnswer(Awakenings, DirectObject);
}

void VerbDevelop() { WriteLine("Please give a step by step explanation."); }
void VerbKnock() { WriteLine("Knock, knock."); }
void VerbListen() { WriteLine("You hear nothing of interest."); }
void VerbSellOrBuy() { WriteLine("You must first talk to an interested party."); }
void VerbStand() { WriteLine("You are standing."); }
void VerbSteal() { WriteLine("It is not in your nature."); }

void VerbSpit() {
    // The two pedestrians are separate objects, and spitting at either ends the game with -10.
    // Spitting at something else, or at nothing in particular, just draws the rebuke.
    if (IsOneOf(DirectObject, {Pedestrian, PedestrianFurtherOn})) {
        WriteLine("That is illegal.  The police come and arrest you.");
        EndGame(-10);
    } else {
        WriteLine("That is a very uncouth thing to do.");
    }
}

void VerbShoot() { WriteLine("You have no gun."); }
void VerbSleep() { WriteLine("Is this game really that boring?"); }
void VerbCheat() { WriteLine("Cheating is strictly forbidden in this game."); }
void VerbRun() { WriteLine("You aren't in good enough shape."); }
void VerbCrawl() { WriteLine("You would look silly."); }
void VerbUndrink() { WriteLine("You have no idea how to do such a thing."); }
void VerbWrite() { WriteLine("\"It was a dark and stormy night...\""); }
void VerbWash() { WriteLine("A little dirt never hurt anyone!"); }
void VerbYell() { WriteLine("\"Your mother knits with her feet and your father snores in Morse code!\""); }

// The verbs that need an object.

void VerbAttack() {
    // Attacking oneself is the one case with an effect: it ends the game with 0, where VerbSpit
    // passes -10.
    if (NamedIs(Player)) {
        WriteLine("Alright.  You are dead.");
        EndGame(0);
    } else {
        WriteLine("You've been watching too much American television lately.");
    }
}

// The climb takes place in the answer alone: the text goes up and comes down again, and
// CurrentRoom is unchanged.
void VerbClimb() { WriteAnswer(Climbs, DirectObject); }

void VerbCross() {
    // Either road object stands for the way west, so crossing becomes an ordinary move, and
    // whatever MovePlayer does for that direction applies here too.
    if (IsOneOf(DirectObject, {Road, RoadFurtherOn}))
        MovePlayer(West);
    else
        WriteLine("Please to be saying that differently.");
}

void VerbCut() { WriteLine("Please, don't be so destructive!"); }

void VerbDescend() {
    // The way down is the exit to the east; this verb keeps no destination of its own.
    if (NamedIs(WayDown))
        MovePlayer(East);
    else
        WriteLine("There's nowhere to go from here but up.");
}

void VerbDo() { WriteAnswer(Doings, DirectObject); }

void VerbEmpty() { WriteLine("That won't help you at all."); }

void VerbFix() { WriteAnswer(Repairs, DirectObject); }

void VerbHide() {
    // Both parts are needed, because VerbPut without a second object would at best ask where the
    // thing should go. In a full command DirectObject is the place and IndirectObject the thing:
    // "hide cat under jacket" arrives with PetCat in IndirectObject and Jacket in DirectObject,
    // VerbPut turns "under" into "in", and PutIn calls PutCatUnderJacket.
    if (Preposition > 0 && IndirectObject > 0)  // a thing and a place: put it there
        Redirect("put");
    else if (NamedIs(PetCat))
        WriteLine("Where do you want to hide the cat?");
    else
        WriteLine("This game is more serious than hide and seek!");
}

void VerbKick() { WriteAnswer(Kicks, DirectObject); }
void VerbKiss() { WriteAnswer(Kisses, DirectObject); }

void VerbLight() { WriteLine("You have nothing to start a fire with."); }

void VerbLoad() {
    // Both slots are tested because the thing moves between them: "load film" leaves it in
    // DirectObject, while naming a place as well puts it in IndirectObject, as VerbPut expects.
    // The film goes first, so a command naming both film and slide gets the film's answer.
    if (IndirectObject == Film || DirectObject == Film)
        WriteLine("The film has yet to be developed.");
    else if (IndirectObject == Slide || DirectObject == Slide)
        WriteLine("You must do that step by step.");
    else
        WriteLine("That does not make sense.");
}
