// Links in table cells are clicked where they are drawn: in a table of the page, in a nested
// table, and after the page was scrolled (the rectangles come from the full pass, replays add
// none). A table wider than the window can be scrolled to sideways.
#include <string>

#include "../api/viewer_fixture.h"
#include "api/instance.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "tables/table_sizes.h"

using namespace viewertest;

namespace {

class TableLinks : public ViewerTest {
protected:
    LCInstance* showText(const std::string& html) {
        LCInstance* viewer = newViewer();
        record(viewer, 3, "app:\0");
        EXPECT_EQ(L_showHTMLBuff(viewer, html.data(), int32_t(html.size())), 0);
        pump();
        calls.clear();
        return viewer;
    }
    static LCDocumentView& view(LCInstance* viewer) { return viewer->frameCell->view; }
    // The block of the page's first table.
    static const LSMarginBlock& firstBlock(LCInstance* viewer) {
        const LCViewer& v = view(viewer).viewer;
        for (int32_t i = 1; i < v.blockCount(); ++i) {
            if (v.block(i).side == kMarginText) return v.block(i);
        }
        static const LSMarginBlock none;
        ADD_FAILURE() << "no table block";
        return none;
    }
    // The work-area point in the middle of a cell's first line.
    static std::pair<int, int> cellPoint(LCInstance* viewer, const LCTable& table, size_t index,
                                         const LSMarginBlock& block) {
        const LSCellBox b = cellBox(table.grid, table.grid.cells.at(index)->measure);
        const int pad = table.grid.padding;
        return {block.x + b.x + b.width / 2, block.y + b.y + pad + 6 - scrollY(viewer)};
    }
};

TEST_F(TableLinks, ALinkInACellIsFollowedWhereItIsDrawn) {
    LCInstance* viewer = showText(
        "Oben<BR>Text<P><TABLE><TR><TD>links<TD><A HREF=app:zelle>zelle</A></TABLE>unten");
    const LSMarginBlock& block = firstBlock(viewer);
    const LCTable& table = *view(viewer).document.tables.get(0);
    auto [x, y] = cellPoint(viewer, table, 1, block);
    EXPECT_TRUE(hasInk(viewer, y - 3, 6, kWhite));
    click(viewer, x, y);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "click 3 app: zelle");
    // The neighbouring cell is no link.
    calls.clear();
    auto [lx, ly] = cellPoint(viewer, table, 0, block);
    click(viewer, lx, ly);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TableLinks, ALinkInANestedTableIsFollowed) {
    LCInstance* viewer = showText(
        "<TABLE><TR><TD>aussen<TABLE><TR><TD>x<TD><A HREF=app:innen>innen</A></TABLE></TABLE>");
    const LCTable& outer = *view(viewer).document.tables.get(0);
    const LCTable& inner = *view(viewer).document.tables.get(1);
    const LCTableCell& holder = *outer.grid.cells.at(0);
    ASSERT_GE(holder.blocks.size(), 1u);
    const LSMarginBlock& innerBlock = *holder.blocks[0];
    auto [x, y] = cellPoint(viewer, inner, 1, innerBlock);
    click(viewer, x, y);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "click 3 app: innen");
}

TEST_F(TableLinks, ALinkInACellIsFollowedAfterScrolling) {
    std::string html;
    for (int i = 0; i < 60; ++i) html += "Zeile<BR>";
    html += "<TABLE><TR><TD>eins<TD><A HREF=app:tief>tief</A></TABLE>";
    for (int i = 0; i < 10; ++i) html += "Rest<BR>";
    LCInstance* viewer = showText(html);
    const int32_t anchors = view(viewer).viewer.anchors().count();
    EXPECT_EQ(anchors, 1);
    Li_scroll_vertical(drawingWindow(viewer), 1 << 20);
    pump();
    ASSERT_GT(scrollY(viewer), 0);
    // Replays drew the cell again but made no second anchor and moved none.
    EXPECT_EQ(view(viewer).viewer.anchors().count(), anchors);
    const LCTable& table = *view(viewer).document.tables.get(0);
    auto [x, y] = cellPoint(viewer, table, 1, firstBlock(viewer));
    ASSERT_GT(y, 0);
    EXPECT_TRUE(hasInk(viewer, y - 3, 6, kWhite));
    calls.clear();
    click(viewer, x, y);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "click 3 app: tief");
}

TEST_F(TableLinks, ATableWiderThanTheWindowCanBeScrolledToSideways) {
    LCInstance* viewer = showText("<TABLE><TR><TD>" + std::string(120, 'W') + "</TABLE>");
    const LSMarginBlock& block = firstBlock(viewer);
    auto [workW, workH] = workSize(viewer);
    ASSERT_GT(block.x + block.width, workW);
    int32_t width = 0, height = 0;
    L_Get_Slider_Size(drawingWindow(viewer), &width, &height);
    EXPECT_EQ(width, block.x + block.width + 10);
    Li_scroll_horizontal(drawingWindow(viewer), 1 << 20);
    pump();
    int32_t x = 0, y = 0;
    L_Get_Slider_Pos(drawingWindow(viewer), &x, &y);
    EXPECT_EQ(x, block.x + block.width + 10 - workW);
    // The table's right border is then in the window.
    EXPECT_NE(pixel(viewer, block.x + block.width - 1 - x, block.y + 5 - y), kWhite);
    (void)workH;
    // A page that fits gets no horizontal bar.
    LCInstance* narrow = showText("<TABLE><TR><TD>schmal</TABLE>");
    L_Get_Slider_Size(drawingWindow(narrow), &width, &height);
    EXPECT_EQ(width, 0);
}

}  // namespace
