// Frame formatting: the frame controls and the client placed for the frame's size.
#include <algorithm>

#include "win/frame_internal.h"
#include "win/menu_internal.h"

namespace pm::detail {
namespace {

// A frame control takes part in the layout while it exists and is not hidden itself.
HWND ShownControl(HWND frame, USHORT id) {
  // Tests the control's own WS_VISIBLE bit, not whether it can be seen on screen, so a frame that
  // is still hidden is laid out with its controls.
  HWND h = WinWindowFromID(frame, id);
  return h && (WinQueryWindowULong(h, QWL_STYLE) & WS_VISIBLE) ? h : NULLHANDLE;
}

void AddSwp(SWP* out, int* n, HWND hwnd, const RECTL& r) {
  // An absent control takes no slot, so the entries stay contiguous and *n is the count.
  if (!hwnd) return;
  SWP& s = out[(*n)++];
  s = SWP{};
  s.fl = SWP_MOVE | SWP_SIZE;
  s.hwnd = hwnd;
  s.x = r.xLeft;
  s.y = r.yBottom;
  s.cx = r.xRight - r.xLeft;
  s.cy = r.yTop - r.yBottom;
}

// The system measures, with the menu bar as high as its rows of items need at this width.
FrameMetrics MetricsFor(ULONG style, LONG cx, HWND menu) {
  FrameMetrics m = CurrentFrameMetrics();
  if (menu) {
    int bx = 0, by = 0;
    FrameBorder(style, m, &bx, &by);
    // The bar lies inside both side borders: a frame 200 wide with a border of 4 leaves 192 for
    // its items. Fewer pixels can mean more rows, so the height must be asked for at this width.
    m.menuHeight = static_cast<int>(MenuBarHeight(menu, cx - 2 * bx));
  }
  return m;
}

}  // namespace

FrameMetrics CurrentFrameMetrics() {
  FrameMetrics m;
  auto sv = [](LONG id, int fallback) {
    const LONG v = WinQuerySysValue(HWND_DESKTOP, id);
    // Zero counts as no answer too, and the default from FrameMetrics stays.
    return v > 0 ? static_cast<int>(v) : fallback;
  };
  m.sizeBorderX = sv(SV_CXSIZEBORDER, m.sizeBorderX);
  m.sizeBorderY = sv(SV_CYSIZEBORDER, m.sizeBorderY);
  m.dlgBorderX = sv(SV_CXDLGFRAME, m.dlgBorderX);
  m.dlgBorderY = sv(SV_CYDLGFRAME, m.dlgBorderY);
  m.borderX = sv(SV_CXBORDER, m.borderX);
  m.borderY = sv(SV_CYBORDER, m.borderY);
  m.titleHeight = sv(SV_CYTITLEBAR, m.titleHeight);
  m.menuHeight = sv(SV_CYMENU, m.menuHeight);
  m.vscrollWidth = sv(SV_CXVSCROLL, m.vscrollWidth);
  m.hscrollHeight = sv(SV_CYHSCROLL, m.hscrollHeight);
  return m;
}

ULONG FrameMinMaxState(HWND frame) {
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  // Minimised is tested first and wins if both bits are set.
  if (style & WS_MINIMIZED) return SWP_MINIMIZE;
  if (style & WS_MAXIMIZED) return SWP_MAXIMIZE;
  return 0;
}

// Fills up to 7 SWPs for the frame controls and the client of a frame of size cx x cy.
int ComputeFrameSwps(HWND frame, LONG cx, LONG cy, SWP* out) {
  // Keeps the low word, which holds the frame's own style bits; the WS_ bits are in the high word.
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE) & 0xFFFF;
  const bool minimized = FrameMinMaxState(frame) == SWP_MINIMIZE;
  const HWND sysmenu = ShownControl(frame, FID_SYSMENU);
  const HWND title = ShownControl(frame, FID_TITLEBAR);
  const HWND minmax = ShownControl(frame, FID_MINMAX);
  // A minimised frame keeps only its title row. The null handles below clear the matching parts
  // and make AddSwp skip those windows, so they stay where they were.
  const HWND menu = minimized ? NULLHANDLE : ShownControl(frame, FID_MENU);
  const HWND vscroll = minimized ? NULLHANDLE : ShownControl(frame, FID_VERTSCROLL);
  const HWND hscroll = minimized ? NULLHANDLE : ShownControl(frame, FID_HORZSCROLL);
  // Unlike the controls, the client is placed even while hidden.
  const HWND client = minimized ? NULLHANDLE : WinWindowFromID(frame, FID_CLIENT);
  FrameParts parts;
  parts.sysmenu = sysmenu != NULLHANDLE;
  parts.titlebar = title != NULLHANDLE;
  parts.minmaxButtons = minmax ? SHORT1FROMMR(WinSendMsg(minmax, MM_QUERYITEMCOUNT, 0, 0)) : 0;
  parts.menu = menu != NULLHANDLE;
  parts.vscroll = vscroll != NULLHANDLE;
  parts.hscroll = hscroll != NULLHANDLE;
  const FrameLayout l = LayoutFrame(style, cx, cy, parts, MetricsFor(style, cx, menu));
  int n = 0;
  AddSwp(out, &n, sysmenu, l.sysmenu);
  AddSwp(out, &n, title, l.titlebar);
  AddSwp(out, &n, minmax, l.minmax);
  AddSwp(out, &n, menu, l.menu);
  AddSwp(out, &n, vscroll, l.vscroll);
  AddSwp(out, &n, hscroll, l.hscroll);
  AddSwp(out, &n, client, l.client);
  return n;
}

// Gathers the same parts as ComputeFrameSwps, and the two must stay in step: PaintFrame draws from
// this layout, while the controls are placed from the other. The window rectangle starts at 0, 0,
// so xRight and yTop are the frame's size.
FrameLayout CurrentFrameLayout(HWND frame) {
  RECTL r;
  WinQueryWindowRect(frame, &r);
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE) & 0xFFFF;
  FrameParts parts;
  parts.sysmenu = ShownControl(frame, FID_SYSMENU) != NULLHANDLE;
  parts.titlebar = ShownControl(frame, FID_TITLEBAR) != NULLHANDLE;
  if (HWND mm = ShownControl(frame, FID_MINMAX))
    parts.minmaxButtons = SHORT1FROMMR(WinSendMsg(mm, MM_QUERYITEMCOUNT, 0, 0));
  HWND menu = NULLHANDLE;
  if (FrameMinMaxState(frame) != SWP_MINIMIZE) {
    menu = ShownControl(frame, FID_MENU);
    parts.menu = menu != NULLHANDLE;
    parts.vscroll = ShownControl(frame, FID_VERTSCROLL) != NULLHANDLE;
    parts.hscroll = ShownControl(frame, FID_HORZSCROLL) != NULLHANDLE;
  }
  return LayoutFrame(style, r.xRight, r.yTop, parts, MetricsFor(style, r.xRight, menu));
}

void FormatFrame(HWND frame) {
  // Must come first, because the layout asks the control for its button count to find its width.
  SyncMinMaxButtons(frame);
  RECTL r;
  WinQueryWindowRect(frame, &r);
  SWP swps[7];
  const int n = ComputeFrameSwps(frame, r.xRight, r.yTop, swps);
  for (int i = 0; i < n; ++i) {
    SWP cur;
    WinQueryWindowPos(swps[i].hwnd, &cur);
    // Windows already in place are left alone, which spares them needless moves and repaints.
    if (cur.x == swps[i].x && cur.y == swps[i].y && cur.cx == swps[i].cx && cur.cy == swps[i].cy)
      continue;
    WinSetWindowPos(swps[i].hwnd, NULLHANDLE, swps[i].x, swps[i].y, swps[i].cx, swps[i].cy,
                    SWP_MOVE | SWP_SIZE);
  }
  // The border and the gaps depend on the frame's size, so the frame repaints whole, but without
  // its children.
  WinInvalidateRect(frame, nullptr, FALSE);
}

SIZEL MinimumFrameSize(HWND frame) {
  const FrameLayout l = CurrentFrameLayout(frame);
  const FrameMetrics m = CurrentFrameMetrics();
  const LONG buttons = (l.sysmenu.xRight - l.sysmenu.xLeft) + (l.minmax.xRight - l.minmax.xLeft);
  const LONG titleRow =
      std::max({l.sysmenu.yTop - l.sysmenu.yBottom, l.titlebar.yTop - l.titlebar.yBottom,
                l.minmax.yTop - l.minmax.yBottom});
  const LONG menu = l.menu.yTop - l.menu.yBottom;
  // Leaves two title heights for the title bar and one row for the client. With borders of 4, a
  // title height of 20, three buttons and a menu of 20, this gives 8 + 60 + 40 = 108 by 8 + 20 +
  // 20 + 1 = 49.
  return SIZEL{2 * l.borderX + buttons + 2 * m.titleHeight, 2 * l.borderY + titleRow + menu + 1};
}

}  // namespace pm::detail
