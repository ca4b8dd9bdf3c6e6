#include "tables/cell_run.h"

#include <algorithm>

#include "layout/style_sheet.h"
#include "layout/viewer.h"
#include "tables/table_model.h"

namespace {

// The style a cell starts with: the document's default (not the style around the table),
// aligned as the cell, bold in a TH.
LSTextStyle startStyle(const LCStyleSheet& styles, const LCTableCell& cell) {
    LSTextStyle style{};
    styles.getStyle(STYLE_DEFAULT, &style);
    int32_t a = cell.props.align;
    if (a == kAlignLeft || a == kAlignRight || a == kAlignCenter || a == kAlignJustify) style.alignment = a;
    if (cell.props.header) style.fontFlags |= kFontBold;
    return style;
}

// Keeps the nested tables of the cell; its floats are made again.
void dropFloats(LCMarginStore& store) {
    store.erase(std::remove_if(store.begin(), store.end(),
                               [](const std::unique_ptr<LSMarginBlock>& b) { return b->side != kMarginText; }),
                store.end());
}

}  // namespace

LSCellExtent runCell(LCViewer& viewer, const LCStyleSheet& styles, LCTableCell& cell, int32_t x, int32_t y,
                     int32_t width, LECellRun mode, std::vector<int32_t>* lineTops) {
    LSBorrowedState saved;
    viewer.borrowForCell(&saved);
    LCMarginStore scratch;
    LCMarginStore& store = cell.blocks.storeOr(scratch);
    if (mode == RUN_NATURAL) store.clear();
    else if (mode != RUN_REPLAY) dropFloats(store);
    // The content area lives as long as the run: the margin list pointing at it is the
    // borrowed context, given back before this returns.
    LSMarginBlock area;
    area.x = x;
    area.y = y;
    area.width = std::max(width, 0);

    LSLineSnapshot& s = viewer.context.line;
    s = LSLineSnapshot{};
    s.margins[s.marginCount++] = &area;
    for (const auto& b : store) {
        if (s.marginCount >= kMarginBlocks) break;
        s.margins[s.marginCount++] = b.get();
    }
    LSLinePos start;
    start.x = x;
    start.y = y;
    start.streamPosition = cell.contentPosition;
    start.style = startStyle(styles, cell);
    s.lineStart = s.current = s.saved = start;
    s.paragraph = 0;

    viewer.measuring = mode == RUN_NATURAL ? kMeasuringCell : mode == RUN_WRAPPED ? kMeasuringWrapped : 0;
    viewer.repainting = mode == RUN_REPLAY ? 1 : 0;
    viewer.lines.replaying = mode == RUN_REPLAY;
    viewer.blockStore = &store;
    viewer.chooseFont(start.style);

    while (!s.ended) {
        const int32_t before = s.current.streamPosition;
        if (lineTops) lineTops->push_back(s.current.y - y);
        if (viewer.fetchLine() != 0 || viewer.drawLine() != 0) break;
        // Every line takes at least its separator; a line that took nothing would never end.
        if (!s.ended && s.current.streamPosition <= before) break;
    }

    LSCellExtent extent;
    extent.widestLine = std::max(s.widestLine - x, 0);
    extent.widestWord = s.widestWord;
    int32_t bottom = s.current.y;
    for (int32_t i = 1; i < s.marginCount; ++i) {
        const LSMarginBlock& b = *s.margins[i];
        bottom = std::max(bottom, b.y + b.height);
        // A float on the right stands at the right edge of the column, wherever that is: it
        // asks for its own width only.
        int32_t right = b.side == kMarginRight ? b.width : b.x + b.width - x;
        extent.widestLine = std::max(extent.widestLine, right);
    }
    extent.height = std::max(bottom - y, 0);
    if (lineTops) lineTops->push_back(extent.height);
    extent.end = s.current.streamPosition;

    if (mode == RUN_REPLAY) {
        // A replay draws the cell's floats and nested tables as the full pass left them.
        for (int32_t i = 1; i < s.marginCount; ++i) {
            const LSMarginBlock& b = *s.margins[i];
            if (b.bitmap) viewer.drawBitmap(b.bitmap, {b.pictureX, b.pictureY, b.pictureWidth, b.pictureHeight}, 3);
            else if (b.side == kMarginText && viewer.hooks.paintTable) {
                viewer.hooks.paintTable(viewer.hooks.owner, viewer, uint32_t(b.owner), b);
            }
        }
    }
    viewer.giveBack(saved);
    cell.blocks.settle(scratch);
    return extent;
}
