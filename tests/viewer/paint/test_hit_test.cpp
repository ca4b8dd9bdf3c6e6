#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../layout/layout_harness.h"
#include "paint/hit_test.h"

using namespace layouttest;

namespace {

class HitTest : public LayoutTest {
protected:
    // The HREF hit at a document point, or "-" when none.
    std::string hrefAt(int32_t x, int32_t y, std::string* target = nullptr) {
        char href[kUrlSize], tgt[kUrlSize];
        if (hitTest(view->viewer, x, y, href, tgt) != 0) return "-";
        if (target) *target = tgt;
        return href;
    }
};

}  // namespace

TEST_F(HitTest, AnchorOverThreeLinesIsHitOnItsLinesAndMissedBesideThem) {
    std::string html = "Anfang <A HREF=weit.htm TARGET=rechts>";
    for (int i = 0; i < 30; ++i) html += "verlinkt ";
    html += "</A> Ende";
    ASSERT_EQ(show(html, 200), 0);
    const LSHotArea& a = *view->viewer.anchors().get(0);
    ASSERT_EQ(a.rectCount, 3);
    const LSHotRect &first = a.rects[0], &band = a.rects[1], &last = a.rects[2];

    std::string target;
    EXPECT_EQ(hrefAt(first.left, first.top, &target), "weit.htm");
    EXPECT_EQ(target, "rechts");
    // Left of the anchor on its first line: the text before it.
    EXPECT_EQ(hrefAt(first.left - 1, first.top), "-");
    // The band of the full lines, at its left edge and in the middle of the second line.
    EXPECT_EQ(hrefAt(band.left, band.top), "weit.htm");
    EXPECT_EQ(hrefAt((band.left + band.right) / 2, (band.top + band.bottom) / 2), "weit.htm");
    // The last line: inside, and right of the anchor's last word (" Ende").
    EXPECT_EQ(hrefAt(last.right - 1, last.bottom - 1), "weit.htm");
    EXPECT_EQ(hrefAt(last.right, last.top), "-");
    EXPECT_EQ(hrefAt(last.right + 5, (last.top + last.bottom) / 2), "-");
    // Below the last line.
    EXPECT_EQ(hrefAt(last.left, last.bottom), "-");
}

TEST_F(HitTest, NamedPlacesAreNeverHitButFoundByTheirExactName) {
    ASSERT_EQ(show("<A NAME=oben>Platz</A> und <A HREF=oben>Link</A> <A ID=teil2>Zwei</A>"), 0);
    ASSERT_EQ(view->viewer.anchors().count(), 3);
    const LSHotArea& place = *view->viewer.anchors().get(0);
    const LSHotArea& link = *view->viewer.anchors().get(1);
    EXPECT_EQ(hrefAt(place.rects[0].left, place.rects[0].top), "-");
    EXPECT_EQ(hrefAt(link.rects[0].left, link.rects[0].top), "oben");

    EXPECT_EQ(findNamedAnchor(view->viewer, "oben"), &place);  // not the link whose HREF is "oben"
    EXPECT_NE(findNamedAnchor(view->viewer, "teil2"), nullptr);
    EXPECT_EQ(findNamedAnchor(view->viewer, "OBEN"), nullptr);
    EXPECT_EQ(findNamedAnchor(view->viewer, "obe"), nullptr);
    EXPECT_EQ(findNamedAnchor(view->viewer, ""), nullptr);
    EXPECT_EQ(findNamedAnchor(view->viewer, nullptr), nullptr);
}

TEST_F(HitTest, FirstListedAnchorWinsAndLongTargetsStayTerminated) {
    std::string longHref(200, 'h');
    ASSERT_EQ(show("<A HREF=" + longHref + ">eins</A><A HREF=zwei.htm>zwei</A>"), 0);
    const LSHotArea& one = *view->viewer.anchors().get(0);
    const LSHotArea& two = *view->viewer.anchors().get(1);
    // The two touch: the right edge of the first is the left edge of the second, and belongs
    // to the second.
    ASSERT_EQ(one.rects[0].right, two.rects[0].left);
    EXPECT_EQ(hrefAt(one.rects[0].right - 1, one.rects[0].top), std::string(127, 'h'));
    EXPECT_EQ(hrefAt(two.rects[0].left, two.rects[0].top), "zwei.htm");
}

TEST_F(HitTest, LinksFarBelow32767PixelsAreFound) {
    std::string html;
    for (int i = 0; i < 2600; ++i) html += "Zeile<BR>";
    html += "<A NAME=tief>Ende</A> <A HREF=unten.htm>unten</A>";
    ASSERT_EQ(show(html), 0);
    const LSHotArea* place = findNamedAnchor(view->viewer, "tief");
    ASSERT_NE(place, nullptr);
    EXPECT_GT(place->rects[0].top, 40000);
    const LSHotArea& link = *view->viewer.anchors().get(1);
    EXPECT_EQ(hrefAt(link.rects[0].left + 1, link.rects[0].top + 1), "unten.htm");
    EXPECT_GT(view->viewer.view.documentHeight, link.rects[0].top);
}
