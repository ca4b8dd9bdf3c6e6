// Scrolls and relayouts that happen while a paint runs: jumps to named places near the end of a
// page, and the relayout the appearing scroll bar asks for on the first page shown.
#include <string>

#include "../api/viewer_fixture.h"
#include "api/instance.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "paint/hit_test.h"

using namespace viewertest;

namespace {

class ScrollRepaint : public ViewerTest {
protected:
    // Clicks the middle of the first hot rectangle of the link with this HREF.
    void clickHref(LCInstance* viewer, const char* href) {
        LCViewer& v = viewer->frameCell->viewer();
        for (int32_t i = 0; i < v.anchors().count(); ++i) {
            const LSHotArea* a = v.anchors().get(i);
            if (std::string(a->anchor->href) != href) continue;
            const LSHotRect& r = a->rects[0];
            click(viewer, (r.left + r.right) / 2, (r.top + r.bottom) / 2 - scrollY(viewer));
            return;
        }
        ADD_FAILURE() << "no link to " << href;
    }
    // How far the page can scroll: the document less the window.
    static int32_t scrollLimit(LCInstance* viewer) {
        return std::max(0, viewer->frameCell->viewer().view.documentHeight - workSize(viewer).second);
    }
    // Scrolls with the bar's own steps: to the very top, then as far down as it goes.
    static void scrollToEndWithTheBar(LCInstance* viewer) {
        Li_scroll_vertical(drawingWindow(viewer), -(1 << 20));
        pump();
        Li_scroll_vertical(drawingWindow(viewer), 1 << 20);
        pump();
    }
};

// A long page whose place "ende" is so near the end that it cannot come to the top.
std::string pageWithMarkNearTheEnd() {
    std::string html = "<BODY BGCOLOR=#FFFFFF><A HREF=#ende>zum Ende</A><BR>";
    for (int i = 0; i < 60; ++i) html += "Zeile " + std::to_string(i) + " mit etwas Text<BR>";
    html += "<H2><A NAME=ende>Das Ende</A></H2>Die letzte Zeile.";
    return html;
}

// A paragraph long enough that a few pixels of width change where its lines break.
std::string longParagraph() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Wort" + std::to_string(i * 7) + " mi ";
    return text;
}

}  // namespace

TEST_F(ScrollRepaint, AMarkNearTheEndOfThePageShowsTheSameAsScrollingToTheEnd) {
    const std::string page = writeFile("seite.htm", pageWithMarkNearTheEnd());
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    const int32_t limit = scrollLimit(viewer);
    const LSHotArea* mark = findNamedAnchor(viewer->frameCell->viewer(), "ende");
    ASSERT_NE(mark, nullptr);
    ASSERT_GT(mark->rects[0].top, limit);  // the place cannot come to the top

    clickHref(viewer, "#ende");
    EXPECT_EQ(scrollY(viewer), limit);
    const std::vector<uint32_t> jumped = workPixels(viewer);
    scrollToEndWithTheBar(viewer);
    ASSERT_EQ(scrollY(viewer), limit);
    EXPECT_TRUE(jumped == workPixels(viewer));
}

TEST_F(ScrollRepaint, AMarkNearTheEndOfAnotherPageShowsTheSameAsScrollingToTheEnd) {
    const std::string target = writeFile("ziel.htm", pageWithMarkNearTheEnd());
    const std::string start = writeFile("start.htm", "<A HREF=\"ziel.htm#ende\">zum Ende dort</A>");
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, start.c_str()), 0);
    pump();
    clickHref(viewer, "ziel.htm#ende");
    ASSERT_STREQ(viewer->frameCell->currentUrl, target.c_str());
    const int32_t limit = scrollLimit(viewer);
    ASSERT_GT(limit, 0);
    EXPECT_EQ(scrollY(viewer), limit);
    const std::vector<uint32_t> jumped = workPixels(viewer);

    // One line up from there moves one line, not the distance the mark lay beyond the end.
    Li_scroll_vertical(drawingWindow(viewer), -16);
    pump();
    EXPECT_EQ(scrollY(viewer), limit - 16);

    scrollToEndWithTheBar(viewer);
    ASSERT_EQ(scrollY(viewer), limit);
    EXPECT_TRUE(jumped == workPixels(viewer));
}

TEST_F(ScrollRepaint, AScrollBackInsideAPaintLeavesNoStaleBand) {
    std::string tall = "<BODY BGCOLOR=#FFFFFF>";
    for (int i = 0; i < 80; ++i) tall += "Zeile " + std::to_string(i) + "<BR>";
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLBuff(viewer, tall.data(), int32_t(tall.size())), 0);
    pump();
    scrollToEndWithTheBar(viewer);
    const int32_t limit = scrollLimit(viewer);
    ASSERT_GT(limit, 0);
    const std::vector<uint32_t> atEnd = workPixels(viewer);
    // A stored position beyond the end: the slider range set after the layout pulls it back
    // while the paint runs, and the band that uncovers must be painted too.
    L_Set_Slider_Pos(drawingWindow(viewer), 0, limit + 150, 0);
    viewer->frameCell->needsLayout = 1;
    L_Full_Redraw(drawingWindow(viewer));
    pump();
    EXPECT_EQ(scrollY(viewer), limit);
    EXPECT_TRUE(atEnd == workPixels(viewer));
}

TEST_F(ScrollRepaint, APageLooksTheSameOpenedDirectlyOrByALink) {
    const std::string page = writeFile("seite.htm", "<BODY BGCOLOR=#FFFFFF>" + longParagraph() + "<P>" +
                                                        longParagraph() + "<P>" + longParagraph());
    std::string tall = "<A HREF=seite.htm>zur Seite</A><BR>";
    for (int i = 0; i < 80; ++i) tall += "Zeile<BR>";
    const std::string start = writeFile("start.htm", tall);

    // Opened directly in a new viewer: the scroll bar appears during its first paint.
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    EXPECT_EQ(viewer->frameCell->viewer().view.workWidth, workSize(viewer).first);
    const int32_t directLines = viewer->frameCell->viewer().lines.count();
    const std::vector<uint32_t> direct = workPixels(viewer);

    // Reached by a link from a page that has the bar already.
    ASSERT_EQ(L_showHTMLFile(viewer, start.c_str()), 0);
    pump();
    clickHref(viewer, "seite.htm");
    ASSERT_STREQ(viewer->frameCell->currentUrl, page.c_str());
    EXPECT_EQ(viewer->frameCell->viewer().lines.count(), directLines);
    EXPECT_TRUE(direct == workPixels(viewer));
}
