// Painting a laid-out table into its block: the table's background and raised outer border,
// the caption, and every cell with its background, sunken frame and content.
#pragma once

#include <cstdint>

struct LSMarginBlock;
class LCStyleSheet;
class LCTable;
class LCTableCell;
class LCViewer;

// In a full pass (the viewer is not repainting) every cell that holds links, controls, floats or
// nested tables is run wherever it is, so that they get their places; the other cells, and in a
// replay all, only when their band meets the update band. On printed pages a table that has
// page parts (table_pages.h) is painted part by part, each page ended before the part that
// starts a new one.
void paintTable(LCViewer& viewer, const LCStyleSheet& styles, LCTable& table, const LSMarginBlock& block);

// How far below the cell's top (padding left out) its content starts in a box `boxHeight`
// high: at the top, or with VALIGN in the middle or at the bottom of the cell.
int32_t contentOffset(const LCTableCell& cell, int32_t boxHeight);
