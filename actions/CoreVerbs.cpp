// Placeholder: the handlers of this group are not written yet.
#include "actions/Verbs.h"

void VerbLook() {}
void VerbInventory() {}
void VerbTake() {}
void VerbDrop() {}
void VerbOpen() {}
void VerbClose() {}
void VerbLock() {}
void VerbUnlock() {}
