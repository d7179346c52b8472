// Placeholder until the descriptions are written.
#include "places/DescribeObject.h"
void DescribeObject(int) {}
