// Statics: texts (placed, wrapped, with or without mnemonics), group boxes, and filled or
// framed rectangles. They take no input of their own.
#include <algorithm>
#include <string>

#include "controls/control_draw.h"
#include "controls/control_window.h"
#include "pm/statics.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

constexpr ULONG kPlacementFlags = DT_CENTER | DT_RIGHT | DT_MNEMONIC | DT_WORDBREAK;
constexpr LONG kGroupTextIndent = 6;

// Group boxes always take "~x" as a mnemonic (dialogs title them like buttons); texts only with
// DT_MNEMONIC, so that they otherwise show exactly what they were given.
bool HasMnemonics(ULONG style) {
  return (style & SS_PRIMARYSTYLES) == SS_GROUPBOX || (style & DT_MNEMONIC);
}

// The lines the text falls into in a rectangle of width `r`: the byte ranges WinDrawText would
// draw one by one.
struct Line {
  std::size_t from, count;
};
std::vector<Line> LinesOf(HPS hps, const std::string& text, const RECTL& r, ULONG flags) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    RECTL box = r;
    const LONG used = WinDrawText(hps, static_cast<LONG>(text.size() - at), text.data() + at, &box,
                                  kClrText, kClrFace, flags | DT_QUERYEXTENT);
    if (used <= 0) break;
    lines.push_back(Line{at, static_cast<std::size_t>(used)});
    at += static_cast<std::size_t>(used);
  }
  return lines;
}

void PaintText(HPS hps, HWND hwnd, const RECTL& r, ULONG style, bool enabled) {
  FillBox(hps, r, kFaceColor);
  const std::string text = ControlText(hwnd);
  const ULONG flags = style & kPlacementFlags;
  const std::vector<Line> lines = LinesOf(hps, text, r, flags);
  const LONG lineHeight = QueryFontExtent(hps).height();
  const LONG total = lineHeight * static_cast<LONG>(lines.size());
  LONG top = r.yTop;
  if (style & DT_BOTTOM)
    top = r.yBottom + total;
  else if (style & DT_VCENTER)
    top = r.yTop - (r.yTop - r.yBottom - total) / 2;
  for (const Line& line : lines) {
    const RECTL band{r.xLeft, std::max(r.yBottom, top - lineHeight), r.xRight, top};
    if (band.yTop <= r.yBottom) break;
    DrawLabel(hps, std::string_view(text).substr(line.from, line.count), band, flags | DT_TOP, enabled);
    top -= lineHeight;
  }
}

void PaintGroupBox(HPS hps, HWND hwnd, const RECTL& r, bool enabled) {
  const std::string text = ControlText(hwnd);
  const LONG lineHeight = QueryFontExtent(hps).height();
  // The box is see-through: the controls inside and the parent's face show through, so only the
  // frame and the title are drawn. The frame runs through the middle of the title line.
  const LONG frameTop = r.yTop - lineHeight / 2;
  EtchedFrame(hps, RECTL{r.xLeft, r.yBottom, r.xRight, frameTop + 1});
  if (text.empty()) return;
  const RECTL band{r.xLeft + kGroupTextIndent, r.yTop - lineHeight, r.xRight - kGroupTextIndent, r.yTop};
  const ULONG flags = DT_MNEMONIC | DT_LEFT | DT_TOP;
  const RECTL e = LabelExtent(hps, text, band, flags);
  FillBox(hps, RECTL{e.xLeft - 2, band.yBottom, std::min(band.xRight, e.xRight + 2), band.yTop}, kFaceColor);
  DrawLabel(hps, text, band, flags, enabled);
}

void PaintStatic(HWND hwnd) {
  ControlPaint paint(hwnd);
  const HPS hps = paint.hps;
  const RECTL& r = paint.rect;
  const ULONG style = paint.style;
  const bool enabled = paint.enabled;
  switch (style & SS_PRIMARYSTYLES) {
    case SS_TEXT: PaintText(hps, hwnd, r, style, enabled); break;
    case SS_GROUPBOX: PaintGroupBox(hps, hwnd, r, enabled); break;
    case SS_FGNDRECT: FillBox(hps, r, kOutlineColor); break;
    case SS_HALFTONERECT: FillBox(hps, r, kShadowColor); break;
    case SS_BKGNDRECT: FillBox(hps, r, kFaceColor); break;
    // Frames are see-through: only the one-pixel edge is drawn.
    case SS_FGNDFRAME: Bevel(hps, r, kOutlineColor, kOutlineColor); break;
    case SS_HALFTONEFRAME: Bevel(hps, r, kShadowColor, kShadowColor); break;
    case SS_BKGNDFRAME: Bevel(hps, r, kFaceColor, kFaceColor); break;
    default: break;
  }
}

// Group boxes and frames surround other controls, which lie below them in z-order (z-order is
// also the tab order): they must not hide them.
bool IsSeeThrough(ULONG style) {
  switch (style & SS_PRIMARYSTYLES) {
    case SS_GROUPBOX:
    case SS_FGNDFRAME:
    case SS_HALFTONEFRAME:
    case SS_BKGNDFRAME: return true;
    default: return false;
  }
}

MRESULT StaticWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
      if (IsSeeThrough(style)) WinSetWindowULong(hwnd, QWL_STYLE, style | WS_SEETHROUGH);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    case WM_PAINT:
      PaintStatic(hwnd);
      return 0;
    case WM_HITTEST:
      return MRFROMSHORT(HT_TRANSPARENT);
    case WM_QUERYDLGCODE:
      return DLGC_STATIC;
    case WM_MATCHMNEMONIC:
      if (!HasMnemonics(ControlStyle(hwnd))) return FALSE;
      return MnemonicMatches(ControlText(hwnd), static_cast<USHORT>(SHORT1FROMMP(mp1))) ? TRUE : FALSE;
    case WM_ENABLE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETWINDOWPARAMS: {
      const MRESULT r = WinDefWindowProc(hwnd, msg, mp1, mp2);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

const SystemClass kStaticClass{WC_STATIC, StaticWindowProc, CS_SIZEREDRAW, kControlWindowBytes};

}  // namespace
}  // namespace pm::detail
