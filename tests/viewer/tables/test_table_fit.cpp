// Fitting tables to the window: a table wider than the room at its place narrows its columns
// toward their minima and wraps their cells; one whose minimum is wider keeps the minimum;
// WIDTH on TABLE (pixels or percent) and on cells.
#include <string>

#include "table_test.h"

namespace tabletest {
namespace {

using Fit = TableTest;

constexpr int kTextWidth = 400 - 2 * 10 - 20;  // the text area of the test window

const std::string kLong =
    "Ein langer Satz in einer Zelle, der viel breiter ist als das Fenster und darum in mehrere Zeilen "
    "umbrochen werden muss, damit die Tabelle in das Fenster passt.";

TEST_F(Fit, ALongCellWrapsAndTheTableFitsTheWindow) {
    ASSERT_EQ(show("<TABLE><TR><TD>kurz<TD>" + kLong + "</TABLE>"), 0);
    const LSMarginBlock& b = *pageBlock(0);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.width, kTextWidth);
    Box shortCell = cellBox(0, 0), longCell = cellBox(0, 1);
    // The short cell keeps its natural width (its minimum is its maximum); the long one wraps.
    EXPECT_EQ(shortCell.w, w("kurz") + 2);
    EXPECT_GT(longCell.h, 3 * lineHeight());
    EXPECT_EQ(shortCell.h, longCell.h);
    // Every line of the long cell is drawn inside it.
    layouttest::Ink inside = ink(longCell.x, longCell.y, longCell.w, longCell.h);
    EXPECT_FALSE(inside.empty());
    EXPECT_TRUE(ink(b.x + b.width + 1, b.y, 400 - b.x - b.width - 1, b.height).empty());
}

TEST_F(Fit, ColumnsShrinkInProportionToWhatTheyCanGiveUp) {
    const std::string a = "aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu vv ww xx yy zz";
    ASSERT_EQ(show("<TABLE><TR><TD>" + a + "<TD>" + a + " " + a + "</TABLE>"), 0);
    const LSTableGrid& g = table(0).grid;
    ASSERT_EQ(g.columns, 2);
    // Both lie between their minimum and maximum; the second could give up more and did.
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(g.columnSizes[size_t(i)].width, g.columnSizes[size_t(i)].min);
        EXPECT_LT(g.columnSizes[size_t(i)].width, g.columnSizes[size_t(i)].max);
    }
    EXPECT_GT(g.columnSizes[1].max - g.columnSizes[1].width, g.columnSizes[0].max - g.columnSizes[0].width);
    EXPECT_EQ(pageBlock(0)->width, kTextWidth);
}

TEST_F(Fit, ATableWhoseMinimumIsWiderThanTheWindowKeepsItsMinimum) {
    const std::string word(60, 'W');
    ASSERT_EQ(show("<TABLE><TR><TD>" + word + "<TD>x y</TABLE>"), 0);
    const LSMarginBlock& b = *pageBlock(0);
    EXPECT_EQ(b.width, table(0).grid.minWidth);
    EXPECT_GT(b.width, kTextWidth);
    EXPECT_EQ(cellBox(0, 0).w, w((word).c_str()) + 2);
}

struct WidthCase {
    const char* attribute;
    int width;
};

TEST_F(Fit, TableWidthInPixelsOrPercent) {
    const WidthCase cases[] = {
        {"WIDTH=50%", kTextWidth / 2},
        {"WIDTH=100%", kTextWidth},
        {"WIDTH=300", 300},
        {"WIDTH=600", 600},  // wider than the window: honoured
        {"WIDTH=5", 0},      // narrower than the content: the minimum
        {"WIDTH=99999999999%", 0},
    };
    for (const WidthCase& c : cases) {
        ASSERT_EQ(show(std::string("<TABLE ") + c.attribute + "><TR><TD>eins<TD>zwei drei</TABLE>"), 0);
        const LSMarginBlock& b = *pageBlock(0);
        const LSTableGrid& g = table(0).grid;
        if (c.width > 0) EXPECT_EQ(b.width, c.width) << c.attribute;
        else if (std::string(c.attribute) == "WIDTH=5") EXPECT_EQ(b.width, g.minWidth) << c.attribute;
        else EXPECT_GE(b.width, g.naturalWidth) << c.attribute;
    }
}

TEST_F(Fit, CellWidthIsTheColumnsPreferredWidth) {
    ASSERT_EQ(show("<TABLE><TR><TD WIDTH=150>a<TD>b<TR><TD>c<TD WIDTH=20>" + std::string(6, 'M') + "</TABLE>"), 0);
    EXPECT_EQ(cellBox(0, 0).w, 150);
    EXPECT_EQ(cellBox(0, 2).w, 150);
    // A preferred width below the content's widest word gives way to it.
    EXPECT_EQ(cellBox(0, 3).w, w(std::string(6, 'M').c_str()) + 2);
    // Beside a cell that has to wrap it keeps its width; the other one gives way.
    ASSERT_EQ(show("<TABLE><TR><TD WIDTH=150>a<TD>" + kLong + "</TABLE>"), 0);
    EXPECT_EQ(cellBox(0, 0).w, 150);
    EXPECT_EQ(pageBlock(0)->width, kTextWidth);
}

TEST_F(Fit, CellWidthInPercentIsAShareOfTheColumnsRoom) {
    ASSERT_EQ(show("<TABLE WIDTH=100%><TR><TD WIDTH=25%>a<TD>b</TABLE>"), 0);
    const int room = kTextWidth - (3 * 2 + 2);
    EXPECT_EQ(cellBox(0, 0).w, room / 4);
    EXPECT_EQ(cellBox(0, 0).w + cellBox(0, 1).w, room);
}

TEST_F(Fit, PercentagesOfARowAddingUpToMoreThanTheWholeShareIt) {
    // 60% and 90% ask for 150% of the room: each gets its share, and the table fits.
    ASSERT_EQ(show("<TABLE WIDTH=100%><TR><TD WIDTH=60%>a<TD WIDTH=90%>b</TABLE>"), 0);
    const int room = kTextWidth - (3 * 2 + 2);
    EXPECT_NEAR(cellBox(0, 0).w, room * 60 / 150, 1);
    EXPECT_LE(pageBlock(0)->width, kTextWidth);
    EXPECT_EQ(cellBox(0, 0).w + cellBox(0, 1).w, room);
}

TEST_F(Fit, NestedTablesFitTheirCell) {
    ASSERT_EQ(show("<TABLE><TR><TD>x<TD><TABLE><TR><TD>" + kLong + "<TD>" + kLong + "</TABLE></TABLE>"), 0);
    const LSMarginBlock& b = *pageBlock(0);
    EXPECT_EQ(b.width, kTextWidth);
    const LCTableCell& holder = *table(0).grid.cells.at(1);
    ASSERT_NE(nestedBlock(holder), nullptr);
    Box cell = cellBox(0, 1);
    const LSMarginBlock& inner = *nestedBlock(holder);
    EXPECT_LE(inner.x + inner.width, cell.x + cell.w);
    EXPECT_LE(inner.y + inner.height, cell.y + cell.h);
    EXPECT_GT(inner.height, 3 * lineHeight());
}

TEST_F(Fit, ANarrowerWindowNarrowsTheTableAndAWiderOneWidensIt) {
    ASSERT_EQ(show("<TABLE><TR><TD>" + kLong + "</TABLE>", 400), 0);
    const int narrowHeight = pageBlock(0)->height;
    ASSERT_EQ(layOut(800), 0);
    EXPECT_LT(pageBlock(0)->height, narrowHeight);
    EXPECT_EQ(pageBlock(0)->width, std::min(table(0).grid.naturalWidth, 800 - 40));
    ASSERT_EQ(layOut(400), 0);
    EXPECT_EQ(pageBlock(0)->height, narrowHeight);
}

TEST_F(Fit, AWordOfPiecesPartedByAStyleChangeIsAsWideAsTheNarrowestColumn) {
    // "fett," cannot break between the bold word and its comma; "fett ," can.
    auto narrowest = [&](const std::string& cell) {
        EXPECT_EQ(show("<TABLE><TR><TD>" + cell + "<TD>x</TABLE>"), 0);
        return table(0).grid.columnSizes[0].min;
    };
    const int32_t glued = narrowest("aa <B>fett</B>, bb");
    const int32_t parted = narrowest("aa <B>fett</B> , bb");
    EXPECT_GE(glued, bold("fett") + w(","));
    EXPECT_GT(glued, parted);
}

}  // namespace
}  // namespace tabletest
