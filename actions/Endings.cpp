// Placeholder: the handlers of this group are not written yet.
#include "actions/Verbs.h"

void UseInstrumentPanel() {}
