// Rectangle arithmetic and conversion between work-area and global coordinates.
#include <algorithm>

#include "lpx/helpers.h"
#include "lpx/instance.h"

namespace {

// Keeps the low 16 bits, so a sum past the range wraps: 32767 + 1 becomes -32768.
int16_t narrow(int32_t v) { return static_cast<int16_t>(v); }

// Moves both corners of r by (dx, dy) (16-bit arithmetic, as the rectangle stores it).
void shiftRect(LpxRect* r, int32_t dx, int32_t dy) {
  r->x1 = narrow(r->x1 + dx);
  r->y1 = narrow(r->y1 + dy);
  r->x2 = narrow(r->x2 + dx);
  r->y2 = narrow(r->y2 + dy);
}

// The work-area origin of the window, sign chosen by the caller; false without a record.
bool workOrigin(int16_t window, int32_t* x, int32_t* y) {
  // When there is no record, x and y stay unset; callers must test the result before using them.
  LpxWindow* w = L_get_wind_ptr(window);
  if (w == nullptr) return false;
  *x = w->workX;
  *y = w->workY;
  return true;
}

}  // namespace

extern "C" {

// Stores corners, not a size: x = 10 and w = 20 give x1 = 10 and x2 = 30. L_Get_Rect reverses
// this.
int16_t L_Set_Rect(LpxRect* r, int16_t x, int16_t y, int16_t w, int16_t h) {
  r->x1 = x;
  r->y1 = y;
  r->x2 = narrow(x + w);
  r->y2 = narrow(y + h);
  return r->y2;
}

int16_t L_Get_Rect(int16_t* x, int16_t* y, int16_t* w, int16_t* h, const LpxRect* r) {
  *x = r->x1;
  *y = r->y1;
  *w = narrow(r->x2 - r->x1);
  *h = narrow(r->y2 - r->y1);
  return *h;
}

// Moves each edge outwards, so the width grows by twice dx: 10 to 30 with dx = 5 becomes 5 to 35.
// Negative values shrink the rectangle.
int16_t L_Size_Rect(LpxRect* r, int16_t dx, int16_t dy) {
  r->x1 = narrow(r->x1 - dx);
  r->y1 = narrow(r->y1 - dy);
  r->x2 = narrow(r->x2 + dx);
  r->y2 = narrow(r->y2 + dy);
  return dy;
}

// The point carries x in its low and y in its high 16 bits, both signed. Points on the right and
// bottom edges count as inside here, whereas L_XY_In_Rect excludes them.
int16_t L_Pt_In_Rect(int32_t point, const LpxRect* r) {
  auto x = static_cast<int16_t>(point & 0xFFFF);
  auto y = static_cast<int16_t>((static_cast<uint32_t>(point) >> 16) & 0xFFFF);
  return x >= r->x1 && x <= r->x2 && y >= r->y1 && y <= r->y2 ? 1 : 0;
}

int16_t L_XY_In_Rect(int16_t x, int16_t y, const LpxRect* r) {
  return x >= r->x1 && x < r->x2 && y >= r->y1 && y < r->y2 ? 1 : 0;
}

int16_t L_Rect_In_Rect(const LpxRect* inner, const LpxRect* outer) {
  // Masking before the shift keeps a negative x from spilling into the y half; L_Pt_In_Rect
  // restores the signs.
  auto pack = [](int32_t x, int32_t y) {
    return static_cast<int32_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) |
                                static_cast<uint32_t>(x & 0xFFFF));
  };
  return L_Pt_In_Rect(pack(inner->x1, inner->y1), outer) &&
                 L_Pt_In_Rect(pack(inner->x2 - 1, inner->y2 - 1), outer)
             ? 1
             : 0;
}

// The result is built in a local first, so out may be a or b. It is written even without an
// overlap: 0 to 10 and 10 to 20 give x1 = x2 = 10 and the answer 0.
int16_t L_Rect_Intersect(LpxRect* out, const LpxRect* a, const LpxRect* b) {
  LpxRect r{std::max(a->x1, b->x1), std::max(a->y1, b->y1), std::min(a->x2, b->x2),
            std::min(a->y2, b->y2)};
  *out = r;
  return r.x1 < r.x2 && r.y1 < r.y2 ? 1 : 0;
}

// Gives the smallest rectangle around both; an empty one is not skipped, its corners count too.
// Here as well out may be a or b.
void L_Rect_Union(LpxRect* out, const LpxRect* a, const LpxRect* b) {
  LpxRect r{std::min(a->x1, b->x1), std::min(a->y1, b->y1), std::max(a->x2, b->x2),
            std::max(a->y2, b->y2)};
  *out = r;
}

// With the work area at x = 100, a global 130 becomes 30. Without a window record r stays as it
// was.
void L_Global2Local(int16_t window, LpxRect* r) {
  int32_t x, y;
  if (workOrigin(window, &x, &y)) shiftRect(r, -x, -y);
}

void L_Local2Global(int16_t window, LpxRect* r) {
  int32_t x, y;
  if (workOrigin(window, &x, &y)) shiftRect(r, x, y);
}

void L_GlobalXYLocal(int16_t window, int16_t* px, int16_t* py) {
  int32_t x, y;
  if (!workOrigin(window, &x, &y)) return;
  *px = narrow(*px - x);
  *py = narrow(*py - y);
}

void L_LocalXYGlobal(int16_t window, int16_t* px, int16_t* py) {
  int32_t x, y;
  if (!workOrigin(window, &x, &y)) return;
  *px = narrow(*px + x);
  *py = narrow(*py + y);
}

}  // extern "C"
