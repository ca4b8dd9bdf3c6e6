// Painting of push buttons, check boxes and radio buttons in the classic look.
#include <algorithm>

#include "controls/button_state.h"
#include "controls/control_draw.h"
#include "controls/control_window.h"

namespace pm::detail {
namespace {

// Check boxes and radio buttons: the square or circle at the left and the gap before the label.
constexpr LONG kMarkSize = 13;
constexpr LONG kLabelGap = 5;

// Sets each attribute the arc needs and leaves them set in hps. The control argument chooses fill,
// outline or both.
void Disc(HPS hps, LONG cx, LONG cy, LONG radius, LONG color, LONG control) {
  GpiSetColor(hps, color);
  GpiSetMix(hps, FM_OVERPAINT);
  GpiSetPattern(hps, PATSYM_SOLID);
  ARCPARAMS unit;
  GpiSetArcParams(hps, &unit);
  POINTL c{cx, cy};
  GpiMove(hps, &c);
  GpiFullArc(hps, control, MAKEFIXED(static_cast<SHORT>(radius), 0));
}

void PaintPushButton(HPS hps, HWND hwnd, const ButtonState& s, const RECTL& whole, bool enabled,
                     bool focused) {
  const ULONG style = ControlStyle(hwnd);
  RECTL r = whole;
  FillBox(hps, r, kFaceColor);
  // The default button carries an extra black border.
  if (style & BS_DEFAULT) r = Bevel(hps, r, kOutlineColor, kOutlineColor);
  // A nonzero check keeps the button looking pressed even without the hilite.
  const bool pressed = s.hilite || s.check != 0;
  r = pressed ? SunkenEdge(hps, r) : RaisedEdge(hps, r);
  RECTL label = r;
  // The label moves one pixel right and, as y grows upward, one down. The focus rectangle is taken
  // from r, so it stays put.
  if (pressed) {
    label.xLeft += 1;
    label.xRight += 1;
    label.yBottom -= 1;
    label.yTop -= 1;
  }
  DrawLabel(hps, ControlText(hwnd), label, DT_CENTER | DT_VCENTER | DT_MNEMONIC, enabled);
  if (focused) FocusRect(hps, RECTL{r.xLeft + 1, r.yBottom + 1, r.xRight - 1, r.yTop - 1});
}

void PaintMark(HPS hps, ULONG style, const ButtonState& s, LONG y0, bool enabled) {
  const LONG ink = enabled ? kClrText : kClrDisabledText;
  if (IsRadioButton(style)) {
    // With a mark of 13 the centre is 6 pixels in, and radius 6 spans pixels 0 to 12.
    const LONG cx = kMarkSize / 2, cy = y0 + kMarkSize / 2;
    // Order matters because each disc paints over the last: the filled ground, two rings of radius
    // 6 and 5, then the dot.
    Disc(hps, cx, cy, kMarkSize / 2, s.hilite ? kClrFace : kClrWindow, DRO_FILL);
    Disc(hps, cx, cy, kMarkSize / 2, kClrDisabledText, DRO_OUTLINE);
    Disc(hps, cx, cy, kMarkSize / 2 - 1, ink, DRO_OUTLINE);
    if (s.check) Disc(hps, cx, cy, 2, ink, DRO_OUTLINEFILL);
    return;
  }
  const RECTL box{0, y0, kMarkSize, y0 + kMarkSize};
  const RECTL inside = SunkenEdge(hps, box);
  FillBox(hps, inside, s.hilite ? kFaceColor : kHighlightColor);
  // Only 1 and 2 draw anything in a box, a check glyph or a shaded square inset by 2, while a
  // radio button shows its dot for any nonzero check.
  if (s.check == 1)
    DrawGlyph(hps, Glyph::Check, inside, enabled ? kTextColor : kDisabledTextColor);
  else if (s.check == 2)
    FillBox(hps, RECTL{inside.xLeft + 2, inside.yBottom + 2, inside.xRight - 2, inside.yTop - 2},
            kShadowColor);
}

void PaintCheckOrRadio(HPS hps, HWND hwnd, const ButtonState& s, const RECTL& whole, bool enabled,
                       bool focused) {
  const ULONG style = ControlStyle(hwnd);
  FillBox(hps, whole, kFaceColor);
  // Centres the mark vertically: a height of 20 leaves 7 pixels, 3 below and 4 above.
  const LONG y0 = whole.yBottom + (whole.yTop - whole.yBottom - kMarkSize) / 2;
  PaintMark(hps, style, s, y0, enabled);
  const RECTL label{kMarkSize + kLabelGap, whole.yBottom, whole.xRight, whole.yTop};
  const std::string text = ControlText(hwnd);
  DrawLabel(hps, text, label, DT_LEFT | DT_VCENTER | DT_MNEMONIC, enabled);
  if (focused) {
    const RECTL e = LabelExtent(hps, text, label, DT_LEFT | DT_VCENTER | DT_MNEMONIC);
    // The frame follows the text, 2 pixels wider at each side and 1 higher and lower, but is
    // clipped to the window. Its left edge stays at 16 or more, clear of the mark, which ends at
    // 13.
    FocusRect(hps, RECTL{std::max(label.xLeft - 2, e.xLeft - 2), std::max(whole.yBottom, e.yBottom - 1),
                         std::min(whole.xRight, e.xRight + 2), std::min(whole.yTop, e.yTop + 1)});
  }
}

}  // namespace

// Any kind other than a push button takes the second path, where a style that is not a radio
// button gets the square box.
void PaintButton(HWND hwnd, const ButtonState& s) {
  ControlPaint paint(hwnd);
  if (IsPushButton(paint.style))
    PaintPushButton(paint.hps, hwnd, s, paint.rect, paint.enabled, paint.focused);
  else
    PaintCheckOrRadio(paint.hps, hwnd, s, paint.rect, paint.enabled, paint.focused);
}

}  // namespace pm::detail
