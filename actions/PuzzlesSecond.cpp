// Placeholder: the handlers of this group are not written yet.
#include "actions/Verbs.h"

void VerbPaint() {}
void VerbPay() {}
void VerbPour() {}
void VerbPull() {}
void VerbPush() {}
