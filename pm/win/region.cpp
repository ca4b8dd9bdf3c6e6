#include "win/region.h"

#include <algorithm>

namespace pm::detail {

void SubtractRect(const IRect& r, const IRect& cut, std::vector<IRect>& out) {
  if (!r.overlaps(cut)) {
    if (!r.empty()) out.push_back(r);
    return;
  }
  IRect c = r.intersect(cut);
  // Bands above and below the cut span the full width; the sides only the cut's height.
  if (r.y0 < c.y0) out.push_back({r.x0, r.y0, r.x1, c.y0});
  if (c.y1 < r.y1) out.push_back({r.x0, c.y1, r.x1, r.y1});
  if (r.x0 < c.x0) out.push_back({r.x0, c.y0, c.x0, c.y1});
  if (c.x1 < r.x1) out.push_back({c.x1, c.y0, r.x1, c.y1});
}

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
  // Keep the rectangles disjoint: only the parts of r not yet covered are appended.
  std::vector<IRect> pieces{r};
  for (const IRect& have : rects_) {
    std::vector<IRect> next;
    for (const IRect& p : pieces) SubtractRect(p, have, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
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
  // rectangles the cut touches are split, in place; the pieces cannot touch the cut again.
  std::size_t n = rects_.size();
  std::vector<IRect> pieces;
  for (std::size_t i = 0; i < n;) {
    if (!rects_[i].overlaps(r)) {
      ++i;
      continue;
    }
    pieces.clear();
    SubtractRect(rects_[i], r, pieces);
    if (pieces.empty()) {
      rects_[i] = rects_[n - 1];
      rects_[n - 1] = rects_.back();
      rects_.pop_back();
      --n;
      continue;
    }
    rects_[i] = pieces[0];
    rects_.insert(rects_.end(), pieces.begin() + 1, pieces.end());
    ++i;
  }
}

void Region::subtract(const Region& r) {
  for (const IRect& x : r.rects_) subtract(x);
}

void Region::intersect(const IRect& r) {
  std::vector<IRect> next;
  for (const IRect& have : rects_) {
    IRect c = have.intersect(r);
    if (!c.empty()) next.push_back(c);
  }
  rects_.swap(next);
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
