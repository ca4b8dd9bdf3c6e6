// The table element handlers: what they write into the stream, what they build in the table
// model, and how they deal with tables that are unclosed, misnested, too deep or too many.
#include <gtest/gtest.h>

#include <string>

#include "parse_harness.h"
#include "tables/table_model.h"

namespace {

struct StreamCase {
    std::string html;
    std::string stream;
};

TEST(TableParse, StreamMarksEveryPartAndSkipsNothing) {
    const StreamCase cases[] = {
        {"<TABLE><TR><TD>a</TD><TD>b</TD></TR></TABLE>x",
         "{TABLE:0}{1}{CELLEND:7}{1}{CELLEND:9}a{1}{1}{CELLEND:9}b{1}{1}{1}{1}x"},
        // A TD start tag ends the previous cell even without its end tag.
        {"<TABLE><TR><TD>a<TD>b</TABLE>", "{TABLE:0}{1}{CELLEND:7}{1}{CELLEND:9}a{1}{CELLEND:9}b{1}{1}"},
        {"<TABLE><CAPTION>c</CAPTION><COLGROUP><COL><THEAD><TFOOT><TBODY></TABLE>",
         "{TABLE:0}{1}{CELLEND:1}c{1}{1}{CELLEND:2}{1}{CELLEND:3}{1}{CELLEND:4}{1}{CELLEND:5}{1}{CELLEND:6}{1}{1}"},
        // Parts and end tags outside a table are dropped; their text stays.
        {"a<TD>b</TD><TR>c</TABLE>", "abc"},
        // Text before the table ends its line; a break already there is kept as it is.
        {"vor<TABLE></TABLE>", "vor\n{TABLE:0}{1}{1}"},
        {"<P>vor<P><TABLE></TABLE>", "{STYLE}\rvor{STYLE}\r{TABLE:0}{1}{1}"},
        // Spaces at the start and the end of a cell are dropped; inside they stay.
        {"<TABLE><TR><TD> a b </TD> <TD>\n c\n</TABLE>",
         "{TABLE:0}{1}{CELLEND:7}{1}{CELLEND:9}a b{1}{1}{CELLEND:9}c{1}{1}"},
        // CLEAR goes before the table.
        {"<TABLE CLEAR=LEFT></TABLE>", "{CLEAR:-2}{TABLE:0}{1}{1}"},
        // A table left open is closed at the end of the input, before the final break.
        {"<TABLE><TR><TD>a", "{TABLE:0}{1}{CELLEND:7}{1}{CELLEND:9}a{1}{1}"},
        {"<TABLE><TR><TD><TABLE><TR><TD>x",
         "{TABLE:0}{1}{CELLEND:7}{1}{CELLEND:9}{TABLE:1}{1}{CELLEND:7}{1}{CELLEND:9}x{1}{1}{1}{1}"},
    };
    for (const StreamCase& c : cases) {
        ParseHarness h;
        EXPECT_EQ(h.parse(c.html), c.stream) << c.html;
        EXPECT_TRUE(h.commandsValid()) << c.html;
    }
}

TEST(TableParse, PositionsPointAtTheContentAndBehindTheTable) {
    ParseHarness h;
    h.parse("<TABLE><TR><TD>Zelle</TD></TR></TABLE>nach");
    ASSERT_EQ(h.document.tables.count(), 1);
    const LCTable& t = *h.document.tables.get(0);
    const uint8_t* d = h.output.data();
    ASSERT_EQ(t.bodies.size(), 1u);
    const LCTableCell& cell = t.bodies[0]->rows.at(0).cells.at(0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d) + cell.contentPosition, 5), "Zelle");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d) + t.props.endPosition, 4), "nach");
    EXPECT_EQ(d[t.props.startPosition], kOutEndDocument);  // the TR's end mark follows OUT_TABLE
}

struct AttrCase {
    std::string tag;
    int32_t border, spacing, padding, align;
};

TEST(TableParse, TableAttributesAndTheirRanges) {
    const AttrCase cases[] = {
        {"<TABLE>", -1, -1, -1, kAlignLeft},
        {"<TABLE BORDER>", 1, -1, -1, kAlignLeft},
        {"<TABLE BORDER=\"\">", 1, -1, -1, kAlignLeft},
        {"<TABLE BORDER=0>", 0, -1, -1, kAlignLeft},
        {"<TABLE BORDER=3 CELLSPACING=0 CELLPADDING=7 ALIGN=right>", 3, 0, 7, kAlignRight},
        {"<TABLE BORDER=99999999999 CELLSPACING=4000000000 CELLPADDING=123456>", 100, 1000, 1000, kAlignLeft},
        {"<TABLE BORDER=-5 ALIGN=center>", 1, -1, -1, kAlignCenter},  // given, but no width
    };
    for (const AttrCase& c : cases) {
        ParseHarness h;
        h.parse(c.tag + "</TABLE>");
        ASSERT_EQ(h.document.tables.count(), 1) << c.tag;
        const LSTableProps& p = h.document.tables.get(0)->props;
        EXPECT_EQ(p.border, c.border) << c.tag;
        EXPECT_EQ(p.cellspacing, c.spacing) << c.tag;
        EXPECT_EQ(p.cellpadding, c.padding) << c.tag;
        EXPECT_EQ(p.align, c.align) << c.tag;
    }
    ParseHarness h;
    h.parse("<TABLE WIDTH=50% BGCOLOR=red COLSPEC=\"L20,C30\" DP=46 FRAME=box Rules=all UNITS=pt NOWRAP COLS=3>");
    const LSTableProps& p = h.document.tables.get(0)->props;
    EXPECT_EQ(p.width, 50);
    EXPECT_EQ(p.widthUnit, WIDTH_PERCENT);
    EXPECT_GE(p.bgcolor.index(), 0);
    EXPECT_EQ(p.colspec.size(), 2u);
    EXPECT_EQ(p.dp, '.');
    EXPECT_EQ(p.frame, 15);
    EXPECT_EQ(p.rules, 6);
    EXPECT_EQ(p.units, UNIT_PT);
    EXPECT_EQ(p.nowrap, 1);
    EXPECT_EQ(p.noflow, 0);
    EXPECT_EQ(p.cols, 3);
}

TEST(TableParse, CellAttributes) {
    ParseHarness h;
    h.parse("<TABLE><TR ALIGN=right BGCOLOR=blue><TH>h<TD>d<TD ALIGN=left VALIGN=bottom COLSPAN=3 ROWSPAN=2 "
            "CHAR=. CHAROFF=4 WIDTH=120 BGCOLOR=#00ff00>x<TD CHAR=46>y</TABLE>");
    const LCTableRow& row = h.document.tables.get(0)->bodies.at(0)->rows.at(0);
    EXPECT_EQ(row.align, kAlignRight);
    EXPECT_GE(row.bgcolor.index(), 0);
    ASSERT_EQ(row.cells.size(), 4u);
    const LSTableCellProps& th = row.cells[0].props;
    EXPECT_EQ(th.header, 1);
    EXPECT_EQ(th.align, kAlignCenter);  // a TH without ALIGN is centred
    EXPECT_EQ(th.colspan, -1);
    const LSTableCellProps& td = row.cells[1].props;
    EXPECT_EQ(td.header, 0);
    EXPECT_EQ(td.align, 0);  // a TD without ALIGN keeps 0 (it takes its row's at layout)
    EXPECT_EQ(td.charCode, kCharUnset);
    const LSTableCellProps& x = row.cells[2].props;
    EXPECT_EQ(x.align, kAlignLeft);
    EXPECT_EQ(x.valign, kAlignBottom);
    EXPECT_EQ(x.colspan, 3);
    EXPECT_EQ(x.rowspan, 2);
    EXPECT_EQ(x.charCode, 0);  // a period is not a number
    EXPECT_EQ(x.charOff, 4);
    EXPECT_EQ(x.width, 120);
    EXPECT_EQ(x.widthUnit, WIDTH_PIXELS);
    EXPECT_GE(x.bgcolor.index(), 0);
    EXPECT_EQ(row.cells[3].props.charCode, '.');
}

TEST(TableParse, RowsGoToTheirGroups) {
    ParseHarness h;
    h.parse("<TABLE><TD>a<TFOOT><TR><TD>f<THEAD><TR><TD>h<TBODY><TR><TD>b1<TR><TD>b2<TBODY><TD>c</TABLE>");
    const LCTable& t = *h.document.tables.get(0);
    // The TD without TR or TBODY made a body group and a row.
    ASSERT_EQ(t.bodies.size(), 3u);
    EXPECT_EQ(t.bodies[0]->rows.size(), 1u);
    ASSERT_TRUE(t.foot && t.head);
    EXPECT_EQ(t.foot->rows.size(), 1u);
    EXPECT_EQ(t.head->rows.size(), 1u);
    EXPECT_EQ(t.bodies[1]->rows.size(), 2u);
    EXPECT_EQ(t.bodies[2]->rows.size(), 1u);  // a TD right after TBODY made its row
    const uint8_t* d = h.output.data();
    EXPECT_EQ(d[t.foot->rows[0].cells[0].contentPosition], 'f');
    EXPECT_EQ(d[t.head->rows[0].cells[0].contentPosition], 'h');
}

TEST(TableParse, ColumnsTakeWhatTheyLeaveOpenFromTheirGroup) {
    ParseHarness h;
    h.parse("<TABLE><COL SPAN=2><COLGROUP VALIGN=middle CHAR=44 SPAN=3 WIDTH=40><COL WIDTH=20% CHAROFF=2></TABLE>");
    const LCTable& t = *h.document.tables.get(0);
    ASSERT_EQ(t.colgroups.size(), 2u);
    EXPECT_EQ(t.colgroups[0]->columns.at(0).span, 2);  // a COL before any COLGROUP made one
    const LCTableColgroup& g = *t.colgroups[1];
    EXPECT_EQ(g.span, 3);
    EXPECT_EQ(g.width, 40);
    const LSTableColumn& c = g.columns.at(0);
    EXPECT_EQ(c.valign, kAlignMiddle);
    EXPECT_EQ(c.charCode, ',');
    EXPECT_EQ(c.charOff, 2);
    EXPECT_EQ(c.widthUnit, WIDTH_PERCENT);
}

TEST(TableParse, NinthNestedTableIsIgnoredWithAllItsParts) {
    std::string html;
    for (int i = 0; i < 9; ++i) html += "<TABLE><TR><TD>";
    html += "tief";
    for (int i = 0; i < 9; ++i) html += "</TD></TR></TABLE>";
    html += "<TD>draussen";
    ParseHarness h;
    h.parse(html);
    ASSERT_EQ(h.document.tables.count(), 8);
    // The ninth table's end tag closed nothing: every table ended at its own end tag, and the
    // TD after the last one is outside any table.
    const LCTable& inner = *h.document.tables.get(7);
    const uint8_t* d = h.output.data();
    EXPECT_EQ(d[inner.bodies.at(0)->rows.at(0).cells.at(0).contentPosition], 't');
    EXPECT_EQ(inner.bodies[0]->rows.size(), 1u);
    const std::string described = h.describe();
    EXPECT_NE(described.find("{1}draussen"), std::string::npos) << described;
    EXPECT_EQ(h.parser.tableDepth, 0);
    EXPECT_EQ(h.parser.ignoredTables, 0);
}

TEST(TableParse, SixtyFifthTableIsIgnored) {
    std::string html;
    for (int i = 0; i < 65; ++i) html += "<TABLE><TR><TD>" + std::to_string(i) + "</TABLE>";
    ParseHarness h;
    const std::string s = h.parse(html);
    EXPECT_EQ(h.document.tables.count(), 64);
    EXPECT_EQ(s.substr(s.size() - 2), "64");  // its text is left as text
    EXPECT_EQ(s.find("{TABLE:64}"), std::string::npos);
}

TEST(TableParse, ANewDocumentForgetsTheTables) {
    ParseHarness h;
    h.parse("<TABLE><TR><TD>a</TABLE><TABLE></TABLE>");
    EXPECT_EQ(h.document.tables.count(), 2);
    h.parse("kein Tisch");
    EXPECT_EQ(h.document.tables.count(), 0);
}

TEST(TableParse, CellsStartInTheDefaultStyleAndTheTableEndRestoresTheStyleAround) {
    ParseHarness h;
    h.parse("<H1>T<TABLE><TR><TH><B>k</B><TD><I>d</I></TABLE>u</H1>");
    std::vector<LSTextStyle> s = h.styles_();
    ASSERT_GE(s.size(), 4u);
    const LSTextStyle def = h.parser.sheetStyle(STYLE_DEFAULT);
    const LSTextStyle h1 = h.parser.sheetStyle(1);
    // s[0] is the heading's; then B in the TH (default size, bold, centred), its end, I in the TD.
    EXPECT_EQ(s[0].size, h1.size);
    EXPECT_EQ(s[1].size, def.size);
    EXPECT_EQ(s[1].fontFlags & kFontBold, kFontBold);
    EXPECT_EQ(s[1].alignment, kAlignCenter);
    EXPECT_EQ(s[3].size, def.size);
    EXPECT_EQ(s[3].fontFlags & kFontBold, 0);
    // The table's end writes no style: the page goes on in the heading's style.
    EXPECT_NE(h.describe().find("{1}{1}u"), std::string::npos);
    h.parse("<H1>T<TABLE><TR><TD><I>x</TABLE>");
    EXPECT_EQ(h.parser.currentStyle.size, h1.size);
    EXPECT_EQ(h.parser.currentStyle.fontFlags & kFontItalic, 0);
}

}  // namespace
