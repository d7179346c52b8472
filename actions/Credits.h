#pragma once

// The timed closing credits after the winning ending.
void ShowCredits();
