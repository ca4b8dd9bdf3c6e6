#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/handlers.h"

#include "parse_harness.h"

TEST(ParseBlocks, HeadingsBreakBeforeAndAfter) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a<H1>Title</H1>b"), "a{STYLE}\rTitle{STYLE}\rb");
    auto s = h.styles_();
    EXPECT_EQ(s[0].size, 26);
    EXPECT_EQ(s[0].alignment, 0);  // a missing ALIGN replaces the alignment in force
    EXPECT_EQ(s[1].size, 12);
    EXPECT_EQ(s[1].alignment, kAlignLeft);  // the end takes the alignment of style 0

    h.parse("<H2 ALIGN=right>x</H2>");
    EXPECT_EQ(h.styles_()[0].alignment, kAlignRight);
    h.parse("<CENTER><H3>x</H3>");
    EXPECT_EQ(h.styles_()[2].alignment, kAlignCenter);  // forced alignment wins at the end
}

TEST(ParseBlocks, HeadingNumbersWhenTheStyleAsksForThem) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<H1>a</H1><H3>b</H3>"), "{STYLE}\ra{STYLE} {STYLE}\rb{STYLE}\r");  // no numbers
    // The built-in heading styles have no list marker; with one the heading counters are
    // written. Each heading is handed to the handler directly after its style was changed.
    auto heading = [&](const char* tag, int level, int marker) {
        h.styles.findStyle(level)->listMarker = marker;
        h.input.loadBuffer(tag, int32_t(std::strlen(tag)));
        h.input.nextChar();
        char name[32];
        h.input.readTagName(name, 32);
        handleHeading(h.parser, 30 + level);
    };
    h.parse("");
    h.output.reset();
    heading("<H1 SEQNUM=3>", 1, 1);
    heading("<H2>", 2, 1);
    heading("<H3 SKIP=4>", 3, 1);
    heading("<H2>", 2, 2);
    EXPECT_EQ(h.describe(), "{STYLE}\r3. {STYLE}\r3.1 {STYLE}\r3.1.4 {STYLE}\rC.B ");
}

TEST(ParseBlocks, ParagraphsAndBlockEnds) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a<P>b</P>c"), "a{STYLE}\rbc");  // P saves nothing; its end restores nothing
    EXPECT_EQ(h.parse("<P ALIGN=center CLEAR=left>x"), "{STYLE}\r{CLEAR:-2}x");
    EXPECT_EQ(h.styles_()[0].alignment, kAlignCenter);
    EXPECT_EQ(h.styles_()[0].firstLineOffset, 0);
    h.parse("<P ALIGN=\"CENTER\">x");
    EXPECT_EQ(h.styles_()[0].alignment, kAlignCenter);
    h.parse("<P ALIGN=\"CENTER TOP\">x");
    EXPECT_EQ(h.styles_()[0].alignment, kAlignLeft);  // no keyword: the alignment of style 0
    // A P end tag ends the style saved by the block before it.
    EXPECT_EQ(h.parse("<BLOCKQUOTE><P>q</P>after"), "{STYLE} {STYLE}\rq{STYLE}\rafter");
    EXPECT_EQ(h.styles_()[0].leftIndent, 15);
    EXPECT_EQ(h.styles_()[2].leftIndent, 0);
    EXPECT_EQ(h.parse("<ADDRESS>x</ADDRESS>"), "{STYLE}\rx{STYLE}\r");
    EXPECT_EQ(h.styles_()[0].fontFlags, kFontItalic);
    EXPECT_EQ(h.parse("<NOTE>n</NOTE>"), "{STYLE}\rn{STYLE}\r");
    EXPECT_EQ(h.styles_()[0].colour, 2);
}

TEST(ParseBlocks, PreKeepsWhitespace) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a<PRE>\n  x  y\n\tz</PRE> b"), "a{STYLE}\r{PRE:1}\n  x  y\n\tz{STYLE}{PRE:0}\nb");
    auto s = h.styles_();
    EXPECT_STREQ(s[0].face, "Courier");
    EXPECT_EQ(h.parser.inPre, 0);
    EXPECT_EQ(h.input.keepSpaces(), 0);
    EXPECT_EQ(h.output.keepSpaces(), 0);
    // An unbalanced end tag before the PRE end can leave the stack empty: preformatting stays.
    EXPECT_EQ(h.parse("<PRE>a</EM></PRE>  b"), "{STYLE}\r{PRE:1}a{STYLE}  b");
    EXPECT_EQ(h.parser.inPre, 1);
}

TEST(ParseBlocks, TitleSetsTheWindowName) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<TITLE>A &amp; B &lt; C</TITLE>text"), "text");
    EXPECT_STREQ(h.page.title, "A & B < C");
    EXPECT_EQ(h.toolkit.windowName, "A & B < C");

    ParseHarness owned(1);
    owned.parse("<title>Page</title>");
    EXPECT_STREQ(owned.page.title, "Lemora HTML-Viewer - Page");

    ParseHarness cut;
    std::string longTitle(300, 't');
    EXPECT_EQ(cut.parse("<TITLE>" + longTitle + "</TITLE>after"), "after");
    EXPECT_EQ(std::string(cut.page.title), std::string(254, 't'));

    ParseHarness unended;
    unended.parse("<TITLE>never ends");
    EXPECT_STREQ(unended.page.title, "never ends");
    EXPECT_EQ(unended.toolkit.windowNameCalls, 0);
    EXPECT_EQ(unended.input.decodeEntities(), 0);

    // A page without TITLE keeps the title shown before.
    h.parse("no title here");
    EXPECT_STREQ(h.page.title, "A & B < C");
}

TEST(ParseLists, OrderedListNumbers) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<OL><LI>x<LI>y</OL>"), "{STYLE}{STYLE}\r1.\tx{STYLE} {STYLE}\r2.\ty{STYLE}\r{STYLE}");
    auto s = h.styles_();
    EXPECT_EQ(s[0].leftIndent, 40);
    EXPECT_EQ(s[1].firstLineOffset, -20);
    EXPECT_EQ(h.parser.listDepth, 0);

    EXPECT_NE(h.parse("<OL SEQNUM=5><LI>a<LI SKIP=3>b</OL>").find("5.\ta"), std::string::npos);
    EXPECT_NE(h.describe().find("8.\tb"), std::string::npos);
}

TEST(ParseLists, HugeSkipsSaturateTheCounter) {
    ParseHarness h;
    // A page can ask for any skip; the number stops at the largest one instead of wrapping.
    h.parse("<OL SEQNUM=2147483600><LI SKIP=2147483647>a<LI SKIP=9>b</OL>");
    EXPECT_NE(h.describe().find("2147483647.\ta"), std::string::npos) << h.describe();
    EXPECT_NE(h.describe().find("2147483647.\tb"), std::string::npos) << h.describe();
}

TEST(ParseLists, BulletsIndentsAndNesting) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<UL TYPE=circle><LI>a</UL>"), "{STYLE}{STYLE}\r{BULLET:-4}\ta{STYLE}\r{STYLE}");
    h.parse("<UL><LI>a<UL><LI>b</UL></UL>");
    auto bullets = h.recordsOf<LSBullet>(OUT_BULLET);
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0]->kind, kBulletDefault);
    auto s = h.styles_();
    EXPECT_EQ(s[0].leftIndent, 40);
    // The inner list start closes the open item (style 2) and adds its indent to the list's.
    EXPECT_EQ(s[2].leftIndent, 40);
    EXPECT_EQ(s[3].leftIndent, 80);
    EXPECT_EQ(h.parse("<LI>outside"), "outside");
    EXPECT_EQ(h.parse("<DT>t<DD>d"), "td");
}

TEST(ParseLists, DefinitionListsAndInnerCounters) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<DL><DT>term<DD>def</DL>"), "{STYLE}{STYLE}\rterm{STYLE} {STYLE}\rdef{STYLE}\r{STYLE}");
    auto s = h.styles_();
    EXPECT_EQ(s[1].fontFlags, kFontBold);
    EXPECT_EQ(s[3].leftIndent, 40);
    // An inner ordered list starts at 1 again each time it opens.
    std::string out = h.parse("<OL><LI>a<OL><LI>b<LI>c</OL><LI>d<OL><LI>e</OL></OL>");
    EXPECT_NE(out.find("1.\tb"), std::string::npos);
    EXPECT_NE(out.find("2.\tc"), std::string::npos);
    EXPECT_NE(out.find("2.\td"), std::string::npos);
    EXPECT_NE(out.find("1.\te"), std::string::npos);
    EXPECT_NE(h.parse("<OL><LI>a</OL><OL><LI>b</OL>").find("1.\tb"), std::string::npos);
}

TEST(ParseLists, ItemEndTagsAfterANestedListKeepTheOuterList) {
    ParseHarness h;
    // The nested list start closed item a, so the LI end tag after it has no item to end and
    // must not end the outer list: c is its second item, as deep as a.
    std::string out = h.parse("<OL><LI>a<OL><LI>b</LI></OL></LI><LI>c</LI></OL>after");
    EXPECT_NE(out.find("1.\tb"), std::string::npos) << out;
    EXPECT_NE(out.find("2.\tc"), std::string::npos) << out;
    auto s = h.styles_();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[s.size() - 2].leftIndent, 40);  // the outer list, again after c's item end
    EXPECT_EQ(s.back().leftIndent, 0);          // the body after the list end
    EXPECT_EQ(h.parser.listDepth, 0);
    // An item end tag in a list with no open item, and one outside lists, change nothing.
    EXPECT_EQ(h.parse("<UL></LI><LI>x</UL>"), h.parse("<UL><LI>x</UL>"));
    EXPECT_EQ(h.parse("a</LI></DD></DT>b"), "ab");
}
