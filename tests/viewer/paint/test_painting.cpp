// A viewer painting in a real toolkit window: background colour and image, rules, scrolling,
// relayout on width changes, styles and images switched for the next document.
#include <string>

#include "../api/viewer_fixture.h"
#include "api/instance.h"
#include "layout/style_sheet.h"
#include "lpx/mouse.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

using namespace viewertest;

namespace {

class Painting : public ViewerTest {
protected:
    LCInstance* showing(const std::string& html) {
        LCInstance* viewer = newViewer();
        EXPECT_NE(viewer, nullptr);
        if (viewer == nullptr) return nullptr;
        EXPECT_EQ(L_showHTMLBuff(viewer, html.data(), int32_t(html.size())), 0);
        pump();
        return viewer;
    }
    static LCViewer& layout(LCInstance* viewer) { return viewer->frameCell->viewer(); }
};

}  // namespace

TEST_F(Painting, WorkAreaIsClearedWithThePagesBackgroundColour) {
    LCInstance* viewer = showing("<BODY BGCOLOR=#FF0000>");
    auto [w, h] = workSize(viewer);
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}}) {
        EXPECT_EQ(pixel(viewer, x, y), 0xFF0000u) << x << "," << y;
    }
    // The next page without a colour gets the pale grey of a new document.
    const std::string plain = "nichts";
    ASSERT_EQ(L_showHTMLBuff(viewer, plain.data(), int32_t(plain.size())), 0);
    pump();
    EXPECT_EQ(pixel(viewer, w - 1, h - 1), kPaleGrey);
}

TEST_F(Painting, HtmlColoursAreDrawnAsTheirRgbValues) {
    // The sixteen colour names of HTML and a few hexadecimal values, among them values that
    // some fixed toolkit colour is looked up for but draws differently.
    const std::pair<const char*, uint32_t> cases[] = {
        {"black", 0x000000},   {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"white", 0xFFFFFF},
        {"maroon", 0x800000},  {"red", 0xFF0000},    {"purple", 0x800080}, {"fuchsia", 0xFF00FF},
        {"green", 0x008000},   {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
        {"navy", 0x000080},    {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},
        {"#008000", 0x008000}, {"#C0C0C0", 0xC0C0C0}, {"#CCCCCC", 0xCCCCCC}, {"#123456", 0x123456},
    };
    LCInstance* viewer = newViewer();
    for (auto [value, rgb] : cases) {
        const std::string page = std::string("<BODY BGCOLOR=\"") + value + "\">";
        ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
        pump();
        auto [w, h] = workSize(viewer);
        EXPECT_EQ(pixel(viewer, w / 2, h / 2), rgb) << value;
    }
    // Text takes the same way: the strokes of green letters are green, not black.
    const std::string text = "<BODY BGCOLOR=white><FONT COLOR=green SIZE=7>IIII HHHH</FONT>";
    ASSERT_EQ(L_showHTMLBuff(viewer, text.data(), int32_t(text.size())), 0);
    pump();
    int green = 0, black = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            green += pixel(viewer, x, y) == 0x008000u;
            black += pixel(viewer, x, y) == kBlack;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(black, 0);
}

TEST_F(Painting, BackgroundImageIsTiledOverTheWholeWidth) {
    // 8 x 8 tiles: red in the top-left quarter, green elsewhere.
    const std::string tile = writeBmp("kachel.bmp", 8, 8,
                                      [](int x, int y) -> uint32_t { return x < 4 && y < 4 ? 0xFF0000 : 0x00FF00; });
    std::string html = "<BODY BACKGROUND=\"" + tile + "\">";
    for (int i = 0; i < 40; ++i) html += "<BR>";
    LCInstance* viewer = showing(html);
    auto [w, h] = workSize(viewer);
    ASSERT_GT(layout(viewer).view.documentHeight, h);
    for (int x : {0, 8, 16, 8 * (w / 8 - 1)}) {
        EXPECT_EQ(pixel(viewer, x + 1, 1), 0xFF0000u) << x;
        EXPECT_EQ(pixel(viewer, x + 5, 1), 0x00FF00u) << x;
        EXPECT_EQ(pixel(viewer, x + 1, 8 * (h / 8 - 1) + 1), 0xFF0000u) << x;
    }
    EXPECT_EQ(pixel(viewer, w - 1, h - 1), w % 8 >= 1 && w % 8 <= 4 && h % 8 >= 1 && h % 8 <= 4 ? 0xFF0000u : 0x00FF00u);

    // Scrolled by 3 rows, the tiles move up with the page.
    Li_scroll_vertical(drawingWindow(viewer), 3);
    pump();
    ASSERT_EQ(scrollY(viewer), 3);
    EXPECT_EQ(pixel(viewer, 1, 0), 0xFF0000u);
    EXPECT_EQ(pixel(viewer, 1, 1), 0x00FF00u);
    EXPECT_EQ(pixel(viewer, 1, 5), 0xFF0000u);
}

TEST_F(Painting, AMissingBackgroundImageFallsBackToTheColour) {
    LCInstance* viewer = showing("<BODY BACKGROUND=fehlt.bmp BGCOLOR=#FF0000>Text");
    auto [w, h] = workSize(viewer);
    EXPECT_EQ(pixel(viewer, w - 1, h - 1), 0xFF0000u);
}

TEST_F(Painting, RulesAreFlatInTheDarkShadeOrSunkenFrames) {
    // The default page: pale grey, with white as the light and dark grey as the dark shade.
    LCInstance* viewer = showing("<HR NOSHADE SIZE=6><BR><BR><HR SIZE=6>");
    const int mid = workSize(viewer).first / 2;
    int flatTop = -1;
    for (int y = 0; y < 100 && flatTop < 0; ++y) {
        if (pixel(viewer, mid, y) != kPaleGrey) flatTop = y;
    }
    ASSERT_GE(flatTop, 0);
    // The flat rule is filled in the dark shade.
    for (int y = flatTop; y < flatTop + 6; ++y) EXPECT_EQ(pixel(viewer, mid, y), kDarkGrey) << y;
    int y = flatTop + 6;
    while (y < flatTop + 100 && pixel(viewer, mid, y) == kDarkGrey) ++y;
    // The shaded rule below: a dark top edge, the page between, a light bottom edge.
    int top = -1;
    for (; y < flatTop + 150 && top < 0; ++y) {
        if (pixel(viewer, mid, y) != kPaleGrey) top = y;
    }
    ASSERT_GT(top, flatTop + 6);
    EXPECT_EQ(pixel(viewer, mid, top), kDarkGrey);
    int bottom = top + 1;
    while (bottom < top + 20 && pixel(viewer, mid, bottom) == kPaleGrey) ++bottom;
    EXPECT_GE(bottom - top, 5);
    EXPECT_EQ(pixel(viewer, mid, bottom), kWhite);
    EXPECT_EQ(pixel(viewer, mid, top + 2), kPaleGrey);
}

TEST_F(Painting, DocumentTallerThan32767PixelsScrollsToItsEnd) {
    std::string html = "<BODY BGCOLOR=#FFFFFF>";
    for (int i = 0; i < 2600; ++i) html += "Zeile " + std::to_string(i) + "<BR>";
    html += "<B>ENDE</B>";
    LCInstance* viewer = showing(html);
    LCViewer& v = layout(viewer);
    ASSERT_GT(v.view.documentHeight, 40000);
    int32_t extentX = 0, extentY = 0;
    L_Get_Slider_Size(drawingWindow(viewer), &extentX, &extentY);
    EXPECT_EQ(extentY, v.view.documentHeight);
    EXPECT_EQ(extentX, 0);  // no horizontal range: lines never run wider than the window

    auto [w, h] = workSize(viewer);
    Li_scroll_vertical(drawingWindow(viewer), 1 << 20);
    pump();
    EXPECT_EQ(scrollY(viewer), v.view.documentHeight - h);
    // The last line ("ENDE") is painted just above the bottom of the window, nothing below.
    const LSCachedLine* last = v.lines.line(v.lines.count() - 1);
    ASSERT_NE(last, nullptr);
    const int lastTop = last->y - scrollY(viewer);
    ASSERT_GT(lastTop, 0);
    ASSERT_LT(lastTop, h);
    EXPECT_TRUE(hasInk(viewer, lastTop, last->lineHeight > 0 ? last->lineHeight : 12, kWhite));
    // Scrolling replays: nothing was laid out again.
    EXPECT_EQ(viewer->frameCell->needsLayout, 0);
}

TEST_F(Painting, OnlyAWidthChangeLaysOutAgainScrollingAndHeightChangesReplay) {
    std::string html = "<A HREF=a.htm>Link</A> ";
    for (int i = 0; i < 60; ++i) html += "Wort" + std::to_string(i) + " ";
    for (int i = 0; i < 40; ++i) html += "<BR>Zeile";
    LCInstance* viewer = showing(html);
    LCViewer& v = layout(viewer);
    const int32_t wideLines = v.lines.count();
    const int32_t wideHeight = v.view.documentHeight;
    auto [w, h] = workSize(viewer);
    int16_t frameX, frameY, frameW, frameH;  // L_posHTMLWindow places the frame
    ASSERT_EQ(L_Get_Wind_Pos(drawingWindow(viewer), 1, &frameX, &frameY, &frameW, &frameH), 0);
    // A full pass sets the link's rectangles again; a replay leaves them as they are. A mark
    // in one of them tells the two apart.
    LSHotArea& link = *v.anchors().get(0);
    const int32_t left = link.rects[0].left;
    link.rects[0].left = -999;

    Li_scroll_vertical(drawingWindow(viewer), 32);
    pump();
    ASSERT_EQ(scrollY(viewer), 32);
    EXPECT_EQ(link.rects[0].left, -999);

    ASSERT_EQ(L_posHTMLWindow(viewer, 0, 0, frameW, int16_t(frameH - 40)), 0);
    pump();
    EXPECT_EQ(workSize(viewer).second, h - 40);
    EXPECT_EQ(workSize(viewer).first, w);
    EXPECT_EQ(link.rects[0].left, -999);
    EXPECT_EQ(v.lines.count(), wideLines);

    ASSERT_EQ(L_posHTMLWindow(viewer, 0, 0, int16_t(frameW / 2), frameH), 0);
    pump();
    EXPECT_EQ(v.view.workWidth, workSize(viewer).first);
    // The full pass listed the anchors anew.
    EXPECT_EQ(v.anchors().get(0)->rects[0].left, left);
    EXPECT_GT(v.lines.count(), wideLines);
    EXPECT_GT(v.view.documentHeight, wideHeight);
}

TEST_F(Painting, StyleChangesApplyFromTheNextDocumentOn) {
    const std::string page = "<BODY BGCOLOR=#FFFFFF>Farbiger Text in Zeile eins";
    LCInstance* viewer = showing(page);
    auto redInFirstLine = [&] {
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (pixel(viewer, x, y) == 0xFF0000u) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(redInFirstLine());
    ASSERT_EQ(L_setHTMLStyle(viewer, STYLE_DEFAULT, nullptr, -1, -1, 2), 0);  // colour 2: red
    // The page shown keeps its styles, also when laid out again.
    ASSERT_EQ(L_refreshHTMLWindow(viewer), 0);
    pump();
    EXPECT_FALSE(redInFirstLine());
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    pump();
    EXPECT_TRUE(redInFirstLine());
    restoreBuiltinStyles();
}

TEST_F(Painting, ImagesSwitchedOffShowTheirAltTextFromTheNextDocument) {
    const std::string picture = writeBmp("bild.bmp", 20, 20, [](int, int) -> uint32_t { return 0x0000FF; });
    const std::string page = "<BODY BGCOLOR=#FFFFFF><IMG SRC=\"" + picture + "\" ALT=Bild>";
    LCInstance* viewer = showing(page);
    LCFrameCell& cell = *viewer->frameCell;
    EXPECT_EQ(cell.url().imageCount(), 1);
    EXPECT_EQ(pixel(viewer, 15, 5), 0x0000FFu);

    ASSERT_EQ(L_setHTMLShowImage(viewer, 0), 0);
    EXPECT_EQ(cell.url().imageCount(), 1);  // the page shown keeps its picture
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    pump();
    EXPECT_EQ(cell.url().imageCount(), 0);
    EXPECT_NE(pixel(viewer, 15, 5), 0x0000FFu);
    EXPECT_TRUE(hasInk(viewer, 0, 20, kWhite));  // " [Bild] "

    ASSERT_EQ(L_setHTMLShowImage(viewer, 1), 0);
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    pump();
    EXPECT_EQ(pixel(viewer, 15, 5), 0x0000FFu);
}

TEST_F(Painting, ThePointerIsTheOneBeforeOnceThePageIsLaidOut) {
    LCInstance* viewer = newViewer();
    L_Set_Mouse(LPX_MOUSE_TEXT);
    const std::string page = "Text";
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    pump();
    EXPECT_GT(viewer->frameCell->viewer().lines.count(), 0);
    EXPECT_EQ(L_Get_Mouse(), LPX_MOUSE_TEXT);
}

TEST_F(Painting, PaintsWhileBusyAreDroppedAndTheRefreshAfterwardsLaysOut) {
    LCInstance* viewer = showing("<BODY BGCOLOR=#FF0000>Text");
    LCFrameCell& cell = *viewer->frameCell;
    cell.busy = 1;
    ASSERT_EQ(L_refreshHTMLWindow(viewer), 0);
    pump();
    EXPECT_EQ(cell.needsLayout, 1);  // nothing was painted
    cell.busy = 0;
    ASSERT_EQ(L_refreshHTMLWindow(viewer), 0);
    pump();
    EXPECT_EQ(cell.needsLayout, 0);
    EXPECT_EQ(pixel(viewer, 2, 2), 0xFF0000u);
}

TEST_F(Painting, AnEightMegabytePageShowsAndScrollsToItsEnd) {
    // Far beyond the 320 KB and 4096 lines that once cut pages without a word.
    std::string html = "<BODY BGCOLOR=#FFFFFF>";
    const std::string paragraph =
        "<P>Die Werkstatt liegt am Ende der Stra&szlig;e, hinter dem Hof; dort werden <B>Werkzeuge</B> "
        "gepr\xC3\xBC" "ft, gesch\xC3\xA4rft und wieder ausgegeben. Die Werkstatt liegt am Ende der Stra\xC3\x9F" "e.\n";
    while (html.size() < 8 * 1024 * 1024) html += paragraph;
    html += "<P><FONT COLOR=#FF0000>ENDE DES DOKUMENTS</FONT>";
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, writeFile("gross.htm", html).c_str()), 0);
    pump();
    LCViewer& v = layout(viewer);
    ASSERT_GT(v.lines.count(), 100000);
    auto [w, h] = workSize(viewer);
    auto redPixels = [&] {
        int red = 0;
        for (uint32_t p : workPixels(viewer)) red += p == 0xFF0000;
        return red;
    };
    EXPECT_EQ(redPixels(), 0);
    Li_scroll_vertical(drawingWindow(viewer), 1 << 30);
    pump();
    EXPECT_EQ(scrollY(viewer), v.view.documentHeight - h);
    // The last line's red text is on the screen.
    EXPECT_GT(redPixels(), 20);
}
