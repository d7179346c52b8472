#include "actions/DispatchVerb.h"

#include "actions/Verbs.h"
#include "console/Console.h"
#include "parser/ParseCommand.h"
#include "places/Movement.h"
#include "places/Sitting.h"
#include "world/WorldTables.h"

namespace {

bool Always() { return true; }
bool TurnOn() { return !VerbIs("turn") || Preposition == PrepOn; }
bool TurnOther() { return !VerbIs("turn") || Preposition != PrepOn; }
bool NoObject() { return DirectObject == 0; }

void AskForObject() { WriteLine("What do you want to ", Verb, "?"); }
void RefuseVerb() { WriteLine("One cannot \"", Verb, "\" in this game."); }

// What a command costs when its group answers it.
enum Cost : bool { Free = false, OnePoint = true };

// One group of verb words, its handler and its cost. A group without words answers whatever
// reaches it when its test holds.
struct VerbGroup {
    const char* words[3];
    void (*handler)();
    bool (*applies)() = Always;
    Cost cost = OnePoint;
};

// The object gate: no verb from "take" onward runs without an object.
const VerbGroup ObjectGate = {{}, AskForObject, NoObject, Free};

// The verb words in the order they are compared; the first group that matches answers.
const VerbGroup VerbGroups[] = {
    {{"l", "look", "examine"}, VerbLook},
    {{"i", "inventory"}, VerbInventory},
    {{"talk", "speak"}, TalkTo},
    {{"dig"}, VerbDig},
    {{"bury"}, VerbBury},
    {{"enter"}, EnterPlace, Always, Free},
    {{"exit", "leave"}, ExitPlace, Always, Free},
    {{"sit"}, SitOn},
    {{"lie"}, VerbLie},
    {{"awaken", "wake"}, VerbAwaken},
    {{"develop"}, VerbDevelop},
    {{"knock"}, VerbKnock},
    {{"listen"}, VerbListen},
    {{"sell", "buy"}, VerbSellOrBuy},
    {{"stand"}, VerbStand},
    {{"steal"}, VerbSteal},
    {{"spit"}, VerbSpit},
    {{"shoot"}, VerbShoot},
    {{"sleep"}, VerbSleep},
    {{"cheat"}, VerbCheat},
    {{"run"}, VerbRun},
    {{"crawl"}, VerbCrawl},
    {{"undrink"}, VerbUndrink},
    {{"write"}, VerbWrite},
    {{"wash"}, VerbWash},
    {{"yell", "insult"}, VerbYell},
    ObjectGate,
    {{"take", "get"}, VerbTake},
    {{"drop", "discard"}, VerbDrop},
    {{"open"}, VerbOpen},
    {{"close", "shut"}, VerbClose},
    {{"ask", "tell"}, VerbAskOrTell},
    {{"attack", "kill"}, VerbAttack},
    {{"activate", "turn"}, VerbActivate, TurnOn},
    {{"climb"}, VerbClimb},
    {{"cross"}, VerbCross},
    {{"cut", "break", "destroy"}, VerbCut},
    {{"deactivate", "turn"}, VerbDeactivate, TurnOther},
    {{"descend"}, VerbDescend},
    {{"do"}, VerbDo},
    {{"drink"}, VerbDrink},
    {{"eat"}, VerbEat},
    {{"empty"}, VerbEmpty},
    {{"feed"}, VerbFeed},
    {{"fill", "cover"}, VerbFill},
    {{"fix", "repair"}, VerbFix},
    {{"follow"}, VerbFollow},
    {{"give", "show"}, VerbGive},
    {{"hide", "conceal"}, VerbHide},
    {{"kick", "hit"}, VerbKick},
    {{"kiss", "screw", "fuck"}, VerbKiss},
    {{"move", "search"}, VerbMove},
    {{"light", "burn"}, VerbLight},
    {{"load"}, VerbLoad},
    {{"lock"}, VerbLock},
    {{"paint"}, VerbPaint},
    {{"pawn"}, VerbPawn},
    {{"pay"}, VerbPay},
    {{"pet"}, VerbPet},
    {{"pilot", "fly"}, VerbPilot},
    {{"play"}, VerbPlay},
    {{"pour"}, VerbPour},
    {{"pull"}, VerbPull},
    {{"push", "press"}, VerbPush},
    {{"put", "place", "set"}, VerbPut},
    {{"remove"}, VerbRemove},
    {{"read"}, VerbRead},
    {{"smell"}, VerbSmell},
    {{"taste"}, VerbTaste},
    {{"throw"}, VerbThrow},
    {{"touch", "feel"}, VerbTouch},
    {{"unlock"}, VerbUnlock},
    {{"use", "operate"}, VerbUse},
    {{"wear", "don"}, VerbWear},
    {{}, RefuseVerb, Always, Free},   // a verb the game does not know
};

bool Matches(const VerbGroup& group) {
    if (group.words[0] == nullptr) return group.applies();
    for (const char* word : group.words) {
        if (word != nullptr && VerbIs(word)) return group.applies();
    }
    return false;
}

// Runs the first group that answers. The command costs one point in all, or nothing when that
// group is free; charged tells whether it has paid on its way in (a redirected command has).
void RunFirstGroup(bool charged) {
    for (const VerbGroup& group : VerbGroups) {
        if (!Matches(group)) continue;
        const bool costs = group.cost == OnePoint;
        if (costs != charged) AddScore(costs ? -1 : 1);
        group.handler();
        return;
    }
}

}  // namespace

void DispatchVerb() { RunFirstGroup(false); }

const char* VerbWord(int n) {
    for (const VerbGroup& group : VerbGroups)
        for (const char* word : group.words)
            if (word != nullptr && n-- == 0) return word;
    return nullptr;
}

// The command has paid its point on its way in; the verb it becomes keeps the cost at one point
// in all (or gives it back, were that verb free).
void Redirect(const char* word) {
    SetVerb(word);
    RunFirstGroup(true);
}
