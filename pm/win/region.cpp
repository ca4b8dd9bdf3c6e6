#include "win/region.h"

#include <algorithm>

namespace pm::detail {

int SubtractRect(const IRect& r, const IRect& cut, IRect out[4]) {
  if (r.empty()) return 0;
  if (!r.overlaps(cut)) {
    out[0] = r;
    return 1;
  }
  IRect c = r.intersect(cut);
  int n = 0;
  // Bands above and below the cut span the full width; the sides only the cut's height.
  if (r.y0 < c.y0) out[n++] = {r.x0, r.y0, r.x1, c.y0};
  if (c.y1 < r.y1) out[n++] = {r.x0, c.y1, r.x1, r.y1};
  if (r.x0 < c.x0) out[n++] = {r.x0, c.y0, c.x0, c.y1};
  if (c.x1 < r.x1) out[n++] = {c.x1, c.y0, r.x1, c.y1};
  return n;
}

namespace {

// Cuts `cut` out of rects[from, end): each rectangle it touches is replaced by its pieces, the
// first in its place and the others at the end (where the cut cannot touch them again), so
// nothing is allocated beyond the vector's own growth.
void CutFrom(std::vector<IRect>& rects, std::size_t from, const IRect& cut) {
  std::size_t n = rects.size();
  IRect pieces[4];
  for (std::size_t i = from; i < n;) {
    if (!rects[i].overlaps(cut)) {
      ++i;
      continue;
    }
    const int count = SubtractRect(rects[i], cut, pieces);
    if (count == 0) {
      rects[i] = rects[n - 1];
      rects[n - 1] = rects.back();
      rects.pop_back();
      --n;
      continue;
    }
    rects[i] = pieces[0];
    rects.insert(rects.end(), pieces + 1, pieces + count);
    ++i;
  }
}

}  // namespace

Region::Region(const IRect& r) {
  if (!r.empty()) rects_.push_back(r);
}

IRect Region::bounds() const {
  if (rects_.empty()) return {};
  IRect b = rects_.front();
  for (const IRect& r : rects_) {
    b.x0 = std::min(b.x0, r.x0);
    b.y0 = std::min(b.y0, r.y0);
    b.x1 = std::max(b.x1, r.x1);
    b.y1 = std::max(b.y1, r.y1);
  }
  return b;
}

long long Region::area() const {
  long long a = 0;
  for (const IRect& r : rects_) a += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
  return a;
}

void Region::add(const IRect& r) {
  if (r.empty()) return;
  // Keep the rectangles disjoint: only the parts of r not yet covered are appended. They are
  // cut in place behind the rectangles already there.
  const std::size_t have = rects_.size();
  rects_.push_back(r);
  for (std::size_t i = 0; i < have && rects_.size() > have; ++i) {
    const IRect cut = rects_[i];
    CutFrom(rects_, have, cut);
  }
}

void Region::coarsen(std::size_t maxRects) {
  if (rects_.size() > maxRects) {
    IRect b = bounds();
    rects_.assign(1, b);
  }
}

void Region::add(const Region& r) {
  for (const IRect& x : r.rects_) add(x);
}

void Region::subtract(const IRect& r) {
  if (r.empty() || rects_.empty()) return;
  // Clip regions are made by cutting many small windows out of a large one, so only the
  // rectangles the cut touches are split, in place.
  CutFrom(rects_, 0, r);
}

void Region::subtract(const Region& r) {
  for (const IRect& x : r.rects_) subtract(x);
}

void Region::intersect(const IRect& r) {
  std::size_t kept = 0;
  for (const IRect& have : rects_) {
    IRect c = have.intersect(r);
    if (!c.empty()) rects_[kept++] = c;
  }
  rects_.resize(kept);
}

void Region::intersect(const Region& r) {
  std::vector<IRect> next;
  for (const IRect& a : rects_)
    for (const IRect& b : r.rects_) {
      IRect c = a.intersect(b);
      if (!c.empty()) next.push_back(c);
    }
  rects_.swap(next);
}

void Region::offset(int dx, int dy) {
  for (IRect& r : rects_) r = r.offset(dx, dy);
}

bool Region::contains(int x, int y) const {
  for (const IRect& r : rects_)
    if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
  return false;
}

}  // namespace pm::detail
