/*
 * Holds the one shared command; SetVerb drops a verb's eleventh character onward.
 */
#include "parser/Command.h"

Command TheCommand;

void SetVerb(const char* word) {
    int n = 0;
    while (n < VerbLength && word[n] != '\0') {
        TheCommand.verb[n] = word[n];
        ++n;
    }
    TheCommand.verb[n] = '\0';
}
