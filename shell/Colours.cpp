// The colour dialog and the score report.
#include "shell/Colours.h"

#include "console/Console.h"
#include "console/Screen.h"
#include "parser/ReadAnswer.h"

namespace {

constexpr int LeftCellWidth = 44;
constexpr int White = 15;

// Writes text and blanks after it up to width characters, without a line end.
void WritePadded(const char* text, int width) {
    int length = 0;
    while (text[length] != '\0') ++length;
    Write(text);
    WriteBlanks(width - length);
}

// Asks with prompt until the answer is a whole number from 1 to highest other than refused;
// returns it less one, as a colour number.
int AskColour(const char* prompt, int highest, int refused) {
    for (;;) {
        Write(prompt);
        int answer = 0;
        if (!ReadWholeNumber(answer)) continue;
        int colour = answer - 1;
        if (colour >= 0 && colour < highest && colour != refused) return colour;
    }
}

struct Band {
    int lowest, highest;
    const char* verdict;
};

const Band Bands[] = {
    {-1000, 0, "Wait until you have evolved further before playing this game again."},
    {1, 50, "You have the intelligence of a fern."},
    {51, 100, "You have poor problem-solving abilities."},
    {101, 150, "You've made progress..."},
    {151, 200, "You're getting the hang of this game."},
    {201, 300, "Hey, you monkeys are smarter than I thought!"},
    {301, 400, "Great score!  You have the I.Q. of 8000 P.E. teachers!"},
    {401, 500, "Ultra-high score.  (You can't get a better ranking without cheating!)"},
    {501, 1000, "Cheater!  You've played before, haven't you?"},
};

}  // namespace

void ChooseColours() {
    // A departure: a console of plain lines (a screen reader's) keeps the terminal's own
    // colours and asks nothing; the game as first designed always asked.
    if (SkipColourQuestions()) return;
    // The eight dark colours are the backgrounds and the first column of text colours alike.
    static const char* const DarkColours[8] = {
        "1) Black", "2) Blue", "3) Green", "4) Cyan", "5) Red", "6) Magenta", "7) Brown", "8) Gray",
    };
    static const char* const BrightTexts[8] = {
        " 9) Dark Gray", "10) Bright Blue", "11) Bright Green", "12) Bright Cyan",
        "13) Bright Red", "14) Bright Magenta", "15) Yellow", "16) White",
    };

    SetTextColour(White);
    for (int k = 0; k < 8; ++k) {
        SetBackground(k);
        WritePadded(DarkColours[k], ScreenWidth);
    }
    SetBackground(0);
    WritePadded("", ScreenWidth);

    // No refused colour for the background: -1 is no colour number.
    int background = AskColour("Select a background color>", 8, -1);
    SetBackground(background);
    WriteLine();

    for (int k = 0; k < 8; ++k) {
        SetTextColour(k);
        WritePadded(DarkColours[k], LeftCellWidth);
        SetTextColour(k + 8);
        WriteLine(BrightTexts[k]);
    }
    WriteLine();

    int text = AskColour("Select a text color>", 16, background);
    SetTextColour(text);
}

void ReportScore(int score) {
    Write("You have ");
    WriteNumber(score);
    WriteLine(" points.");
    for (const Band& band : Bands) {
        if (score >= band.lowest && score <= band.highest) {
            WriteLine(band.verdict);
            return;
        }
    }
}
