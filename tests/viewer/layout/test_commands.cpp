// Rules, bullets and anchors as the layout draws and records them, and repaints that replay
// the cached lines of a band or of a scrolled view.
#include <cstring>
#include <string>

#include "layout_harness.h"
#include "layout/output.h"
#include "lpx/draw.h"

namespace layouttest {
namespace {

class Commands : public LayoutTest {
protected:
    // Clears the work area with a toolkit colour and returns the pixel it gives.
    uint32_t clearWith(int16_t colour) {
        L_Set_Writemode(window_, 1);
        L_Fill_Settings(window_, colour, 0, 0, 0);
        LpxRect all{0, 0, kWinW, kWinH};
        L_Rect(window_, &all);
        return pixel(0, 0);
    }
    // The first and last column of the row of the work area with the most pixels of a colour.
    std::pair<int, int> longestRow(uint32_t colour, int* row = nullptr) {
        int best = -1, bestCount = 0;
        for (int y = 0; y < kWinH; ++y) {
            int count = 0;
            for (int x = 0; x < kWinW; ++x) count += pixel(x, y) == colour;
            if (count > bestCount) best = y, bestCount = count;
        }
        if (row) *row = best;
        if (best < 0) return {-1, -1};
        int first = -1, last = -1;
        for (int x = 0; x < kWinW; ++x) {
            if (pixel(x, best) != colour) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }
    std::vector<uint32_t> rows(int y, int h) {
        std::vector<uint32_t> out;
        for (int r = y; r < y + h; ++r) {
            for (int x = 0; x < kWinW; ++x) out.push_back(pixel(x, r));
        }
        return out;
    }
};

TEST_F(Commands, RulesAreSunkenFramesBetweenTheEdges) {
    const uint32_t dark = clearWith(9);
    struct Case {
        const char* html;
        int x1, x2;  // the rule's left and right end (text area 10 ... 370)
    } cases[] = {
        {"<HR>", 10, 370},
        {"<HR WIDTH=50%>", 100, 280},                  // centred
        {"<HR WIDTH=100 ALIGN=right>", 270, 370},
        {"<HR WIDTH=100 ALIGN=left>", 10, 110},
        {"<UL><LI>x<HR WIDTH=50%></UL>", 130, 290},    // centred between the list indent and the edge
    };
    // The dark top line runs from the left end to the right end, whose last pixel the light
    // right edge covers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        clearWith(8);
        ASSERT_EQ(show(c.html), 0);
        EXPECT_EQ(longestRow(dark), std::make_pair(c.x1, c.x2 - 1));
    }
}

TEST_F(Commands, NoshadeRuleIsFilledWithTheDarkShade) {
    const uint32_t dark = clearWith(9);
    clearWith(8);
    ASSERT_EQ(show("Text<HR NOSHADE SIZE=6 WIDTH=50%>"), 0);
    int row = -1;
    EXPECT_EQ(longestRow(dark, &row), std::make_pair(100, 279));
    int rowsFilled = 0;
    for (int y = row; y < row + 10; ++y) rowsFilled += pixel(190, y) == dark;
    EXPECT_EQ(rowsFilled, 6);
}

TEST_F(Commands, BulletIsASquareOfHalfTheTextHeight) {
    const uint32_t dark = clearWith(9);
    const uint32_t background = clearWith(8);
    ASSERT_EQ(show("<UL><LI>eins</UL>"), 0);
    const LSBullet* bullet = nullptr;
    for (uint32_t i = 0; i < view->document.output.recordCount() && !bullet; ++i) {
        bullet = view->document.output.record<LSBullet>(i);
    }
    ASSERT_NE(bullet, nullptr);
    const int h = textSize("eins").second;
    EXPECT_EQ(bullet->size, h / 2);
    // The item's line starts 20 pixels left of the list indent (10 + 40); the default bullet
    // is sunken: its top and left edges are dark.
    const LSLineSnapshot* item = nullptr;
    for (const LSLineSnapshot* l : textLines()) {
        if (l->lineStart.x == 30) item = l;
    }
    ASSERT_NE(item, nullptr);
    const int top = item->lineStart.y + bullet->size / 2;
    EXPECT_EQ(pixel(30, top), dark);
    EXPECT_EQ(pixel(30 + bullet->size / 2, top), dark);
    EXPECT_EQ(pixel(30 + bullet->size / 2, top + bullet->size / 2), background);
}

TEST_F(Commands, AnchorOnOneLineHasOneRectangle) {
    ASSERT_EQ(show("vor <A HREF=a.htm>mitte</A> nach <A NAME=hier>Platz</A>"), 0);
    const LCList<LSHotArea>& anchors = view->viewer.anchors();
    ASSERT_EQ(anchors.count(), 2);
    const LSHotArea& a = *anchors.get(0);
    const int h = line(0).current.lineHeight;
    const int left = 10 + textSize("vor ").first;
    ASSERT_EQ(a.rectCount, 1);
    EXPECT_EQ(a.rects[0].left, left);
    EXPECT_EQ(a.rects[0].top, 0);
    EXPECT_EQ(a.rects[0].right, left + textSize("mitte", "Tms Rmn", 12, kFontUnderline).first);
    EXPECT_EQ(a.rects[0].bottom, h);
    const LSAnchor& place = *anchors.get(1)->anchor;
    EXPECT_EQ(place.nameOnly, 1);
    EXPECT_EQ(std::strcmp(place.href, "hier"), 0);
}

TEST_F(Commands, AnchorOverSeveralLinesHasAFirstLineABandAndALastLine) {
    std::string html = "Anfang <A HREF=weit.htm>";
    for (int i = 0; i < 30; ++i) html += "verlinkt ";
    html += "</A> Ende";
    ASSERT_EQ(show(html, 200), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_GE(lines.size(), 4u);
    const LSHotArea& a = *view->viewer.anchors().get(0);
    ASSERT_EQ(a.rectCount, 3);
    const LSLineSnapshot& first = *lines.front();
    const LSLineSnapshot& last = *lines.back();
    EXPECT_EQ(a.rects[0].left, 10 + textSize("Anfang ").first);
    EXPECT_EQ(a.rects[0].top, first.lineStart.y);
    EXPECT_EQ(a.rects[0].right, first.current.x);
    // The band covers the full lines between.
    EXPECT_EQ(a.rects[1].left, 10);
    EXPECT_EQ(a.rects[1].top, lines[1]->lineStart.y);
    EXPECT_EQ(a.rects[1].bottom, last.lineStart.y);
    // The last line's rectangle ends where the anchor does, before " Ende".
    EXPECT_EQ(a.rects[2].top, last.lineStart.y);
    EXPECT_EQ(a.rects[2].left, 10);
    EXPECT_LT(a.rects[2].right, last.current.x);
    EXPECT_GT(a.rects[2].right, 10);

    // Replaying any band leaves the rectangles as the full pass made them.
    LSHotArea before = a;
    view->viewer.view.updateY = first.lineStart.y;
    view->viewer.view.updateHeight = 1;
    ASSERT_EQ(view->viewer.repaintFromCache(), 0);
    EXPECT_EQ(std::memcmp(before.rects, a.rects, sizeof a.rects), 0);
    EXPECT_EQ(before.rectCount, a.rectCount);
}

TEST_F(Commands, AnchorOutsideTheUpdateBandGetsTheRectanglesItGetsInIt) {
    // Lines outside the band are not drawn, but a link's rectangles still follow its words.
    std::string html = "Anfang <A HREF=weit.htm>";
    for (int i = 0; i < 30; ++i) html += i % 3 ? "verlinkt " : "lang ";
    html += "</A> Ende";
    ASSERT_EQ(show(html, 200), 0);
    const LSHotArea shown = *view->viewer.anchors().get(0);
    ASSERT_EQ(shown.rectCount, 3);
    view->viewer.view.updateY = 100000;
    view->viewer.view.updateHeight = 10;
    ASSERT_EQ(view->viewer.layoutDocument(), 0);
    const LSHotArea& a = *view->viewer.anchors().get(0);
    ASSERT_EQ(a.rectCount, shown.rectCount);
    for (int i = 0; i < a.rectCount; ++i) {
        EXPECT_EQ(a.rects[i].left, shown.rects[i].left) << i;
        EXPECT_EQ(a.rects[i].right, shown.rects[i].right) << i;
        EXPECT_EQ(a.rects[i].top, shown.rects[i].top) << i;
        EXPECT_EQ(a.rects[i].bottom, shown.rects[i].bottom) << i;
    }
}

TEST_F(Commands, ReplayDrawsOnlyTheLinesOfTheBandAndTheSamePixels) {
    std::string html;
    for (int i = 0; i < 12; ++i) html += "Zeile " + std::to_string(i) + " mit Text<BR>";
    ASSERT_EQ(show(html), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_GE(lines.size(), 12u);
    const int h = lines[0]->current.lineHeight;
    const int bandTop = lines[3]->lineStart.y, bandBottom = lines[5]->lineStart.y + h;
    const std::vector<uint32_t> full = rows(bandTop, bandBottom - bandTop);

    clearWindow();
    LSViewArea& v = view->viewer.view;
    v.updateY = bandTop;
    v.updateHeight = bandBottom - bandTop - 1;
    ASSERT_EQ(view->viewer.repaintFromCache(), 0);
    EXPECT_EQ(rows(bandTop, bandBottom - bandTop), full);
    EXPECT_TRUE(ink(0, lines[0]->lineStart.y, kWinW, h).empty());
    EXPECT_TRUE(ink(0, lines[8]->lineStart.y, kWinW, h).empty());
}

TEST_F(Commands, ScrolledReplayShowsTheDocumentFromTheScrollOffset) {
    std::string html;
    for (int i = 0; i < 12; ++i) html += "Zeile " + std::to_string(i) + "<BR>";
    ASSERT_EQ(show(html), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    const int h = lines[0]->current.lineHeight;
    const int y4 = lines[4]->lineStart.y;
    const std::vector<uint32_t> line4 = rows(y4, h);

    clearWindow();
    LSViewArea& v = view->viewer.view;
    v.scrollY = y4;
    v.updateAll();
    ASSERT_EQ(view->viewer.repaintFromCache(), 0);
    EXPECT_EQ(rows(0, h), line4);
}

TEST_F(Commands, AFullPassDrawsTheLinesThatTouchTheBandAndNoOthers) {
    std::string html;
    for (int i = 0; i < 8; ++i) html += "Zeile " + std::to_string(i) + "<BR>";
    ASSERT_EQ(show(html), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_GE(lines.size(), 6u);
    // The band ends at the top of the fourth line and begins at the bottom of the second.
    const int32_t top3 = lines[3]->lineStart.y, bottom1 = lines[1]->lineStart.y + lines[1]->current.lineHeight;
    const int32_t height = lines[3]->current.lineHeight;
    clearWindow();
    LSViewArea& v = view->viewer.view;
    v.updateY = bottom1;
    v.updateHeight = top3 - bottom1;
    ASSERT_EQ(view->viewer.layoutDocument(), 0);
    for (int i = 0; i < 6; ++i) {
        const LSLineSnapshot& l = *lines[size_t(i)];
        const bool drawn = i >= 1 && i <= 3;
        EXPECT_EQ(!ink(0, l.lineStart.y, kWinW, height).empty(), drawn) << "line " << i;
    }
}

TEST_F(Commands, AWordOfAMixedLineIsDrawnWhenItsOwnTopTouchesTheBand) {
    // The large word's top is the line's text top; the small words stand lower. A band that
    // ends at the text top takes the large word and none of the small ones.
    ASSERT_EQ(show("<SMALL>klein</SMALL> <BIG><BIG>GROSS</BIG></BIG> <SMALL>klein</SMALL>"), 0);
    const LSLineSnapshot& first = line(0);
    const int32_t textTop = first.lineStart.y + first.current.raise;
    const int32_t height = first.current.lineHeight;
    const int32_t small = first.advances[1];  // "klein " behind the empty piece of the style
    const Ink whole = ink(0, 0, kWinW, height);
    ASSERT_FALSE(whole.empty());
    clearWindow();
    LSViewArea& v = view->viewer.view;
    v.updateY = textTop - 10;
    v.updateHeight = 10;
    ASSERT_EQ(view->viewer.layoutDocument(), 0);
    EXPECT_TRUE(ink(0, 0, 10 + small - 2, height).empty()) << "the small word below the band";
    EXPECT_FALSE(ink(10 + small, 0, kWinW - 10 - small, height).empty()) << "the large word touching it";

    // A band that begins at the bottom of the small words' boxes (their tops lie as far below
    // the text top as their font's ascent is smaller) takes them and not the large word.
    int16_t smallAscent = 0, smallDescent = 0;
    L_Text_Settings(window_, "Tms Rmn", 1, 10, 0, 0, 0, 1);  // SMALL: two points below 12
    L_Get_Font_Height(window_, &smallAscent, &smallDescent);
    ASSERT_GT(first.current.ascent, smallAscent);
    clearWindow();
    v.updateY = textTop + first.current.ascent - smallAscent + height;
    v.updateHeight = 10;
    ASSERT_EQ(view->viewer.layoutDocument(), 0);
    EXPECT_FALSE(ink(0, 0, 10 + small - 2, kWinH).empty()) << "the small word touching the band";
    // The large word stands between the two small ones.
    const int32_t largeFrom = 10 + small + 2, largeTo = whole.x2 - small - 2;
    ASSERT_GT(largeTo, largeFrom + 20);
    EXPECT_TRUE(ink(largeFrom, 0, largeTo - largeFrom, kWinH).empty()) << "the large word above it";
    EXPECT_FALSE(ink(largeTo, 0, kWinW - largeTo, kWinH).empty()) << "the second small word";
}

TEST_F(Commands, VisibilityCountsTouchingEdges) {
    LSViewArea& v = view->viewer.view;
    v.updateY = 100;
    v.updateHeight = 50;
    struct Case {
        int y, h;
        bool visible;
    } cases[] = {{40, 60, true}, {39, 60, false}, {150, 10, true}, {151, 10, false}, {120, 1, true}, {0, 400, true}};
    for (const Case& c : cases) EXPECT_EQ(view->viewer.isVisible(c.y, c.h), c.visible) << c.y << " " << c.h;
}

}  // namespace
}  // namespace layouttest
