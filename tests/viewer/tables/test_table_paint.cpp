// Painting tables: raised outer border and sunken cell frames, the backgrounds of table, row and
// cell, nothing painted outside the table's block, and replays that draw what the full pass drew.
#include <string>
#include <vector>

#include "lpx/draw.h"
#include "table_test.h"

namespace tabletest {
namespace {

class Paint : public TableTest {
protected:
    static std::vector<uint32_t> windowPixels() {
        std::vector<uint32_t> p;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) p.push_back(pixel(x, y));
        }
        return p;
    }
};
using layouttest::kWhite;

int brightness(uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); }

// Grey page: its shades (the 3-D edges) are a lighter and a darker grey.
const std::string kGrey = "<BODY BGCOLOR=#808080>";

TEST_F(Paint, OuterBorderIsRaisedAndCellFramesAreSunken) {
    ASSERT_EQ(show(kGrey + "<TABLE BORDER=3 CELLPADDING=4><TR><TD>eins<TD>zwei</TABLE>"), 0);
    const LSMarginBlock& b = *pageBlock(0);
    const Box c = cellBox(0, 0);
    const int midY = c.y + c.h / 2;
    const uint32_t outerLeft = pixel(b.x, midY), outerRight = pixel(b.x + b.width - 1, midY);
    const uint32_t outerTop = pixel(b.x + b.width / 2, b.y), outerBottom = pixel(b.x + b.width / 2, b.y + b.height - 1);
    const uint32_t cellLeft = pixel(c.x, midY), cellRight = pixel(c.x + c.w - 1, midY);
    for (uint32_t p : {outerLeft, outerRight, outerTop, outerBottom, cellLeft, cellRight}) EXPECT_NE(p, kWhite);
    EXPECT_EQ(outerLeft, outerTop);
    EXPECT_EQ(outerRight, outerBottom);
    EXPECT_GT(brightness(outerLeft), brightness(outerRight));  // raised: light at the top left
    EXPECT_LT(brightness(cellLeft), brightness(cellRight));    // sunken: dark at the top left
    EXPECT_EQ(cellLeft, outerRight);
    EXPECT_EQ(cellRight, outerLeft);
    // The outer border is three pixels wide, the cell frame one.
    EXPECT_EQ(pixel(b.x + 2, midY), outerLeft);
    EXPECT_EQ(pixel(b.x + 3, midY), kWhite);
    EXPECT_EQ(pixel(c.x + 1, midY), kWhite);
}

TEST_F(Paint, WithoutBorderNothingIsFramed) {
    ASSERT_EQ(show(kGrey + "<TABLE BORDER=0><TR><TD>eins<TD>zwei</TABLE>"), 0);
    const LSMarginBlock& b = *pageBlock(0);
    const Box c = cellBox(0, 0);
    EXPECT_EQ(c.x, b.x + 2);
    EXPECT_TRUE(ink(b.x, b.y, b.width, c.y - b.y).empty());  // no top border, no frame
    EXPECT_TRUE(ink(b.x, b.y, c.x - b.x, b.height).empty());
}

TEST_F(Paint, TableRowAndCellBackgrounds) {
    ASSERT_EQ(show("<TABLE BGCOLOR=#0000FF CELLSPACING=4><TR BGCOLOR=#00FF00><TD>a<TD BGCOLOR=#FF0000>b"
                   "<TR><TD>c<TD>d</TABLE>"),
              0);
    const Box a = cellBox(0, 0), b = cellBox(0, 1), c = cellBox(0, 2);
    EXPECT_EQ(pixel(a.x + a.w - 3, a.y + a.h - 3), 0x00FF00u);  // the row's colour
    EXPECT_EQ(pixel(b.x + b.w - 3, b.y + b.h - 3), 0xFF0000u);  // the cell's own wins
    EXPECT_EQ(pixel(c.x + c.w - 3, c.y + c.h - 3), 0x0000FFu);  // the table's shows through
    EXPECT_EQ(pixel(a.x + a.w + 2, a.y + 3), 0x0000FFu);        // and fills the spacing
}

TEST_F(Paint, TextOnAColouredCellLeavesItsColourAroundTheLetters) {
    // The same style before, in and after the table: the cell's fill comes between the text
    // and the words drawn on it, which must not paint the ground behind their letters.
    ASSERT_EQ(show("vorher<TABLE BORDER=0 CELLPADDING=6><TR><TD BGCOLOR=#FF0000>eins zwei"
                   "<TD BGCOLOR=#00FF00>drei</TABLE>nachher"),
              0);
    for (int index : {0, 1}) {
        const Box c = cellBox(0, index);
        const uint32_t ground = pixel(c.x + 1, c.y + 1);
        ASSERT_TRUE(ground == 0xFF0000u || ground == 0x00FF00u) << std::hex << ground;
        EXPECT_FALSE(ink(c.x, c.y, c.w, c.h, ground).empty()) << "the cell's words are drawn";
        int white = 0;
        for (int y = c.y; y < c.y + c.h; ++y) {
            for (int x = c.x; x < c.x + c.w; ++x) white += pixel(x, y) == kWhite;
        }
        EXPECT_EQ(white, 0) << "cell " << index;
    }
}

TEST_F(Paint, ContentStandsAtTheTopUnlessVAlignSaysOtherwise) {
    ASSERT_EQ(show("<TABLE><TR><TD>eins<BR>zwei<BR>drei<BR>vier<TD>oben<TD VALIGN=MIDDLE>mitte"
                   "<TD VALIGN=BOTTOM>unten<TR VALIGN=BOTTOM><TD>a<BR>b<TD>zeile</TABLE>"),
              0);
    const int h = lineHeight();
    Box tall = cellBox(0, 0), top = cellBox(0, 1), middle = cellBox(0, 2), bottom = cellBox(0, 3);
    ASSERT_GT(tall.h, 3 * h);
    layouttest::Ink t = ink(top.x + 1, top.y + 1, top.w - 2, top.h - 2);
    layouttest::Ink m = ink(middle.x + 1, middle.y + 1, middle.w - 2, middle.h - 2);
    layouttest::Ink b = ink(bottom.x + 1, bottom.y + 1, bottom.w - 2, bottom.h - 2);
    ASSERT_FALSE(t.empty() || m.empty() || b.empty());
    EXPECT_LT(t.y2, top.y + 1 + h);
    EXPECT_GT(m.y1, top.y + h);
    EXPECT_LT(m.y2, middle.y + middle.h - h);
    EXPECT_GT(b.y1, bottom.y + bottom.h - 1 - h);
    // A row's VALIGN goes to its cells.
    Box row = cellBox(0, 5);
    layouttest::Ink r = ink(row.x + 1, row.y + 1, row.w - 2, row.h - 2);
    ASSERT_FALSE(r.empty());
    EXPECT_GT(r.y1, row.y + row.h - 1 - h);
}

TEST_F(Paint, NothingIsPaintedOutsideTheBlock) {
    // Head, two body rows and a foot: every row lies inside the block.
    // A nested table is measured first (at the top left of the page) and painted only where
    // its cell is.
    ASSERT_EQ(show("<TABLE BGCOLOR=#FF0000><THEAD><TR><TD>k<TBODY><TR><TD>r1<TR><TD>r2<TFOOT><TR><TD>f"
                   "<TD><TABLE BGCOLOR=#00FF00><TR><TD>innen</TABLE></TABLE>"),
              0);
    const LSMarginBlock& b = *pageBlock(0);
    layouttest::Ink all = ink(0, 0, 400, 300);
    ASSERT_FALSE(all.empty());
    EXPECT_GE(all.x1, b.x);
    EXPECT_GE(all.y1, b.y);
    EXPECT_LT(all.x2, b.x + b.width);
    EXPECT_LT(all.y2, b.y + b.height);
    EXPECT_EQ(all.y2, b.y + b.height - 1);
}

TEST_F(Paint, AReplayDrawsWhatTheFullPassDrew) {
    ASSERT_EQ(show(kGrey + "Text<TABLE BORDER=2 BGCOLOR=yellow><CAPTION>Titel</CAPTION><TR><TH>Kopf<TD>"
                   "<TABLE><TR><TD BGCOLOR=red>innen<TD><IMG SRC=fehlt.gif ALIGN=LEFT>mit Bild</TABLE>"
                   "<TR><TD COLSPAN=2 ALIGN=RIGHT>rechts</TABLE>nach"),
              0);
    const std::vector<uint32_t> full = windowPixels();
    const int32_t anchors = view->viewer.anchors().count();
    clearWindow();
    view->viewer.view.updateAll();
    ASSERT_EQ(view->viewer.repaintFromCache(), 0);
    const std::vector<uint32_t> replayed = windowPixels();
    EXPECT_TRUE(replayed == full);
    EXPECT_EQ(view->viewer.anchors().count(), anchors);
}

TEST_F(Paint, AReplayOfABandDrawsOnlyTheCellsInIt) {
    std::string html = "<TABLE>";
    for (int i = 0; i < 8; ++i) html += "<TR><TD>Zeile " + std::to_string(i);
    html += "</TABLE>";
    ASSERT_EQ(show(html), 0);
    const Box first = cellBox(0, 0), last = cellBox(0, 7);
    clearWindow();
    LSViewArea& v = view->viewer.view;
    v.updateX = 0;
    v.updateWidth = 400;
    v.updateY = last.y;
    v.updateHeight = last.h;
    ASSERT_EQ(view->viewer.repaintFromCache(), 0);
    EXPECT_FALSE(ink(last.x + 1, last.y + 1, last.w - 2, last.h - 2).empty());
    EXPECT_TRUE(ink(first.x + 1, first.y + 1, first.w - 2, first.h - 2).empty());
}

}  // namespace
}  // namespace tabletest
