/*
 * Sets colours, colour tables, mixes and patterns on a window space, fills a box and checks what
 * reaches the pixels. Attributes are state of the space: a set call changes what later drawing
 * does, GpiSavePS stacks that state and GpiRestorePS brings it back. A mix combines the colour
 * with the pixel already there, so its result depends on what was painted before. The last test
 * looks at the device below the window, where rows count downwards.
 */
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::P;
using gpitest::TestWindow;

// Both corners are part of the box, so 1, 1, 2, 2 fills 4 pixels. The current position stays at
// the first corner.
void FillBox(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  POINTL a = P(x0, y0), b = P(x1, y1);
  GpiMove(hps, &a);
  GpiBox(hps, DRO_FILL, &b, 0, 0);
}

TEST(GpiColors, DefaultTableValues) {
  struct Case {
    LONG index;
    std::uint32_t rgb;
  };
  const Case cases[] = {{CLR_WHITE, 0xFFFFFF},   {CLR_BLACK, 0x000000},    {CLR_BACKGROUND, 0xFFFFFF},
                        {CLR_BLUE, 0x0000FF},    {CLR_RED, 0xFF0000},      {CLR_PINK, 0xFF00FF},
                        {CLR_GREEN, 0x00FF00},   {CLR_CYAN, 0x00FFFF},     {CLR_YELLOW, 0xFFFF00},
                        {CLR_NEUTRAL, 0x000000}, {CLR_DARKGRAY, 0x808080}, {CLR_DARKBLUE, 0x000080},
                        {CLR_DARKRED, 0x800000}, {CLR_DARKPINK, 0x800080}, {CLR_DARKGREEN, 0x008000},
                        {CLR_DARKCYAN, 0x008080}, {CLR_BROWN, 0x808000},   {CLR_PALEGRAY, 0xCCCCCC},
                        {CLR_TRUE, 0xFFFFFF},    {CLR_FALSE, 0x000000},    {CLR_DEFAULT, 0x000000}};
  TestWindow w(4, 4);
  for (const Case& c : cases) {
    // The colour is checked three ways: in the default table, through the space, and as a painted
    // pixel.
    EXPECT_EQ(static_cast<std::uint32_t>(DefaultColorRGB(c.index)), c.rgb) << c.index;
    EXPECT_EQ(static_cast<std::uint32_t>(GpiQueryRGBColor(w.hps(), 0, c.index)), c.rgb) << c.index;
    ASSERT_TRUE(GpiSetColor(w.hps(), c.index));
    FillBox(w.hps(), 0, 0, 3, 3);
    EXPECT_EQ(w.at(1, 1), c.rgb) << c.index;
  }
}

TEST(GpiColors, RgbModeAndResetToIndexMode) {
  TestWindow w(4, 4);
  // In index mode the value is taken as an index and refused; after LCOLF_RGB the same value is
  // the colour itself.
  EXPECT_FALSE(GpiSetColor(w.hps(), 0x123456));  // not an index of the default table
  ASSERT_TRUE(GpiCreateLogColorTable(w.hps(), 0, LCOLF_RGB, 0, 0, nullptr));
  EXPECT_EQ(GpiQueryColorData(w.hps()), LCOLF_RGB);
  ASSERT_TRUE(GpiSetColor(w.hps(), 0x123456));
  FillBox(w.hps(), 0, 0, 3, 3);
  EXPECT_EQ(w.at(2, 2), 0x123456u);
  ASSERT_TRUE(GpiCreateLogColorTable(w.hps(), LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr));
  EXPECT_EQ(GpiQueryColorData(w.hps()), LCOLF_DEFAULT);
  ASSERT_TRUE(GpiSetColor(w.hps(), CLR_DARKPINK));
  FillBox(w.hps(), 0, 0, 3, 3);
  EXPECT_EQ(w.at(2, 2), 0x800080u);
}

TEST(GpiColors, LoadedIndexTable) {
  TestWindow w(4, 4);
  const LONG table[] = {0x010203, 0x040506};
  ASSERT_TRUE(GpiCreateLogColorTable(w.hps(), 0, LCOLF_CONSECRGB, 20, 2, table));
  EXPECT_EQ(GpiQueryRGBColor(w.hps(), 0, 21), 0x040506);
  EXPECT_EQ(GpiQueryRGBColor(w.hps(), 0, CLR_RED), 0xFF0000);  // the rest stays default
  // No entry set here matches exactly, so the nearest is returned: index 21 is one step of blue
  // away.
  EXPECT_EQ(GpiQueryColorIndex(w.hps(), 0, 0x040507), 21);
  // Two entries from 255 on would need index 256.
  EXPECT_FALSE(GpiCreateLogColorTable(w.hps(), 0, LCOLF_CONSECRGB, 255, 2, table));
  EXPECT_FALSE(GpiCreateLogColorTable(w.hps(), 0, 77, 0, 0, nullptr));
}

// Each mix applied to a red (0xFF0000) colour over a destination of 0x0F0FF0.
TEST(GpiMixes, EachMixOnPixels) {
  struct Case {
    LONG mix;
    std::uint32_t expected;
  };
  // With these values OR gives 0xFF0FF0, XOR 0xF00FF0, AND 0x0F0000 and SUBTRACT 0x000FF0. Masking
  // with 0xFFFFFF drops the upper byte that ~ fills with ones.
  const std::uint32_t s = 0xFF0000, d = 0x0F0FF0;
  const Case cases[] = {{FM_OVERPAINT, s},           {FM_DEFAULT, s},           {FM_OR, s | d},
                        {FM_XOR, s ^ d},             {FM_LEAVEALONE, d},        {FM_AND, s & d},
                        {FM_SUBTRACT, ~s & d},       {FM_MASKSRCNOT, s & ~d & 0xFFFFFF},
                        {FM_ZERO, 0},                {FM_NOTMERGESRC, ~(s | d) & 0xFFFFFF},
                        {FM_NOTXORSRC, ~(s ^ d) & 0xFFFFFF}, {FM_INVERT, ~d & 0xFFFFFF},
                        {FM_MERGESRCNOT, (s | ~d) & 0xFFFFFF}, {FM_NOTCOPYSRC, ~s & 0xFFFFFF},
                        {FM_MERGENOTSRC, (~s | d) & 0xFFFFFF}, {FM_NOTMASKSRC, ~(s & d) & 0xFFFFFF},
                        {FM_ONE, 0xFFFFFF}};
  for (const Case& c : cases) {
    TestWindow w(4, 4);
    w.fill(d);
    GpiSetColor(w.hps(), CLR_RED);
    ASSERT_TRUE(GpiSetMix(w.hps(), c.mix)) << c.mix;
    FillBox(w.hps(), 1, 1, 2, 2);
    EXPECT_EQ(w.at(1, 1), c.expected) << "mix " << c.mix;
    EXPECT_EQ(w.at(0, 0), d) << "mix " << c.mix;
  }
  TestWindow w(2, 2);
  EXPECT_FALSE(GpiSetMix(w.hps(), 3));
  EXPECT_FALSE(GpiSetMix(w.hps(), 99));
  // FM_INVERT works as a foreground mix but is not accepted for the background.
  EXPECT_FALSE(GpiSetBackMix(w.hps(), FM_INVERT));
}

TEST(GpiMixes, InvertTwiceRestoresThePicture) {
  TestWindow w(40, 30);
  GpiSetColor(w.hps(), CLR_BLUE);
  FillBox(w.hps(), 3, 3, 20, 15);
  GpiSetColor(w.hps(), CLR_RED);
  POINTL a = P(0, 0), b = P(39, 29);
  GpiMove(w.hps(), &a);
  GpiLine(w.hps(), &b);
  const auto before = w.snapshot();
  GpiSetMix(w.hps(), FM_INVERT);
  // The box spans blue, white and part of the red line, so the second pass has to restore all
  // three. The current colour plays no part in FM_INVERT.
  FillBox(w.hps(), 5, 5, 30, 25);
  EXPECT_EQ(w.at(6, 6), 0xFFFF00u);  // blue inverted
  EXPECT_EQ(w.at(28, 6), 0x000000u); // white inverted
  EXPECT_NE(w.snapshot(), before);
  FillBox(w.hps(), 5, 5, 30, 25);
  EXPECT_EQ(w.snapshot(), before);
}

TEST(GpiMixes, InvertWithOverlappingClipRectanglesInvertsOnce) {
  TestWindow w(10, 10);
  // Columns 4 and 5 lie in both rectangles. Inverting once per rectangle would turn those 20
  // pixels back to white and leave 80 black.
  w.setClip({{0, 0, 6, 10}, {4, 0, 10, 10}});
  GpiSetMix(w.hps(), FM_INVERT);
  FillBox(w.hps(), 0, 0, 9, 9);
  EXPECT_EQ(w.count(0x000000), 100);
}

TEST(GpiMixes, LeaveAloneDrawsNothingAndHalftoneUsesBackMix) {
  TestWindow w(8, 8);
  GpiSetColor(w.hps(), CLR_BLACK);
  GpiSetMix(w.hps(), FM_LEAVEALONE);
  FillBox(w.hps(), 0, 0, 7, 7);
  EXPECT_EQ(w.ink(), 0);
  GpiSetMix(w.hps(), FM_OVERPAINT);
  ASSERT_TRUE(GpiSetPattern(w.hps(), PATSYM_HALFTONE));
  FillBox(w.hps(), 0, 0, 7, 7);
  EXPECT_EQ(w.count(0x000000), 32);  // background leave-alone: every other pixel
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(w.at(x, y), (x + y) % 2 == 0 ? 0u : 0xFFFFFFu);
  // With an overpaint back mix the other 32 pixels turn red instead of keeping what was there.
  GpiSetBackColor(w.hps(), CLR_RED);
  GpiSetBackMix(w.hps(), BM_OVERPAINT);
  FillBox(w.hps(), 0, 0, 7, 7);
  EXPECT_EQ(w.count(0xFF0000), 32);
  EXPECT_EQ(w.count(0x000000), 32);
}

TEST(GpiAttributes, BundlesSaveRestoreAndBadHandles) {
  TestWindow w(4, 4);
  GpiSetColor(w.hps(), CLR_RED);
  const LONG level = GpiSavePS(w.hps());
  EXPECT_EQ(level, 1);
  IMAGEBUNDLE ib;
  ib.lColor = CLR_BLUE;
  ASSERT_TRUE(GpiSetAttrs(w.hps(), PRIM_IMAGE, IBB_COLOR, 0, &ib));
  GpiSetColor(w.hps(), CLR_GREEN);
  IMAGEBUNDLE out;
  GpiQueryAttrs(w.hps(), PRIM_IMAGE, IBB_COLOR, &out);
  EXPECT_EQ(out.lColor, CLR_GREEN);  // GpiSetColor sets every kind
  // -1 steps back one save, which undoes the blue and the green; the next call fails because no
  // save is left.
  ASSERT_TRUE(GpiRestorePS(w.hps(), -1));
  EXPECT_EQ(GpiQueryColor(w.hps()), CLR_RED);
  EXPECT_FALSE(GpiRestorePS(w.hps(), -1));
  // A handle that names no space gives the error value of the call's own return type: false,
  // CLR_ERROR or GPI_ERROR.
  EXPECT_FALSE(GpiSetColor(0x12345678, CLR_RED));
  EXPECT_EQ(GpiQueryColor(0), CLR_ERROR);
  POINTL p = P(0, 0);
  EXPECT_EQ(GpiBox(0, DRO_FILL, &p, 0, 0), GPI_ERROR);
}

TEST(GpiTarget, ReportsChangesAndStopsWhenTheWindowIsGone) {
  // A 20 x 10 window on a 40 x 30 device, with its top left corner at (5, 7).
  TestWindow w(20, 10, 40, 30, 5, 7);
  GpiSetColor(w.hps(), CLR_BLACK);
  FillBox(w.hps(), 2, 1, 4, 3);
  ASSERT_FALSE(w.changes().empty());
  const auto& r = w.changes().back();
  EXPECT_EQ(r.x0, 7);
  EXPECT_EQ(r.x1, 10);
  // Device y is 7 + 9 - y, so window rows 3 to 1 become 13 to 15. The reported end, 16, is
  // excluded, like x1 = 5 + 4 + 1.
  EXPECT_EQ(r.y0, 7 + 10 - 1 - 3);
  EXPECT_EQ(r.y1, 7 + 10 - 1 - 1 + 1);
  EXPECT_EQ(w.device(7, 13), 0u);
  EXPECT_EQ(w.device(6, 13), 0xFFFFFFu);
  // The space's handle is still used after its window is gone; drawing through it changes no
  // pixel.
  w.destroyWindow();
  const auto before = w.snapshot();
  FillBox(w.hps(), 0, 0, 19, 9);
  EXPECT_EQ(w.snapshot(), before);
}

}  // namespace
