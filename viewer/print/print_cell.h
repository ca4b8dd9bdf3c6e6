// Printing the document of a viewer window (a frame cell).
#pragma once

#include <cstdint>

class LCFrameCell;

// Prints the cell's document with its title and current URL in the page headers (printView).
// A cell divided into frames prints the page of each of its frames, in order, each as a job of
// its own. 0, or -1 for a frame set none of whose frames shows a page.
int32_t printCell(LCFrameCell& cell);
