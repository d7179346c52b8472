// The closing credits, rolled after the winning ending.
#pragma once

// Rolls the timed credits: centred lines with a pause after each group.
void ShowCredits();
