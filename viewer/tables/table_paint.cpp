#include "tables/table_paint.h"

#include <algorithm>

#include "layout/viewer.h"
#include "tables/cell_run.h"
#include "tables/table_model.h"
#include "tables/table_sizes.h"

namespace {

// The background of a cell: its own BGCOLOR, else its row's (the table's fills the block).
int32_t cellColour(const LCTableCell& cell) {
    if (cell.props.bgcolor.index() >= 0) return cell.props.bgcolor.index();
    if (cell.measure.rowColour >= 0) return cell.measure.rowColour;
    return -1;
}

// The part of a box between the document y `top` and `bottom`.
LSBox clipped(const LSBox& box, int32_t top, int32_t bottom) {
    const int32_t y0 = std::max(box.y, top), y1 = std::min(box.y + box.height, bottom);
    return {box.x, y0, box.width, std::max(y1 - y0, 0)};
}

// A frame `width` pixels wide: that many frames of one pixel, one inside the other, all inside
// the box (the toolkit's lines are one pixel wide whatever width they are given).
void drawFrames(LCViewer& viewer, const LSBox& box, bool raised, int32_t width) {
    if (box.height < 1) return;
    for (int32_t i = 0; i < width && 2 * i < std::min(box.width, box.height); ++i) {
        viewer.drawFrame3D({box.x + i, box.y + i, box.width - 1 - 2 * i, box.height - 1 - 2 * i}, raised, 1);
    }
}

// What of a table is painted: its grid rows first ... last and the stretch of its block from
// top to bottom (offsets from the block's top).
struct LSShownRows {
    int32_t first, last, top, bottom;
};

void paintRows(LCViewer& viewer, const LCStyleSheet& styles, LCTable& table, const LSMarginBlock& block,
               const LSShownRows& shown) {
    const LSTableGrid& g = table.grid;
    const bool full = viewer.repainting == 0;
    const int32_t scrollY = viewer.view.scrollY;
    const int32_t rows = int32_t(g.rowSizes.size());
    const int32_t clipTop = block.y + shown.top, clipBottom = block.y + shown.bottom;
    const bool captionBelow = (table.captionAlign & kAlignBottom) != 0;
    const int32_t gridTop = block.y + (captionBelow ? 0 : g.captionHeight);
    // The grid's box around the rows shown: a table printed in parts is framed on every page.
    const int32_t edge = g.spacing + g.border;
    const int32_t frameTop = shown.first <= 0 ? gridTop : block.y + g.rowSizes[size_t(shown.first)].y - edge;
    const int32_t frameBottom = shown.last >= rows - 1
                                    ? gridTop + g.height
                                    : block.y + g.rowSizes[size_t(shown.last)].y + g.rowSizes[size_t(shown.last)].height + edge;
    const LSBox gridBox = clipped({block.x, frameTop, g.width, frameBottom - frameTop}, clipTop, clipBottom);

    if (table.props.bgcolor.index() >= 0 && gridBox.height > 0) viewer.fillRect(gridBox, table.props.bgcolor.index());
    drawFrames(viewer, gridBox, true, g.border);

    if (table.caption) {
        const int32_t y = captionBelow ? block.y + g.height : block.y;
        const bool shownHere = clipped({block.x, y, g.width, g.captionHeight}, clipTop, clipBottom).height > 0;
        if (shownHere && (full || viewer.isVisible(y - scrollY, g.captionHeight))) {
            runCell(viewer, styles, *table.caption, block.x, y, g.width, full ? RUN_PAINT : RUN_REPLAY);
        }
    }
    const int32_t pad = g.padding;
    // Cell frames are one screen pixel wide, as wide as a pixel is on the device drawn on.
    const int32_t frame = viewer.printing ? std::max(viewer.pages.scaleX, 1) : 1;
    for (LCTableCell* cell : g.cells) {
        const LSCellMeasure& m = cell->measure;
        if (m.gridRow < shown.first || m.gridRow > shown.last) continue;
        const LSCellBox cb = cellBox(g, m);
        const LSBox box{block.x + cb.x, block.y + cb.y, cb.width, cb.height};
        if (!(full && m.paintAlways) && !viewer.isVisible(box.y - scrollY, box.height)) continue;
        const LSBox part = clipped(box, clipTop, clipBottom);
        int32_t colour = cellColour(*cell);
        if (colour >= 0 && part.height > 0) viewer.fillRect(part, colour);
        if (g.border >= 1) drawFrames(viewer, part, false, frame);
        runCell(viewer, styles, *cell, box.x + pad, box.y + pad + contentOffset(*cell, cb.height), std::max(box.width - 2 * pad, 0),
                full ? RUN_PAINT : RUN_REPLAY);
    }
}

}  // namespace

int32_t contentOffset(const LCTableCell& cell, int32_t boxHeight) {
    const int32_t room = std::max(boxHeight - cell.measure.height, 0);
    if (cell.props.valign & kAlignBottom) return room;
    if (cell.props.valign & kAlignMiddle) return room / 2;
    return 0;
}

void paintTable(LCViewer& viewer, const LCStyleSheet& styles, LCTable& table, const LSMarginBlock& block) {
    const LSTableGrid& g = table.grid;
    const int32_t rows = int32_t(g.rowSizes.size());
    const int32_t height = g.height + g.captionHeight;
    if (g.pageParts.empty() || !viewer.paged() || viewer.blockStore != nullptr) {
        if (viewer.repainting != 0 && !viewer.isVisible(block.y - viewer.view.scrollY, height)) return;
        paintRows(viewer, styles, table, block, {0, rows - 1, 0, height});
        return;
    }
    // Each part is painted at its place on its page: the scroll offset moves its stretch of the
    // block there, and the update band keeps what belongs to the parts before and after it
    // (the lines of a cut band) off the page.
    LSViewArea& view = viewer.view;
    const LSViewArea saved = view;
    const LSPageLayout& pages = viewer.pages;
    for (const LSTablePagePart& part : g.pageParts) {
        if (part.newPage) {
            pages.footer(pages.owner, viewer, true);
            pages.header(pages.owner, viewer);
        }
        view.scrollY = block.y + part.top - part.pageY;
        view.updateY = part.pageY + 1;
        view.updateHeight = part.bottom - part.top - 2;
        paintRows(viewer, styles, table, block, {part.firstRow, part.lastRow, part.top, part.bottom});
    }
    view.scrollY = saved.scrollY;
    view.updateY = saved.updateY;
    view.updateHeight = saved.updateHeight;
    viewer.chooseFont(viewer.context.line.current.style);
}
