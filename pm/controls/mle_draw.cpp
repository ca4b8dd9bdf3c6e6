// Painting of multi-line edits: the border, the lines in view, the selection and the cursor.
#include <algorithm>

#include "controls/control_draw.h"
#include "controls/control_edit_draw.h"
#include "controls/control_window.h"
#include "controls/mle_state.h"

namespace pm::detail {

// Paints a multi-line edit: the background first, then the lines from firstLine down until one
// would start below the text area. Each line gets its own part of the selection, in offsets from
// its start, and the focused edit also shows the cursor.
void PaintMle(HWND hwnd, const MleState& s) {
  ControlPaint paint(hwnd);
  const HPS hps = paint.hps;
  DrawEditBackground(hps, paint.rect, (paint.style & MLS_READONLY) != 0, (paint.style & MLS_BORDER) != 0);
  const RECTL area = MleTextArea(hwnd, s);
  ClipTo(hps, RECTL{area.xLeft - 1, area.yBottom, area.xRight + 1, area.yTop});
  const LONG lh = s.metrics.height();
  // Without the focus both ends are 0, which leaves every line with an empty selection.
  const std::size_t a = paint.focused ? s.edit.selMin() : 0, b = paint.focused ? s.edit.selMax() : 0;
  const std::size_t cursorLine = MleLineOf(s, s.edit.cursor());
  LONG top = area.yTop;
  for (std::size_t i = s.firstLine; i < s.lines.size() && top > area.yBottom; ++i, top -= lh) {
    const std::string_view text = MleLineText(s, i);
    const std::size_t start = s.lines[i].start, end = start + text.size();
    EditLinePaint line;
    line.x = area.xLeft - s.xScroll;
    line.bottom = top - lh;
    // For a selection from 3 to 12, a line covering 10 to 15 gets 0 to 2; a line outside the
    // selection gets two equal ends.
    line.selFrom = std::clamp(a, start, end) - start;
    line.selTo = std::clamp(b, start, end) - start;
    // A selected line break shows as a little selected space.
    line.selExtra = (a <= end && b > end) ? s.metrics.advance[static_cast<unsigned char>(' ')] : 0;
    line.ink = paint.enabled ? kClrText : kClrDisabledText;
    DrawEditLine(hps, s.metrics, text, line);
    if (paint.focused && i == cursorLine)
      DrawEditCursor(hps, s.metrics, text, line, s.edit.cursor() - start, s.insertMode);
  }
}

}  // namespace pm::detail
