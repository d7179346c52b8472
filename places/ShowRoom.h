// The room shown on arrival or at "look": its name, its text and what is in it.
#pragma once

// Shows CurrentRoom, in full or brief form, and the things and persons in it.
void ShowRoom();
