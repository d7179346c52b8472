#pragma once

// The handler of "sit": the lift chairs, the pub's bar and barstool, any other seat.
void SitOn();

// The handler of "lie".
void VerbLie();
