// Frame formatting as pure geometry, with round metrics so the expected numbers can be read.
#include <gtest/gtest.h>

#include "pm/frame.h"
#include "win/frame_layout.h"

using namespace pm;
using namespace pm::detail;

namespace {

// Border widths differ (sizing 4, dialog 3, thin 1), as do the bar sizes, so a wrong metric shows
// up as a wrong number.
FrameMetrics Metrics() {
  FrameMetrics m;
  m.sizeBorderX = m.sizeBorderY = 4;
  m.dlgBorderX = m.dlgBorderY = 3;
  m.borderX = m.borderY = 1;
  m.titleHeight = 20;
  m.menuHeight = 18;
  m.vscrollWidth = 16;
  m.hscrollHeight = 15;
  return m;
}

// Left, bottom, right, top, in bottom-up coordinates with exclusive right and top edges.
struct R {
  LONG x0, y0, x1, y1;
};
void ExpectRect(const RECTL& r, R want, const char* what) {
  // Adds the rectangle's name to each failure, which would otherwise point at this shared helper.
  SCOPED_TRACE(what);
  EXPECT_EQ(r.xLeft, want.x0);
  EXPECT_EQ(r.yBottom, want.y0);
  EXPECT_EQ(r.xRight, want.x1);
  EXPECT_EQ(r.yTop, want.y1);
}

}  // namespace

// Parts are taken off from the outside in. With the sizing border the top is 200 - 4 = 196, a
// title leaves 176 and a menu 158. For "both bars" the bottom is 1 + 15 + 1 = 17, counting the
// separator row, the right edge 299 - 16 = 283 and the top 199 - 20 - 18 = 161.
TEST(FrameLayout, ClientIsWhatBorderTitleMenuAndBarsLeave) {
  struct Case {
    const char* name;
    ULONG style;
    FrameParts parts;
    R client;
  };
  const Case cases[] = {
      {"bare", 0, {}, {0, 0, 300, 200}},
      {"thin border", FCF_BORDER, {}, {1, 1, 299, 199}},
      {"dialog border", FCF_DLGBORDER, {}, {3, 3, 297, 197}},
      {"sizing border wins", FCF_SIZEBORDER | FCF_DLGBORDER | FCF_BORDER, {}, {4, 4, 296, 196}},
      {"title", FCF_SIZEBORDER, {false, true, 0}, {4, 4, 296, 176}},
      {"title and menu", FCF_SIZEBORDER, {true, true, 2, true}, {4, 4, 296, 158}},
      {"vertical bar", FCF_DLGBORDER, {false, false, 0, false, true}, {3, 3, 281, 197}},
      {"horizontal bar", FCF_DLGBORDER, {false, false, 0, false, false, true}, {3, 19, 297, 197}},
      {"both bars", FCF_BORDER, {false, true, 0, true, true, true}, {1, 17, 283, 161}},
  };
  for (const Case& c : cases) {
    FrameLayout l = LayoutFrame(c.style, 300, 200, c.parts, Metrics());
    ExpectRect(l.client, c.client, c.name);
  }
}

// The system menu and each button are as wide as the title is high: 4 + 20 = 24 at the left, 296 -
// 2 * 20 = 256 at the right. The title bar gets what lies between.
TEST(FrameLayout, TitleRowHasSystemMenuAtLeftAndButtonsAtRight) {
  FrameParts p;
  p.sysmenu = p.titlebar = true;
  p.minmaxButtons = 2;
  p.menu = true;
  FrameLayout l = LayoutFrame(FCF_SIZEBORDER, 300, 200, p, Metrics());
  ExpectRect(l.sysmenu, {4, 176, 24, 196}, "system menu");
  ExpectRect(l.minmax, {256, 176, 296, 196}, "min/max");
  ExpectRect(l.titlebar, {24, 176, 256, 196}, "title bar");
  ExpectRect(l.menu, {4, 158, 296, 176}, "menu bar");
  ExpectRect(l.inner, {4, 4, 296, 196}, "inner");
}

TEST(FrameLayout, ScrollBarsSitBesideAndBelowTheClient) {
  FrameParts p;
  p.vscroll = p.hscroll = true;
  FrameLayout l = LayoutFrame(FCF_DLGBORDER, 200, 100, p, Metrics());
  // Bottom: the bar (15 rows) and a separator row above it; right: the bar, 16 columns.
  ExpectRect(l.hscroll, {3, 3, 181, 18}, "horizontal");
  // The separator spans the full inner width, also under the vertical bar, which therefore starts
  // at 19 and not at 18.
  ExpectRect(l.separator, {3, 18, 197, 19}, "separator");
  ExpectRect(l.vscroll, {181, 19, 197, 97}, "vertical");
  ExpectRect(l.corner, {181, 3, 197, 18}, "corner");
  ExpectRect(l.client, {3, 19, 181, 97}, "client");
}

TEST(FrameLayout, TooSmallFrameGivesEmptyRectanglesNotNegativeOnes) {
  FrameParts p;
  p.sysmenu = p.titlebar = p.menu = p.vscroll = p.hscroll = true;
  p.minmaxButtons = 2;
  // Sizes 0 and 3 are smaller than the borders alone, 10 leaves 2 pixels inside, and 30 leaves 22,
  // enough for the title row but not for the menu as well.
  for (int size : {0, 3, 10, 30}) {
    SCOPED_TRACE(size);
    FrameLayout l = LayoutFrame(FCF_SIZEBORDER, size, size, p, Metrics());
    for (const RECTL* r : {&l.inner, &l.sysmenu, &l.titlebar, &l.minmax, &l.menu, &l.vscroll,
                           &l.hscroll, &l.client}) {
      // Empty is allowed, inverted is not: left must not pass right, nor bottom pass top.
      EXPECT_LE(r->xLeft, r->xRight);
      EXPECT_LE(r->yBottom, r->yTop);
    }
  }
}
