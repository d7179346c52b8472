#include "console/Console.h"

#include "console/Screen.h"

#include <cstring>
#include <cstdlib>

namespace {

// The console in use before any other and after the one in use is gone: it shows nothing,
// and having no input it is always at its end.
class NoConsole final : public Console {
public:
    void Clear() override {}
    void SetTextColour(int) override {}
    void SetBackground(int) override {}
    void Write(std::string_view) override {}
    void ReadLine(char*, int, bool) override { std::exit(0); }
    char ReadKey() override { std::exit(0); }
    bool Wait(int) override { return false; }
};

NoConsole Nothing;
Console* Active = &Nothing;

// Set by a pause at a console typed by hand: what was typed meanwhile is dropped before the
// next read.
bool DropBeforeNextRead = false;

void BeforeRead() {
    if (!DropBeforeNextRead) return;
    DropBeforeNextRead = false;
    Active->DropTypedAhead();
}

}  // namespace

Console::~Console() {
    if (Active == this) UseConsole(Nothing);
}

void UseConsole(Console& console) {
    Active = &console;
    DropBeforeNextRead = false;
}

void ClearScreen() { Active->Clear(); }
void SetTextColour(int colour) { Active->SetTextColour(colour); }
void SetBackground(int colour) { Active->SetBackground(colour); }
void Write(std::string_view text) {
    if (!text.empty()) Active->Write(text);
}

int NumberText(long number, char (&text)[NumberTextSize]) {
    // Written from the right, as an unsigned number, so that the most negative long has its
    // digits too.
    char digits[NumberTextSize];
    unsigned long rest = number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
    int start = NumberTextSize;
    do {
        digits[--start] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (number < 0) digits[--start] = '-';
    int length = NumberTextSize - start;
    std::memcpy(text, digits + start, static_cast<size_t>(length));
    text[length] = '\0';
    return length;
}

void WriteNumber(long number) {
    char digits[NumberTextSize];
    int n = NumberText(number, digits);
    Active->Write(std::string_view(digits, static_cast<size_t>(n)));
}

void WriteLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) WriteLine(line);
}

void WriteBlanks(int count) {
    WriteBlanksWith(count, [](std::string_view row) { Active->Write(row); });
}

void Console::WriteCentring(int blanks) {
    WriteBlanksWith(blanks, [this](std::string_view row) { Write(row); });
}

void WriteCentred(std::string_view text) {
    int blanks = ScreenWidth / 2 - static_cast<int>(text.size()) / 2;
    if (blanks > 0) Active->WriteCentring(blanks);
    WriteLine(text);
}

bool SkipColourQuestions() { return Active->SkipColourQuestions(); }

void ReadLine(char* buffer, int limit, bool keepInHistory) {
    BeforeRead();
    Active->ReadLine(buffer, limit, keepInHistory);
}

namespace {

char ReadKeyAlone() {
    BeforeRead();
    return Active->ReadKey();
}

// A key that a command can begin with: printable, and no blank.
bool BeginsACommand(char key) { return key > ' ' && key < 127; }

}  // namespace

char ReadKey() {
    char key = ReadKeyAlone();
    // An addition: the Enter a player types after a key, as after every other answer, goes
    // with the key.
    if (key != '\r' && Active->TypedByHand()) Active->SkipEnterTypedNext();
    return key;
}

// An addition: the sign, where a person would otherwise wait on a silent screen. A departure:
// the game as first designed took any key as the end of the pause and nothing more, so the
// first letter of a command typed on at once was lost ("look" read as "ook"); here only Enter
// and a space end the pause alone, and any other printable key begins the next line read.
char PauseForKey(PauseSign sign) {
    bool byHand = Active->TypedByHand();
    bool shown = byHand && (sign == PauseSign::Shown || Active->SignsEveryPause());
    if (shown) Active->ShowPauseSign(true);
    char key = ReadKeyAlone();
    if (shown) Active->ShowPauseSign(false);
    if (!byHand) return key;
    if (BeginsACommand(key))
        Active->KeepKeyForNextLine(key);
    else if (key != '\r')
        Active->SkipEnterTypedNext();
    return key;
}

void ShowLastScreen() { Active->ShowLastScreen(); }

void ForgetTypedAhead() {
    if (Active->TypedByHand()) Active->DropTypedAhead();
}

void WriteKey(char key) {
    if (static_cast<unsigned char>(key) >= 32 && key != 127) {
        char text[1] = {key};
        Active->Write(std::string_view(text, 1));
    }
}

// An addition: what is typed during a pause is no answer to the next question.
void Wait(int milliseconds) {
    if (Active->Wait(milliseconds) && Active->TypedByHand()) DropBeforeNextRead = true;
}
