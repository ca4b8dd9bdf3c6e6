// Rectangle arithmetic and coordinate conversion through a window's work area.
#include <gtest/gtest.h>

#include "lpx/helpers.h"
#include "lpx/instance.h"
#include "lpx/messages.h"

// Beside LpxRect in the global namespace, where GoogleTest's comparisons find them.
static bool operator==(const LpxRect& a, const LpxRect& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// Lets a failed comparison show the corners; without it GoogleTest would print the raw bytes of
// the structure.
static std::ostream& operator<<(std::ostream& os, const LpxRect& r) {
  return os << "(" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ")";
}

namespace {

// Packs x into the low word and y into the high word. The casts to uint16_t stop sign extension:
// (-20, -30) becomes 0xFFE2FFEC, whereas a sign-extended x would fill the high word with ones and
// destroy y.
int32_t point(int16_t x, int16_t y) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                              static_cast<uint16_t>(x));
}

// L_Set_Rect takes a position and a size but stores corners: x2 = 10 + 30 = 40 and y2 = 20 + 40 =
// 60. It returns the new y2, while L_Get_Rect returns the height.
TEST(Rectangles, SetAndGetAreInverse) {
  LpxRect r{};
  EXPECT_EQ(L_Set_Rect(&r, 10, 20, 30, 40), 60);
  EXPECT_EQ(r, (LpxRect{10, 20, 40, 60}));
  int16_t x, y, w, h;
  EXPECT_EQ(L_Get_Rect(&x, &y, &w, &h, &r), 40);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(w, 30);
  EXPECT_EQ(h, 40);
}

// Every edge moves outwards by the given amount, so the size changes by twice that: the width goes
// from 30 to 34 and the height from 40 to 46. Negative amounts undo it.
TEST(Rectangles, SizeGrowsOnBothSides) {
  LpxRect r{10, 20, 40, 60};
  EXPECT_EQ(L_Size_Rect(&r, 2, 3), 3);
  EXPECT_EQ(r, (LpxRect{8, 17, 42, 63}));
  L_Size_Rect(&r, -2, -3);
  EXPECT_EQ(r, (LpxRect{10, 20, 40, 60}));
}

struct PointCase {
  int16_t x, y;
  int16_t inclusive;  // L_Pt_In_Rect
  int16_t exclusive;  // L_XY_In_Rect
};

// The near edges belong to the rectangle in both tests. At x = 40, the far edge, L_Pt_In_Rect
// still says inside and L_XY_In_Rect says outside.
TEST(Rectangles, PointTestsDifferOnlyAtTheFarEdges) {
  const LpxRect r{10, 20, 40, 60};
  const PointCase cases[] = {
      {10, 20, 1, 1}, {39, 59, 1, 1}, {40, 60, 1, 0}, {40, 30, 1, 0}, {20, 60, 1, 0},
      {9, 30, 0, 0},  {20, 19, 0, 0}, {41, 30, 0, 0}, {20, 61, 0, 0}, {-10, -20, 0, 0},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(L_Pt_In_Rect(point(c.x, c.y), &r), c.inclusive);
    EXPECT_EQ(L_XY_In_Rect(c.x, c.y, &r), c.exclusive);
  }
}

TEST(Rectangles, NegativeCoordinatesSurviveThePointPacking) {
  const LpxRect r{-50, -40, -10, -5};
  EXPECT_EQ(L_Pt_In_Rect(point(-20, -30), &r), 1);
  EXPECT_EQ(L_Pt_In_Rect(point(-20, 30), &r), 0);
}

// The last pixel of the inner rectangle is x2 - 1, y2 - 1, and the outer far edge counts as
// inside. An inner x2 of 101 therefore passes, since 100 <= 100, and 102 fails, since 101 > 100.
TEST(Rectangles, RectInRectTestsTheFirstAndLastPixel) {
  const LpxRect outer{0, 0, 100, 100};
  struct Case {
    LpxRect inner;
    int16_t inside;
  };
  const Case cases[] = {
      {{0, 0, 100, 100}, 1},  {{10, 10, 20, 20}, 1}, {{0, 0, 101, 101}, 1},
      {{0, 0, 102, 50}, 0},   {{-1, 0, 10, 10}, 0},  {{50, 50, 150, 60}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inner);
    EXPECT_EQ(L_Rect_In_Rect(&c.inner, &outer), c.inside);
  }
}

// The result takes the larger near corner and the smaller far corner without tidying up.
// Rectangles that lie apart give reversed corners such as (20, 20, 10, 10), and ones that merely
// touch give zero width, so only the return value tells whether there is an overlap.
TEST(Rectangles, IntersectionIsWrittenEvenWhenEmpty) {
  struct Case {
    LpxRect a, b, out;
    int16_t nonEmpty;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}, 0},
      {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, 1},
      {{0, 0, 10, 10}, {2, 2, 4, 4}, {2, 2, 4, 4}, 1},
      {{0, 0, 10, 10}, {20, 20, 30, 30}, {20, 20, 10, 10}, 0},
      {{0, 0, 10, 10}, {0, 9, 10, 20}, {0, 9, 10, 10}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    LpxRect out{};
    EXPECT_EQ(L_Rect_Intersect(&out, &c.a, &c.b), c.nonEmpty);
    EXPECT_EQ(out, c.out);
  }
  // The output may be one of the inputs.
  LpxRect a{0, 0, 10, 10};
  const LpxRect b{5, 5, 20, 20};
  L_Rect_Intersect(&a, &a, &b);
  EXPECT_EQ(a, (LpxRect{5, 5, 10, 10}));
}

TEST(Rectangles, UnionCoversBoth) {
  LpxRect out{};
  const LpxRect a{0, 5, 10, 10}, b{-5, 8, 3, 30};
  L_Rect_Union(&out, &a, &b);
  EXPECT_EQ(out, (LpxRect{-5, 5, 10, 30}));
}

// The conversions need only a window slot with a work area origin, so no window is put on the
// screen. The offsets 5 and 7 differ so that mixing up the axes would show.
class WorkAreaConversion : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Li_init_lpx(&record_), 0);
    window_ = Li_new_window(0);
    LpxWindow* w = L_get_wind_ptr(window_);
    w->workX = 5;
    w->workY = 7;
  }
  void TearDown() override {
    Li_delete_All_window(0);
    L_Delete_Instance(0);
  }
  LpxInstance record_;
  int16_t window_ = 0;
};

TEST_F(WorkAreaConversion, RectanglesAndPointsMoveByTheWorkAreaOrigin) {
  LpxRect r{10, 20, 30, 40};
  // Going to local subtracts the origin from both corners, 10 - 5 = 5 and 20 - 7 = 13, so the size
  // stays the same.
  L_Global2Local(window_, &r);
  EXPECT_EQ(r, (LpxRect{5, 13, 25, 33}));
  L_Local2Global(window_, &r);
  EXPECT_EQ(r, (LpxRect{10, 20, 30, 40}));

  int16_t x = 0, y = 0;
  L_LocalXYGlobal(window_, &x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 7);
  L_GlobalXYLocal(window_, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(WorkAreaConversion, ABadWindowLeavesTheValuesAlone) {
  lpx::MessageCapture capture;
  LpxRect r{10, 20, 30, 40};
  L_Global2Local(0, &r);
  L_Local2Global(150, &r);
  int16_t x = 3, y = 4;
  L_GlobalXYLocal(-1, &x, &y);
  L_LocalXYGlobal(120, &x, &y);  // a free slot
  EXPECT_EQ(r, (LpxRect{10, 20, 30, 40}));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  // Four calls give three messages: 0, 150 and -1 are out of range, while the free slot 120 is
  // passed over silently.
  EXPECT_EQ(capture.messages().size(), 3u) << "out-of-range numbers are reported";
}

}  // namespace
