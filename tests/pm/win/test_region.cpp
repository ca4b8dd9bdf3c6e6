// Regions against a brute-force pixel model: every operation must cover exactly the pixels it
// should, with disjoint rectangles.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "win/region.h"

using pm::detail::IRect;
using pm::detail::Region;

namespace {

// Coordinates are drawn from 0 to N inclusive. As right and top edges are exclusive, an edge at N
// still fits the grid.
constexpr int N = 24;
using Pixels = std::array<std::array<bool, N>, N>;

// Needs a region inside the N x N grid, since the coordinates index the array unchecked.
Pixels Paint(const Region& r) {
  Pixels p{};
  for (const IRect& x : r.rects())
    for (int y = x.y0; y < x.y1; ++y)
      for (int c = x.x0; c < x.x1; ++c) {
        EXPECT_FALSE(p[y][c]) << "rectangles overlap at " << c << "," << y;
        p[y][c] = true;
      }
  return p;
}

// The model tests each pixel on its own, with half-open edges like Paint, so it shares no
// rectangle logic with Region.
void Apply(Pixels& p, const IRect& r, int op) {  // 0 add, 1 subtract, 2 intersect
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      bool in = x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
      if (op == 0) p[y][x] = p[y][x] || in;
      if (op == 1) p[y][x] = p[y][x] && !in;
      if (op == 2) p[y][x] = p[y][x] && in;
    }
}

TEST(Region, RandomOperationsMatchThePixelModel) {
  // A fixed seed makes a failing round and step repeatable.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> coord(0, N), op(0, 2);
  for (int round = 0; round < 200; ++round) {
    Region r;
    Pixels model{};
    for (int step = 0; step < 12; ++step) {
      int a = coord(rng), b = coord(rng), c = coord(rng), d = coord(rng);
      // Equal draws give an empty rectangle, which must change nothing when added or subtracted
      // and clear everything when intersected.
      IRect x{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
      // The first three steps only add, so later subtractions and intersections have something to
      // work on.
      int o = step < 3 ? 0 : op(rng);
      if (o == 0) r.add(x);
      if (o == 1) r.subtract(x);
      if (o == 2) r.intersect(x);
      Apply(model, x, o);
      ASSERT_EQ(Paint(r), model) << "round " << round << " step " << step;
    }
  }
}

TEST(Region, BoundsAreaOffsetAndCoarsen) {
  Region r(IRect{0, 0, 10, 10});
  r.subtract(IRect{2, 2, 4, 4});
  // 10 * 10 less the 2 * 2 hole gives 96.
  EXPECT_EQ(r.area(), 96);
  EXPECT_EQ(r.bounds(), (IRect{0, 0, 10, 10}));
  EXPECT_FALSE(r.contains(3, 3));
  EXPECT_TRUE(r.contains(5, 5));
  r.offset(5, -5);
  EXPECT_EQ(r.bounds(), (IRect{5, -5, 15, 5}));
  // Coarsening to one rectangle fills the hole, so the area grows from 96 to 100.
  r.coarsen(1);
  EXPECT_EQ(r.rects().size(), 1u);
  EXPECT_EQ(r.area(), 100);
  Region empty;
  empty.subtract(IRect{0, 0, 5, 5});
  EXPECT_TRUE(empty.empty());
  EXPECT_TRUE(Region(IRect{3, 3, 3, 9}).empty());
}

}  // namespace
