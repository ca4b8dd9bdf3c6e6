/*
 * Draws an edit control's background, its lines and its cursor. A line is split into text before,
 * inside and after the selection, and each part is placed by the measured width of what precedes
 * it.
 */
#include "controls/control_edit_draw.h"

#include "controls/control_draw.h"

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

void DrawEditBackground(HPS hps, const RECTL& r, bool readOnly, bool sunken) {
  FillBox(hps, r, readOnly ? kFaceColor : kHighlightColor);
  if (sunken)
    SunkenEdge(hps, r);
  else
    Bevel(hps, r, kShadowColor, kShadowColor);
}

void DrawEditLine(HPS hps, const TextMetrics& m, std::string_view text, const EditLinePaint& p) {
  // Clamps the selection to the line and keeps b at or after a. With 5 characters, 3 to 9 becomes
  // 3 to 5, and 4 to 2 becomes an empty range at 4.
  const std::size_t a = std::min(p.selFrom, text.size()), b = std::min(std::max(p.selTo, a), text.size());
  const LONG xa = p.x + m.width(text.substr(0, a));
  const LONG xb = xa + m.width(text.substr(a, b - a));
  Run(hps, p.x, p.bottom, text.substr(0, a), p.ink);
  // An empty line can still show a selected line break through selExtra alone.
  if (b > a || p.selExtra > 0) {
    FillBox(hps, RECTL{xa, p.bottom, xb + p.selExtra, p.bottom + m.height()}, kActiveColor);
    Run(hps, xa, p.bottom, text.substr(a, b - a), kClrSelectionText);
  }
  Run(hps, xb, p.bottom, text.substr(b), p.ink);
}

void DrawEditCursor(HPS hps, const TextMetrics& m, std::string_view text, const EditLinePaint& p,
                    std::size_t at, bool insertMode) {
  const LONG x = p.x + m.width(text.substr(0, std::min(at, text.size())));
  FillBox(hps, RECTL{x, p.bottom, x + (insertMode ? 1 : 2), p.bottom + m.height()}, kOutlineColor);
}

}  // namespace pm::detail
