// Frame set pages in a viewer: the frames' windows at their rectangles, their pages, the
// ground and outlines between them, nesting and resizing.
#include <string>

#include "frame_fixture.h"
#include "frames/frame_layout.h"
#include "lpx/draw.h"
#include "lpx/windows.h"
#include "pm/testing.h"

using namespace frametest;
using viewertest::kDarkGrey;
using viewertest::kPaleGrey;
using viewertest::kWhite;

namespace {

TEST_F(FrameTest, AFrameSetPageDividesTheWindowIntoFramesShowingTheirPages) {
    writeFile("inhalt.htm", "<TITLE>Inhalt</TITLE><BODY BGCOLOR=#FFFFFF><P>Inhalt");
    writeFile("haupt.htm", "<TITLE>Haupt</TITLE><BODY BGCOLOR=#FFFFFF><P>Hauptseite");
    const std::string index = writeFile("index.htm",
                                        "<TITLE>Rahmen</TITLE><FRAMESET COLS=\"100,*\">"
                                        "<FRAME SRC=\"inhalt.htm\" NAME=inhalt><FRAME SRC=haupt.htm NAME=haupt>"
                                        "</FRAMESET><NOFRAMES>Ohne Rahmen</NOFRAMES>");
    LCInstance* viewer = newViewer(20, 20, 420, 320);
    ASSERT_NE(viewer, nullptr);
    record(viewer, 5);
    ASSERT_EQ(L_showHTMLFile(viewer, index.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    ASSERT_EQ(cell.isFrameSet, 1);
    ASSERT_EQ(cell.frameSet->frameCount, 2);
    const auto [width, height] = workSize(viewer);
    EXPECT_EQ(rectOf(frame(cell, 0)), (WindowRect{0, 0, 100, height}));
    EXPECT_EQ(rectOf(frame(cell, 1)), (WindowRect{106, 0, width - 106, height}));
    EXPECT_EQ(shownName(frame(cell, 0)), "inhalt.htm");
    EXPECT_EQ(shownName(frame(cell, 1)), "haupt.htm");
    EXPECT_STREQ(frame(cell, 1).frameName, "haupt");
    // Only the page of the viewer's own cell reaches the client and the title bar.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "newPage 5 " + index + " Lemora HTML-Viewer - Rahmen");
    EXPECT_STREQ(cell.title(), "Lemora HTML-Viewer - Rahmen");
    EXPECT_STREQ(frame(cell, 1).title(), "Haupt");
    // Each frame painted its page; the ground between them is pale grey, with a sunken
    // outline just outside each frame (dark left and top, white right and bottom).
    for (int i = 0; i < 2; ++i) {
        const auto [w, h] = std::pair{rectOf(frame(cell, i)).width, rectOf(frame(cell, i)).height};
        EXPECT_EQ(pixelOf(frame(cell, i), w - 8, h - 8), kWhite) << "frame " << i;
        EXPECT_TRUE(inked(frame(cell, i), kWhite)) << "frame " << i;
    }
    EXPECT_EQ(pixel(viewer, 103, height / 2), kPaleGrey);
    EXPECT_EQ(pixel(viewer, 104, height / 2), kDarkGrey);  // left edge of the second frame's outline
    EXPECT_EQ(pixel(viewer, 101, height / 2), kWhite);     // right edge of the first frame's outline
    EXPECT_EQ(pixel(viewer, 105, height / 2), kPaleGrey);  // the gap inside the outline
}

TEST_F(FrameTest, NestedFrameSetsLieInsideTheirFramesAndResizeWithTheWindow) {
    writeFile("a.htm", "<P>A");
    writeFile("b.htm", "<P>B");
    writeFile("c.htm", "<P>C");
    writeFile("d.htm", "<BODY BGCOLOR=#FFFFFF><P>D");
    // Three levels: rows in the window, columns in the second row, rows in its second column.
    writeFile("unten.htm", "<FRAMESET ROWS=\"50%,*\"><FRAME SRC=c.htm NAME=c><FRAME SRC=d.htm NAME=d></FRAMESET>");
    const std::string index = writeFile(
        "index.htm",
        "<FRAMESET ROWS=\"80,*\"><FRAME SRC=a.htm NAME=a>"
        "<FRAMESET COLS=\"25%,75%\"><FRAME SRC=b.htm NAME=b><FRAME SRC=unten.htm NAME=unten></FRAMESET>"
        "</FRAMESET>");
    LCInstance* viewer = newViewer(10, 10, 500, 400);
    ASSERT_EQ(L_showHTMLFile(viewer, index.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    ASSERT_EQ(cell.frameSet->frameCount, 2);
    LCFrameCell& lower = frame(cell, 1);
    ASSERT_EQ(lower.isFrameSet, 1);
    ASSERT_EQ(lower.frameSet->frameCount, 2);
    LCFrameCell& unten = frame(lower, 1);
    ASSERT_EQ(unten.isFrameSet, 1);
    ASSERT_EQ(shownName(unten), "unten.htm");
    ASSERT_EQ(unten.frameSet->frameCount, 2);
    EXPECT_EQ(shownName(frame(unten, 1)), "d.htm");

    // Each level's frames follow the layout of the window they divide.
    auto expectLaidOut = [&](LCFrameCell& owner) {
        LSFrameRect rects[kFramesPerSet];
        const int32_t n = owner.frameSet->layout(rects);
        ASSERT_EQ(n, owner.frameSet->frameCount);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(rectOf(frame(owner, i)), (WindowRect{rects[i].x, rects[i].y, rects[i].width, rects[i].height}))
                << "frame " << i << " of " << shownName(owner);
        }
    };
    expectLaidOut(cell);
    expectLaidOut(lower);
    expectLaidOut(unten);
    const auto [width, height] = workSize(viewer);
    EXPECT_EQ(rectOf(lower), (WindowRect{0, 86, width, height - 86}));

    // A smaller window: every level is laid out again for its new size.
    LpxWindow* parent = L_get_wind_ptr(viewer->place.parent);
    ASSERT_NE(parent, nullptr);
    L_Set_Wind_Pos(viewer->place.parent, 0, 10, 10, 360, 300);
    L_Set_Wind_Pos(drawingWindow(viewer), 1, 0, 0, 300, 250);
    pump();
    ASSERT_EQ(workSize(viewer).second, cell.viewer().view.workHeight);
    EXPECT_NE(workSize(viewer), std::make_pair(width, height));
    expectLaidOut(cell);
    expectLaidOut(lower);
    expectLaidOut(unten);
    EXPECT_EQ(rectOf(frame(cell, 1)).height, workSize(viewer).second - 86);
    EXPECT_TRUE(inked(frame(unten, 1), kWhite));
}

TEST_F(FrameTest, FrameAttributesAreKeptAndScrollingNoShowsNoScrollRange) {
    std::string lang;
    for (int i = 0; i < 200; ++i) lang += "Zeile " + std::to_string(i) + "<BR>";
    writeFile("lang.htm", lang);
    const std::string index = writeFile(
        "index.htm",
        "<FRAMESET COLS=\"*,*\"><FRAME SRC=lang.htm SCROLLING=no MARGINWIDTH=3 NORESIZE>"
        "<FRAME SRC=lang.htm MARGINHEIGHT=9 SCROLLING=auto></FRAMESET>");
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, index.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    LCFrameCell& fixed = frame(cell, 0);
    LCFrameCell& scrolled = frame(cell, 1);
    EXPECT_EQ(fixed.scrollBars, 0);
    EXPECT_EQ(fixed.marginWidth, 3);
    EXPECT_EQ(fixed.marginHeight, 6);
    EXPECT_EQ(fixed.noResize, 1);
    EXPECT_EQ(scrolled.scrollBars, 3);
    EXPECT_EQ(scrolled.marginWidth, 6);
    EXPECT_EQ(scrolled.marginHeight, 9);
    EXPECT_EQ(scrolled.noResize, 0);
    int32_t w = 0, h = 0;
    L_Get_Slider_Size(fixed.window(), &w, &h);
    EXPECT_EQ(h, 0);
    L_Get_Slider_Size(scrolled.window(), &w, &h);
    EXPECT_GT(h, scrolled.viewer().view.workHeight);
}

}  // namespace

namespace {

// Paints a black block over the top left of a window's work area, behind the viewer's back.
void scribble(int16_t window) {
    L_Set_Writemode(window, 1);
    L_Fill_Settings(window, 1, 0, 0, 0);
    const LpxRect block{0, 0, 30, 30};
    L_Rect(window, &block);
}

TEST_F(FrameTest, RefreshingTheViewerPaintsEveryFrameAgain) {
    writeFile("weiss.htm", "<BODY BGCOLOR=#FFFFFF><P><BR><BR>w");
    writeFile("innen.htm", "<FRAMESET ROWS=\"*,*\"><FRAME SRC=weiss.htm><FRAME SRC=weiss.htm></FRAMESET>");
    const std::string index = writeFile("index.htm", "<FRAMESET COLS=\"*,*\"><FRAME SRC=weiss.htm><FRAME SRC=innen.htm>");
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, index.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    LCFrameCell& inner = frame(frame(cell, 1), 1);
    scribble(frame(cell, 0).window());
    scribble(inner.window());
    scribble(drawingWindow(viewer));
    // Only a full layout pass measures the document height anew; a replay only grows it.
    const int32_t height = inner.viewer().view.documentHeight;
    ASSERT_GT(height, 0);
    inner.viewer().view.documentHeight = 99999;
    ASSERT_EQ(pixelOf(frame(cell, 0), 5, 5), viewertest::kBlack);
    ASSERT_EQ(pixelOf(inner, 5, 5), viewertest::kBlack);
    ASSERT_EQ(L_refreshHTMLWindow(viewer), 0);
    pump();
    EXPECT_EQ(pixelOf(frame(cell, 0), 5, 5), kWhite);
    EXPECT_EQ(pixelOf(inner, 5, 5), kWhite);
    EXPECT_EQ(inner.viewer().view.documentHeight, height);
    EXPECT_EQ(cell.needsLayout, 0);
    EXPECT_EQ(inner.needsLayout, 0);
}

}  // namespace
