// The frame of a user-draw area (class "LPXUserDrawFrame"): the object's control in a showing.
// It holds the drawing window inside a one-pixel margin and, by the style, a vertical scroll
// bar at the right and a horizontal one at the bottom, each of the system's thickness; it
// paints its margin pale grey with a black outline and scrolls the area for its bars.
#include <algorithm>

#include "dialogs/class_common.h"
#include "dialogs/userdraw_internal.h"
#include "lpx/instance.h"
#include "pm/frame.h"
#include "pm/gpi.h"

using namespace pm;

namespace {

constexpr LONG kMargin = 1;

// The places of the drawing window and the bars for the frame's size (bottom-up).
struct Layout {
  LONG clientW = 0, clientH = 0;
  LONG barW = 0, barH = 0;  // vertical bar's width, horizontal bar's height (0: none)
};

Layout Measure(HWND frame, uint16_t style) {
  RECTL r{};
  WinQueryWindowRect(frame, &r);
  Layout l;
  if (style & LPX_UD_VSCROLL) l.barW = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
  if (style & LPX_UD_HSCROLL) l.barH = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
  l.clientW = std::max<LONG>(0, r.xRight - 2 * kMargin - l.barW);
  l.clientH = std::max<LONG>(0, r.yTop - 2 * kMargin - l.barH);
  return l;
}

// Places the windows and records the area; the bars take the record's sizes and positions.
void Arrange(HWND frame, LpxUserDraw* r) {
  const Layout l = Measure(frame, r->style);
  const LONG bottom = kMargin + l.barH;
  WinSetWindowPos(r->client, 0, kMargin, bottom, l.clientW, l.clientH, SWP_MOVE | SWP_SIZE);
  if (r->vScrollBar)
    WinSetWindowPos(r->vScrollBar, 0, kMargin + l.clientW, bottom, l.barW, l.clientH, SWP_MOVE | SWP_SIZE);
  if (r->hScrollBar)
    WinSetWindowPos(r->hScrollBar, 0, kMargin, kMargin, l.clientW, l.barH, SWP_MOVE | SWP_SIZE);
  r->area = LpxRect{static_cast<int16_t>(kMargin), static_cast<int16_t>(kMargin),
                    static_cast<int16_t>(kMargin + l.clientW), static_cast<int16_t>(kMargin + l.clientH)};
  // Sizes and positions apply to the new visible extents; positions beyond the range go back.
  lpxud::ApplySize(r, false, r->hSize);
  lpxud::ApplySize(r, true, r->vSize);
}

HWND MakeBar(HWND frame, bool vertical) {
  return WinCreateWindow(frame, WC_SCROLLBAR, "", WS_VISIBLE | (vertical ? SBS_VERT : SBS_HORZ), 0, 0,
                         0, 0, frame, HWND_TOP, vertical ? FID_VERTSCROLL : FID_HORZSCROLL, nullptr,
                         nullptr);
}

void Create(HWND frame) {
  lpxctl::TakeBuildingTree(frame);
  const lpxud::Area a = lpxud::AreaOf(frame);
  if (!a.record) return;
  LpxUserDraw* r = a.record;
  // The drawing window names the same object: the tree in its word, the object as its id.
  r->client = WinCreateWindow(frame, LPX_CLASS_USERDRAW, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                              static_cast<ULONG>(a.object), nullptr, nullptr);
  if (!r->client) return;
  WinSetWindowPtr(r->client, QWL_USER, a.tree);
  r->frame = frame;
  r->vScrollBar = (r->style & LPX_UD_VSCROLL) ? MakeBar(frame, true) : 0;
  r->hScrollBar = (r->style & LPX_UD_HSCROLL) ? MakeBar(frame, false) : 0;
  Arrange(frame, r);
}

void Paint(HWND frame) {
  lpxctl::Paint p(frame);
  if (!p.hps()) return;
  p.Fill(0, 0, p.width(), p.height(), CLR_PALEGRAY);
  p.Line(0, 0, p.width() - 1, 0, CLR_BLACK);
  p.Line(p.width() - 1, 0, p.width() - 1, p.height() - 1, CLR_BLACK);
  p.Line(p.width() - 1, p.height() - 1, 0, p.height() - 1, CLR_BLACK);
  p.Line(0, p.height() - 1, 0, 0, CLR_BLACK);
}

// The frame goes: the record keeps its settings but no longer its windows.
void Destroy(HWND frame) {
  const lpxud::Area a = lpxud::AreaOf(frame);
  if (!a.record || a.record->frame != frame) return;
  a.record->frame = a.record->client = a.record->vScrollBar = a.record->hScrollBar = 0;
}

}  // namespace

namespace lpxud {

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      Create(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_SIZE: {
      const Area a = AreaOf(hwnd);
      if (a.record && a.record->frame == hwnd) Arrange(hwnd, a.record);
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const Area a = AreaOf(hwnd);
      if (a.record && a.record->frame == hwnd) {
        if (a.tree) Li_set_current_instance(a.tree->instance);
        OnScrollMessage(a.record, msg == WM_VSCROLL, mp2);
      }
      return 0;
    }
    case WM_DESTROY:
      Destroy(hwnd);
      break;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace lpxud

extern "C" {

MRESULT Li_userdraw_frame_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return lpxud::FrameProc(hwnd, msg, mp1, mp2);
}

}  // extern "C"
