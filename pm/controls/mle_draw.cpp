// Painting of multi-line edits: the border, the lines in view, the selection and the cursor.
#include <algorithm>

#include "controls/control_draw.h"
#include "controls/control_window.h"
#include "controls/mle_state.h"

namespace pm::detail {
namespace {

void Run(HPS hps, LONG x, LONG bottom, std::string_view text, LONG color) {
  if (text.empty()) return;
  GpiSetColor(hps, color);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  GpiSetTextAlignment(hps, TA_LEFT, TA_BOTTOM);
  POINTL p{x, bottom};
  GpiCharStringAt(hps, &p, static_cast<LONG>(text.size()), text.data());
}

}  // namespace

void PaintMle(HWND hwnd, const MleState& s) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  const ULONG style = ControlStyle(hwnd);
  const bool enabled = WinIsWindowEnabled(hwnd) != FALSE;
  const bool focused = WinQueryFocus(HWND_DESKTOP) == hwnd;
  FillBox(hps, r, (style & MLS_READONLY) ? kFaceColor : kHighlightColor);
  if (style & MLS_BORDER) SunkenEdge(hps, r);
  const RECTL area = MleTextArea(hwnd, s);
  ClipTo(hps, RECTL{area.xLeft - 1, area.yBottom, area.xRight + 1, area.yTop});
  const LONG lh = s.metrics.height();
  const std::size_t a = focused ? s.edit.selMin() : 0, b = focused ? s.edit.selMax() : 0;
  const LONG ink = enabled ? kClrText : kClrDisabledText;
  const std::size_t cursorLine = MleLineOf(s, s.edit.cursor());
  LONG top = area.yTop;
  for (std::size_t i = s.firstLine; i < s.lines.size() && top > area.yBottom; ++i, top -= lh) {
    const std::string_view text = MleLineText(s, i);
    const std::size_t start = s.lines[i].start;
    const LONG bottom = top - lh;
    const LONG x0 = area.xLeft - s.xScroll;
    // The selected part of this line, in line offsets.
    const std::size_t sa = std::clamp(a, start, start + text.size()) - start;
    const std::size_t sb = std::clamp(b, start, start + text.size()) - start;
    const LONG xa = x0 + s.metrics.width(text.substr(0, sa));
    const LONG xb = xa + s.metrics.width(text.substr(sa, sb - sa));
    Run(hps, x0, bottom, text.substr(0, sa), ink);
    // A selected line break shows as a little selected space.
    const bool breakSelected = a <= start + text.size() && b > start + text.size();
    if (sb > sa || breakSelected) {
      FillBox(hps, RECTL{xa, bottom, xb + (breakSelected ? s.metrics.advance[' '] : 0), top}, kActiveColor);
      Run(hps, xa, bottom, text.substr(sa, sb - sa), kClrSelectionText);
    }
    Run(hps, xb, bottom, text.substr(sb), ink);
    if (focused && i == cursorLine) {
      const LONG xc = x0 + s.metrics.width(text.substr(0, s.edit.cursor() - start));
      FillBox(hps, RECTL{xc, bottom, xc + (s.insertMode ? 1 : 2), top}, kOutlineColor);
    }
  }
  WinEndPaint(hps);
}

}  // namespace pm::detail
