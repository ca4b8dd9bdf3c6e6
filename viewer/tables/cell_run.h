// A table cell's (or caption's) content run through the page layout's own line machinery: the
// viewer lends its layout state to the cell for the run and gets it back afterwards.
#pragma once

#include <cstdint>
#include <vector>

class LCStyleSheet;
class LCTableCell;
class LCViewer;

enum LECellRun : int32_t {
    RUN_NATURAL,   // measure without wrapping: widest line and word (the cell's blocks are made anew)
    RUN_WRAPPED,   // measure with lines wrapped at the width (floats made anew, nested tables kept)
    RUN_PAINT,     // draw in a full pass: anchors get their rectangles, floats are made anew
    RUN_REPLAY,    // draw again from what the full pass left (floats and nested tables as they are)
};

struct LSCellExtent {
    int32_t widestLine = 0;  // from the content's left edge, nested tables and floats included
    int32_t widestWord = 0;
    int32_t height = 0;      // from the content's top to the bottom of its last line or block
    int32_t end = 0;         // the stream position where the content ended
};

// Runs the cell's content with its left top at (x, y) in a column `width` pixels wide. With
// lineTops, the top of every line (offsets from y) and at last the content's end go there.
LSCellExtent runCell(LCViewer& viewer, const LCStyleSheet& styles, LCTableCell& cell, int32_t x, int32_t y,
                     int32_t width, LECellRun mode, std::vector<int32_t>* lineTops = nullptr);
