// Placeholder: the handlers of this group are not written yet.
#include "actions/Verbs.h"

void VerbDig() {}
void VerbFill() {}
void VerbActivate() {}
void VerbDeactivate() {}
void VerbDrink() {}
void VerbEat() {}
void VerbFeed() {}
void VerbFollow() {}
void VerbGive() {}
void VerbMove() {}
