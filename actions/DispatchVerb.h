// The single entry point for every command the shell does not answer itself.
#pragma once

// Charges the command's point and runs the handler of the first verb group that matches.
void DispatchVerb();

// Hands the command to another verb: Verb := word, the point given back, dispatch again.
void Redirect(const char* word);
