// Hostile tables: unclosed and misnested markup, cells without rows or tables, a thousand
// columns, huge spans on thousands of cells, deep nesting, many cells with floats and nested
// tables, and a page of tables as large as the output stream holds. Each is laid out, painted
// and replayed; the grid stays within its bounds.
#include <fstream>
#include <sstream>
#include <string>

#include "table_test.h"
#include "tables/table_grid.h"

namespace tabletest {
namespace {

using Hostile = TableTest;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct HostileCase {
    const char* name;
    std::string html;
};

std::vector<HostileCase> cases() {
    return {
        {"misnested", "<TABLE><TR><TD><TABLE></TD></TR></TABLE>x</TD><TD>y</TABLE></TABLE></TABLE><TD>z"},
        {"parts outside", "<TD>a<TR><TD>b</TD></TR><CAPTION>c</CAPTION><TH>d</TABLE></TR>"},
        {"unclosed nest", repeat("<TABLE><TR><TD>x", 20)},
        {"deep nest", repeat("<TABLE BORDER=5 CELLPADDING=3><TR><TD>a<TD>", 12) + repeat("</TABLE>", 12)},
        {"thousand columns", "<TABLE><TR>" + repeat("<TD>c", 1000) + "</TABLE>"},
        {"huge spans", "<TABLE>" + repeat("<TR>" + repeat("<TD COLSPAN=99999 ROWSPAN=99999>s", 100), 30) + "</TABLE>"},
        {"negative and junk", "<TABLE BORDER=-99 CELLSPACING=-1 CELLPADDING=x WIDTH=-50%><TR><TD COLSPAN=-3 "
                              "ROWSPAN=abc WIDTH=99999999999>q</TABLE>"},
        {"wide attributes", "<TABLE BORDER=100 CELLSPACING=1000 CELLPADDING=1000 WIDTH=99999999999><TR>" +
                                repeat("<TD WIDTH=2147483647>w", 40) + "</TABLE>"},
        {"floats in cells", "<TABLE>" + repeat("<TR><TD><IMG SRC=a.gif ALIGN=LEFT><IMG SRC=b.gif ALIGN=RIGHT>t", 300) +
                                "</TABLE>"},
        {"nested per cell", "<TABLE>" + repeat("<TR><TD><TABLE><TR><TD>n</TABLE>", 500) + "</TABLE>"},
        // Widths in percent of the (unbounded) room of cells measured at their natural width.
        {"huge nested widths", "<TABLE><TR><TD><TABLE ALIGN=RIGHT WIDTH=99999%><TR><TD><TABLE ALIGN=CENTER><TR><TD>"
                               "<IMG SRC=a.gif WIDTH=100%><HR WIDTH=100%><IMG SRC=b.gif ALIGN=RIGHT WIDTH=90%>x"
                               "<TD WIDTH=100%>y</TABLE></TABLE></TABLE>"},
        {"rule and caption", "<TABLE><CAPTION>" + repeat("Titel ", 200) + "</CAPTION><TR><TD><HR WIDTH=200%>"
                                                                          "<TD><PRE>a\n\n\nb</PRE></TABLE>"},
        // Unclosed nested tables measure their cells at an unbounded width, where a percentage
        // of the line overflowed 32 bits (found by the layout fuzzer).
        {"percent of an unbounded measure", "<TABLE<><TD><TABLE><TD><HR WIDTH=5%><IMG SRC=a.gif WIDTH=75%>"},
    };
}

void expectGridInBounds(const LCTable& t, const char* name) {
    const LSTableGrid& g = t.grid;
    EXPECT_LE(g.slotCount, kGridSlotBudget + int64_t(g.cells.size()) + kMaxColspan) << name;
    for (const LCTableCell* c : g.cells) {
        const LSCellMeasure& m = c->measure;
        ASSERT_LT(m.lastColumn, g.columns) << name;
        ASSERT_LT(m.lastRow, g.rows) << name;
        const LSCellBox b = cellBox(g, m);
        ASSERT_GE(b.width, 0) << name;
        ASSERT_GE(b.height, 0) << name;
    }
}

TEST_F(Hostile, EveryCaseIsLaidOutPaintedAndReplayed) {
    for (const HostileCase& c : cases()) {
        EXPECT_EQ(show(c.html), 0) << c.name;
        for (int32_t i = 0; i < view->document.tables.count(); ++i) expectGridInBounds(table(i), c.name);
        view->viewer.view.scrollY = view->viewer.view.documentHeight / 2;
        view->viewer.view.updateAll();
        EXPECT_EQ(view->viewer.repaintFromCache(), 0) << c.name;
        view->viewer.view.scrollY = 0;
    }
}

// Pages the layout fuzzer found mishandled, kept in tests/data/fuzz_finds: a table WIDTH in
// percent beyond 100 times a huge natural width overflowed the fitting and made it loop.
TEST_F(Hostile, FuzzFindsAreLaidOut) {
    for (const char* name : {"html_layout-table-width-overflow.htm"}) {
        std::ifstream in(std::string(LPX_TEST_DATA) + "/fuzz_finds/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << name;
        EXPECT_EQ(show(text.str()), 0) << name;
        for (int32_t i = 0; i < view->document.tables.count(); ++i) expectGridInBounds(table(i), name);
    }
}

TEST_F(Hostile, HugeSpansKeepTheGridWithinItsBudget) {
    // 3000 cells that each ask for the whole table: the first ones get their spans, the rest
    // one slot each once the budget is used up.
    ASSERT_EQ(show("<TABLE>" + repeat("<TR>" + repeat("<TD COLSPAN=99999 ROWSPAN=99999>s", 100), 30) + "</TABLE>"),
              0);
    const LSTableGrid& g = table(0).grid;
    EXPECT_EQ(g.cells.size(), 3000u);
    EXPECT_EQ(g.rows, 30);
    EXPECT_EQ(g.cells[0]->measure.lastColumn, kMaxColspan - 1);
    EXPECT_EQ(g.cells[0]->measure.lastRow, 29);
    const LSCellMeasure& last = g.cells.back()->measure;
    EXPECT_EQ(last.lastColumn, last.gridColumn);
    EXPECT_EQ(last.lastRow, last.gridRow);
}

TEST_F(Hostile, TheTablesOfADocumentShareOneSlotBudget) {
    // Every table asks for a million slots with one cell: the first two get them, the others
    // keep their cells in one slot each.
    ASSERT_EQ(show(repeat("<TABLE><TR><TD COLSPAN=1000 ROWSPAN=1000>x" + repeat("<TR><TD>y", 999) + "</TABLE>", 6)),
              0);
    int64_t slots = 0;
    for (int32_t i = 0; i < view->document.tables.count(); ++i) {
        slots += table(i).grid.slotCount;
        expectGridInBounds(table(i), "shared");
    }
    EXPECT_EQ(view->document.tables.count(), 6);
    EXPECT_LE(slots, kDocumentSlotBudget);
    EXPECT_EQ(table(0).grid.cells[0]->measure.lastColumn, 999);
    EXPECT_EQ(table(5).grid.cells[0]->measure.lastColumn, 0);
}

TEST_F(Hostile, APageOfTablesAsLargeAsTheStreamHolds) {
    // About 320 KB of cells in a stream of 320 KB: the stream fills up; every table still
    // opened is closed and laid out, and the page ends.
    std::string html = repeat("<TABLE BORDER=1><TR>" + repeat("<TD>zelle", 200) + "</TABLE>", 200);
    ASSERT_GT(html.size(), 320u * 1024);
    view->document.output.setCapacity(320 * 1024 - 1);
    EXPECT_EQ(show(html), 0);
    EXPECT_GE(view->document.tables.count(), 10);
    EXPECT_LE(view->document.tables.count(), kMaxTables);
    EXPECT_GT(view->viewer.view.documentHeight, 0);
    for (int32_t i = 0; i < view->document.tables.count(); ++i) expectGridInBounds(table(i), "stream");
}

TEST_F(Hostile, ManyCellsWithFloatsAndNestedTablesDoNotRunOutOfBlocks) {
    // 500 cells with a float each, 63 of them with a nested table too (64 tables in all): the
    // blocks are the cells' own, so all get their places and the page keeps its own 128.
    ASSERT_EQ(show("<TABLE>" + repeat("<TR><TD><IMG SRC=x.gif ALIGN=LEFT><TABLE><TR><TD>n</TABLE>", 63) +
                   repeat("<TR><TD><IMG SRC=x.gif ALIGN=LEFT>f", 437) + "</TABLE><IMG SRC=y.gif ALIGN=LEFT>nach"),
              0);
    int nested = 0, floats = 0;
    for (const LCTableCell* c : table(0).grid.cells) {
        nested += nestedBlock(*c) != nullptr;
        for (size_t i = 0; i < c->blocks.size(); ++i) floats += c->blocks[i]->side == kMarginLeft;
    }
    EXPECT_EQ(table(0).grid.cells.size(), 500u);
    EXPECT_EQ(nested, 63);
    EXPECT_EQ(floats, 500);
    EXPECT_EQ(view->viewer.blockCount(), 3);  // text area, the table, the float after it
}

}  // namespace
}  // namespace tabletest
