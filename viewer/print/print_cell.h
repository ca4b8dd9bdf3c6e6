// Printing the document of a viewer window (a frame cell).
#pragma once

#include <cstdint>

class LCFrameCell;

// Prints the cell's document with its title and current URL in the page headers (printView).
// A cell divided into frames holds no document of its own and prints nothing. Returns 0.
int32_t printCell(LCFrameCell& cell);
