// Sitting and lying down: the lift's chairs, which choose a floor, and every other seat.
#pragma once

// The handler of "sit": the lift chairs, the pub's bar and barstool, any other seat.
void SitOn();

// The handler of "lie".
void VerbLie();
