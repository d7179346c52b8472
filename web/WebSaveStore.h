// The saved games kept in the browser, shared by the game's tabs: a save reads them anew and
// writes them back while no other tab may.
#pragma once

#include "shell/SaveStore.h"

class WebSaveStore : public SaveStore {
public:
    void Refresh() override;
    bool Lock() override;
    bool Unlock() override;
};
