#pragma once

// Shows CurrentRoom, in full or brief form, and the things and persons in it.
void ShowRoom();
