#pragma once

// Writes the fixed description of object id.
void DescribeObject(int id);
