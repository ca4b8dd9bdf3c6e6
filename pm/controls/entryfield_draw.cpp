// Painting of entry fields: the border, the text scrolled to the cursor, the selection and the
// cursor.
#include <algorithm>

#include "controls/control_draw.h"
#include "controls/control_edit_draw.h"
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

void PaintEntryField(HWND hwnd, const EntryFieldState& s) {
  ControlPaint paint(hwnd);
  const HPS hps = paint.hps;
  DrawEditBackground(hps, paint.rect, (paint.style & ES_READONLY) != 0, (paint.style & ES_MARGIN) != 0);
  const RECTL area = EntryFieldTextArea(hwnd);
  ClipTo(hps, area);
  const std::string shown = EntryFieldShownText(hwnd, s);
  EditLinePaint line;
  line.x = EntryFieldTextOrigin(hwnd, s);
  line.bottom = area.yBottom + (area.yTop - area.yBottom - s.metrics.height()) / 2;
  // The selection shows only while the field has the focus.
  line.selFrom = paint.focused ? s.edit.selMin() : 0;
  line.selTo = paint.focused ? s.edit.selMax() : 0;
  line.ink = paint.enabled ? kClrText : kClrDisabledText;
  DrawEditLine(hps, s.metrics, shown, line);
  if (paint.focused) DrawEditCursor(hps, s.metrics, shown, line, s.edit.cursor(), s.insertMode);
}

}  // namespace pm::detail
