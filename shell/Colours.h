// The screen's colours as the player chooses them, and the score as the game reports it.
#pragma once

// The colour dialog: background and text colour of the console.
void ChooseColours();

// "You have N points." and the verdict line for the score's band.
void ReportScore(int score);
