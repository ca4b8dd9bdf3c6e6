// A set of pixels made of disjoint integer rectangles. Used for update regions (in window
// coordinates) and visible regions (in device coordinates); the operations do not care which way
// y points. Regions in this system stay small (a few dozen rectangles), so a plain list is enough.
#pragma once

#include <cstddef>
#include <vector>

namespace pm::detail {

// x0/y0 included, x1/y1 excluded.
struct IRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  // Both non-empty and sharing a pixel.
  bool overlaps(const IRect& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1 && !empty() && !o.empty();
  }
  IRect intersect(const IRect& o) const {
    IRect r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1,
            y1 < o.y1 ? y1 : o.y1};
    return r.empty() ? IRect{} : r;
  }
  IRect offset(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
  bool operator==(const IRect&) const = default;
};

class Region {
 public:
  Region() = default;
  explicit Region(const IRect& r);

  bool empty() const { return rects_.empty(); }
  const std::vector<IRect>& rects() const { return rects_; }
  IRect bounds() const;
  long long area() const;
  void clear() { rects_.clear(); }

  void add(const IRect& r);
  void add(const Region& r);
  void subtract(const IRect& r);
  void subtract(const Region& r);
  void intersect(const IRect& r);
  void intersect(const Region& r);
  void offset(int dx, int dy);
  bool contains(int x, int y) const;
  // Replaces the region by its bounding box when it has more than maxRects rectangles. Update
  // regions use it so that many small invalidations cannot make the list grow without bound;
  // never used on clip regions, where it would let drawing spill.
  void coarsen(std::size_t maxRects);

 private:
  std::vector<IRect> rects_;
};

// The parts of r outside cut (at most four rectangles) in out; their number.
int SubtractRect(const IRect& r, const IRect& cut, IRect out[4]);

}  // namespace pm::detail
