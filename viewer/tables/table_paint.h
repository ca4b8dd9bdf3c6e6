// Painting a laid-out table into its block: the table's background and raised outer border,
// the caption, and every cell with its background, sunken frame and content.
#pragma once

struct LSMarginBlock;
class LCStyleSheet;
class LCTable;
class LCViewer;

// In a full pass (the viewer is not repainting) every cell that holds links, controls, floats or
// nested tables is run wherever it is, so that they get their places; the other cells, and in a
// replay all, only when their band meets the update band.
void paintTable(LCViewer& viewer, const LCStyleSheet& styles, LCTable& table, const LSMarginBlock& block);
