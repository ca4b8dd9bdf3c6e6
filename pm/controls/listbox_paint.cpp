// Where the list box's rows are and how they look: a sunken two-pixel edge (a drop-down list: a
// thin black frame) around white rows, the selected rows dark blue with white text, a dotted
// focus rectangle around the cursor row while the list has the focus.
#include <algorithm>

#include "controls/listbox_internal.h"
#include "controls/control_draw.h"

namespace pm::detail {
namespace {

constexpr LONG kTextIndent = 3;

LONG FrameWidth(const ListState& s) { return s.dropDown ? 1 : 2; }

RECTL InsideFrame(HWND hwnd, const ListState& s) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  const LONG f = FrameWidth(s);
  return RECTL{r.xLeft + f, r.yBottom + f, std::max(r.xLeft + f, r.xRight - f),
               std::max(r.yBottom + f, r.yTop - f)};
}

LONG RowsFitting(const RECTL& inside, const ListState& s) {
  return s.itemHeight > 0 ? (inside.yTop - inside.yBottom) / s.itemHeight : 0;
}

// A dotted outline along the inside of r, every other pixel in `ink`, as the classic focus mark.
// Drawn pixel by pixel: box outlines of the graphics engine ignore the line type, so
// FocusRect of control_draw.h comes out solid.
void FocusMark(HPS hps, const RECTL& r, Ink ink) {
  auto dot = [hps, ink](LONG x, LONG y) {
    if ((x + y) % 2 == 0) FillBox(hps, x, y, x + 1, y + 1, ink);
  };
  for (LONG x = r.xLeft; x < r.xRight; ++x) {
    dot(x, r.yBottom);
    dot(x, r.yTop - 1);
  }
  for (LONG y = r.yBottom + 1; y < r.yTop - 1; ++y) {
    dot(r.xLeft, y);
    dot(r.xRight - 1, y);
  }
}

}  // namespace

bool NeedsBar(HWND hwnd, const ListState& s) {
  return ItemCount(s) > RowsFitting(InsideFrame(hwnd, s), s);
}

RECTL RowsRect(HWND hwnd, const ListState& s) {
  RECTL r = InsideFrame(hwnd, s);
  if (NeedsBar(hwnd, s))
    r.xRight = std::max(r.xLeft, r.xRight - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
  return r;
}

LONG VisibleRows(HWND hwnd, const ListState& s) {
  return RowsFitting(InsideFrame(hwnd, s), s);
}

RECTL RowRect(HWND hwnd, const ListState& s, LONG index) {
  const RECTL rows = RowsRect(hwnd, s);
  const LONG top = rows.yTop - (index - s.top) * s.itemHeight;
  return RECTL{rows.xLeft, top - s.itemHeight, rows.xRight, top};
}

LONG ItemAtPoint(HWND hwnd, const ListState& s, POINTL p) {
  const RECTL rows = RowsRect(hwnd, s);
  if (p.x < rows.xLeft || p.x >= rows.xRight || p.y < rows.yBottom || p.y >= rows.yTop)
    return LIT_NONE;
  // A row cut by the bottom edge counts where it shows.
  const LONG i = s.top + (rows.yTop - 1 - p.y) / s.itemHeight;
  return ValidIndex(s, i) ? i : LIT_NONE;
}

void PaintList(HWND hwnd, const ListState& s) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL all;
  WinQueryWindowRect(hwnd, &all);
  if (s.dropDown)
    Bevel(hps, all, kOutlineColor, kOutlineColor);
  else
    SunkenEdge(hps, all);
  const RECTL inside = InsideFrame(hwnd, s);
  FillBox(hps, inside, kHighlightColor);
  const RECTL rows = RowsRect(hwnd, s);
  ClipTo(hps, rows);
  const bool enabled = WinIsWindowEnabled(hwnd);
  const FontExtent fe = QueryFontExtent(hps);
  const LONG last = std::min(ItemCount(s), s.top + VisibleRows(hwnd, s) + 1);
  for (LONG i = s.top; i < last; ++i) {
    const RECTL r = RowRect(hwnd, s, i);
    if (r.yTop <= update.yBottom || r.yBottom >= update.yTop) continue;
    const bool lit = s.dropDown ? i == s.cursor : s.items[i].selected;
    if (lit) FillBox(hps, r, kActiveColor);
    const Ink ink = !enabled ? kDisabledTextColor : lit ? kActiveTextColor : kTextColor;
    DrawText(hps, r.xLeft + kTextIndent, CenteredBaseline(fe, r.yBottom, r.yTop),
             s.items[i].text, ink);
    // White dots on a selected row, so the mark shows on the dark blue.
    if (s.focused && !s.dropDown && i == s.cursor) FocusMark(hps, r, lit ? kActiveTextColor : kOutlineColor);
  }
  // An empty list with the focus still shows where the cursor is.
  if (s.focused && !s.dropDown && s.items.empty()) FocusMark(hps, RowRect(hwnd, s, 0), kOutlineColor);
  WinEndPaint(hps);
}

}  // namespace pm::detail
