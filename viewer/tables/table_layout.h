// The layout of a document's tables, installed into its viewer as the layout hooks: at a
// table's OUT_TABLE the page layout asks for the table's size at its place, and in the draw
// pass and in replays for its painting.
//
// A table is laid out in three steps: the grid (table_grid.h); every cell measured at its
// natural width (lines unwrapped: widest word and widest line); the columns fitted to the room
// at the table's place (table_sizes.h), where every cell that became narrower than its natural
// width is measured again with its lines wrapped. A nested table is laid out when its cell is
// measured at its natural width (and then at its natural width itself); when its cell is
// measured again or painted it is only fitted to the cell's final width and moved.
#pragma once

#include <cstdint>

#include "layout/viewer.h"

class LCOutput;
class LCStyleSheet;
class LCTable;
class LCTables;
struct LSBandLines;

class LCTableLayout {
public:
    LCTableLayout(LCTables& tables, const LCOutput& output, const LCStyleSheet& styles);
    LCTableLayout(const LCTableLayout&) = delete;
    LCTableLayout& operator=(const LCTableLayout&) = delete;

    // Makes the viewer lay out and paint tables through this layout.
    void install(LCViewer& viewer);

    // The table a stream record names, or null.
    LCTable* tableOf(uint32_t record) const;

    // Lays the table out for a block whose top left is (x, y); 0, or -1 for an unknown record.
    int32_t layout(LCViewer& viewer, uint32_t record, int32_t x, int32_t y, LSTablePlace* place);
    // Paints the table into its block: in a full pass every cell (their links get their places),
    // in a replay only the cells in the update band.
    void paint(LCViewer& viewer, uint32_t record, const LSMarginBlock& block);

private:
    void measureNatural(LCViewer& viewer, LCTable& table, int32_t roomWidth);
    void fit(LCViewer& viewer, LCTable& table, int32_t available);
    // Where a band of rows taller than a printed page may be cut (table_pages.h); the band's
    // lines are found once and kept in `band` for its further cuts.
    int32_t bandCut(LCViewer& viewer, LCTable& table, LSBandLines& band, int32_t first, int32_t last, int32_t from,
                    int32_t limit);

    LCTables& tables_;
    const LCOutput& output_;
    const LCStyleSheet& styles_;
};
