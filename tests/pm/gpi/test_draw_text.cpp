/*
 * Checks WinDrawText by drawing short strings into test windows and then reading back pixels,
 * return values and rectangles. Most cases pair a draw with a measurement: a DT_QUERYEXTENT call
 * shrinks the rectangle it is given to the text, and the width it reports is compared with
 * GpiQueryTextBox through a small helper. Ink bounds from the window then show whether the glyphs
 * landed inside that extent. Rectangles are passed by pointer and may be changed, so a test that
 * needs the same one for a second call keeps a copy.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::TestWindow;

// The width is the advance width from the text box, not the extent of the inked pixels, so it
// matches the horizontal extent WinDrawText reports.
LONG Width(HPS hps, const std::string& s) {
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(hps, static_cast<LONG>(s.size()), s.data(), TXTBOX_COUNT, box);
  return box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
}

TEST(WinDrawText, PlacementInTheRectangle) {
  struct Case {
    ULONG flags;
    bool right, centre, bottom, middle;
  };
  const Case cases[] = {{DT_LEFT | DT_TOP, false, false, false, false},
                        {DT_RIGHT | DT_BOTTOM, true, false, true, false},
                        {DT_CENTER | DT_VCENTER, false, true, false, true}};
  for (const Case& c : cases) {
    TestWindow w(200, 60);
    RECTL r{20, 10, 180, 50};
    // The query overwrites its rectangle, so it works on a copy and leaves r at full size for the
    // real draw below.
    RECTL extent = r;
    WinDrawText(w.hps(), -1, "Mittig", &extent, CLR_BLACK, CLR_WHITE, c.flags | DT_QUERYEXTENT);
    EXPECT_EQ(w.ink(), 0);  // a query draws nothing
    EXPECT_EQ(extent.xRight - extent.xLeft, Width(w.hps(), "Mittig"));
    EXPECT_EQ(extent.yTop - extent.yBottom, 16);
    if (c.right) {
      EXPECT_EQ(extent.xRight, 180);
    } else if (c.centre) {
      // The rectangle runs from 20 to 180, so its middle is 100. The tolerance of 1 covers an odd
      // leftover width that cannot be split evenly; the same holds for 30 vertically.
      EXPECT_NEAR((extent.xLeft + extent.xRight) / 2.0, 100, 1);
    } else {
      EXPECT_EQ(extent.xLeft, 20);
    }
    if (c.bottom) {
      EXPECT_EQ(extent.yBottom, 10);
    } else if (c.middle) {
      EXPECT_NEAR((extent.yBottom + extent.yTop) / 2.0, 30, 1);
    } else {
      EXPECT_EQ(extent.yTop, 50);
    }
    // The result is the number of characters consumed, 6 for "Mittig".
    EXPECT_EQ(WinDrawText(w.hps(), -1, "Mittig", &r, CLR_BLACK, CLR_WHITE, c.flags), 6);
    int x0, y0, x1, y1;
    ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
    EXPECT_GE(x0, extent.xLeft);
    EXPECT_LE(x1, extent.xRight);
    EXPECT_GE(y0, extent.yBottom);
    EXPECT_LT(y1, extent.yTop);
  }
}

TEST(WinDrawText, EraseClipColoursAndAttributesKept) {
  TestWindow w(100, 40);
  GpiSetColor(w.hps(), CLR_GREEN);
  RECTL r{10, 10, 40, 30};
  // Ten letters W are wider than the 30 pixels available, so without clipping the ink would run
  // past x = 39.
  WinDrawText(w.hps(), -1, "WWWWWWWWWW", &r, CLR_RED, CLR_PALEGRAY, DT_ERASERECT | DT_VCENTER);
  int x0, y0, x1, y1;
  ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
  // The erased area is the half-open rectangle: 10 to 40 inks columns 10 to 39, and 10 to 30 inks
  // rows 10 to 29.
  EXPECT_EQ(x0, 10);
  EXPECT_EQ(x1, 39);
  EXPECT_EQ(y0, 10);
  EXPECT_EQ(y1, 29);
  EXPECT_GT(w.count(0xFF0000), 0);
  EXPECT_GT(w.count(0xCCCCCC), 0);
  // The text colour passed to the call must not replace the green set in the space beforehand.
  EXPECT_EQ(GpiQueryColor(w.hps()), CLR_GREEN);
  RECTL q;
  EXPECT_EQ(GpiQueryClipBox(w.hps(), &q), RGN_RECT);
  EXPECT_EQ(q.xRight, 100);  // the clip rectangle was only for the call
}

TEST(WinDrawText, MnemonicUnderlinesItsLetter) {
  TestWindow plain(100, 30), mnemonic(100, 30);
  RECTL r{0, 0, 100, 30};
  EXPECT_EQ(WinDrawText(plain.hps(), -1, "Datei", &r, CLR_BLACK, CLR_WHITE, DT_MNEMONIC), 5);
  // The tilde is not drawn but still counts as consumed, hence 6 here against 5 for the plain
  // word.
  EXPECT_EQ(WinDrawText(mnemonic.hps(), -1, "~Datei", &r, CLR_BLACK, CLR_WHITE, DT_MNEMONIC), 6);
  const LONG d = Width(mnemonic.hps(), "D");
  // The extra pixels are a bar under the D only.
  EXPECT_GT(mnemonic.count(0), plain.count(0));
  // From column d rightwards both windows must agree, which also proves that the tilde did not
  // shift the letters.
  EXPECT_EQ(mnemonic.count(0, d, 0, 100, 30), plain.count(0, d, 0, 100, 30));
  TestWindow tilde(100, 30);
  RECTL t{0, 0, 100, 30};
  // A doubled tilde stands for one literal tilde, so the measured width is that of "a~b".
  WinDrawText(tilde.hps(), -1, "a~~b", &t, CLR_BLACK, CLR_WHITE, DT_MNEMONIC | DT_QUERYEXTENT);
  EXPECT_EQ(t.xRight - t.xLeft, Width(tilde.hps(), "a~b"));
}

TEST(WinDrawText, WordBreakAndLineBreaks) {
  TestWindow w(300, 40);
  const std::string text = "eins zwei drei vier";
  const LONG two = Width(w.hps(), "eins zwei");
  // Three spare pixels let "eins zwei" fit but not the next word.
  RECTL r{0, 0, two + 3, 40};
  EXPECT_EQ(WinDrawText(w.hps(), -1, text.c_str(), &r, CLR_BLACK, CLR_WHITE, DT_WORDBREAK), 10);  // "eins zwei "
  int x0, y0, x1, y1;
  ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
  EXPECT_LT(x1, two + 1);
  RECTL narrow{0, 0, 5, 40};
  // Not even the first word fits into 5 pixels, yet "eins " is consumed whole. A caller looping
  // over lines therefore still makes progress.
  EXPECT_EQ(WinDrawText(w.hps(), -1, text.c_str(), &narrow, CLR_BLACK, CLR_WHITE, DT_WORDBREAK), 5);
  RECTL wide{0, 0, 300, 40};
  // The line ends at the break, and both break characters are consumed with it: 2 letters + 2 = 4.
  // The extent covers "ab" alone.
  EXPECT_EQ(WinDrawText(w.hps(), -1, "ab\r\ncd", &wide, CLR_BLACK, CLR_WHITE, DT_QUERYEXTENT), 4);
  EXPECT_EQ(wide.xRight - wide.xLeft, Width(w.hps(), "ab"));
  RECTL none{0, 0, 10, 10};
  EXPECT_EQ(WinDrawText(w.hps(), 0, nullptr, &none, CLR_BLACK, CLR_WHITE, 0), 0);
  EXPECT_EQ(WinDrawText(w.hps(), 3, nullptr, &none, CLR_BLACK, CLR_WHITE, 0), 0);
}

TEST(WinDrawText, HalftoneDrawsEveryOtherPixel) {
  TestWindow solid(120, 30), half(120, 30);
  RECTL r{0, 0, 120, 30};
  RECTL r2 = r;
  WinDrawText(solid.hps(), -1, "HHHH", &r, CLR_BLACK, CLR_WHITE, DT_VCENTER);
  WinDrawText(half.hps(), -1, "HHHH", &r2, CLR_BLACK, CLR_WHITE, DT_VCENTER | DT_HALFTONE);
  EXPECT_GT(half.count(0), 0);
  // A checkerboard keeps about half of the solid pixels; the two-thirds bound leaves room for
  // glyph stems that fall unevenly on it.
  EXPECT_LT(half.count(0), solid.count(0) * 2 / 3);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 120; ++x) {
      if ((x + y) % 2 != 0) {
        EXPECT_EQ(half.at(x, y), 0xFFFFFFu) << x << "," << y;
      }
    }
  }
}

}  // namespace
