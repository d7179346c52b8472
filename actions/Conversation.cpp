// Conversation: "talk"/"speak" and everything routed into it, the characters' answers and the
// scenes that carry the story from the recruiting office to the strange world.
#include "actions/Verbs.h"

#include "actions/DispatchVerb.h"
#include "actions/Scenes.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "parser/ReadAnswer.h"
#include "places/Answers.h"
#include "places/ShowRoom.h"
#include "world/ObjectIds.h"
#include "world/Story.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

namespace {

// Stretches of the ship that the characters' remarks tell apart.
constexpr RoomRegion DeadCrewsRooms = {Rooms::DeadCrewDeck, Rooms::StasisCorridor};
// Only Cat's remarks use this region and the next one; DeadCrewsRooms above serves Quell's.
constexpr RoomRegion AirlockToStairwell = {Rooms::Airlock, Rooms::Stairwell};
constexpr RoomRegion HalvardsToLift = {Rooms::HalvardsQuarters, Rooms::Lift};

// Asks the question and reads the answer line, which the screen closes with an empty line.
bool AskYesNo(const char* question) {
    Write(question);
    // The answer is kept until the empty line is out, so whatever the caller writes for a yes or a
    // no starts below that line.
    bool yes = ReadYesNo();
    WriteLine();
    return yes;
}

// --- The characters ----------------------------------------------------------------------

void TalkToToaster() {
    // The first test that holds answers, so the order is a ranking. The photograph comes before
    // StrangeWorld and keeps its own remark even if that region takes the room in.
    if (CurrentRoom == Rooms::InsidePhotograph) {
        WriteLine("\"In 3 million years that computer could perfect toast,\" muses the toaster.");
    } else if (PlayerIn(StrangeWorld)) {
        WriteLines({
            "    \"Ever noticed how the people here talk backwards?\" asks the toaster.  \"I",
            "reckon this is Earth, millions of years on, with time running the wrong way",
            "round.  Makes a toaster wonder where all the crumbs go.\"",
        });
    } else if (CurrentRoom == Rooms::CaptainsQuarters || CurrentRoom == Rooms::CaptainsBedroom) {
        WriteLine("\"I bet the captain ate toast.  Lots of toast,\" says the toaster wistfully.");
    } else if (PlayerIn(FromCatsParlourOn) && CatInHisParlour()) {
        // Both halves must hold: in these rooms, but with Cat not in his parlour, the toaster goes
        // on to the remarks below.
        WriteLine("\"Nothing makes friends like a nice slice of toast,\" the toaster hints.");
    } else if (CarryingPetCat()) {
        // Reached only where no room has a remark of its own, so a carried cat never hides the
        // hints tied to places.
        WriteLine("\"Your cat wants toast.  I can tell these things,\" says the toaster.");
    } else {
        WriteLine("\"Howdy!  Fancy some hot buttered toast?\" chirps the toaster.");
    }
}

// The characters who answer the same whatever happens; the rest answer in code below.
const Answer Remarks[] = {
    {{Player}, {"Dr. Sigmar Vollendorf, the famous psychoanalyst, would find you fascinating."}},
    {{Rat}, {"It is too articulate for you..."}},
    {{Salesman},
     {"    \"Is something wrong with the toaster?\" asks the salesman.",
      "    \"No,\" you reply.",
      "    \"Really?  Nobody has ever said that before,\" he gasps."}},
    {{HelmetAddict}, {"She is too absorbed in the game to acknowledge you."}},
    {{BlissFreak}, {"He barks like a dog at you."}},
    {{Fisherman},
     {"    \"Excuse me, which way is the nearest town?\" you ask the man.",
      "    \"Nwot eht ot htron og,\" he mumbles, without looking up from his line.",
      "    \"Er... do you speak some sort of foreign language?\" you ask.",
      "    \"Egaugnal ngierof on kaeps i,\" he replies crossly."}},
    {{Shopkeeper}, {"The man grumbles, \"Yad ecin a evah.\""}},
    {{Barmaid}, {"The woman is too busy to talk at the moment."}},
    {{DrinkingMan}, {"The man ignores you and continues to drink his lager."}},
    {{MabelLongAgo},
     {"    \"Toby Fenwick?  What are you doing up here at this hour?\" asks Mabel.",
      "    \"Mabel, listen to me!  In three million years there is going to be a",
      "terrible accident, and you have to warn everyone!\" you plead.",
      "    \"Three million years, is it?  Toby, I think you had better go easy on",
      "the lager.\""}},
    {{}, {"\"I am a fish,\" you say."}},
};

// The talk passes to Mabel's image in the docking bay, which asks its question; from now on
// "it" names that image.
void MabelAsks() {
    DirectObject = MabelDockingBay;
    WriteLine("\"What do you want, Toby?\"");
}

// The computer on the first viewscreen sends the newcomer to his quarters.
void FirstTalkScene() {
    WriteLine("    You clear your throat to begin.");
    PrintTextBlock(Blocks::MabelsWelcome);
    // The room changes before LetPetCatOut and ShowRoom run, so the cat lands and the description
    // is given in the new room rather than beside the viewscreen.
    CurrentRoom = Rooms::Quarters;
    // The command itself has already cost a point in RunFirstGroup, so the scene is worth 7 - 1 =
    // 6 on balance. The other scene scores here are reduced in the same way.
    AddScore(7);
    if (CatUnderJacket()) {
        WriteLines({
            "    As you step into your room, the cat leaps out from under your jacket and",
            "mews at you hungrily.",
        });
        // This is where a cat smuggled past the recruiter comes out again; RecruitingScene lets it
        // aboard only under the jacket.
        LetPetCatOut(Rooms::Quarters);
    } else {
        WriteLine("    You walk to your room...");
    }
    WriteLine();
    // The key press holds the scene's last lines on the screen until the player has read them,
    // before the room description follows.
    PauseForKey();
    ShowRoom();
}

// Picks the scene by the stage of the story. The corridor test comes first, so while it holds the
// welcome plays whatever BeforeAwakening says; after the awakening the viewscreen is just another
// way to reach Mabel.
void TalkToViewscreen() {
    if (ArrivalsCorridorShut()) {
        FirstTalkScene();
    } else if (BeforeAwakening()) {
        PrintTextBlock(Blocks::WhereIsEverybody);
        PrintTextBlock(Blocks::ReportToDriveRoom);
    } else {
        MabelAsks();
    }
}

// Signing up: a yes takes the player through the dream and aboard the ship.
void RecruitingScene() {
    PrintTextBlock(Blocks::RecruitersOffer);
    WriteLine();
    // A no leaves at once, with the score, the room and the story as they were, so the player can
    // talk to the recruiter again and get the same offer.
    if (!AskYesNo("What do you reply(y/n)?")) return;
    // A cat in plain sight ends the signing, while one under the jacket goes unnoticed. The test
    // stands before the score and the change of room, so being turned away changes nothing and the
    // player can come back.
    if (CarryingPetCat() && !CatUnderJacket()) {
        WriteLines({
            "    \"Ah.  No pets allowed aboard, I'm afraid.  The cat has to go first,\" says",
            "the recruiter.  \"Come back when you're ready.\"",
        });
        return;
    }
    WriteLines({
        "    \"Splendid!  Sign here, and here... welcome aboard!\" beams the recruiter.",
        "You shake his hand.  A few hours later you are strapped into a shuttle that",
        "is climbing into orbit, and before long the drone of its engines lulls you",
        "to sleep.",
    });
    WriteLine();
    AddScore(15);
    DreamInterlude();
    PrintTextBlock(Blocks::ArrivalAboard);
    // ShowRoom takes no argument, so the room has to be set before it is called. It is set only
    // after the dream and the arrival text have been shown.
    CurrentRoom = Rooms::ShipArrival;
    WriteLine();
    ShowRoom();
}

// Handing over the cat dooms the ship, and the game ends.
void GiveUpTheCat() {
    WriteLines({
        "    You lead the captain to your quarters, where the cat is fished out of",
        "the air vent and is promptly destroyed.",
        "    A week later one of the drive plates overheats and explodes, killing the",
        "whole crew.  If only a certain cat had been curled up on that nice warm",
        "plate, yowling at the first whiff of smoke...",
    });
    WriteLine();
    WriteLine("You are dead.  (and bloody heartless)");
    EndGame(-90);
}

// Refusing earns the stasis sentence, and the story moves on three million years.
void SentenceToStasis() {
    WriteLines({
        "    \"Very well, Fenwick,\" sighs the captain.  \"I admire your nobility, however",
        "misguided.  You are hereby sentenced to stasis, without pay, for the rest of",
        "the trip.\"",
        "    \"And I'll find that cat anyway,\" he adds under his breath.",
    });
    WriteLine("    You are escorted to the stasis booth.");
    WriteLine();
    // The booth is entered and described first, and BeginStasis moves the story on afterwards, so
    // the description belongs to the time before the long sleep and Mabel's call to the time after
    // it.
    CurrentRoom = Rooms::StasisBooth;
    ShowRoom();
    WriteLine();
    AddScore(25);
    BeginStasis();
    WriteLine("    \"Toby, please report to the drive room for a debriefing,\" says Mabel.");
}

// The captain wants the cat, and the player's answer decides.
void CatInterrogation() {
    // The scene does not check where the cat really is: the captain makes the same demand, and a
    // yes has the same end, whether or not the player still has it.
    WriteLines({
        "    \"Crewman Fenwick reporting as ordered, sir,\" you say, saluting smartly.",
        "    \"Where is the cat, Fenwick?\" the captain demands.",
        "    \"Cat, sir?  What cat?\" you reply, the picture of innocence.",
    });
    PrintTextBlock(Blocks::CaptainsAccusation);
    PauseForKey();
    PrintTextBlock(Blocks::NoAnimalsRegulation);
    WriteLine("    \"Hand over that cat, Fenwick, and be quick about it!\" roars the captain.");
    WriteLine();
    // Yes means handing the cat over and ends the game; no is the answer that carries the story
    // on. With the recruiter it is the other way round, so take care when changing either
    // question.
    if (AskYesNo("What will you reply(y/n)?")) GiveUpTheCat();
    else SentenceToStasis();
}

// Waking after three million years: Mabel explains, and Quell turns up.
void AwakeningScene() {
    PrintTextBlock(Blocks::MabelReturns);
    WriteLine("    \"Mabel?  Mabel, is that really you?\" you croak.");
    PauseForKey();
    PrintTextBlock(Blocks::ThreeMillionYears);
    WriteLine("    Just as Mabel finishes, Quell strides into the room.");
    // Quell is brought in only after the line that announces him. From here on TalkToQuell can
    // find him in the drive room, waiting to meet Cat.
    QuellArrivesInDriveRoom();
    AddScore(17);
}

// BeforeAwakening is the only guard on the awakening scene. That stage has to be over once the
// scene has played, or each further talk would replay it and add its 17 points again.
void TalkToDriveRoomMabel() {
    if (BeforeAwakening()) AwakeningScene();
    else MabelAsks();
}

// A dispenser asked for anything produces a bucket, wherever the last one is not.
void TalkToFoodDispenser() {
    // Only a bucket lying in this very room counts. The refusal comes before the question, so the
    // player is not asked for a reply that would lead nowhere.
    if (ObjectLocation[Bucket] == CurrentRoom) {
        WriteLine("You don't need another bucket.");
        return;
    }
    WriteLine("    \"Good day, crewman.  How may I help you?\" asks the food dispenser.");
    WriteLine();
    Write("What do you reply?");
    ReadLine(InputLine);   // the dispenser hears only "bucket"
    WriteLine();
    // Nothing tests the reply, so any words, or an empty line, lead here. There is a single Bucket
    // object: setting its location moves it from wherever it was instead of making a second one.
    ObjectLocation[Bucket] = CurrentRoom;
    AddScore(20);
    WriteLines({
        "    The machine whirs, clanks and spits out a bucket.",
        "    \"It's a bucket,\" you observe.",
        "    \"The malfunction has been reported,\" says the dispenser primly.",
    });
}

// Quell's remarks while he travels with the player, chosen by room alone. TalkToQuell calls this
// only when QuellComesAlong holds, so nothing about the story is tested again here.
void TalkToQuellTravelling() {
    if (CurrentRoom == Rooms::Quarters) {
        WriteLine("\"Nap time already, is it?\" asks Quell.");
    } else if (PlayerIn(DeadCrewsRooms) ||
               IsOneOf(CurrentRoom, {Rooms::Stairwell, Rooms::LiftLobby, Rooms::WestOfDarkroom,
                                     Rooms::PhotoLab, Rooms::CatsWardrobe})) {
        WriteLine("\"Lost already, are we?\" Quell sneers.");
    } else if (IsOneOf(CurrentRoom, {Rooms::Bridge, Rooms::CaptainsOffice}) ||
               PlayerIn(CaptainsRooms)) {
        WriteLine("\"We shouldn't be in here, you know,\" Quell whispers.");
    } else if (CurrentRoom == Rooms::HalvardsQuarters) {
        WriteLines({
            "    \"I never liked Halvard,\" says Quell.",
            "    \"You never liked anyone,\" you point out.",
        });
    } else if (CurrentRoom == Rooms::Shuttle || CurrentRoom == Rooms::CatNappingPlace) {
        WriteLine("\"You can't fly this thing, Fenwick.  You haven't got a licence!\" says Quell.");
    } else {
        // The fallback for all rooms not named above; a new room gets this line until it is given
        // a remark of its own.
        WriteLine("On this rare occasion, he has nothing to say.");
    }
}

// Follows Quell through the story, one branch for each stage: waiting in the drive room,
// travelling along, guarding the shuttle, and otherwise wherever he is. The first stage that holds
// answers, so a new one has to be placed with care for those below it.
void TalkToQuell() {
    if (QuellInDriveRoom()) {
        // Quell joins only if Cat is in the player's company at that moment. Without Cat the talk
        // is small talk that changes nothing, and it can be repeated until the player returns with
        // him.
        if (CatComesAlong()) {
            PrintTextBlock(Blocks::QuellMeetsCat);
            PrintTextBlock(Blocks::TimeHole);
            // Joining moves Quell to the next stage, where the travelling remarks answer. Without
            // it the meeting would play again, with another 35 points, at every talk.
            QuellJoinsPlayer();
            AddScore(35);
        } else {
            WriteLines({
                "    \"Hello, Quell.  How are you?\" you ask.",
                "    \"Apart from being dead, I'm fine, thanks,\" he replies.",
            });
        }
    } else if (QuellComesAlong()) {
        TalkToQuellTravelling();
    } else if (QuellGuardsShuttle()) {
        if (ShuttleAt(Rooms::EarthlyLandscape)) {
            WriteLines({
                "    \"I'll stay here and guard the Nightjar,\" says Quell, \"while you have a",
                "look around.  Somebody responsible has to.\"",
            });
        } else {
            WriteLine("\"Good thing I spotted that time hole, eh?\" says Quell smugly.");
        }
    } else if (GreenButtonPressed()) {
        // Asked only when Quell is neither in the drive room, nor travelling, nor guarding the
        // shuttle; in those stages the button makes no difference to what he says.
        WriteLine("\"So when are we taking off?\" asks Quell.");
    } else {
        WriteLine("\"What do you want now, Fenwick?\" snaps Quell.");
    }
}

// Odile's remarks while she travels along. Single rooms are tested before the regions that may
// hold them: the wardrobe before CatsRooms, the landscape and the photograph before StrangeWorld.
// Were a region moved up, it could swallow the remarks of its own rooms.
void TalkToOdileTravelling() {
    if (CurrentRoom == Rooms::Quarters) {
        WriteLine("\"Pity you had to share a room with Quell,\" says Odile.");
    } else if (CurrentRoom == Rooms::Airlock) {
        WriteLine("\"I haven't got a spacesuit, Toby,\" says Odile.");
    } else if (CurrentRoom == Rooms::StasisBooth) {
        WriteLine("\"I don't want to go another 3 million years ahead,\" says Odile.");
    } else if (CurrentRoom == Rooms::HalvardsQuarters) {
        WriteLine("\"What a mess this room is!\" says Odile.");
    } else if (CurrentRoom == Rooms::DockingBay) {
        WriteLine("\"This place is so big!\" says Odile.");
    } else if (CurrentRoom == Rooms::CatNappingPlace) {
        WriteLine("\"I didn't know you could fly, Toby!\" says Odile.");
    } else if (CurrentRoom == Rooms::CatsWardrobe) {
        WriteLine("\"We should follow Cat.  He may know the way out,\" says Odile.");
    } else if (PlayerIn(CatsRooms)) {
        WriteLine("\"So this is where Cat lives,\" says Odile.");
    } else if (PlayerIn(CaptainsRooms)) {
        WriteLine("\"I used to come to dinner parties here,\" says Odile.");
    } else if (CurrentRoom == Rooms::EarthlyLandscape) {
        WriteLine("\"Is that thing a spaceship?\" asks Odile.");
    } else if (CurrentRoom == Rooms::InsidePhotograph) {
        WriteLine("\"There must be a way back to Earth from here,\" says Odile.");
    } else if (PlayerIn(StrangeWorld)) {
        WriteLine("\"Where is the ship you came in, Toby?\" asks Odile.");
    } else {
        WriteLine("\"Where are we going, Toby?\" asks Odile.");
    }
}

// Tests the later stages first: Odile already in company, then the meeting on the green, and last
// the days aboard the ship, where the painted corridor decides between silence and the dinner
// date.
void TalkToOdile() {
    if (OdileComesAlong()) {
        TalkToOdileTravelling();
    } else if (OdileOnTheGreen()) {
        WriteLines({
            "    \"Odile, I love you!  I always have,\" you blurt out.  \"Please come back to",
            "the ship with me.\"",
            "    Odile blinks, and at first the words come out backwards: \"Lliw i, sey...",
            "I mean, yes, Toby, I will!  Of course I will!\"  She takes your hand and",
            "smiles.",
        });
        // Once she has joined, the first branch answers, so the declaration and its 25 points come
        // only once.
        OdileJoinsPlayer();
        AddScore(25);
    } else if (!CorridorPainted()) {
        WriteLine("You long to speak to her, yet cannot think of a thing to say.");
    } else {
        PrintTextBlock(Blocks::DinnerDate);
        // After the date Odile is in no room at all, so the player cannot find her here and have
        // the dinner and its 15 points again.
        ObjectLocation[Odile] = OutOfPlay;
        AddScore(15);
    }
}

// Cat's remarks by room. Sleep is tested before everything else, so a napping Cat says nothing
// wherever he lies.
void TalkToCat() {
    if (CatAsleep()) {
        WriteLine("Cat is sound asleep.");
    } else if (CurrentRoom == Rooms::Quarters) {
        WriteLine("\"This room needs redecorating,\" sniffs Cat.");
    } else if (PlayerIn(AirlockToStairwell) || CurrentRoom == Rooms::DockingBay) {
        WriteLine("\"This is one big ship,\" says Cat.");
    } else if (PlayerIn(HalvardsToLift)) {
        WriteLine("\"I've never seen this part of the ship before,\" says Cat.");
    } else if (CurrentRoom == Rooms::Shuttle || CurrentRoom == Rooms::CatNappingPlace) {
        WriteLine("\"Can this thing really fly?\" asks Cat.");
    } else if (CurrentRoom == Rooms::CatsWardrobe) {
        WriteLines({
            "    \"How do I get out of here?\" you ask.",
            "    \"Out?  I thought you were looking for some decent clothes,\" says Cat.",
            "\"Follow me, monkey.\"",
        });
    } else if (PlayerIn(StrangeWorld) && CurrentRoom != Rooms::PawnShop &&
               CurrentRoom != Rooms::Pub) {   // out under the open sky
        WriteLine("\"Why is the ceiling blue, and so high?\" asks Cat.");
    } else {
        WriteLine("Cat is too busy preening himself to reply.");
    }
}

// Who is spoken to and the scene that follows; everyone else answers from Remarks.
const HandledBy<void (*)()> Talks[] = {
    {{Toaster}, TalkToToaster},
    {{Recruiter}, RecruitingScene},
    {{ViewscreenArrivals, MabelArrivals}, TalkToViewscreen},
    {{MabelQuarters, MabelDockingBay}, MabelAsks},
    {{Quell}, TalkToQuell},
    {{Odile}, TalkToOdile},
    {{FoodDispenser}, TalkToFoodDispenser},
    {{MabelDriveRoom}, TalkToDriveRoomMabel},
    {{Captain, SecondCaptain}, CatInterrogation},
    {{Cat}, TalkToCat},
};

}  // namespace

// Talks is searched first for a scene, and whoever has none is looked up in Remarks, where the
// last row, without names, stands for everyone else and so must stay last. "talk" comes before the
// object gate in VerbGroups, so a command without an object does arrive here and needs its own
// question.
void TalkTo() {
    if (DirectObject == 0) {
        WriteLine("Who do you you want to talk to?");
    } else if (auto scene = HandlerFor(Talks, DirectObject)) {
        // The scene is already chosen at this point, so it may change DirectObject, as MabelAsks
        // does, without affecting which scene runs.
        scene();
    } else {
        WriteAnswer(Remarks, DirectObject);
    }
}

// Has no answers of its own: the command is turned into "talk" or, with "about", into "show". Both
// cost one point like "ask" itself, so Redirect charges nothing more.
void VerbAskOrTell() {
    if (Preposition != PrepAbout) {
        Redirect("talk");
        return;
    }
    // This has to be caught before the swap below. Otherwise DirectObject would become 0, and the
    // object gate would ask what the player wants to "show" instead of whom to ask.
    if (IndirectObject == 0) {
        WriteLine("Whom do you want to ", Verb, "?");
        return;
    }
    // Asking a person about a thing is showing that thing to the person.
    const int16_t person = IndirectObject;
    // The thing goes where the person was, so the person is saved first. With person 9 and thing
    // 5, DirectObject ends as 9 and IndirectObject as 5, which is the order for "show 5 to 9": the
    // object named before the preposition is the indirect one.
    IndirectObject = DirectObject;
    DirectObject = person;
    Preposition = PrepTo;
    Redirect("show");
}
