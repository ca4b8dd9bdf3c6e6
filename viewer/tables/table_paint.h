// Painting a laid-out table into its block: the table's background and raised outer border,
// the caption, and every cell with its background, sunken frame and content.
#pragma once

struct LSMarginBlock;
class LCStyleSheet;
class LCTable;
class LCViewer;

// In a full pass (the viewer is not repainting) every cell is run, so that the links in it get
// their rectangles and its floats and nested tables their places; in a replay only the cells
// whose band meets the update band are drawn.
void paintTable(LCViewer& viewer, const LCStyleSheet& styles, LCTable& table, const LSMarginBlock& block);
