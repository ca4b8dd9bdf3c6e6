/*
 * Draws boxes, arcs and filled areas into small white windows and checks them by counting pixels,
 * probing single ones and measuring bounds. GpiMove sets the point that the following box, arc or
 * polyline starts from, and an area collects its outline until GpiEndArea paints it. The corner
 * points of a box belong to it, whereas clip rectangles and count ranges leave out their upper and
 * right edges.
 */
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::P;
using gpitest::TestWindow;

void Box(HPS hps, LONG control, LONG x0, LONG y0, LONG x1, LONG y1, LONG h = 0, LONG v = 0) {
  POINTL a = P(x0, y0), b = P(x1, y1);
  GpiMove(hps, &a);
  GpiBox(hps, control, &b, h, v);
}

TEST(GpiBoxes, BothCornersIncluded) {
  TestWindow w(30, 30);
  GpiSetColor(w.hps(), CLR_BLACK);
  Box(w.hps(), DRO_FILL, 10, 20, 19, 24);
  EXPECT_EQ(w.count(0), 10 * 5);
  EXPECT_EQ(w.count(0, 10, 20, 20, 25), 50);
  TestWindow o(30, 30);
  GpiSetColor(o.hps(), CLR_BLACK);
  // Two sides of 10 pixels and two of 5 less the shared corners give 26.
  Box(o.hps(), DRO_OUTLINE, 19, 24, 10, 20);  // corners in any order
  EXPECT_EQ(o.count(0), 2 * 10 + 2 * 3);
  EXPECT_EQ(o.at(10, 20), 0u);
  EXPECT_EQ(o.at(19, 24), 0u);
  EXPECT_EQ(o.at(15, 22), 0xFFFFFFu);
  POINTL cp;
  GpiQueryCurrentPosition(o.hps(), &cp);
  EXPECT_EQ(cp.x, 19);  // the box does not move the current position
}

TEST(GpiBoxes, OutlineAndFillUseLineAndAreaColours) {
  TestWindow w(20, 20);
  LINEBUNDLE lb;
  lb.lColor = CLR_RED;
  GpiSetAttrs(w.hps(), PRIM_LINE, LBB_COLOR, 0, &lb);
  AREABUNDLE ab;
  ab.lColor = CLR_BLUE;
  GpiSetAttrs(w.hps(), PRIM_AREA, ABB_COLOR, 0, &ab);
  // The 10 x 10 box has a rim of 36 pixels and an inside of 8 x 8 = 64, so the fill does not cover
  // the line.
  Box(w.hps(), DRO_OUTLINEFILL, 2, 2, 11, 11);
  EXPECT_EQ(w.count(0xFF0000), 36);
  EXPECT_EQ(w.count(0x0000FF), 64);
}

TEST(GpiBoxes, FullRoundingGivesTheInscribedEllipse) {
  TestWindow w(40, 30);
  GpiSetColor(w.hps(), CLR_BLACK);
  // The box covers columns 5 ... 25 and rows 3 ... 17; a rounding of its extent (20 x 14).
  Box(w.hps(), DRO_FILL, 5, 3, 25, 17, 20, 14);
  int x0, y0, x1, y1;
  ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
  EXPECT_EQ(x0, 5);
  EXPECT_EQ(x1, 25);
  EXPECT_EQ(y0, 3);
  EXPECT_EQ(y1, 17);
  EXPECT_EQ(w.at(15, 3), 0u);   // touches the middle of each side
  EXPECT_EQ(w.at(5, 10), 0u);
  EXPECT_EQ(w.at(5, 3), 0xFFFFFFu);  // and leaves the corners out
  EXPECT_EQ(w.at(25, 17), 0xFFFFFFu);
  // Mirrors about the centre (15, 10): column 5 pairs with 25, row 3 with 17.
  for (int y = 3; y <= 17; ++y) {
    for (int x = 5; x <= 25; ++x) {
      EXPECT_EQ(w.at(x, y), w.at(30 - x, y)) << x << "," << y;  // symmetric
      EXPECT_EQ(w.at(x, y), w.at(x, 20 - y)) << x << "," << y;
    }
  }
  const int area = w.count(0);
  // 21 x 15 pixels give half axes of 10.5 and 7.5, an area of about 247; the tolerance allows for
  // the stepped edge.
  EXPECT_NEAR(area, 3.14159 * 10.5 * 7.5, 20);
}

TEST(GpiBoxes, SmallCornerRoundingOutline) {
  TestWindow w(20, 20);
  GpiSetColor(w.hps(), CLR_BLACK);
  // The rounding is the full width and height of the corner ellipse, so 6 means a radius of 3.
  Box(w.hps(), DRO_OUTLINE, 0, 0, 15, 15, 6, 6);
  // Each corner is cut: the first row starts two pixels in, the next one pixel, then the side.
  EXPECT_EQ(w.at(0, 15), 0xFFFFFFu);
  EXPECT_EQ(w.at(1, 15), 0xFFFFFFu);
  EXPECT_EQ(w.at(2, 15), 0u);
  EXPECT_EQ(w.at(1, 14), 0u);
  EXPECT_EQ(w.at(0, 13), 0u);
  EXPECT_EQ(w.at(0, 8), 0u);
  EXPECT_EQ(w.at(8, 8), 0xFFFFFFu);
  EXPECT_EQ(w.at(13, 0), 0u);
  EXPECT_EQ(w.at(15, 0), 0xFFFFFFu);
}

TEST(GpiBoxes, FullArcIsACircle) {
  TestWindow w(30, 30);
  GpiSetColor(w.hps(), CLR_BLACK);
  POINTL c = P(15, 15);
  GpiMove(w.hps(), &c);
  ARCPARAMS arc;
  arc.lP = 5;
  arc.lQ = 5;
  GpiSetArcParams(w.hps(), &arc);
  // The radius is 5 times the multiplier 2.0, so the circle spans 15 - 10 to 15 + 10.
  GpiFullArc(w.hps(), DRO_OUTLINE, MAKEFIXED(2, 0));
  int x0, y0, x1, y1;
  ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
  EXPECT_EQ(x0, 5);
  EXPECT_EQ(x1, 25);
  EXPECT_EQ(y0, 5);
  EXPECT_EQ(y1, 25);
  EXPECT_EQ(w.at(15, 15), 0xFFFFFFu);
  EXPECT_EQ(w.at(15, 25), 0u);
}

TEST(GpiAreas, TriangleIsFilledBoundaryIncluded) {
  TestWindow w(20, 20);
  GpiSetColor(w.hps(), CLR_BLACK);
  ASSERT_TRUE(GpiBeginArea(w.hps(), BA_NOBOUNDARY));
  POINTL a = P(0, 0);
  GpiMove(w.hps(), &a);
  const POINTL pts[] = {P(10, 0), P(0, 10)};
  GpiPolyLine(w.hps(), 2, pts);
  EXPECT_EQ(w.ink(), 0);  // nothing until the area ends
  // Ending the area closes the figure from (0, 10) back to (0, 0). Points with x + y up to 10 are
  // filled, so (6, 6) stays white.
  EXPECT_EQ(GpiEndArea(w.hps()), GPI_OK);
  EXPECT_EQ(w.count(0), 66);  // rows of 11, 10, ... 1 pixels
  EXPECT_EQ(w.at(10, 0), 0u);
  EXPECT_EQ(w.at(0, 10), 0u);
  EXPECT_EQ(w.at(6, 6), 0xFFFFFFu);
}

TEST(GpiAreas, EvenOddLeavesTheHoleWindingFillsIt) {
  for (const ULONG mode : {BA_ALTERNATE, BA_WINDING}) {
    TestWindow w(30, 30);
    GpiSetColor(w.hps(), CLR_BLACK);
    GpiBeginArea(w.hps(), mode);
    // Both squares run the same way round, so the centre has winding number 2 and is filled, while
    // even-odd counts two crossings and leaves it. Opposite directions would cancel to 0.
    for (LONG inset : {0, 8}) {
      POINTL s = P(inset, inset);
      GpiMove(w.hps(), &s);
      const POINTL sq[] = {P(29 - inset, inset), P(29 - inset, 29 - inset), P(inset, 29 - inset)};
      GpiPolyLine(w.hps(), 3, sq);
    }
    GpiEndArea(w.hps());
    EXPECT_EQ(w.at(15, 15), mode == BA_WINDING ? 0u : 0xFFFFFFu);
    EXPECT_EQ(w.at(3, 3), 0u);
  }
}

TEST(GpiClip, ClipRectangleLimitsDrawing) {
  TestWindow w(20, 20);
  // Columns 5 to 9 and rows 5 to 7 remain of the 400 pixels the box asks for.
  RECTL r{5, 5, 10, 8};
  EXPECT_EQ(GpiIntersectClipRectangle(w.hps(), &r), RGN_RECT);
  GpiSetColor(w.hps(), CLR_BLACK);
  Box(w.hps(), DRO_FILL, 0, 0, 19, 19);
  EXPECT_EQ(w.count(0), 5 * 3);
  EXPECT_EQ(w.count(0, 5, 5, 10, 8), 15);
  RECTL q;
  GpiQueryClipBox(w.hps(), &q);
  EXPECT_EQ(q.xRight, 10);
  GpiResetClipRectangle(w.hps());
  GpiErase(w.hps());
  EXPECT_EQ(w.ink(), 0);
}

}  // namespace
