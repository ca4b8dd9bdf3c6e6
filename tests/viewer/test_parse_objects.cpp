#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "layout/style_sheet.h"
#include "parse_harness.h"

namespace {

// An image loader that knows three kinds of sources: "bad..." cannot be decoded, "missing..."
// gets the 12 x 16 placeholder, anything else is a 30 x 20 picture. It records what it was
// asked for.
std::string gLoadedBase;
std::string gLoadedSource;

int32_t fakeLoader(void*, const char* baseDir, const char* source, LSPicture* picture) {
    gLoadedBase = baseDir;
    gLoadedSource = source;
    if (std::strncmp(source, "bad", 3) == 0) return -1;
    bool missing = std::strncmp(source, "missing", 7) == 0;
    picture->width = missing ? 12 : 30;
    picture->height = missing ? 16 : 20;
    picture->bitmap = reinterpret_cast<c_bitmap*>(missing ? 0x10 : 0x20);
    return missing ? 1 : 0;
}

}  // namespace

TEST(ParseLinks, LinkOpensStyleAndHotArea) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a <A HREF=\"b.htm\" TARGET=main>link</A> c"), "a {STYLE}{ANCHOR:b.htm}link{ANCHOR:b.htm}{STYLE} c");
    auto anchors = h.recordsOf<LSAnchor>(OUT_ANCHOR);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0], anchors[1]);  // one record marks start and end
    EXPECT_STREQ(anchors[0]->target, "main");
    EXPECT_EQ(anchors[0]->nameOnly, 0);
    auto s = h.styles_();
    EXPECT_EQ(s[0].colour, 4);
    EXPECT_EQ(s[0].fontFlags, kFontUnderline);
    EXPECT_EQ(s[1].fontFlags, 0);
    EXPECT_EQ(h.parser.openAnchor, nullptr);
}

TEST(ParseLinks, NamedPlacesAndUnbalancedLinks) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<A NAME=top>x</A>y"), "{ANCHOR:#top}xy");
    EXPECT_EQ(h.parse("<A ID=sec>x"), "{ANCHOR:#sec}x");
    EXPECT_EQ(h.parse("<A>x"), "{ANCHOR:#}x");
    // A second link before the first one ends replaces it; the first end tag closes the second.
    h.parse("<A HREF=one>1<A HREF=two>2</A>3</A>4");
    auto anchors = h.recordsOf<LSAnchor>(OUT_ANCHOR);
    ASSERT_EQ(anchors.size(), 3u);
    EXPECT_STREQ(anchors[0]->href, "one");
    EXPECT_STREQ(anchors[1]->href, "two");
    EXPECT_EQ(anchors[2], anchors[1]);
    EXPECT_EQ(h.describe(), "{STYLE}{ANCHOR:one}1{STYLE}{ANCHOR:two}2{ANCHOR:two}{STYLE}34\n");
}

TEST(ParseLinks, LinkTextsAreCutTo127Bytes) {
    ParseHarness h;
    const std::string longText(300, 'h');
    const std::string cut(127, 'h');
    h.parse("<A HREF=" + longText + " TARGET=" + std::string(200, 't') + ">x</A><A NAME=" + longText +
            ">y</A><P ID=" + longText + ">z<A HREF=" + std::string(127, 'k') + ">w</A>");
    auto anchors = h.recordsOf<LSAnchor>(OUT_ANCHOR);
    ASSERT_EQ(anchors.size(), 6u);  // a link's record comes twice: at its start and its end
    EXPECT_EQ(anchors[0]->href, cut);
    EXPECT_EQ(anchors[0]->target, std::string(127, 't'));
    EXPECT_EQ(anchors[2]->href, cut);  // a named place
    EXPECT_EQ(anchors[2]->nameOnly, 1);
    EXPECT_EQ(anchors[3]->href, cut);  // another element's ID
    EXPECT_EQ(anchors[4]->href, std::string(127, 'k'));
    EXPECT_STREQ(anchors[4]->target, "");
}

TEST(ParseLinks, IdsOfOtherElementsAreNamedPlaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"<H2 id=\"x\">T</H2>", "{STYLE}\r{ANCHOR:#x}T{STYLE}\r"},
        {"a<P ID=p1>b", "a{STYLE}\r{ANCHOR:#p1}b"},
        {"<DIV id=d>x</DIV>", "{ANCHOR:#d}x"},                  // unknown elements too
        {"<IMG SRC=a.gif ID=i WIDTH=3>", "{IMAGE:a.gif}{ANCHOR:#i}"},
        {"<A HREF=b.htm ID=l>x</A>", "{ANCHOR:#l}{STYLE}{ANCHOR:b.htm}x{ANCHOR:b.htm}{STYLE}"},
        {"<A ID=only>x</A>", "{ANCHOR:#only}x"},                // one place, not two
        {"<B WIDTH=5 VALID=1>x</B>", "{STYLE}x{STYLE}"},        // "id" inside other names
        {"<B ID=\"\">x</B>", "{STYLE}x{STYLE}"},                // an empty ID names nothing
        {"</DIV ID=e>x<!-- ID=c -->y<!DOCTYPE id>z", "xyz"},    // end tags and declarations
        {"<P ID=\"&auml;&#x41;\">", "{STYLE}\r{ANCHOR:#\x84" "A}"},
    };
    for (const auto& [html, stream] : cases) {
        ParseHarness h;
        EXPECT_EQ(h.parse(html), stream) << html;
    }
}

TEST(ParseLinks, QuotedGreaterThanEndsTheTag) {
    // The first '>' ends the tag even inside quotes: the value runs to the end of the tag's
    // text, and the rest of it becomes document text.
    ParseHarness h;
    EXPECT_EQ(h.parse("<A HREF=\"a>b\">x</A>"), "{STYLE}{ANCHOR:a> }b\">x{ANCHOR:a> }{STYLE}");
}

TEST(ParseLinks, BaseSetsDirectoryAndSecondName) {
    ParseHarness h;
    EXPECT_EQ(h.parse("<BASE HREF=\"/srv/docs/\" TARGET=main>x"), "x");
    EXPECT_STREQ(h.page.baseDir, "/srv/docs/");
    EXPECT_STREQ(h.page.secondName, "main");
}

TEST(ParseImages, PictureAndRuleTextsAreCutToTheirFieldSizes) {
    ParseHarness h(0, fakeLoader);
    const std::string id(100, 'i'), src(200, 's'), alt(200, 'a');
    h.parse("<IMG ID=" + id + " SRC=" + src + " ALT=" + alt + "><FIG ID=" + id + " SRC=" + src + "></FIG><HR ID=" +
            id + "><IMG SRC=x.gif>");
    auto images = h.recordsOf<LSImage>(OUT_IMAGE);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->id, std::string(71, 'i'));
    EXPECT_EQ(images[0]->src, std::string(127, 's'));
    EXPECT_EQ(images[0]->alt, std::string(127, 'a'));
    EXPECT_EQ(gLoadedSource.size(), 5u);  // the last picture's own source, not the one before
    EXPECT_STREQ(images[1]->src, "x.gif");
    EXPECT_STREQ(images[1]->id, "");
    EXPECT_STREQ(images[1]->alt, "");
    auto figures = h.recordsOf<LSFigure>(OUT_FIGURE);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->id, std::string(71, 'i'));
    EXPECT_EQ(figures[0]->src, std::string(127, 's'));
    auto rules = h.recordsOf<LSRule>(OUT_RULE);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->id, std::string(71, 'i'));
}

TEST(ParseImages, ImageRecords) {
    ParseHarness h(0, fakeLoader);
    std::strcpy(h.page.baseDir, "/pages/");
    EXPECT_EQ(h.parse("a<IMG SRC=pic.gif ALT=Pic ALIGN=center HSPACE=4 WIDTH=50% ISMAP UNITS=pt>b"), "a{IMAGE:pic.gif}b");
    EXPECT_EQ(gLoadedBase, "/pages/");
    auto images = h.recordsOf<LSImage>(OUT_IMAGE);
    ASSERT_EQ(images.size(), 1u);
    const LSImage& img = *images[0];
    EXPECT_STREQ(img.alt, "Pic");
    EXPECT_EQ(img.align, kAlignMiddle);  // CENTER becomes MIDDLE
    EXPECT_EQ(img.hspace, 4);
    EXPECT_EQ(img.vspace, -1);
    EXPECT_EQ(img.width, 50);
    EXPECT_EQ(img.widthUnit, WIDTH_PERCENT);
    EXPECT_EQ(img.height, 0);
    EXPECT_EQ(img.ismap, 1);
    EXPECT_EQ(img.units, UNIT_PT);
    EXPECT_EQ(img.picture.width, 30);

    struct Case {
        const char* html;
        const char* stream;
    } cases[] = {
        {"a<IMG ALT=x>b", "ab"},                     // no SRC: nothing, not even ALT
        {"a<IMG SRC=bad.gif>b", "ab"},               // undecodable: dropped
        {"a<IMG SRC=missing.gif>b", "a{IMAGE:missing.gif}b"},
        {"<IMG SRC=x.gif ALIGN=left>", "{IMAGE:x.gif}"},
    };
    for (const Case& c : cases) EXPECT_EQ(h.parse(c.html), c.stream) << c.html;
    EXPECT_EQ(h.recordsOf<LSImage>(OUT_IMAGE)[0]->align, kAlignLeft);
    h.parse("<IMG SRC=x.gif WIDTH=-1 HEIGHT=-1>");
    EXPECT_EQ(h.recordsOf<LSImage>(OUT_IMAGE)[0]->width, 30);
    EXPECT_EQ(h.recordsOf<LSImage>(OUT_IMAGE)[0]->height, 20);
    h.parse("<IMG SRC=x.gif ALIGN=sideways>");
    EXPECT_EQ(h.recordsOf<LSImage>(OUT_IMAGE)[0]->align, kAlignBottom);
}

TEST(ParseImages, AltTextWhenImagesAreOff) {
    ParseHarness h(0, fakeLoader);
    h.showImages = 0;
    gLoadedSource.clear();
    struct Case {
        const char* html;
        const char* stream;
    } cases[] = {
        {"a<IMG SRC=x.gif ALT=\"A picture\">b", "a [A picture] b"},
        {"a<IMG SRC=x.gif>b", "a [Grafik] b"},
        {"<P><IMG SRC=x.gif>", "{STYLE}\r[Grafik] "},  // the space after the break is dropped
        {"a<FIG SRC=f.gif ALT=fig>caption</FIG>", "a [fig] caption"},
        {"a<IMG ALT=y>b", "a [y] b"},
    };
    for (const Case& c : cases) EXPECT_EQ(h.parse(c.html), c.stream) << c.html;
    EXPECT_EQ(gLoadedSource, "");  // nothing was loaded
}

TEST(ParseImages, FiguresAlwaysFloat) {
    ParseHarness h(0, fakeLoader);
    EXPECT_EQ(h.parse("<FIG SRC=f.gif ALIGN=top>text</FIG>"), "{FIGURE:f.gif}text");
    EXPECT_EQ(h.recordsOf<LSFigure>(OUT_FIGURE)[0]->align, kAlignLeft);
    h.parse("<FIG SRC=f.gif ALIGN=right HSPACE=3>");
    EXPECT_EQ(h.recordsOf<LSFigure>(OUT_FIGURE)[0]->align, kAlignRight);
    EXPECT_EQ(h.recordsOf<LSFigure>(OUT_FIGURE)[0]->hspace, 3);
    EXPECT_EQ(h.parse("<FIG>x</FIG>"), "x");
}

TEST(ParsePage, RulesAndBreaks) {
    ParseHarness h;
    EXPECT_EQ(h.parse("a<HR>b"), "a\n{RULE}\nb");
    LSRule* r = h.recordsOf<LSRule>(OUT_RULE)[0];
    EXPECT_EQ(r->align, kAlignCenter);
    EXPECT_EQ(r->size, -1);
    EXPECT_EQ(r->width, 0);
    EXPECT_EQ(r->widthUnit, WIDTH_UNSET);
    EXPECT_EQ(r->noshade, 0);
    EXPECT_EQ(h.parse("a<P><HR SIZE=4 WIDTH=50% ALIGN=left NOSHADE ID=r1>"), "a{STYLE} \n{RULE}\n{ANCHOR:#r1}");
    r = h.recordsOf<LSRule>(OUT_RULE)[0];
    EXPECT_EQ(r->size, 4);
    EXPECT_EQ(r->width, 50);
    EXPECT_EQ(r->widthUnit, WIDTH_PERCENT);
    EXPECT_EQ(r->align, kAlignLeft);
    EXPECT_EQ(r->noshade, 1);
    EXPECT_STREQ(r->id, "r1");
    EXPECT_EQ(h.parse("a<HR CLEAR=all>b"), "a\n{CLEAR:-4}\n{RULE}\nb");
    EXPECT_EQ(h.parse("a<BR CLEAR=right>b<BR CLEAR=10>c"), "a\n{CLEAR:-3}b\nc");
}

TEST(ParsePage, BodyColoursAndFont) {
    ParseHarness h;
    h.parse("<BODY BGCOLOR=#FFFFFF TEXT=red LINK=\"#00FF00\">x<A HREF=y>l</A>");
    EXPECT_EQ(h.view.background, 0);
    EXPECT_EQ(h.view.light, 0);
    EXPECT_EQ(h.view.dark, 16);  // (205, 205, 205) as a new user colour
    auto s = h.styles_();
    EXPECT_EQ(s[0].colour, 3);   // the link
    EXPECT_EQ(h.parser.currentStyle.colour, 2);
    EXPECT_EQ(h.styles.findStyle(STYLE_LINK)->colour, 3);
    // The next document starts from the defaults again.
    h.parse("<A HREF=y>l</A>");
    EXPECT_EQ(h.styles_()[0].colour, 4);
    EXPECT_EQ(h.view.background, 8);
    EXPECT_EQ(h.view.dark, 9);
    EXPECT_EQ(h.toolkit.user[0][0], 0);  // user colours were deleted at the document start

    h.parse("<BODY BGCOLOR=transparent>");
    EXPECT_EQ(h.toolkit.user[0], (std::array<int16_t, 3>{160, 0, 160}));

    EXPECT_EQ(h.parse("<EM>a<FONT COLOR=#FF0000 FACE=Helv SIZE=7>b</FONT>c</EM>d"), "{STYLE}a{STYLE}b{STYLE}c{STYLE}d");
    s = h.styles_();
    EXPECT_EQ(s[1].colour, 2);
    EXPECT_STREQ(s[1].face, "Helv");
    EXPECT_EQ(s[1].size, 12);  // SIZE has no effect
    // The FONT end gives back the face and colour in force before it, and keeps the rest.
    EXPECT_EQ(s[2].colour, s[0].colour);
    EXPECT_STREQ(s[2].face, s[0].face);
    EXPECT_EQ(s[2].fontFlags, s[0].fontFlags);
    EXPECT_EQ(s[3].colour, 1);  // the EM end restores the colour
    // Nested FONTs unwind one by one; an end tag without an open FONT changes nothing, and
    // FONTs nested deeper than the parser records are counted so their ends restore nothing.
    EXPECT_EQ(h.parse("<FONT COLOR=red>a<FONT COLOR=blue>b</FONT>c</FONT>d</FONT>e"),
              "{STYLE}a{STYLE}b{STYLE}c{STYLE}de");
    s = h.styles_();
    EXPECT_EQ(s[2].colour, s[0].colour);
    EXPECT_NE(s[3].colour, s[0].colour);
    std::string deep, ends;
    for (int i = 0; i < 40; ++i) deep += "<FONT COLOR=red>x";
    for (int i = 0; i < 40; ++i) ends += "</FONT>";
    h.parse("<FONT COLOR=blue>" + deep + ends + "z");
    s = h.styles_();
    EXPECT_EQ(s.back().colour, s.front().colour);  // back to the outer blue, not to black
    // A name that is not in the table still gives a colour: "ch" from its first hex digit on.
    h.parse("<FONT COLOR=nosuch>x");
    EXPECT_EQ(h.styles_()[0].colour, 16);
    EXPECT_EQ(h.toolkit.user[0], (std::array<int16_t, 3>{192, 0, 0}));
}

TEST(ParsePage, BodyBackgroundImage) {
    ParseHarness h(0, fakeLoader);
    h.parse("<BODY BACKGROUND=tile.gif>");
    EXPECT_EQ(h.view.backgroundShown, 1);
    EXPECT_EQ(h.view.backgroundPresent, 1);
    EXPECT_EQ(gLoadedSource, "tile.gif");
    h.parse("<BODY BACKGROUND=missing.gif>");
    EXPECT_EQ(h.view.backgroundShown, 1);
    EXPECT_EQ(h.view.backgroundPresent, 0);
    h.parse("<BODY BACKGROUND=bad.gif>");
    EXPECT_EQ(h.view.backgroundShown, 0);
    h.showImages = 0;
    h.parse("<BODY BACKGROUND=tile.gif>");
    EXPECT_EQ(h.view.backgroundShown, 0);
}
