// The saved games as the page keeps them: the browser's storage, shared by every tab of the
// game. The page (web/page/store.js) holds the files; the game's directory holds the copy it reads.
#include "web/WebSaveStore.h"

#include <emscripten.h>

// Copies the browser's saved games into the game's directory.
EM_ASYNC_JS(void, RefreshFromPage, (), {
    await Module.voidmoth.refresh();
});

// Waits until this tab alone may save, then copies the saved games as Refresh does.
EM_ASYNC_JS(int, LockOnPage, (), {
    return (await Module.voidmoth.lock()) ? 1 : 0;
});

// Keeps in the browser what this game wrote, then lets the other tabs in: 0 when the browser
// could not keep it, and the page has put the game's files back as they were. (A departure:
// a save the browser's storage cannot keep fails as a full disk fails it.)
EM_ASYNC_JS(int, UnlockOnPage, (), {
    return (await Module.voidmoth.unlock()) === false ? 0 : 1;
});

void WebSaveStore::Refresh() { RefreshFromPage(); }
bool WebSaveStore::Lock() { return LockOnPage() != 0; }
bool WebSaveStore::Unlock() { return UnlockOnPage() != 0; }
