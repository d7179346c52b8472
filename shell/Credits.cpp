// Placeholder until the credits are written.
#include "shell/Credits.h"
void ShowCredits() {}
