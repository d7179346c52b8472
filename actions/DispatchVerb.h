// The single entry point for every command the shell does not answer itself.
#pragma once

// Runs the handler of the first verb group that matches and charges the command its cost:
// one point, or nothing for the free groups, the object gate and an unknown verb.
void DispatchVerb();

// The verb words of the table, group by group in the order they are compared (a word of two
// groups, as "turn", comes twice): the nth, counted from 0, or nullptr past the last.
const char* VerbWord(int n);

// Hands the command to another verb: Verb := word and dispatch again; the command still costs
// one point in all.
void Redirect(const char* word);
