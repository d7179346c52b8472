// The game in play kept as the game's resume state: after every command of a game a person
// plays, the whole state goes to a file of this game's own, in the state-file format, so that a
// game left without saving (a closed window, a lost connection, a discarded tab) can be taken up
// again at the next start. It is none of the saved games and never in their table. (A departure:
// the game as first designed kept nothing it was not told to save.)
#pragma once

// From now on the game keeps its resume state in fileName and offers the one that is there at
// the first game's start. Until then, and with nullptr, it keeps none (a game played from a
// script or a pipe never does). The program has made sure no other running game uses the file.
void KeepResumeStateIn(const char* fileName);

// At the start of the first game, on the screen cleared after the title: when a resume state is
// there, asks whether to go on with it and clears the screen again (a damaged one is refused in
// one line instead), and on yes takes it as a restore does. True when the game goes on from it;
// nothing is written when there is none.
bool GoOnWithTheGameLeft();

// After every command: the game as it now stands is kept (a failure said once, never again
// in this run), or, once the game has ended, the resume state is removed.
void KeepOrDropResumeState();
