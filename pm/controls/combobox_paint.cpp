// How the combo box's field looks: a sunken edge around the chosen item's text, white (dark blue
// with white text while it has the focus and the list is closed), and the drop button with its
// arrow at the right, pressed while the list is open.
#include <algorithm>
#include <string>

#include "controls/combobox_internal.h"
#include "controls/control_draw.h"

namespace pm::detail {
namespace {

constexpr LONG kTextIndent = 3;

}  // namespace

std::string ChosenText(HWND list) {
  const SHORT sel = SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
  if (sel == LIT_NONE) return {};
  const SHORT len = SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(sel), 0));
  if (len <= 0) return {};
  std::string text(static_cast<size_t>(len) + 1, '\0');
  const MRESULT n = WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(sel, static_cast<SHORT>(len + 1)),
                               MPFROMP(text.data()));
  text.resize(n);
  return text;
}

RECTL FieldRect(HWND hwnd, const ComboState& s) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  r.yBottom = std::max(r.yBottom, r.yTop - s.fieldHeight);
  return r;
}

void PaintCombo(HWND hwnd, const ComboState& s) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  const RECTL field = FieldRect(hwnd, s);
  const RECTL inside = SunkenEdge(hps, field);
  const LONG buttonWidth = std::min(inside.xRight - inside.xLeft, WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
  const RECTL button{inside.xRight - buttonWidth, inside.yBottom, inside.xRight, inside.yTop};
  const RECTL text{inside.xLeft, inside.yBottom, button.xLeft, inside.yTop};
  const bool enabled = WinIsWindowEnabled(hwnd);

  FillBox(hps, button, kFaceColor);
  if (s.open)
    Bevel(hps, button, kShadowColor, kShadowColor);
  else
    RaisedEdge(hps, button);
  DrawGlyph(hps, Glyph::ArrowDown, button, enabled ? kTextColor : kDisabledTextColor);

  FillBox(hps, text, kHighlightColor);
  const bool lit = s.focused && !s.open && enabled;
  const RECTL mark{text.xLeft + 1, text.yBottom + 1, text.xRight - 1, text.yTop - 1};
  if (lit) FillBox(hps, mark, kActiveColor);
  ClipTo(hps, mark);
  const FontExtent fe = QueryFontExtent(hps);
  DrawText(hps, text.xLeft + kTextIndent, CenteredBaseline(fe, text.yBottom, text.yTop), ChosenText(s.list),
           !enabled ? kDisabledTextColor : lit ? kActiveTextColor : kTextColor);
  WinEndPaint(hps);
}

}  // namespace pm::detail
