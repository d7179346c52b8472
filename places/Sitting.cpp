// Placeholder until sitting is written.
#include "places/Sitting.h"
void SitOn() {}
void VerbLie() {}
