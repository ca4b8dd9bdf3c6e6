// Showing files and buffers: results, the callbacks with their arguments, names, fragments,
// reloading and what a failed show leaves.
#include <cstring>

#include "api/instance.h"
#include "layout/style_sheet.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "paint/hit_test.h"
#include "viewer_fixture.h"

using namespace viewertest;

namespace {

// A page whose named place "teil" lies far below the first window height.
std::string longPageWithPlace() {
    // The 150 lines before the place need to average only 7 pixels to put it below row 1000, while
    // the test screen is 600 high. The 150 after it leave enough page below for the place to be
    // scrolled right up to the top edge.
    std::string html = "<TITLE>Lang</TITLE>";
    for (int i = 0; i < 150; ++i) html += "Zeile " + std::to_string(i) + "<BR>";
    html += "<A NAME=teil>Teil</A><BR>";
    for (int i = 0; i < 150; ++i) html += "Rest " + std::to_string(i) + "<BR>";
    return html;
}

// Window names are cut to LPX_WINDOW_NAME_SIZE - 1 characters and a zero, so this buffer holds a
// whole name.
std::string windowName(int16_t window) {
    char name[LPX_WINDOW_NAME_SIZE];
    L_Get_Wind_Name(window, name, sizeof name);
    return name;
}

}  // namespace

TEST_F(ViewerTest, ShowingAFileReportsItsNameAndTitleAndNamesTheWindow) {
    const std::string path = writeFile("erste.htm", "<TITLE>Erste Seite</TITLE><P>Hallo");
    LCInstance* viewer = newViewer();
    ASSERT_NE(viewer, nullptr);
    // The callbacks have to be in place before the show, since newPage is reported during the call
    // and not at a later repaint.
    record(viewer, 7);
    ASSERT_EQ(L_showHTMLFile(viewer, path.c_str()), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "newPage 7 " + path + " Lemora HTML-Viewer - Erste Seite");
    LCFrameCell& cell = *viewer->frameCell;
    EXPECT_STREQ(cell.currentUrl, path.c_str());
    EXPECT_EQ(std::string(cell.baseDir()), dir() + "/");
    EXPECT_EQ(cell.busy, 0);
    // The title of a page in a window the viewer opened starts with the viewer's name, and the
    // window shows it.
    EXPECT_EQ(windowName(viewer->place.parent), "Lemora HTML-Viewer - Erste Seite");
    // Layout belongs to the repaint, so the line count is looked at only once pump has dispatched
    // it.
    pump();
    EXPECT_EQ(cell.needsLayout, 0);  // the refresh laid the page out
    EXPECT_GT(cell.viewer().lines.count(), 0);
}

TEST_F(ViewerTest, ShowingABufferReportsAnEmptyNameAndKeepsTheBaseDirectory) {
    const std::string path = writeFile("sub/start.htm", "<TITLE>Start</TITLE>x");
    LCInstance* viewer = newViewer();
    record(viewer, 3);
    ASSERT_EQ(L_showHTMLFile(viewer, path.c_str()), 0);
    const std::string text = "<TITLE>Puffer</TITLE>Text aus dem Speicher";
    ASSERT_EQ(L_showHTMLBuff(viewer, text.data(), int32_t(text.size())), 0);
    ASSERT_EQ(calls.size(), 2u);
    // The two spaces enclose the empty name: the text is built as user data, space, name, space,
    // title.
    EXPECT_EQ(calls[1], "newPage 3  Lemora HTML-Viewer - Puffer");
    EXPECT_STREQ(viewer->frameCell->currentUrl, "");
    // A buffer has no directory of its own, so the one of sub/start.htm shown before stays in
    // force.
    EXPECT_EQ(std::string(viewer->frameCell->baseDir()), dir() + "/sub/");
    // Nothing to reload: the page has no name.
    EXPECT_EQ(L_redrawHTMLWindow(viewer), -1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ViewerTest, BuffersWithoutTextFailWithoutCallingBack) {
    LCInstance* viewer = newViewer();
    record(viewer, 1);
    EXPECT_EQ(L_showHTMLBuff(viewer, "abc", 0), -1);
    EXPECT_EQ(L_showHTMLBuff(viewer, "abc", -5), -1);
    EXPECT_EQ(L_showHTMLBuff(viewer, nullptr, 3), -1);
    EXPECT_TRUE(calls.empty());
    // A rejected call must not leave busy set, because reloading and printing are refused while it
    // is.
    EXPECT_EQ(viewer->frameCell->busy, 0);
}

TEST_F(ViewerTest, FailedShowsLeaveThePageShown) {
    const std::string path = writeFile("da.htm", "<TITLE>Da</TITLE>bleibt");
    LCInstance* viewer = newViewer();
    record(viewer, 1);
    ASSERT_EQ(L_showHTMLFile(viewer, path.c_str()), 0);
    calls.clear();
    // A missing file, an empty name and a null name fail silently, unlike the network page further
    // down.
    EXPECT_EQ(L_showHTMLFile(viewer, "fehlt.htm"), -1);
    EXPECT_EQ(L_showHTMLFile(viewer, ""), -1);
    EXPECT_EQ(L_showHTMLFile(viewer, nullptr), -1);
    EXPECT_TRUE(calls.empty());
    // A network page is announced to the client, then fails: there is no network access.
    EXPECT_EQ(L_showHTMLFile(viewer, "HTTP://example.org/a.htm"), -1);
    ASSERT_EQ(calls.size(), 1u);
    // The recorded numbers are user data 1, 100 percent and state 1. The capital letters of HTTP
    // do not keep the address from being taken as a network page.
    EXPECT_EQ(calls[0], "loadPage 1 100 1");
    LCFrameCell& cell = *viewer->frameCell;
    EXPECT_STREQ(cell.currentUrl, path.c_str());
    EXPECT_STREQ(cell.title(), "Lemora HTML-Viewer - Da");
    EXPECT_EQ(cell.busy, 0);
}

TEST_F(ViewerTest, AFragmentIsCutOffAndScrolledToAtTheFirstRepaint) {
    const std::string path = writeFile("lang.htm", longPageWithPlace());
    LCInstance* viewer = newViewer();
    record(viewer, 9);
    // The fragment is not part of the file name: the callback below reports the path without
    // #teil, and the name of the place waits in pendingAnchor until the page is laid out.
    ASSERT_EQ(L_showHTMLFile(viewer, (path + "#teil").c_str()), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "newPage 9 " + path + " Lemora HTML-Viewer - Lang");
    pump();
    const LSHotArea* place = findNamedAnchor(viewer->frameCell->viewer(), "teil");
    ASSERT_NE(place, nullptr);
    EXPECT_GT(place->rects[0].top, 1000);
    // Scroll position and place are both measured from the top of the page, so equality means the
    // place sits on row 0 of the work area.
    EXPECT_EQ(scrollY(viewer), place->rects[0].top);
    EXPECT_STREQ(viewer->frameCell->pendingAnchor, "");
    // The named place's line is painted at the top of the window.
    EXPECT_TRUE(hasInk(viewer, 0, 14, kPaleGrey));

    // A fragment that names no place leaves the page at its top.
    ASSERT_EQ(L_showHTMLFile(viewer, "lang.htm#nirgends"), 0);
    // The bare file name is enough here because the base directory is still that of the first
    // show.
    pump();
    EXPECT_EQ(scrollY(viewer), 0);
    EXPECT_STREQ(viewer->frameCell->pendingAnchor, "");
}

TEST_F(ViewerTest, ReloadReadsTheFileAgain) {
    const std::string path = writeFile("neu.htm", "<TITLE>Alt</TITLE>a");
    LCInstance* viewer = newViewer();
    record(viewer, 2);
    ASSERT_EQ(L_showHTMLFile(viewer, path.c_str()), 0);
    // Writing the same name again replaces the file's content, so the title Neu can only come from
    // a second read.
    writeFile("neu.htm", "<TITLE>Neu</TITLE>b");
    ASSERT_EQ(L_redrawHTMLWindow(viewer), 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], "newPage 2 " + path + " Lemora HTML-Viewer - Neu");
}

TEST_F(ViewerTest, APageWithoutTitleKeepsTheTitleBefore) {
    LCInstance* viewer = newViewer();
    record(viewer, 4);
    const std::string first = "<TITLE>Bleibt</TITLE>eins";
    const std::string second = "zwei";
    ASSERT_EQ(L_showHTMLBuff(viewer, first.data(), int32_t(first.size())), 0);
    ASSERT_EQ(L_showHTMLBuff(viewer, second.data(), int32_t(second.size())), 0);
    ASSERT_EQ(calls.size(), 2u);
    // The kept title already carries the viewer's name, which must not be put in front a second
    // time.
    EXPECT_EQ(calls[1], "newPage 4  Lemora HTML-Viewer - Bleibt");
}

TEST_F(ViewerTest, TheLastSetterCalledGivesTheUserDataOfAllCallbacks) {
    const std::string path = writeFile("u.htm", "<TITLE>U</TITLE>u");
    LCInstance* viewer = newViewer();
    record(viewer, 5);
    // The setters write one shared userData field, so this call replaces the 5 from record with 77
    // even though its callback is null; the callbacks set earlier stay installed.
    L_setHTMLonLink(viewer, 77, nullptr);
    ASSERT_EQ(L_showHTMLFile(viewer, path.c_str()), 0);
    EXPECT_EQ(L_showHTMLFile(viewer, "http://x/y.htm"), -1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("newPage 77 ", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1], "loadPage 77 100 1");
}

TEST_F(ViewerTest, TitleOfAViewerInTheClientsWindowHasNoPrefix) {
    int16_t window = Li_Open_Wind(instance_, 0, 10, 10, 300, 200, 0x13, 0, nullptr, nullptr, nullptr);
    L_Set_Wind_Name(window, "Programm");
    LCInstance* viewer = nullptr;
    ASSERT_EQ(L_newHTMLViewerLPXWin(root_, window, 0, 0, 0, 0, &viewer), 0);
    record(viewer, 1);
    const std::string page = "<TITLE>Nur Titel</TITLE>";
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    EXPECT_EQ(calls.at(0), "newPage 1  Nur Titel");
    // Without a window of its own to name, the viewer puts the bare title on its drawing window.
    EXPECT_EQ(windowName(drawingWindow(viewer)), "Nur Titel");
    EXPECT_EQ(windowName(window), "Programm");  // the client's window stays the client's
}

TEST_F(ViewerTest, TheReviewedPagesShowAndLayOut) {
    LCInstance* viewer = newViewer();
    record(viewer, 1);
    for (const char* page : {"article.htm", "gallery.htm", "lists.htm", "notes.txt"}) {
        const std::string path = std::string(LPX_TEST_DATA) + "/html/" + page;
        // Clearing per page makes the count of 1 below hold for each show, though one viewer shows
        // the four pages in turn.
        calls.clear();
        ASSERT_EQ(L_showHTMLFile(viewer, path.c_str()), 0) << page;
        pump();
        ASSERT_EQ(calls.size(), 1u) << page;
        EXPECT_EQ(calls[0].rfind("newPage 1 " + path + " ", 0), 0u) << calls[0];
        EXPECT_GT(viewer->frameCell->viewer().lines.count(), 1) << page;
        EXPECT_EQ(viewer->frameCell->needsLayout, 0) << page;
        EXPECT_TRUE(hasInk(viewer, 0, 100, kPaleGrey)) << page;
    }
}

TEST_F(ViewerTest, ALongTitleIsCutWithTheViewersName) {
    LCInstance* viewer = newViewer();
    record(viewer, 1);
    const std::string page = "<TITLE>" + std::string(300, 't') + "</TITLE>Text";
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    const std::string prefix = "Lemora HTML-Viewer - ";
    // The whole title is limited to 254 characters. The prefix takes 21 of them, leaving 233 of
    // the 300 letters t.
    const std::string expected = prefix + std::string(254 - prefix.size(), 't');
    EXPECT_EQ(std::string(viewer->frameCell->title()), expected);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "newPage 1  " + expected);
    // The window name holds what fits into it.
    EXPECT_EQ(windowName(viewer->place.parent), expected.substr(0, LPX_WINDOW_NAME_SIZE - 1));
}
