// The program's main body: start-up, the game loop and the command loop.
#pragma once

// Start-up, then games one after another until one ends without a restart.
void StartVoidMoth();

// Carries out the command in InputLine as one pass of the command loop does after reading
// it: parse, the shell's own words, the "and" split, the "all" expansion or the dispatcher.
void RunCommandLine();
