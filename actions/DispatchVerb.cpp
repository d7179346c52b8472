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

// One group of verb words and its handler. The group named by the object gate has no
// handler: it stops every later group from running without an object.
struct VerbGroup {
    const char* words[3];
    void (*handler)();
    bool (*applies)() = Always;
};

const VerbGroup ObjectGate = {{}, nullptr};

// The verb words in the order they are compared; the first group that matches answers.
const VerbGroup VerbGroups[] = {
    {{"l", "look", "examine"}, VerbLook},
    {{"i", "inventory"}, VerbInventory},
    {{"talk", "speak"}, TalkTo},
    {{"dig"}, VerbDig},
    {{"bury"}, VerbBury},
    {{"enter"}, EnterPlace},
    {{"exit", "leave"}, ExitPlace},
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
};

bool Matches(const VerbGroup& group) {
    for (const char* word : group.words) {
        if (word != nullptr && VerbIs(word)) return group.applies();
    }
    return false;
}

}  // namespace

void DispatchVerb() {
    AddScore(-1);
    for (const VerbGroup& group : VerbGroups) {
        if (group.handler == nullptr) {
            if (DirectObject == 0) {
                WriteLine("What do you want to ", Verb, "?");
                AddScore(1);
                return;
            }
            continue;
        }
        if (Matches(group)) {
            group.handler();
            return;
        }
    }
    WriteLine("One cannot \"", Verb, "\" in this game.");
    AddScore(1);
}

void Redirect(const char* word) {
    CopyText(Verb, VerbLength, word);
    AddScore(1);
    DispatchVerb();
}
