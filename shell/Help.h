// The two help screens of "help" and "?".
#pragma once

void ShowHelp();
