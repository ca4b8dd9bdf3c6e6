/*
 * Checks line drawing pixel by pixel: end points, slopes, dash patterns, widths, mix modes,
 * clipping and single pels. Tests draw through a helper that moves to the start and then draws to
 * the end, so each call begins a fresh dash pattern. Results are read in window coordinates with y
 * counted upwards, or in device coordinates with y counted downwards where the clip or the
 * placement on the device matters. Counted regions are half-open, so x from 0 to 20 covers columns
 * 0 to 19.
 */
#include <gtest/gtest.h>

#include <string>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::P;
using gpitest::TestWindow;

void Line(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  POINTL a = P(x0, y0), b = P(x1, y1);
  GpiMove(hps, &a);
  GpiLine(hps, &b);
}

// The on/off pattern of row y from x = 0 to n - 1 as a string of '#' and '.'.
std::string Row(const TestWindow& w, int y, int n) {
  std::string s;
  for (int x = 0; x < n; ++x) s += w.at(x, y) == 0 ? '#' : '.';
  return s;
}

TEST(GpiLines, BothEndPointsAreDrawn) {
  TestWindow w(20, 20);
  GpiSetColor(w.hps(), CLR_BLACK);
  Line(w.hps(), 2, 3, 12, 3);
  // Both ends are included: columns 2 to 12 make 11 pixels, not 10.
  EXPECT_EQ(w.count(0, 0, 3, 20, 4), 11);
  EXPECT_EQ(w.at(2, 3), 0u);
  EXPECT_EQ(w.at(12, 3), 0u);
  Line(w.hps(), 5, 5, 5, 15);
  EXPECT_EQ(w.count(0, 5, 4, 6, 20), 11);  // row 3 holds the first line
  Line(w.hps(), 0, 19, 19, 0);  // a diagonal from the top-left pixel
  // Window row 19 of a 20-row window is device row 0, so the line starts at the top left of the
  // device.
  EXPECT_EQ(w.device(0, 0), 0u);
  EXPECT_EQ(w.device(19, 19), 0u);
  EXPECT_EQ(w.device(10, 10), 0u);
  POINTL cp;
  GpiQueryCurrentPosition(w.hps(), &cp);
  EXPECT_EQ(cp.x, 19);
  EXPECT_EQ(cp.y, 0);
}

TEST(GpiLines, ShallowLinesHaveOnePixelPerColumn) {
  TestWindow w(40, 10);
  GpiSetColor(w.hps(), CLR_BLACK);
  Line(w.hps(), 0, 0, 39, 7);
  // The line is 39 across and 7 up, so x is the stepping axis. Two pixels in a column, or none,
  // would mean a doubled or broken step.
  for (int x = 0; x < 40; ++x) EXPECT_EQ(w.count(0, x, 0, x + 1, 10), 1) << x;
  EXPECT_EQ(w.at(0, 0), 0u);
  EXPECT_EQ(w.at(39, 7), 0u);
}

TEST(GpiLines, LineTypes) {
  struct Case {
    LONG type;
    const char* pattern;  // the first 24 pixels of a horizontal line
  };
  const Case cases[] = {
      {LINETYPE_DEFAULT, "########################"},
      {LINETYPE_SOLID, "########################"},
      {LINETYPE_DOT, "#..#..#..#..#..#..#..#.."},
      {LINETYPE_SHORTDASH, "####....####....####...."},
      {LINETYPE_DASHDOT, "########...#...########."},
      {LINETYPE_DOUBLEDOT, "#..#.....#..#.....#..#.."},
      {LINETYPE_LONGDASH, "############....########"},
      {LINETYPE_DASHDOUBLEDOT, "########...#..#...######"},
      {LINETYPE_ALTERNATE, "#.#.#.#.#.#.#.#.#.#.#.#."},
      {LINETYPE_INVISIBLE, "........................"},
  };
  for (const Case& c : cases) {
    TestWindow w(30, 3);
    GpiSetColor(w.hps(), CLR_BLACK);
    ASSERT_TRUE(GpiSetLineType(w.hps(), c.type));
    Line(w.hps(), 0, 1, 29, 1);
    EXPECT_EQ(Row(w, 1, 24), c.pattern) << "type " << c.type;
  }
  TestWindow w(2, 2);
  // Type 10 lies outside the accepted range and must be refused.
  EXPECT_FALSE(GpiSetLineType(w.hps(), 10));
}

TEST(GpiLines, PatternContinuesAcrossSegmentsAndRestartsOnMove) {
  TestWindow w(30, 3);
  GpiSetColor(w.hps(), CLR_BLACK);
  GpiSetLineType(w.hps(), LINETYPE_SHORTDASH);
  // The first segment ends at x = 5, inside the first gap. Continuing to 23 must carry on from
  // there without counting the shared pixel twice.
  Line(w.hps(), 0, 1, 5, 1);
  POINTL b = P(23, 1);
  GpiLine(w.hps(), &b);
  EXPECT_EQ(Row(w, 1, 24), "####....####....####....");
  TestWindow v(30, 3);
  GpiSetColor(v.hps(), CLR_BLACK);
  GpiSetLineType(v.hps(), LINETYPE_SHORTDASH);
  Line(v.hps(), 0, 1, 5, 1);
  // The move restarts the pattern at x = 6, so a new dash covers 6 to 9 directly after the cut-off
  // gap at 4 and 5.
  Line(v.hps(), 6, 1, 23, 1);
  EXPECT_EQ(Row(v, 1, 24), "####..####....####....##");
}

TEST(GpiLines, WidthsBelowTwiceNormalAreCosmetic) {
  struct Case {
    FIXED width;
    int rows;
  };
  const Case cases[] = {{0, 1}, {1, 1}, {12, 1}, {LINEWIDTH_NORMAL, 1}, {2 * LINEWIDTH_NORMAL - 1, 1},
                        {LINEWIDTH_THICK, 2}, {3 * LINEWIDTH_NORMAL, 3}};
  for (const Case& c : cases) {
    TestWindow w(20, 20);
    GpiSetColor(w.hps(), CLR_BLACK);
    ASSERT_TRUE(GpiSetLineWidth(w.hps(), c.width));
    Line(w.hps(), 5, 10, 15, 10);
    // Column 10 is the middle of the line from 5 to 15, so the shape of the line ends does not
    // affect the count.
    EXPECT_EQ(w.count(0, 10, 0, 11, 20), c.rows) << c.width;
  }
}

TEST(GpiLines, PolylineJointIsInvertedOnce) {
  TestWindow w(20, 20);
  GpiSetMix(w.hps(), FM_INVERT);
  POINTL start = P(2, 2);
  GpiMove(w.hps(), &start);
  const POINTL pts[] = {P(10, 2), P(10, 10), P(2, 10)};
  GpiPolyLine(w.hps(), 3, pts);
  EXPECT_EQ(w.at(10, 2), 0u);
  EXPECT_EQ(w.at(10, 10), 0u);
  // The first segment inks 9 pixels, x 2 to 10, and the next two add 8 each because their starting
  // joint is already done. Inverting a joint twice would turn it white again.
  EXPECT_EQ(w.count(0), 9 + 8 + 8);
}

TEST(GpiLines, ClippedToTheVisibleRectangles) {
  TestWindow w(20, 20, 40, 40, 10, 10);
  // The clip is given in device coordinates: the window starts at (10, 10), so this keeps window
  // columns 0 to 9.
  w.setClip({{10, 10, 20, 30}});  // the left half of the window
  GpiSetColor(w.hps(), CLR_BLACK);
  Line(w.hps(), -100, 5, 100, 5);
  EXPECT_EQ(w.count(0, 0, 5, 20, 6), 10);
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(w.device(x, 9), 0xFFFFFFu);
    if (x < 10 || x >= 20) {
      // Window row 5 is device row 10 + 19 - 5 = 24, the row the line runs along.
      EXPECT_EQ(w.device(x, 24), 0xFFFFFFu) << x;
    }
  }
}

TEST(GpiLines, HugeCoordinatesDrawOnlyTheVisiblePart) {
  TestWindow w(50, 50);
  GpiSetColor(w.hps(), CLR_BLACK);
  // The span is 4000000000, more than a signed 32-bit difference can hold, and stepping through it
  // pixel by pixel would take far too long.
  Line(w.hps(), -2000000000, 25, 2000000000, 25);
  EXPECT_EQ(w.count(0, 0, 25, 50, 26), 50);
  Line(w.hps(), -2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(w.at(10, 10), 0u);
}

TEST(GpiLines, SetPelUsesLineColourAndMix) {
  TestWindow w(4, 4);
  GpiSetColor(w.hps(), CLR_RED);
  POINTL p = P(1, 2);
  GpiSetPel(w.hps(), &p);
  EXPECT_EQ(w.at(1, 2), 0xFF0000u);
  EXPECT_EQ(w.ink(), 1);
  EXPECT_EQ(GpiQueryPel(w.hps(), &p), CLR_RED);
  POINTL outside = P(9, 9);
  // A pel outside the window has no colour to report, so the query returns the error value.
  EXPECT_EQ(GpiQueryPel(w.hps(), &outside), GPI_ALTERROR);
}

}  // namespace
