// Title bars (class WC_TITLEBAR): the frame's text on dark blue when the frame is active, on
// pale grey when not; a drag moves the frame, a double click maximises or restores it.
#include <string>

#include "win/frame_draw.h"
#include "win/frame_internal.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

constexpr LONG kTitlePad = 4;  // space between the text and the ends of the bar

void PaintTitleBar(HWND hwnd) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  const bool active = WinQueryWindowULong(hwnd, QWL_USER) != 0;
  FillBox(hps, r, active ? kActiveColor : kFaceColor);
  HWND frame = WinQueryWindow(hwnd, QW_PARENT);
  const LONG len = WinQueryWindowTextLength(frame);
  if (len > 0) {
    std::string text(static_cast<std::size_t>(len) + 1, '\0');
    text.resize(static_cast<std::size_t>(WinQueryWindowText(frame, len + 1, text.data())));
    const FontExtent fe = QueryFontExtent(hps);
    const LONG w = TextWidth(hps, text);
    // Centred when it fits; otherwise it starts at the left and is cut at the right end.
    LONG x = (r.xRight - w) / 2;
    if (x < kTitlePad) x = kTitlePad;
    RECTL clip{kTitlePad, r.yBottom, r.xRight - kTitlePad, r.yTop};
    ClipTo(hps, clip);
    DrawText(hps, x, CenteredBaseline(fe, r.yBottom, r.yTop), text,
             active ? kActiveTextColor : kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace

// The active flag lives in window word 0.
static const SystemClass kTitleBarClass{WC_TITLEBAR, TitleBarWindowProc, CS_SIZEREDRAW, 4};

MRESULT TitleBarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      WinSetWindowULong(hwnd, QWL_USER, 0);
      return 0;
    case TBM_SETHILITE: {
      const ULONG on = SHORT1FROMMP(mp1) ? 1 : 0;
      if (WinQueryWindowULong(hwnd, QWL_USER) != on) {
        WinSetWindowULong(hwnd, QWL_USER, on);
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return TRUE;
    }
    case TBM_QUERYHILITE:
      return WinQueryWindowULong(hwnd, QWL_USER) ? TRUE : FALSE;
    case WM_PAINT:
      PaintTitleBar(hwnd);
      return 0;
    case WM_BUTTON1DOWN: {
      HWND frame = WinQueryWindow(hwnd, QW_PARENT);
      if (FrameMinMaxState(frame) != SWP_MAXIMIZE) TrackBegin(hwnd, frame, kTrackMove, mp1);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (Tracking(hwnd)) {
        TrackUpdate(hwnd, mp1);
        WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
        return TRUE;
      }
      break;
    case WM_BUTTON1UP:
      if (Tracking(hwnd)) {
        TrackUpdate(hwnd, mp1);
        TrackEnd(hwnd);
      }
      return TRUE;
    case WM_BUTTON1DBLCLK: {
      HWND frame = WinQueryWindow(hwnd, QW_PARENT);
      const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
      const ULONG state = FrameMinMaxState(frame);
      if (state != 0 || (style & FCF_MAXBUTTON)) {
        const USHORT cmd = state != 0 ? SC_RESTORE : SC_MAXIMIZE;
        WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(cmd)),
                   MPFROM2SHORT(CMDSRC_OTHER, TRUE));
      }
      return TRUE;
    }
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::detail
