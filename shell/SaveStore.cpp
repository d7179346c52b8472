#include "shell/SaveStore.h"

namespace {

// A game alone with its files.
class AloneStore : public SaveStore {
public:
    bool Shared() const override { return false; }
};

AloneStore Alone;
SaveStore* Active = &Alone;

}  // namespace

void UseSaveStore(SaveStore& store) { Active = &store; }
SaveStore& Saves() { return *Active; }
