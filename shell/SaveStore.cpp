#include "shell/SaveStore.h"

namespace {
SaveStore Alone;
SaveStore* Active = &Alone;
}  // namespace

void UseSaveStore(SaveStore& store) { Active = &store; }
SaveStore& Saves() { return *Active; }
