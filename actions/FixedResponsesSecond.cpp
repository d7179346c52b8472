// Placeholder: the handlers of this group are not written yet.
#include "actions/Verbs.h"

void VerbPawn() {}
void VerbPet() {}
void VerbPilot() {}
void VerbPlay() {}
void VerbRead() {}
void VerbSmell() {}
void VerbTaste() {}
void VerbThrow() {}
void VerbTouch() {}
void VerbUse() {}
