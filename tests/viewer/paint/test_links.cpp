// Clicking links in a viewer window: following them, handing prefixed ones to the client, and
// scrolling to named places of the same page.
#include <string>

#include "../api/viewer_fixture.h"
#include "api/instance.h"
#include "paint/frame_cell.h"
#include "lpx/windows.h"
#include "paint/hit_test.h"

using namespace viewertest;

namespace {

// Drives a real viewer window through clicks and checks what the client was told. The viewerWith
// helpers register the recording callbacks, load and paint a page, then empty `calls`, so a test
// sees only what its own clicks cause. Links are named by their index among the page's anchors, in
// which named places count too; `linkPoint` turns that index into a window position and
// `clickLink` clicks there.
class Links : public ViewerTest {
protected:
    // The window position of the middle of a link's first hot rectangle.
    std::pair<int, int> linkPoint(LCInstance* viewer, int index) {
        // Hot rectangles are in document coordinates, so the scroll position comes off y: a
        // rectangle from 1200 to 1216 on a page scrolled by 1000 gives y = 208. The index must
        // exist, as the result is used unchecked, and the point holds only until the next scroll
        // or layout.
        const LSHotArea* a = viewer->frameCell->viewer().anchors().get(index);
        const LSHotRect& r = a->rects[0];
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2 - scrollY(viewer)};
    }
    void clickLink(LCInstance* viewer, int index) {
        auto [x, y] = linkPoint(viewer, index);
        click(viewer, x, y);
    }
    // A new viewer recording with the user data and prefixes, showing the file or the text,
    // painted, with the calls so far forgotten.
    LCInstance* viewerWithFile(const std::string& path, int32_t userData, const char* prefixes = nullptr) {
        LCInstance* viewer = newViewer();
        // Recording starts before the page is shown, so the calls of this first load are recorded
        // too and have to be cleared below.
        record(viewer, userData, prefixes);
        EXPECT_EQ(L_showHTMLFile(viewer, path.c_str()), 0);
        pump();
        calls.clear();
        return viewer;
    }
    LCInstance* viewerWithText(const std::string& html, int32_t userData, const char* prefixes = nullptr) {
        LCInstance* viewer = newViewer();
        record(viewer, userData, prefixes);
        EXPECT_EQ(L_showHTMLBuff(viewer, html.data(), int32_t(html.size())), 0);
        pump();
        calls.clear();
        return viewer;
    }
};

// A page with a named place far down and a link to it at the top.
std::string pageWithJump() {
    // The link comes before the named place, so it is anchor 0. The 120 lines push the place more
    // than 1000 pixels down, and the 60 lines behind it leave enough page below for the place to
    // reach the top of the window.
    std::string html = "<TITLE>Sprung</TITLE><A HREF=#unten>nach unten</A><BR>";
    for (int i = 0; i < 120; ++i) html += "Zeile " + std::to_string(i) + "<BR>";
    html += "<A NAME=unten>Unten</A><BR>";
    for (int i = 0; i < 60; ++i) html += "Rest<BR>";
    return html;
}

}  // namespace

TEST_F(Links, AClickOnALinkShowsItsTargetRelativeToThePage) {
    const std::string start = writeFile("seiten/start.htm", "<TITLE>Start</TITLE>Weiter zum <A HREF=ziel.htm>Ziel</A>.");
    const std::string target = writeFile("seiten/ziel.htm", "<TITLE>Ziel</TITLE>Angekommen");
    LCInstance* viewer = viewerWithFile(start, 11);
    clickLink(viewer, 0);
    ASSERT_EQ(calls.size(), 1u);
    // The HREF is only "ziel.htm"; the path reported is that of the file beside start.htm in
    // seiten, so it was resolved against the page's own path.
    EXPECT_EQ(calls[0], "newPage 11 " + target + " Lemora HTML-Viewer - Ziel");
    EXPECT_STREQ(viewer->frameCell->currentUrl, target.c_str());

    // A click beside every link does nothing.
    calls.clear();
    click(viewer, 300, 200);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Links, ALinkWithAClientPrefixGoesToOnClickAndLoadsNothing) {
    // Each prefix ends in its own zero byte, and the literal's closing zero adds an empty string
    // behind the last one, which marks the end of the list.
    static const char prefixes[] = "app:\0mailto:\0";
    const std::string page = "<A HREF=mailto:x>Post</A> <A HREF=app:open/1>App</A>";
    LCInstance* viewer = viewerWithText(page, 21, prefixes);
    clickLink(viewer, 0);
    clickLink(viewer, 1);
    ASSERT_EQ(calls.size(), 2u);
    // The callback gets the HREF in two parts, the matching prefix and the rest: "mailto:x"
    // arrives as "mailto:" and "x".
    EXPECT_EQ(calls[0], "click 21 mailto: x");
    EXPECT_EQ(calls[1], "click 21 app: open/1");
    EXPECT_STREQ(viewer->frameCell->currentUrl, "");

    // Without a callback a prefixed link still loads nothing.
    L_setHTMLonClick(viewer, 21, nullptr, prefixes);
    calls.clear();
    clickLink(viewer, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Links, ALinkWithoutAMatchingPrefixIsFollowed) {
    static const char prefixes[] = "app:\0";
    const std::string target = writeFile("ziel.htm", "<TITLE>Ziel</TITLE>z");
    const std::string start = writeFile("start.htm", "<A HREF=ziel.htm>Ziel</A>");
    LCInstance* viewer = viewerWithFile(start, 5, prefixes);
    clickLink(viewer, 0);
    ASSERT_EQ(calls.size(), 1u);
    // "ziel.htm" does not begin with "app:", so the client hears of a new page and gets no click
    // call.
    EXPECT_EQ(calls[0], "newPage 5 " + target + " Lemora HTML-Viewer - Ziel");
}

TEST_F(Links, AHashLinkScrollsThePageToTheNamedPlace) {
    LCInstance* viewer = viewerWithText(pageWithJump(), 1);
    clickLink(viewer, 0);
    const LSHotArea* place = findNamedAnchor(viewer->frameCell->viewer(), "unten");
    ASSERT_NE(place, nullptr);
    EXPECT_GT(place->rects[0].top, 1000);
    EXPECT_EQ(scrollY(viewer), place->rects[0].top);
    EXPECT_TRUE(calls.empty());  // the same page: nothing was loaded
    // The jump only moves the scroll position; the existing layout stays valid.
    EXPECT_EQ(viewer->frameCell->needsLayout, 0);
    // The place's line is at the top of the window now.
    EXPECT_TRUE(hasInk(viewer, 0, 12, kPaleGrey));
}

TEST_F(Links, AnIdOnAnyElementIsATargetOfHashLinks) {
    // The cases mix block, list, inline and table elements, ID in both letter cases, and values in
    // double, single or no quotes.
    const char* elements[][2] = {
        {"<H2 ID=\"ziel\">", "</H2>"}, {"<P id=ziel>", "</P>"}, {"<UL><LI ID='ziel'>", "</UL>"},
        {"<DIV ID=ziel>", "</DIV>"},    {"<SPAN id=ziel>", "</SPAN>"}, {"<B id=ziel>", "</B>"},
        {"<TABLE><TR><TD>a<TD ID=ziel>", "</TABLE>"},
    };
    for (const auto& [start, end] : elements) {
        SCOPED_TRACE(start);
        std::string html = "<A HREF=#ziel>hin</A><BR>";
        for (int i = 0; i < 100; ++i) html += "Zeile " + std::to_string(i) + "<BR>";
        html += std::string(start) + "Ziel" + end;
        for (int i = 0; i < 60; ++i) html += "Rest<BR>";
        LCInstance* viewer = viewerWithText(html, 1);
        clickLink(viewer, 0);
        const LSHotArea* place = findNamedAnchor(viewer->frameCell->viewer(), "ziel");
        ASSERT_NE(place, nullptr);
        EXPECT_GT(place->rects[0].top, 1000);
        EXPECT_EQ(scrollY(viewer), place->rects[0].top);
        EXPECT_TRUE(calls.empty());
        // Each pass opens its own viewer, so it is deleted before the next one is made.
        L_delHTMLViewer(root_, &viewer);
    }
}

TEST_F(Links, AHashLinkToNoPlaceChangesNothing) {
    LCInstance* viewer = viewerWithText("<A HREF=#nirgends>weg</A>", 1);
    clickLink(viewer, 0);
    // A missing place is not reported as a load error either.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scrollY(viewer), 0);
}

TEST_F(Links, ALinkWhosePageCannotBeLoadedTellsTheClientAndKeepsThePage) {
    const std::string start = writeFile("start.htm", "<TITLE>Start</TITLE><A HREF=fehlt.htm>fehlt</A> "
                                                     "<A HREF=\"http://host/x.htm\">Netz</A>");
    LCInstance* viewer = viewerWithFile(start, 9);
    // Taken after the first paint and before the click, to show that the failed load leaves the
    // picture untouched.
    const std::vector<uint32_t> before = workPixels(viewer);
    clickLink(viewer, 0);
    ASSERT_EQ(calls.size(), 1u);
    // The error carries the HREF as written, not a resolved path, and no loadPage call precedes
    // it, unlike the network link below.
    EXPECT_EQ(calls[0], "loadError 9 fehlt.htm");
    EXPECT_STREQ(viewer->frameCell->currentUrl, start.c_str());
    EXPECT_EQ(viewer->frameCell->viewer().anchors().count(), 2);
    EXPECT_TRUE(before == workPixels(viewer));
    // A network URL is announced, then reported as not loaded.
    calls.clear();
    clickLink(viewer, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"loadPage 9 100 1", "loadError 9 http://host/x.htm"}));
    // Without the callback nothing is reported, and nothing breaks.
    L_setHTMLonLoadError(viewer, 9, nullptr);
    calls.clear();
    clickLink(viewer, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Links, ClicksLandOnTheScrolledPage) {
    std::string html;
    for (int i = 0; i < 80; ++i) html += "Zeile<BR>";
    html += "<A HREF=app:tief>tief</A>";
    static const char prefixes[] = "app:\0";
    LCInstance* viewer = viewerWithText(html, 3, prefixes);
    // 1 << 20 is 1048576, far more than the height of 81 lines, so the view goes as far down as it
    // can.
    Li_scroll_vertical(drawingWindow(viewer), 1 << 20);
    pump();
    ASSERT_GT(scrollY(viewer), 0);
    calls.clear();
    // The click position is worked out only now, because `linkPoint` subtracts the current scroll
    // position.
    clickLink(viewer, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "click 3 app: tief");
}

TEST_F(Links, TheLinkPressedIsTheOneFollowedWhereverThePointerMovesMeanwhile) {
    static const char prefixes[] = "app:\0";
    LCInstance* viewer = viewerWithText("<A HREF=app:eins>eins</A><BR><BR><BR><A HREF=app:zwei>zwei</A>", 4, prefixes);
    auto [x1, y1] = linkPoint(viewer, 0);
    auto [x2, y2] = linkPoint(viewer, 1);
    const pm::POINTL first = screenPoint(viewer, x1, y1), second = screenPoint(viewer, x2, y2);
    pm::testing::Click(1, first.x, first.y);
    pump();
    // The pointer rests on the second link before the clock moves on. If the link were looked up
    // at the pointer's position when it is followed, the call would read "app: zwei".
    pm::testing::MouseMove(second.x, second.y);
    pump();
    pm::testing::AdvanceClock(2000);
    pump();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "click 4 app: eins");
}
