// The closing credits after the winning ending: centred lines rolling up the screen like the
// end titles of a film, with a pause after each group. They read no keys and cannot be cut
// short.
#include "actions/Credits.h"

#include "console/Console.h"

namespace {

// Only Centred uses the text of its step; the other kinds stand for an empty line and the two
// lengths of waiting.
enum CreditKind { Centred, Empty, Pause, FinalPause };

// The text defaults to an empty string, so a step such as {Empty} or {Pause} needs only its kind.
struct CreditStep {
    CreditKind kind;
    const char* text = "";
};

// Two seconds after each group. The script has 18 of these pauses, so with the final one the
// credits wait 18 * 2 + 5 = 41 seconds in all.
constexpr int PauseMilliseconds = 2000;
// The last text stays for five seconds before ShowCredits returns to its caller.
constexpr int FinalPauseMilliseconds = 5000;

// The script, top to bottom.
const CreditStep CreditScript[] = {
    {Centred, "--------------------------------------------"},
    {Centred, "Void Moth: Eternity Favours Patient Pilots"},
    {Centred, "--------------------------------------------"},
    {Empty}, {Pause},

    {Centred, "programming"},
    {Centred, "Oswin Quarrendale"},
    {Empty}, {Pause},
    {Centred, "game design and game text"},
    {Centred, "Petra Hollowmere"},
    {Empty}, {Pause},
    {Centred, "additional game text"},
    {Centred, "Desmond Fairweather-Pike"},
    {Empty}, {Pause},
    {Centred, "additional game text"},
    {Centred, "Juno Vashenko, Tamsin Orrelby and Dov Castellane"},
    {Empty}, {Pause},
    {Centred, "additional ideas"},
    {Centred, "Ferdinand Quoll"},
    {Empty}, {Pause},
    {Centred, "playtesting"},
    {Centred, "Binky Abernathy-Slupe"},
    {Centred, "Agatha Thimbleby"},
    {Empty}, {Pause},
    {Centred, "and introducing"},
    {Centred, "Fergus Oddlegg"},
    {Empty}, {Pause},
    {Empty},

    {Centred, "The Cast"},
    {Empty}, {Pause},
    {Centred, "YOUR NAME HERE as Toby Fenwick, Reluctant Hero of the Galaxy"},
    {Empty}, {Pause},
    {Centred, "Mabel as a Ship's Computer of a Certain Age"},
    {Empty}, {Pause},
    {Centred, "Quell as a Hologram with Nothing to Hide"},
    {Empty}, {Pause},
    {Centred, "Odile as the Girl Who Was Worth the Trouble"},
    {Empty}, {Pause},
    {Centred, "Cat as Himself, Mostly Asleep"},
    {Empty}, {Pause},
    {Centred, "Halvard as the Crewman Who Overslept, Permanently"},
    {Empty}, {Pause},
    {Empty},

    {Centred, "from a story created by"},
    {Centred, "Juno Vashenko, Tamsin Orrelby and Dov Castellane"},
    {Empty}, {Pause},
    {Centred, "a presentation of"},
    {Centred, "Tinfoil Heron Software"},
    {Pause}, {Empty},
    {Centred, "finished, more or less, in December 1996"},
    {Empty}, {Pause},
    {Centred, "Much of this game's text is based on the television series"},
    {Centred, "\"Hull Breach Boulevard\" and the novel of the same name."},
    {Centred, "Watch it, read it, and then watch it all over again."},
    {Empty}, {FinalPause},
};

}  // namespace

// Plays the script step by step and returns only when the last wait is over. The title, for
// example, gives three centred lines, an empty line and then two seconds of rest. Changing the
// credits means changing the script, not this loop.
void ShowCredits() {
    for (const CreditStep& step : CreditScript) {
        if (step.kind == Centred) {
            WriteCentred(step.text);
        } else if (step.kind == Empty) {
            WriteLine();
        } else if (step.kind == Pause) {
            Wait(PauseMilliseconds);
        } else {
            // FinalPause has no test of its own, so a kind added to CreditKind without a branch
            // here would also wait five seconds.
            Wait(FinalPauseMilliseconds);
        }
    }
}
