// The console of the web page. Text, colours and clearing go to the page as the escapes a
// terminal understands (the page draws them as its own text), gathered in a fixed buffer and
// handed over whenever the game waits for the player (or the buffer is full), so the game's
// own calls never allocate.
// Only the web build links this file.
#include "console/WebConsole.h"

#include "console/AnsiEscapes.h"

#include <emscripten.h>

// The page's side (web/page/start.js) is the object Module.voidmoth.
EM_JS(void, ShowOnPage, (const char* text, int length), {
    Module.voidmoth.show(UTF8ToString(text, length));
});

// Waits for the page's next line and copies at most limit bytes of it, then a NUL.
EM_ASYNC_JS(void, ReadLineFromPage, (char* buffer, int limit, int keepInHistory), {
    await Module.voidmoth.keep();
    const bytes = new TextEncoder().encode(await Module.voidmoth.readLine(keepInHistory !== 0));
    const length = Math.min(bytes.length, limit);
    HEAPU8.set(bytes.subarray(0, length), buffer);
    HEAPU8[buffer + length] = 0;
});

// Waits for the page's next key: its first byte, 13 for Enter.
EM_ASYNC_JS(int, ReadKeyFromPage, (), {
    await Module.voidmoth.keep();
    return await Module.voidmoth.readKey();
});

EM_ASYNC_JS(void, WaitOnPage, (int milliseconds), {
    await Module.voidmoth.wait(milliseconds);
});

EM_ASYNC_JS(void, KeepSavedGames, (), {
    await Module.voidmoth.keep();
});

// 1 once the player has asked for a new game; 0 at once from a page that offers none.
EM_ASYNC_JS(int, PlayAgainOnPage, (), {
    if (!Module.voidmoth.playAgain) return 0;
    return await Module.voidmoth.playAgain() ? 1 : 0;
});

// What the page drops of the player's typing, and the sign that it waits for a key. A page
// without them (an older one) simply keeps everything and shows no sign.
EM_JS(void, SkipEnterOnPage, (), {
    if (Module.voidmoth.skipEnterTypedNext) Module.voidmoth.skipEnterTypedNext();
});

EM_JS(void, DropTypedAheadOnPage, (), {
    if (Module.voidmoth.dropTypedAhead) Module.voidmoth.dropTypedAhead();
});

EM_JS(void, LastScreenOnPage, (), {
    if (Module.voidmoth.showLastScreen) Module.voidmoth.showLastScreen();
});

EM_JS(void, PauseSignOnPage, (int shown), {
    if (Module.voidmoth.pauseSign) Module.voidmoth.pauseSign(shown !== 0);
});

EM_JS(void, KeepKeyOnPage, (), {
    if (Module.voidmoth.keepKeyForNextLine) Module.voidmoth.keepKeyForNextLine();
});

namespace {

char Pending[1 << 14];
size_t PendingLength = 0;

void Flush() {
    if (PendingLength == 0) return;
    ShowOnPage(Pending, static_cast<int>(PendingLength));
    PendingLength = 0;
}

void Hold(std::string_view text) {
    while (!text.empty()) {
        if (PendingLength == sizeof Pending) Flush();
        size_t room = sizeof Pending - PendingLength;
        size_t n = text.size() < room ? text.size() : room;
        for (size_t k = 0; k < n; ++k) Pending[PendingLength + k] = text[k];
        PendingLength += n;
        text.remove_prefix(n);
    }
}

// The page's palette gives each ANSI colour its PC shade.
void HoldColour(int sgr) { Hold(SgrEscape(sgr).View()); }

}  // namespace

void WebConsole::Clear() { Hold(ClearEscape); }

void WebConsole::SetTextColour(int colour) { HoldColour(TextColourSgr(colour)); }

void WebConsole::SetBackground(int colour) { HoldColour(BackgroundSgr(colour)); }

void WebConsole::Write(std::string_view text) { Hold(text); }

void WebConsole::ReadLine(char* buffer, int limit, bool keepInHistory) {
    Flush();
    ReadLineFromPage(buffer, limit, keepInHistory ? 1 : 0);
}

char WebConsole::ReadKey() {
    Flush();
    return static_cast<char>(ReadKeyFromPage());
}

bool WebConsole::Wait(int milliseconds) {
    if (milliseconds <= 0) return false;
    Flush();
    WaitOnPage(milliseconds);
    return true;
}

// A person types at the page.
bool WebConsole::TypedByHand() const { return true; }
void WebConsole::SkipEnterTypedNext() { SkipEnterOnPage(); }
void WebConsole::DropTypedAhead() { DropTypedAheadOnPage(); }

void WebConsole::ShowPauseSign(bool shown) {
    // The sign comes after the passage it follows.
    if (shown) Flush();
    PauseSignOnPage(shown ? 1 : 0);
}

// The page knows the key it gave last, and what came with it.
void WebConsole::KeepKeyForNextLine(char) { KeepKeyOnPage(); }

void WebConsole::ShowLastScreen() {
    // Drawn on the screen cleared before it.
    Flush();
    LastScreenOnPage();
}

void WebConsole::Finish() {
    Flush();
    KeepSavedGames();
}

bool WebConsole::PlayAgain() { return PlayAgainOnPage() == 1; }
