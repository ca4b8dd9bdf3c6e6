// Frame set pages that would take every window or never end: missing sources, pages that load
// themselves, 100 frames, deep and wide nesting, shows while frames load.
#include <string>

#include "VDOS2.h"
#include "frame_fixture.h"
#include "lpx/windows.h"

using namespace frametest;

namespace {

// The deepest level of frames below the cell.
int32_t depthBelow(const LCFrameCell& cell) {
    int32_t deepest = 0;
    if (cell.frameSet == nullptr) return 0;
    for (int32_t i = 0; i < cell.frameSet->frameCount; ++i)
        deepest = std::max(deepest, 1 + depthBelow(*cell.frameSet->frames[i]));
    return deepest;
}

TEST_F(FrameTest, FramesWithoutASourceOrShowingTheirOwnFrameSetStayEmpty) {
    writeFile("b.htm", "<FRAMESET COLS=\"*,*\"><FRAME SRC=a.htm><FRAME SRC=b.htm#x><FRAME SRC=c.htm></FRAMESET>");
    writeFile("c.htm", "<P>C");
    const std::string a = writeFile("a.htm",
                                    "<FRAMESET ROWS=\"*,*,*,*\"><FRAME><FRAME SRC=\"\"><FRAME SRC=a.htm>"
                                    "<FRAME SRC=b.htm></FRAMESET>");
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, a.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    ASSERT_EQ(cell.frameSet->frameCount, 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(frame(cell, i).currentUrl, "") << "frame " << i;
        EXPECT_EQ(frame(cell, i).isFrameSet, 0) << "frame " << i;
    }
    // b.htm divides its frame; inside it a.htm (the page around it) and b.htm itself stay
    // empty, c.htm is shown. The third FRAME has no grid cell left.
    LCFrameCell& b = frame(cell, 3);
    ASSERT_EQ(b.isFrameSet, 1);
    ASSERT_EQ(b.frameSet->frameCount, 2);
    EXPECT_STREQ(frame(b, 0).currentUrl, "");
    EXPECT_STREQ(frame(b, 1).currentUrl, "");
    EXPECT_EQ(framesBelow(cell), 6);
}

TEST_F(FrameTest, AHundredFramesMakeSixtyFourAndPaintWithoutReadingPastThem) {
    std::string grid = "<FRAMESET ROWS=\"*,*,*,*,*,*,*,*,*,*\" COLS=\"*,*,*,*,*,*,*,*,*,*\">";
    for (int i = 0; i < 100; ++i) grid += "<FRAME SRC=klein.htm NAME=f" + std::to_string(i) + ">";
    grid += "</FRAMESET>";
    writeFile("klein.htm", "<P>k");
    const std::string page = writeFile("gitter.htm", grid);
    LCInstance* viewer = newViewer(0, 0, 700, 560);
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    ASSERT_EQ(cell.frameSet->frameCount, kFramesPerSet);
    EXPECT_STREQ(frame(cell, 63).frameName, "f63");
    EXPECT_EQ(shownName(frame(cell, 63)), "klein.htm");
    // FRAME elements beyond the frames are ignored; a target naming one finds nothing.
    EXPECT_EQ(cell.findTarget("f64"), nullptr);
    EXPECT_EQ(cell.findTarget("F17"), &frame(cell, 17));
    // The seventh row has four frames: its divider is drawn, rows eight to ten have none.
    L_Set_Wind_Pos(drawingWindow(viewer), 1, 0, 0, 500, 400);
    pump();
    EXPECT_EQ(rectOf(frame(cell, 63)).y, rectOf(frame(cell, 60)).y);
    EXPECT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    EXPECT_EQ(cell.frameSet->frameCount, kFramesPerSet);
}

TEST_F(FrameTest, NestingStopsAtEightLevelsAndSixtyFourFramesInAll) {
    // A chain: each page divides its one frame again.
    for (int i = 0; i < 20; ++i)
        writeFile("kette" + std::to_string(i) + ".htm",
                  "<FRAMESET ROWS=\"20,*\"><FRAME SRC=klein.htm><FRAME SRC=kette" + std::to_string(i + 1) +
                      ".htm></FRAMESET>");
    writeFile("klein.htm", "<P>k");
    LCInstance* viewer = newViewer(0, 0, 600, 500);
    ASSERT_EQ(L_showHTMLFile(viewer, (dir() + "/kette0.htm").c_str()), 0);
    pump();
    EXPECT_EQ(depthBelow(root(viewer)), kFrameSetLevels);
    // A tree: each page divides both its frames; the viewer stops at 64 frames.
    for (int i = 0; i < 10; ++i)
        writeFile("baum" + std::to_string(i) + ".htm",
                  "<FRAMESET COLS=\"*,*\"><FRAME SRC=baum" + std::to_string(i + 1) + ".htm><FRAME SRC=baum" +
                      std::to_string(i + 1) + ".htm></FRAMESET>");
    ASSERT_EQ(L_showHTMLFile(viewer, (dir() + "/baum0.htm").c_str()), 0);
    pump();
    EXPECT_EQ(framesBelow(root(viewer)), kFramesPerViewer);
    // Everything goes with the next page, and the windows can be had again.
    ASSERT_EQ(L_showHTMLFile(viewer, (dir() + "/kette0.htm").c_str()), 0);
    EXPECT_EQ(depthBelow(root(viewer)), kFrameSetLevels);
}

TEST_F(FrameTest, UnbalancedAndDeeplyNestedFrameSetTagsAreHarmless) {
    writeFile("klein.htm", "<P>k");
    std::string html;
    for (int i = 0; i < 40; ++i) html += "<FRAMESET COLS=\"*,*\">";
    for (int i = 0; i < 100; ++i) html += "<FRAME SRC=klein.htm>";
    for (int i = 0; i < 50; ++i) html += "</FRAMESET>";
    // A second frame set after the first has closed has no frame left to divide.
    html += "<FRAMESET ROWS=\"*,*,*\"><FRAME SRC=klein.htm></FRAMESET><FRAME SRC=klein.htm>";
    const std::string page = writeFile("tief.htm", html);
    LCInstance* viewer = newViewer(0, 0, 640, 480);
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    LCFrameCell& cell = root(viewer);
    EXPECT_EQ(depthBelow(cell), kFrameSetLevels);
    EXPECT_LE(framesBelow(cell), kFramesPerViewer);
    EXPECT_EQ(cell.frameSet->columnCount, 2);
    LCFrameCell* c = &cell;
    while (c->frameSet) c = &frame(*c, 0);
    // The ninth and tenth FRAMESET took the innermost set's frames without dividing them (a
    // set would lie too deep), so the FRAME elements found none left: the frames stay empty.
    EXPECT_STREQ(c->currentUrl, "");
    EXPECT_EQ(frameLevel(*c), kFrameSetLevels);
}

// A client that shows another page while a frame of the viewer loads its own.
LCInstance* gViewer = nullptr;
int32_t gShowResult = 0;
void showWhileLoading(LCInstance*, int32_t, int32_t, int32_t) {
    gShowResult = L_showHTMLFile(gViewer, "anders.htm");
}

TEST_F(FrameTest, AShowIntoACellWhoseFramesAreLoadingIsRefused) {
    writeFile("anders.htm", "<P>anders");
    const std::string page =
        writeFile("netz.htm", "<FRAMESET COLS=\"*,*\"><FRAME SRC=\"http://example.org/\"><FRAME SRC=anders.htm>");
    LCInstance* viewer = newViewer();
    gViewer = viewer;
    gShowResult = 0;
    L_setHTMLonLoadPage(viewer, 1, showWhileLoading);
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    EXPECT_EQ(gShowResult, -1);
    // The frame set is whole: the network frame is empty, the other shows its page.
    LCFrameCell& cell = root(viewer);
    ASSERT_EQ(cell.frameSet->frameCount, 2);
    EXPECT_STREQ(frame(cell, 0).currentUrl, "");
    EXPECT_EQ(shownName(frame(cell, 1)), "anders.htm");
    // Once loaded, shows are taken again.
    pump();
    EXPECT_EQ(L_showHTMLFile(viewer, (dir() + "/anders.htm").c_str()), 0);
    EXPECT_EQ(cell.frameSet, nullptr);
    gViewer = nullptr;
}

TEST_F(FrameTest, NoFramesContentNeverShows) {
    LCInstance* viewer = newViewer();
    const std::string text = "<P>vor<NOFRAMES><P>weg <B>fett</B></NOFRAMES>nach<NOFRAME>auch weg</noframe>!"
                             "<NOFRAMES>bis zum Ende";
    ASSERT_EQ(L_showHTMLBuff(viewer, text.data(), int32_t(text.size())), 0);
    LCOutput& out = root(viewer).document().output;
    std::string plain;
    for (int32_t i = 0; i < out.length(); ++i) {
        const uint8_t c = out.data()[i];
        if (c >= 'a' && c <= 'z') plain += char(c);
        if (c == 27) i += 5;
    }
    EXPECT_EQ(plain, "vornach");
}

}  // namespace
