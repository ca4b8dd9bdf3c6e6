// Painting of entry fields: the border, the text scrolled to the cursor, the selection and the
// cursor.
#include <algorithm>

#include "controls/control_draw.h"
#include "controls/control_window.h"
#include "controls/entryfield_state.h"

namespace pm::detail {

RECTL EntryFieldTextArea(HWND hwnd) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  // A 3-D border with a margin (ES_MARGIN), else a thin frame; the text keeps a pixel off it.
  const LONG inset = (ControlStyle(hwnd) & ES_MARGIN) ? 3 : 2;
  return RECTL{r.xLeft + inset, r.yBottom + inset - 1, r.xRight - inset, r.yTop - inset + 1};
}

std::string EntryFieldShownText(HWND hwnd, const EntryFieldState& s) {
  if (ControlStyle(hwnd) & ES_UNREADABLE) return std::string(s.edit.size(), '*');
  return s.edit.text();
}

LONG EntryFieldTextOrigin(HWND hwnd, const EntryFieldState& s) {
  const RECTL area = EntryFieldTextArea(hwnd);
  const LONG room = area.xRight - area.xLeft;
  const LONG width = s.metrics.width(EntryFieldShownText(hwnd, s));
  const ULONG style = ControlStyle(hwnd);
  if (width < room && (style & ES_RIGHT)) return area.xRight - width - 1;
  if (width < room && (style & ES_CENTER)) return area.xLeft + (room - width) / 2;
  return area.xLeft - s.scroll;
}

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

void PaintEntryField(HWND hwnd, const EntryFieldState& s) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  const ULONG style = ControlStyle(hwnd);
  const bool enabled = WinIsWindowEnabled(hwnd) != FALSE;
  const bool focused = WinQueryFocus(HWND_DESKTOP) == hwnd;
  FillBox(hps, r, (style & ES_READONLY) ? kFaceColor : kHighlightColor);
  if (style & ES_MARGIN)
    SunkenEdge(hps, r);
  else
    Bevel(hps, r, kShadowColor, kShadowColor);

  const RECTL area = EntryFieldTextArea(hwnd);
  ClipTo(hps, area);
  const std::string shown = EntryFieldShownText(hwnd, s);
  const LONG x0 = EntryFieldTextOrigin(hwnd, s);
  const LONG bottom = area.yBottom + (area.yTop - area.yBottom - s.metrics.height()) / 2;
  const std::size_t a = focused ? s.edit.selMin() : 0, b = focused ? s.edit.selMax() : 0;
  const std::string_view all(shown);
  const LONG xa = x0 + s.metrics.width(all.substr(0, a));
  const LONG xb = xa + s.metrics.width(all.substr(a, b - a));
  const LONG ink = enabled ? kClrText : kClrDisabledText;
  Run(hps, x0, bottom, all.substr(0, a), ink);
  if (b > a) {
    FillBox(hps, RECTL{xa, bottom, xb, bottom + s.metrics.height()}, kActiveColor);
    Run(hps, xa, bottom, all.substr(a, b - a), kClrSelectionText);
  }
  Run(hps, xb, bottom, all.substr(b), ink);
  if (focused) {
    const LONG xc = x0 + s.metrics.width(all.substr(0, s.edit.cursor()));
    const LONG w = s.insertMode ? 1 : 2;
    FillBox(hps, RECTL{xc, bottom, xc + w, bottom + s.metrics.height()}, kOutlineColor);
  }
  WinEndPaint(hps);
}

}  // namespace pm::detail
