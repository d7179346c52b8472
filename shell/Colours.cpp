// Placeholder until the colour dialog and the score report are written.
#include "shell/Colours.h"
void ChooseColours() {}
void ReportScore(int) {}
