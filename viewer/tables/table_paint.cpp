#include "tables/table_paint.h"

#include <algorithm>

#include "layout/viewer.h"
#include "tables/cell_run.h"
#include "tables/table_model.h"

namespace {

// The background of a cell: its own BGCOLOR, else its row's (the table's fills the block).
int32_t cellColour(const LCTableCell& cell) {
    if (cell.props.bgcolor.index() >= 0) return cell.props.bgcolor.index();
    if (cell.row && cell.row->bgcolor.index() >= 0) return cell.row->bgcolor.index();
    return -1;
}

}  // namespace

void paintTable(LCViewer& viewer, const LCStyleSheet& styles, LCTable& table, const LSMarginBlock& block) {
    const LSTableGrid& g = table.grid;
    const bool full = viewer.repainting == 0;
    const int32_t scrollY = viewer.view.scrollY;
    if (!full && !viewer.isVisible(block.y - scrollY, block.height)) return;
    const bool captionBelow = (table.captionAlign & kAlignBottom) != 0;
    const int32_t gridTop = block.y + (captionBelow ? 0 : g.captionHeight);
    const LSBox gridBox{block.x, gridTop, g.width, g.height};

    if (table.props.bgcolor.index() >= 0) viewer.fillRect(gridBox, table.props.bgcolor.index());
    // The outer border: B frames of one pixel, one inside the other, all inside the block (the
    // toolkit's lines are one pixel wide whatever width they are given).
    for (int32_t i = 0; i < g.border && 2 * i < std::min(g.width, g.height); ++i) {
        viewer.drawFrame3D({gridBox.x + i, gridBox.y + i, g.width - 1 - 2 * i, g.height - 1 - 2 * i}, true, 1);
    }

    if (table.hasCaption) {
        int32_t y = captionBelow ? block.y + g.height : block.y;
        if (full || viewer.isVisible(y - scrollY, g.captionHeight)) {
            runCell(viewer, styles, table.caption, block.x, y, g.width, full ? RUN_PAINT : RUN_REPLAY);
        }
    }
    const int32_t pad = g.padding;
    for (LCTableCell* cell : g.cells) {
        const LSCellMeasure& m = cell->measure;
        const LSBox box{block.x + m.x, block.y + m.y, m.width, m.finalHeight};
        if (!(full && m.paintAlways) && !viewer.isVisible(box.y - scrollY, box.height)) continue;
        int32_t colour = cellColour(*cell);
        if (colour >= 0) viewer.fillRect(box, colour);
        if (g.border >= 1) viewer.drawFrame3D({box.x, box.y, box.width - 1, box.height - 1}, false, 1);
        // Content stands at the top, or (VALIGN) in the middle or at the bottom of the cell.
        int32_t room = std::max(box.height - m.height, 0), dy = 0;
        if (cell->props.valign & kAlignBottom) dy = room;
        else if (cell->props.valign & kAlignMiddle) dy = room / 2;
        runCell(viewer, styles, *cell, box.x + pad, box.y + pad + dy, std::max(box.width - 2 * pad, 0),
                full ? RUN_PAINT : RUN_REPLAY);
    }
}
