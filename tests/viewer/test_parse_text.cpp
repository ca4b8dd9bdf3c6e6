#include <gtest/gtest.h>

#include <string>

#include "parse_harness.h"

namespace {

struct Case {
    std::string html;
    std::string stream;
};

// A new harness for each case keeps styles and open elements of one row out of the next, and
// EXPECT lets the remaining rows run after a mismatch.
void expectStreams(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        ParseHarness h;
        EXPECT_EQ(h.parse(c->html), c->stream) << "html: " << c->html;
    }
}

}  // namespace

TEST(ParseText, TextWhitespaceAndSkippedTags) {
    const Case cases[] = {
        {"hello  \n world", "hello world"},
        {"  leading", "leading"},
        {"a <BLINK>b</BLINK> c", "a b c"},
        {"<!DOCTYPE html><html>x</html>", "x"},
        {"a<BR>b", "a\nb"},
        {"a</BR>b", "ab"},                     // BR has no end handler
        {"a<BR/>b<br />c", "a\nb\nc"},          // an empty element's closing mark
        {"a</B/>b</>c", "a{STYLE}bc"},        // the B end tag; an empty end tag is skipped
        {"a<b>b</b>c", "a{STYLE}b{STYLE}c"},   // lower case matches
        {"a <B> b </B> c", "a{STYLE} b{STYLE} c"},
        {"<unterminated", ""},
        {"x<", "x"},
        // A cut tag name: its rest is read as the tag's first attribute, so BR still acts.
        {"a<BRXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX>b", "ab"},
        {"a<" + std::string("BR") + ">b", "a\nb"},
    };
    expectStreams(std::begin(cases), std::end(cases));
}

TEST(ParseText, Comments) {
    const Case cases[] = {
        {"a<!-- hidden > still <b>hidden</b> -->b", "ab"},
        {"a<!-- x --  >b", "ab"},
        {"a<!-- never closed > x", "a"},
        // Without a space after the opening it is a comment all the same, to its "-->".
        {"a<!--x-->b", "ab"},
        {"a<!--x>y-->b", "ab"},
        {"a<!--<p>x</p>-->b", "ab"},
        {"a<!---->b", "ab"},
        {"a<!--x>y", "a"},
        // Other declarations end at their first '>'.
        {"a<!DOCTYPE x>b<!x>c", "abc"},
    };
    expectStreams(std::begin(cases), std::end(cases));
}

TEST(ParseText, StyleAndScriptContentNeverShows) {
    const Case cases[] = {
        {"a<STYLE>p { color: red }</STYLE>b", "ab"},
        {"a<style type=\"text/css\">b > i {}</style >b", "ab"},
        {"a<SCRIPT>if (x < 3 && y > 2) document.write('<B>x</B>');</SCRIPT>b", "ab"},
        {"a<script>var s = '</ScRiPt>';</script>b", "a';b"},  // the first end tag ends it
        {"a<SCRIPT>x</SCRIPTS></SCRIPT>b", "ab"},                  // only the exact name ends it
        {"a<SCRIPT SRC=x.js></SCRIPT> b", "a b"},
        {"a<SCRIPT>never closed <B>x", "a"},
        {"a<STYLE>x</SCRIPT>y</STYLE>b", "ab"},
        {"a</SCRIPT>b</STYLE>c", "abc"},                            // stray end tags are dropped
        {"<SCRIPT>x</SCRIPT", ""},
    };
    expectStreams(std::begin(cases), std::end(cases));
}

TEST(ParseText, NestedFontStylesAddAndRemoveFlags) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a<B>b<I>c</B>d</I>e"), "a{STYLE}b{STYLE}c{STYLE}d{STYLE}e");
    auto s = h.styles_();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].fontFlags, kFontBold);
    EXPECT_EQ(s[1].fontFlags, kFontBold | kFontItalic);
    EXPECT_EQ(s[2].fontFlags, kFontItalic);
    EXPECT_EQ(s[3].fontFlags, 0);

    h.parse("</B><I>x</B>y");  // a B end tag without B leaves italic text italic
    s = h.styles_();
    EXPECT_EQ(s.back().fontFlags, kFontItalic);

    h.parse("<U><S>x</S></U>");
    s = h.styles_();
    EXPECT_EQ(s[1].fontFlags, kFontUnderline | kFontStrikeout);
    EXPECT_EQ(s[3].fontFlags, 0);
}

TEST(ParseText, SizesOfBigAndSmall) {
    ParseHarness h;
    h.parse("<BIG><BIG>x</BIG>y");
    auto s = h.styles_();
    EXPECT_EQ(s.back().size, 14);  // two points above 12
    h.parse("<SMALL>x<SUP>y</SUP></SMALL>");
    s = h.styles_();
    EXPECT_EQ(s[0].size, 10);
    EXPECT_EQ(s[1].size, 10);
    EXPECT_EQ(s.back().size, 12);
}

// The four records come from CENTER, EM, the end of EM and the end of CENTER; a line break follows
// the first and the last. A forcedAlignment left set would go on centring later merges.
TEST(ParseText, CenterForcesAlignmentUntilItsEnd) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a<CENTER>b<EM>c</EM></CENTER>d"), "a{STYLE}\nb{STYLE}c{STYLE}{STYLE}\nd");
    auto s = h.styles_();
    EXPECT_EQ(s[0].alignment, kAlignCenter);
    EXPECT_EQ(s[1].alignment, kAlignCenter);  // merged while forced
    EXPECT_EQ(s[3].alignment, kAlignLeft);
    EXPECT_EQ(h.parser.forcedAlignment, -1);
}

// A start tag saves the current style before merging its own, and the end tag brings the saved one
// back: s[2] is the style from before CODE, s[3] the one from before STRONG.
TEST(ParseText, PhraseElementsSaveAndRestore) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<STRONG>a<CODE>b</CODE>c</STRONG>d"), "{STYLE}a{STYLE}b{STYLE}c{STYLE}d");
    auto s = h.styles_();
    EXPECT_EQ(s[0].fontFlags, kFontBold);
    EXPECT_STREQ(s[1].face, "Courier");
    EXPECT_EQ(s[1].fontFlags, kFontBold);  // CODE adds nothing but keeps bold
    EXPECT_EQ(s[1].size, 10);
    EXPECT_STREQ(s[2].face, "Tms Rmn");
    EXPECT_EQ(s[3].fontFlags, 0);
    h.parse("<INS>x</INS><DEL>y</DEL>");
    s = h.styles_();
    EXPECT_EQ(s[0].colour, 3);
    EXPECT_EQ(s[2].fontFlags, kFontStrikeout);
}

// CODE finds the style stack full at 32 and is dropped, but its end tag still pops an entry, hence
// the count of 31.
TEST(ParseText, ThirtyThirdNestedStyleChangesNothing) {
    std::string html;
    for (int i = 0; i < 32; ++i) html += "<EM>";
    html += "<CODE>x</CODE>y";
    ParseHarness h;
    h.parse(html);
    auto s = h.styles_();
    ASSERT_EQ(s.size(), 33u);  // 32 saves, no style for the 33rd, one restore
    EXPECT_EQ(h.parser.styleStack.count(), 31);
    EXPECT_STREQ(s.back().face, "Tms Rmn");
    EXPECT_EQ(s.back().fontFlags, kFontItalic);  // the style saved by the 32nd EM
}

// End tags beyond the saved levels must find the stack empty without taking its count below 0.
TEST(ParseText, DeepNestingStaysBounded) {
    std::string html;
    for (int i = 0; i < 10000; ++i) html += "<UL><LI><EM><B>";
    html += "deep";
    for (int i = 0; i < 10000; ++i) html += "</B></EM></LI></UL>";
    ParseHarness h;
    std::string out = h.parse(html);
    EXPECT_NE(out.find("deep"), std::string::npos);
    EXPECT_EQ(h.parser.listDepth, 0);
    EXPECT_EQ(h.parser.styleStack.count(), 0);
}

TEST(ParseText, DocumentHooksFrameEveryParse) {
    struct Calls {
        int starts = 0, ends = 0;
        int32_t lengthAtStart = -1, lengthAtEnd = -1;
        LCOutput* output = nullptr;
    } calls;
    LCDocument document;
    calls.output = &document.output;
    // Starting from the document's own environment keeps its input and output, so the second
    // parser writes to the stream that calls.output measures.
    LSParseEnv env = document.parser.env;
    env.documentOwner = &calls;
    env.onDocumentStart = [](void* owner) {
        auto* c = static_cast<Calls*>(owner);
        ++c->starts;
        c->lengthAtStart = c->output->length();
    };
    env.onDocumentEnd = [](void* owner) {
        auto* c = static_cast<Calls*>(owner);
        ++c->ends;
        c->lengthAtEnd = c->output->length();
    };
    LCParser parser(env);
    document.input.loadBuffer("abc", 3);
    parser.parse();
    // The second run overwrites both lengths. Its start hook sees "abc" and a line break, 3 + 1 =
    // 4, so it runs before the output is emptied.
    document.input.loadBuffer("de", 2);
    parser.parse();
    EXPECT_EQ(calls.starts, 2);
    EXPECT_EQ(calls.ends, 2);
    EXPECT_EQ(calls.lengthAtStart, 4);  // the previous document is still there
    EXPECT_EQ(calls.lengthAtEnd, 3);    // "de" and the final line break
}
