/*
 * Gathers what a control needs to paint itself and draws the shared edges, focus mark and labels.
 * The edges are built from nested one-pixel bevels, each drawn inside the rectangle the last one
 * returned.
 */
#include "controls/control_draw.h"

#include "pm/win.h"

namespace pm::detail {

ControlPaint::ControlPaint(HWND hwnd) {
  RECTL update;
  hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  WinQueryWindowRect(hwnd, &rect);
  style = WinQueryWindowULong(hwnd, QWL_STYLE);
  enabled = WinIsWindowEnabled(hwnd) != FALSE;
  focused = WinQueryFocus(HWND_DESKTOP) == hwnd;
}

ControlPaint::~ControlPaint() { WinEndPaint(hps); }

RECTL RaisedEdge(HPS hps, const RECTL& r) {
  return Bevel(hps, Bevel(hps, r, kHighlightColor, kOutlineColor), kFaceColor, kShadowColor);
}

RECTL SunkenEdge(HPS hps, const RECTL& r) {
  return Bevel(hps, Bevel(hps, r, kShadowColor, kHighlightColor), kOutlineColor, kFaceColor);
}

void EtchedFrame(HPS hps, const RECTL& r) {
  // The two frames are shifted by one pixel: for a 10 by 10 box at 0,0 the grey one spans 0 to 9
  // across and the white one 1 to 10. Grey is drawn last and wins where they cross.
  const RECTL outer{r.xLeft, r.yBottom + 1, r.xRight - 1, r.yTop};
  const RECTL inner{r.xLeft + 1, r.yBottom, r.xRight, r.yTop - 1};
  Bevel(hps, inner, kHighlightColor, kHighlightColor);
  Bevel(hps, outer, kShadowColor, kShadowColor);
}

void FocusRect(HPS hps, const RECTL& r) {
  if (r.xRight - r.xLeft < 2 || r.yTop - r.yBottom < 2) return;
  const LONG saved = GpiSavePS(hps);
  GpiSetColor(hps, kClrText);
  GpiSetMix(hps, FM_OVERPAINT);
  GpiSetLineType(hps, LINETYPE_ALTERNATE);
  // GpiBox includes its far corner, hence the 1 taken off the exclusive right and top.
  POINTL a{r.xLeft, r.yBottom}, b{r.xRight - 1, r.yTop - 1};
  GpiMove(hps, &a);
  GpiBox(hps, DRO_OUTLINE, &b, 0, 0);
  GpiRestorePS(hps, saved);
}

LONG DrawLabel(HPS hps, std::string_view text, const RECTL& r, ULONG flags, bool enabled) {
  RECTL box = r;
  return WinDrawText(hps, static_cast<LONG>(text.size()), text.data(), &box,
                     enabled ? kClrText : kClrDisabledText, kClrFace, flags);
}

RECTL LabelExtent(HPS hps, std::string_view text, const RECTL& r, ULONG flags) {
  RECTL box = r;
  WinDrawText(hps, static_cast<LONG>(text.size()), text.data(), &box, kClrText, kClrFace,
              flags | DT_QUERYEXTENT);
  return box;
}

}  // namespace pm::detail
