#include "console/TerminalInput.h"

#include "console/TerminalOutput.h"

#include <cerrno>
#include <poll.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace terminal {

bool InputIsTerminal = false;

namespace {

char InputBuffer[4096];
int InputStart = 0;
int InputEnd = 0;

// The next byte of standard input, or -1 at its end. What the game has written is sent
// before a read that may wait for more input, and only then: a script's answers go out in
// large writes, yet whoever feeds the game line by line sees each prompt before typing.
int NextInputByte() {
    if (InputStart == InputEnd) {
        FlushOutput();
        ssize_t n;
        do {
            n = read(STDIN_FILENO, InputBuffer, sizeof InputBuffer);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return -1;
        InputStart = 0;
        InputEnd = static_cast<int>(n);
    }
    return static_cast<unsigned char>(InputBuffer[InputStart++]);
}

}  // namespace

int TerminalByte(int milliseconds) {
    if (InputStart != InputEnd) return static_cast<unsigned char>(InputBuffer[InputStart++]);
    if (milliseconds >= 0) {
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, milliseconds) <= 0) return -1;
    }
    unsigned char byte;
    ssize_t n;
    do {
        n = read(STDIN_FILENO, &byte, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1 ? byte : -1;
}

// The arrow and function keys send an escape and more, Alt and a key an escape and the key,
// a non-ASCII letter several bytes: all of it counts as one key, so nothing of it spills into
// the next read. The bytes are read one at a time so that none is kept from the line editor.
int ReadKeyPress() {
    constexpr int Moment = 40;      // the rest of one key press arrives at once
    int key = TerminalByte(-1);
    if (key == 0x1b) {
        int next = TerminalByte(Moment);
        if (next == '[') {
            int c;
            while ((c = TerminalByte(Moment)) >= 0 && !(c >= 0x40 && c <= 0x7e)) {}
        } else if (next == 'O') {
            TerminalByte(Moment);
        }
    } else if (key >= 0xc0) {
        int more = key >= 0xf0 ? 3 : key >= 0xe0 ? 2 : 1;
        while (more-- > 0 && TerminalByte(Moment) >= 0) {}
    }
    return key;
}

bool IsEnter(int key) { return key == '\n' || key == '\r'; }

bool ReadInputLine(char* buffer, int limit, Shown shown, bool enterDropped) {
    int stored = 0;
    bool any = false;
    bool carriageReturn = false;    // a CR held back until it is known not to end the line
    // What was read is shown and copied in pieces, not a write for every character.
    char piece[256];
    size_t pieceLength = 0;
    auto pass = [&] {
        std::string_view typed(piece, pieceLength);
        if (shown == Shown::Echoed) WriteOut(typed);
        if (shown == Shown::InTranscript) WriteCopy(Transcript, typed);
        WriteCopy(Record, typed);
        pieceLength = 0;
    };
    auto keep = [&](char c) {
        if (stored < limit) buffer[stored++] = c;
        if (pieceLength == sizeof piece) pass();
        piece[pieceLength++] = c;
    };
    for (;;) {
        int c = NextInputByte();
        if (c < 0) break;
        any = true;
        if (c == '\n') break;
        if (carriageReturn) keep('\r');
        carriageReturn = c == '\r';
        if (!carriageReturn) keep(static_cast<char>(c));
    }
    pass();
    buffer[stored] = '\0';
    if (!any) return false;
    if (enterDropped && stored == 0) {
        if (shown == Shown::Echoed) WriteToScreen("\n");
        return true;
    }
    if (shown == Shown::Echoed) WriteOut("\n");
    if (shown == Shown::InTranscript) WriteCopy(Transcript, "\n");
    WriteCopy(Record, "\n");
    return true;
}

void DropTypedInput() {
    tcflush(STDIN_FILENO, TCIFLUSH);
    InputStart = InputEnd;
}

}  // namespace terminal
