// What "examine" says of a thing: its fixed description, by object.
#pragma once

// Writes the fixed description of object id.
void DescribeObject(int id);
