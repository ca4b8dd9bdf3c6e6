// What the table layout tests share: a laid-out page's tables, their blocks and cell boxes.
#pragma once

#include "layout/layout_harness.h"
#include "tables/table_model.h"
#include "tables/table_sizes.h"

namespace tabletest {

// A cell's box in document pixels.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

class TableTest : public layouttest::LayoutTest {
protected:
    const LCTable& table(int number) const { return *view->document.tables.get(number); }
    // The block of a table of the page (not nested), or null.
    const LSMarginBlock* pageBlock(int number) const {
        for (int32_t i = 1; i < view->viewer.blockCount(); ++i) {
            const LSMarginBlock& b = view->viewer.block(i);
            const LCTable* t = view->tables.tableOf(uint32_t(b.owner));
            if (b.side == kMarginText && t && t->number == number) return &b;
        }
        return nullptr;
    }
    // The block of a table nested in a cell of another table, or null.
    static const LSMarginBlock* nestedBlock(const LCTableCell& cell) {
        for (size_t i = 0; i < cell.blocks.size(); ++i) {
            if (cell.blocks[i]->side == kMarginText) return cell.blocks[i].get();
        }
        return nullptr;
    }
    // The box of the index-th cell (in the order head, bodies, foot) inside a block.
    Box cellBox(int number, int index, const LSMarginBlock& block) const {
        const LSTableGrid& g = table(number).grid;
        const LSCellBox b = ::cellBox(g, g.cells.at(size_t(index))->measure);
        return {block.x + b.x, block.y + b.y, b.width, b.height};
    }
    Box cellBox(int number, int index) const { return cellBox(number, index, *pageBlock(number)); }
    // The width the default style gives a text, and the bold one.
    int w(const char* text) { return textSize(text).first; }
    int bold(const char* text) { return textSize(text, "Tms Rmn", 12, kFontBold).first; }
    int lineHeight() { return textSize("TgX").second; }
};

}  // namespace tabletest
