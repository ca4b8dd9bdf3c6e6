// Table layout: the grid of cells with spans, column widths and row heights from the cells'
// content, borders, spacing and padding, captions, nested tables, and the routing of rows.
#include <string>

#include "table_test.h"

namespace tabletest {
namespace {

using Layout = TableTest;

TEST_F(Layout, OneRowOfTwoCellsFollowsTheFormula) {
    // Defaults: BORDER absent gives 1, CELLPADDING 1, CELLSPACING 2.
    ASSERT_EQ(show("<TABLE><TR><TD>a</TD><TD>Langwort</TD></TR></TABLE>"), 0);
    const LSMarginBlock* b = pageBlock(0);
    ASSERT_NE(b, nullptr);
    const int first = w("a") + 2, second = w("Langwort") + 2;
    EXPECT_EQ(b->width, first + second + 3 * 2 + 1 + 1);
    EXPECT_EQ(b->height, lineHeight() + 2 + 2 * 2 + 1 + 1);
    Box a = cellBox(0, 0), l = cellBox(0, 1);
    EXPECT_EQ(a.x, b->x + 1 + 2);
    EXPECT_EQ(a.y, b->y + 1 + 2);
    EXPECT_EQ(a.w, first);
    EXPECT_EQ(l.x, a.x + first + 2);
    EXPECT_EQ(l.w, second);
    EXPECT_EQ(a.h, l.h);
}

struct BorderCase {
    const char* attributes;
    int border, spacing, padding;
};

TEST_F(Layout, BorderSpacingAndPaddingPlaceTheCells) {
    const BorderCase cases[] = {
        {"", 1, 2, 1},
        {" BORDER", 1, 2, 1},
        {" BORDER=0", 0, 2, 1},
        {" BORDER=0 CELLSPACING=0 CELLPADDING=0", 0, 2, 0},  // spacing below 1 gives 2
        {" BORDER=1 CELLSPACING=5 CELLPADDING=4", 1, 5, 4},
        {" BORDER=4 CELLSPACING=1", 4, 1, 1},
    };
    for (const BorderCase& c : cases) {
        ASSERT_EQ(show(std::string("<TABLE") + c.attributes + "><TR><TD>x<TD>yy</TABLE>"), 0) << c.attributes;
        const LSMarginBlock& b = *pageBlock(0);
        Box x = cellBox(0, 0), y = cellBox(0, 1);
        EXPECT_EQ(x.x, b.x + c.border + c.spacing) << c.attributes;
        EXPECT_EQ(x.w, w("x") + 2 * c.padding) << c.attributes;
        EXPECT_EQ(y.x, x.x + x.w + c.spacing) << c.attributes;
        // Both borders lie inside the block (one pixel is kept without a border).
        const int edges = c.border == 0 ? 1 : 2 * c.border;
        EXPECT_EQ(b.width, x.w + y.w + 3 * c.spacing + edges) << c.attributes;
        EXPECT_EQ(b.height, x.h + 2 * c.spacing + edges) << c.attributes;
    }
}

TEST_F(Layout, ColspanWidensTheColumnsItSpansEvenly) {
    ASSERT_EQ(show("<TABLE><TR><TD COLSPAN=2>breitbreitbreit<TR><TD>a<TD>b</TABLE>"), 0);
    Box wide = cellBox(0, 0), a = cellBox(0, 1), b = cellBox(0, 2);
    EXPECT_EQ(wide.w, w("breitbreitbreit") + 2);
    EXPECT_EQ(a.x, wide.x);
    EXPECT_EQ(b.x + b.w, wide.x + wide.w);
    EXPECT_EQ(a.w + 2 + b.w, wide.w);
    EXPECT_LE(std::abs(a.w - b.w), 1);
}

TEST_F(Layout, RowspanReservesItsColumnInTheRowsBelow) {
    // The second row has more cells than the first: they go right of the spanning cell.
    ASSERT_EQ(show("<TABLE><TR><TD ROWSPAN=2>R<TD>x<TR><TD>y<TD>z<TR><TD>u</TABLE>"), 0);
    const LSTableGrid& g = table(0).grid;
    ASSERT_EQ(g.cells.size(), 5u);
    EXPECT_EQ(g.columns, 3);
    EXPECT_EQ(g.cells[2]->measure.gridColumn, 1);  // y
    EXPECT_EQ(g.cells[3]->measure.gridColumn, 2);  // z
    EXPECT_EQ(g.cells[4]->measure.gridColumn, 0);  // u: the span ended
    Box r = cellBox(0, 0), y = cellBox(0, 2), u = cellBox(0, 4);
    EXPECT_EQ(r.y + r.h + 2, u.y);
    EXPECT_EQ(y.y + y.h, r.y + r.h);
}

TEST_F(Layout, SpansAreLimitedAndZeroCountsAsOne) {
    ASSERT_EQ(show("<TABLE><TR><TD ROWSPAN=99999 COLSPAN=99999>a<TD ROWSPAN=0 COLSPAN=0>b<TR><TD>c</TABLE>"), 0);
    const LSTableGrid& g = table(0).grid;
    ASSERT_EQ(g.cells.size(), 3u);
    EXPECT_EQ(g.cells[0]->measure.lastRow, 1);     // to the last row
    EXPECT_EQ(g.cells[0]->measure.lastColumn, 999);  // 1000 columns
    EXPECT_EQ(g.cells[1]->measure.gridColumn, 1000);
    EXPECT_EQ(g.cells[1]->measure.lastColumn, 1000);
    EXPECT_EQ(g.cells[2]->measure.gridColumn, 1000);  // right of the 1000 reserved columns
    EXPECT_EQ(g.rows, 2);
}

TEST_F(Layout, FootWrittenFirstIsPaintedAfterTheBody) {
    ASSERT_EQ(show("<TABLE><TFOOT><TR><TD>Fuss<THEAD><TR><TD>Kopf<TBODY><TR><TD>Rumpf<TR><TD>mehr</TABLE>"), 0);
    const LSTableGrid& g = table(0).grid;
    ASSERT_EQ(g.rows, 4);
    Box head = cellBox(0, 0), body = cellBox(0, 1), more = cellBox(0, 2), foot = cellBox(0, 3);
    EXPECT_LT(head.y, body.y);
    EXPECT_LT(body.y, more.y);
    EXPECT_LT(more.y, foot.y);
    // Every row counts in the table's height: the last one ends inside the block.
    const LSMarginBlock& b = *pageBlock(0);
    EXPECT_EQ(foot.y + foot.h + 2 + 1, b.y + b.height);
    const uint8_t* d = view->document.output.data();
    EXPECT_EQ(d[g.cells[3]->contentPosition], 'F');
}

TEST_F(Layout, HeaderCellsAreBoldAndCellsIgnoreTheHeadingAroundThem) {
    ASSERT_EQ(show("<H1><TABLE><TR><TH>Kopf<TD>Kopf</TABLE></H1>"), 0);
    EXPECT_EQ(cellBox(0, 0).w, bold("Kopf") + 2);
    EXPECT_EQ(cellBox(0, 1).w, w("Kopf") + 2);
    EXPECT_EQ(cellBox(0, 1).h, lineHeight() + 2);
}

TEST_F(Layout, EmptyCellsAndEmptyRows) {
    ASSERT_EQ(show("<TABLE><TR><TD></TD><TD>x</TD></TR><TR></TR></TABLE>"), 0);
    const LSTableGrid& g = table(0).grid;
    EXPECT_EQ(g.rows, 1);  // the empty TR makes no row
    EXPECT_EQ(cellBox(0, 0).w, 2);
    EXPECT_EQ(cellBox(0, 0).h, cellBox(0, 1).h);
}

TEST_F(Layout, CaptionStandsAboveTheGridOrBelowIt) {
    ASSERT_EQ(show("<TABLE><CAPTION>Titel</CAPTION><TR><TD>x</TABLE>"), 0);
    const LSMarginBlock& b = *pageBlock(0);
    const int ch = lineHeight();
    EXPECT_EQ(table(0).grid.captionHeight, ch);
    EXPECT_EQ(b.height, ch + table(0).grid.height);
    EXPECT_EQ(cellBox(0, 0).y, b.y + ch + 1 + 2);
    EXPECT_FALSE(ink(b.x, b.y, b.width, ch).empty());

    ASSERT_EQ(show("<TABLE><CAPTION ALIGN=BOTTOM>Titel</CAPTION><TR><TD>x</TABLE>"), 0);
    const LSMarginBlock& c = *pageBlock(0);
    EXPECT_EQ(cellBox(0, 0).y, c.y + 1 + 2);
    EXPECT_EQ(c.height, ch + table(0).grid.height);
}

TEST_F(Layout, NestedTableWidensItsCellAndIsPaintedInsideIt) {
    ASSERT_EQ(show("<TABLE><TR><TD>aussen<TABLE><TR><TD>innen1<TD>innen2</TABLE></TD><TD>z</TABLE>nach"), 0);
    const LCTableCell& outer = *table(0).grid.cells.at(0);
    const LSMarginBlock* inner = nestedBlock(outer);
    ASSERT_NE(inner, nullptr);
    Box cell = cellBox(0, 0);
    EXPECT_EQ(cell.w, inner->width + 2);
    // The nested block sits below the cell's first line, inside the cell's padding.
    EXPECT_EQ(inner->x, cell.x + 1);
    EXPECT_GE(inner->y, cell.y + 1 + lineHeight());
    EXPECT_LE(inner->y + inner->height, cell.y + cell.h);
    Box in1 = cellBox(1, 0, *inner);
    EXPECT_EQ(in1.w, w("innen1") + 2);
    EXPECT_FALSE(ink(in1.x, in1.y, in1.w, in1.h).empty());
    // The page goes on below the outer table.
    const LSMarginBlock& b = *pageBlock(0);
    EXPECT_GE(view->viewer.view.documentHeight, b.y + b.height + lineHeight());
}

TEST_F(Layout, ATableStartsItsLineAndTheTextGoesOnBelowIt) {
    ASSERT_EQ(show("<TABLE><TR><TD>x</TABLE>nach"), 0);
    const LSMarginBlock& first = *pageBlock(0);
    EXPECT_EQ(first.y, 0);  // at the top of the page, not one line below it
    // "nach" is drawn right below the block.
    EXPECT_FALSE(ink(0, first.y + first.height, 400, lineHeight()).empty());
    EXPECT_TRUE(ink(first.x + first.width + 1, 0, 100, first.height).empty());
    EXPECT_GE(view->viewer.view.documentHeight, first.y + first.height + lineHeight());
    ASSERT_EQ(show("vor<TABLE><TR><TD>x</TABLE>"), 0);
    // The text before the table ends its line; the table starts the next one.
    ASSERT_GE(lineCount(), 2);
    EXPECT_GE(line(1).lineStart.y, lineHeight());
    EXPECT_EQ(pageBlock(0)->y, line(1).lineStart.y);
}

TEST_F(Layout, NothingAfterATableAddsAnEmptyLine) {
    // A nested table that ends its cell (the usual frame made of a dark table around a light
    // one) leaves the cell as high as the table and its padding; a table followed by a
    // paragraph leaves no empty line either.
    ASSERT_EQ(show("<TABLE CELLPADDING=2 CELLSPACING=0 BORDER=0><TR><TD>\n<TABLE BORDER=0 CELLSPACING=1>"
                   "<TR><TD>innen</TABLE>\n</TD></TR></TABLE>\n<P>nach"),
              0);
    const LSMarginBlock* inner = nestedBlock(*table(0).grid.cells.at(0));
    ASSERT_NE(inner, nullptr);
    const Box cell = cellBox(0, 0);
    EXPECT_EQ(inner->y, cell.y + 2);
    EXPECT_EQ(cell.y + cell.h, inner->y + inner->height + 2);
    // "nach" begins within a paragraph's space of the table's bottom, not a line further down.
    const LSMarginBlock& outer = *pageBlock(0);
    const int bottom = outer.y + outer.height;
    EXPECT_FALSE(ink(0, bottom, 400, lineHeight()).empty());
}

TEST_F(Layout, FloatsAndNestedTablesOfCellsBelowTheWindowGetTheirPlaces) {
    std::string html;
    for (int i = 0; i < 40; ++i) html += "Zeile<BR>";
    html += "<TABLE><TR><TD>a<TD><IMG SRC=x.gif ALIGN=LEFT>b<TD>c<TABLE><TR><TD>d</TABLE></TABLE>";
    ASSERT_EQ(show(html), 0);
    const LSMarginBlock& b = *pageBlock(0);
    ASSERT_GT(b.y, 300);  // below the window: its cells are not drawn, but placed
    const LCTableCell& withFloat = *table(0).grid.cells.at(1);
    ASSERT_EQ(withFloat.blocks.size(), 1u);
    const LSMarginBlock& picture = *withFloat.blocks[0];
    Box cell = cellBox(0, 1);
    EXPECT_GE(picture.x, cell.x);
    EXPECT_GE(picture.y, cell.y);
    EXPECT_LE(picture.y + picture.height, cell.y + cell.h);
    const LSMarginBlock* inner = nestedBlock(*table(0).grid.cells.at(2));
    ASSERT_NE(inner, nullptr);
    EXPECT_GE(inner->y, cellBox(0, 2).y);
}

TEST_F(Layout, UnclosedTableIsLaidOutAndThePageGoesOn) {
    ASSERT_EQ(show("vor<TABLE><TR><TD>a<TD>b"), 0);
    ASSERT_NE(pageBlock(0), nullptr);
    EXPECT_EQ(table(0).grid.cells.size(), 2u);
    EXPECT_FALSE(ink(cellBox(0, 1).x, cellBox(0, 1).y, cellBox(0, 1).w, cellBox(0, 1).h).empty());
}

TEST_F(Layout, LayingOutAgainGivesTheSameSizes) {
    ASSERT_EQ(show("<TABLE><TR><TD>eins zwei<TD><TABLE><TR><TD>x</TABLE></TABLE>"), 0);
    const LSMarginBlock first = *pageBlock(0);
    ASSERT_EQ(layOut(), 0);
    const LSMarginBlock& again = *pageBlock(0);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_EQ(table(0).grid.cells.at(1)->blocks.size(), 1u);  // the nested table's block was made anew
}

}  // namespace
}  // namespace tabletest
