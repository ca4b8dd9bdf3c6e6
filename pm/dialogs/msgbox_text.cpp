// The icon and text area of a message box (class kMessageTextClass): the icon chosen by the
// MB_ICON bits of its style at the top left, the lines of its window text ("\n" between them)
// beside it.
#include <string>

#include "dialogs/msgbox_draw.h"
#include "pm/fonts.h"
#include "pm/gpi.h"
#include "win/system_classes.h"

namespace pm::detail {

namespace {

void FillCircle(HPS hps, POINTL centre, LONG radius, LONG color) {
  GpiSetColor(hps, color);
  ARCPARAMS ap{radius, radius, 0, 0};
  GpiSetArcParams(hps, &ap);
  GpiMove(hps, &centre);
  GpiFullArc(hps, DRO_FILL, MAKEFIXED(1, 0));
}

// A symbol character drawn bold (twice, one pixel apart) in the middle of the icon.
void Symbol(HPS hps, const RECTL& box, const char* sym, LONG color) {
  for (LONG dx = 0; dx < 2; ++dx) {
    RECTL r{box.xLeft + dx, box.yBottom, box.xRight + dx, box.yTop};
    WinDrawText(hps, -1, sym, &r, color, 0, DT_CENTER | DT_VCENTER);
  }
}

}  // namespace

void DrawMessageIcon(HPS hps, ULONG icon, const RECTL& box) {
  const POINTL c{(box.xLeft + box.xRight) / 2, (box.yBottom + box.yTop) / 2};
  const LONG r = (box.xRight - box.xLeft) / 2 - 1;
  switch (icon) {
    case MB_ICONHAND: {
      // A stop sign: a red disc with a white bar.
      FillCircle(hps, c, r, CLR_RED);
      RECTL bar{box.xLeft + 7, c.y - 3, box.xRight - 7, c.y + 3};
      WinFillRect(hps, &bar, CLR_WHITE);
      break;
    }
    case MB_ICONEXCLAMATION: {
      // A yellow triangle with an exclamation mark.
      GpiSetColor(hps, CLR_YELLOW);
      GpiBeginArea(hps, 0);
      POINTL start{box.xLeft, box.yBottom + 1};
      GpiMove(hps, &start);
      POINTL pts[] = {{box.xRight - 1, box.yBottom + 1}, {c.x, box.yTop - 1}, start};
      GpiPolyLine(hps, 3, pts);
      GpiEndArea(hps);
      GpiSetColor(hps, CLR_BLACK);
      GpiMove(hps, &start);
      GpiPolyLine(hps, 3, pts);
      Symbol(hps, RECTL{box.xLeft, box.yBottom + 2, box.xRight, box.yTop - 6}, "!", CLR_BLACK);
      break;
    }
    case MB_ICONQUESTION:
      FillCircle(hps, c, r, CLR_BLUE);
      Symbol(hps, box, "?", CLR_WHITE);
      break;
    case MB_ICONASTERISK:
      FillCircle(hps, c, r, CLR_BLUE);
      Symbol(hps, box, "i", CLR_WHITE);
      break;
    default:
      break;
  }
}

namespace {

MRESULT MessageTextProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  RECTL upd;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &upd);
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  WinFillRect(hps, &r, CLR_PALEGRAY);
  LONG x = 0;
  const ULONG icon = WinQueryWindowULong(hwnd, QWL_STYLE) & kMessageIconMask;
  if (icon) {
    DrawMessageIcon(hps, icon, RECTL{0, r.yTop - kMessageIconSize, kMessageIconSize, r.yTop});
    x = kMessageIconSize + kMessageIconGap;
  }
  const LONG len = WinQueryWindowTextLength(hwnd);
  std::string text(static_cast<std::size_t>(len) + 1, '\0');
  WinQueryWindowText(hwnd, len + 1, text.data());
  text.resize(static_cast<std::size_t>(len));
  FONTMETRICS fm;
  GpiQueryFontMetrics(hps, sizeof fm, &fm);
  const LONG lineHeight = fm.lMaxBaselineExt;
  LONG top = r.yTop;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    RECTL line{x, top - lineHeight, r.xRight, top};
    WinDrawText(hps, static_cast<LONG>(nl - start), text.data() + start, &line, CLR_BLACK, 0, DT_LEFT | DT_TOP);
    top -= lineHeight;
    start = nl + 1;
  }
  WinEndPaint(hps);
  return 0;
}

const SystemClass kMessageText{kMessageTextClass, MessageTextProc, 0, 4};

}  // namespace

}  // namespace pm::detail
