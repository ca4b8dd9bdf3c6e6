// Scrolling a window's work area: document extents, scroll bars made and removed on demand,
// scroll positions and the scrolling itself.
#include <algorithm>

#include "pm/frame.h"
#include "util/scroll_values.h"
#include "windows/window_internal.h"

using namespace pm;

namespace {

// One direction of a window's scroll state.
struct Axis {
  bool vertical;
  int32_t LpxWindow::*extent;
  int32_t LpxWindow::*position;
  HWND LpxWindow::*bar;
  int16_t LpxWindow::*visible;  // the work area's size in this direction
  ULONG createFlag;
  USHORT id;
};

constexpr Axis kHorizontal{false, &LpxWindow::hExtent, &LpxWindow::hPosition,
                           &LpxWindow::hScrollBar, &LpxWindow::workW, FCF_HORZSCROLL,
                           FID_HORZSCROLL};
constexpr Axis kVertical{true, &LpxWindow::vExtent, &LpxWindow::vPosition, &LpxWindow::vScrollBar,
                         &LpxWindow::workH, FCF_VERTSCROLL, FID_VERTSCROLL};

// How far the window can scroll: the extent less what is visible, or the whole extent when
// the window asks for it (state 0x0020); never below 0.
int32_t Limit(const LpxWindow* w, const Axis& a) {
  int32_t limit = w->*a.extent;
  if (!(w->state & LPX_WSTATE_WHOLE_EXTENT)) limit -= w->*a.visible;
  return std::max<int32_t>(limit, 0);
}

void SetBar(const LpxWindow* w, const Axis& a) {
  lpxscroll::SetBar(w->*a.bar, w->*a.visible, w->*a.extent, w->*a.position, Limit(w, a));
}

void CreateBar(LpxWindow* w, const Axis& a) {
  FRAMECDATA data;
  data.flCreateFlags = a.createFlag | FCF_BORDER | FCF_NOBYTEALIGN;
  // The frame lays itself out again: the client shrinks by the bar and gets WM_SIZE, which
  // recomputes the client and work areas.
  WinCreateFrameControls(w->frame, &data, nullptr);
  w->*a.bar = WinWindowFromID(w->frame, a.id);
}

void DestroyBar(LpxWindow* w, const Axis& a) {
  const HWND bar = w->*a.bar;
  w->*a.bar = 0;
  if (!bar) return;
  WinDestroyWindow(bar);
  WinSendMsg(w->frame, WM_UPDATEFRAME, MPFROMLONG(a.createFlag), 0);
}

void ApplyExtent(int16_t window, LpxWindow* w, const Axis& a, int32_t extent) {
  if (extent == -1) return;
  if (w->*a.visible >= extent) {
    w->*a.extent = 0;
    w->*a.position = 0;
    DestroyBar(w, a);
    return;
  }
  w->*a.extent = extent;
  SetBar(w, a);
  const int32_t limit = Limit(w, a);
  if (w->*a.position > limit) {
    const int32_t back = limit - w->*a.position;
    if (a.vertical)
      Li_scroll_vertical(window, back);
    else
      Li_scroll_horizontal(window, back);
  }
}

int16_t Scroll(int16_t window, const Axis& a, int32_t delta) {
  LpxWindow* w = lpxwin::OpenWindow(window);
  if (!w) return 0;
  const int32_t target = std::clamp<int32_t>(w->*a.position + delta, 0, Limit(w, a));
  const int32_t change = target - w->*a.position;
  if (change == 0) return 0;
  if (w->slider && w->slider(window, a.vertical ? 0 : change, a.vertical ? change : 0) == 0) {
    return 0;
  }
  if (lpxwin::OpenWindow(window) != w) return 0;  // the handler closed the window
  w->*a.position = target;
  if (a.vertical)
    lpxscroll::SetBarPos(w->*a.bar, target, w->*a.extent);
  else
    SetBar(w, a);
  const LONG dx = a.vertical ? 0 : -change, dy = a.vertical ? change : 0;
  if (w->slotKind == LPX_SLOT_BITMAP) {
    WinInvalidateRect(w->client, nullptr, TRUE);
  } else {
    // Only the work area moves: docked dialogs stay where they are.
    const int32_t top = lpxwin::WorkTop(w);
    const RECTL work{0, top - w->workH, w->workW, top};
    WinScrollWindow(w->client, dx, dy, &work, &work, 0, nullptr, SW_INVALIDATERGN);
  }
  // Every inserted control moves with the contents, also those scrolled out of sight (the
  // system's child scrolling would leave those behind).
  lpxwin::ShiftInsertedControls(w, dx, dy);
  LpxDialogAttachment& first = w->dialogs[0];
  if (first.tree && !(first.flags & (LPX_ATTACH_TOP | LPX_ATTACH_BOTTOM))) {
    // A dialog placed in the work area moves with the contents.
    if (a.vertical)
      first.yOffset = lpxwin::Narrow(first.yOffset - change);
    else
      first.xOffset = lpxwin::Narrow(first.xOffset - change);
    L_set_dialog_koord(window, 1);
  }
  WinUpdateWindow(w->client);
  return 1;
}

}  // namespace

namespace lpxwin {

int32_t ScrollLimit(const LpxWindow* w, bool vertical) {
  return Limit(w, vertical ? kVertical : kHorizontal);
}

}  // namespace lpxwin

extern "C" {

int16_t L_Set_Slider_Size(int16_t window, int32_t width, int32_t height, int16_t) {
  LpxWindow* w = lpxwin::OpenWindow(window);
  if (!w) return -1;
  if (width != -1 && !w->hScrollBar && w->workW < width) CreateBar(w, kHorizontal);
  if (height != -1 && !w->vScrollBar && w->workH < height) CreateBar(w, kVertical);
  ApplyExtent(window, w, kHorizontal, width);
  ApplyExtent(window, w, kVertical, height);
  return 0;
}

int16_t L_Set_Slider_Pos(int16_t window, int32_t x, int32_t y, int16_t) {
  LpxWindow* w = lpxwin::OpenWindow(window);
  if (!w) return -1;
  if (x != -1) {
    w->hPosition = x;
    lpxscroll::SetBarPos(w->hScrollBar, x, w->hExtent);
  }
  if (y != -1) {
    w->vPosition = y;
    lpxscroll::SetBarPos(w->vScrollBar, y, w->vExtent);
  }
  return 0;
}

void L_Get_Slider_Pos(int16_t window, int32_t* x, int32_t* y) {
  const LpxWindow* w = window == -1 ? nullptr : L_get_wind_ptr(window);
  if (!w) return;
  if (x) *x = w->hPosition;
  if (y) *y = w->vPosition;
}

void L_Get_Slider_Size(int16_t window, int32_t* width, int32_t* height) {
  const LpxWindow* w = window == -1 ? nullptr : L_get_wind_ptr(window);
  if (!w) return;
  if (width) *width = w->hExtent;
  if (height) *height = w->vExtent;
}

int16_t Li_scroll_horizontal(int16_t window, int32_t dx) { return Scroll(window, kHorizontal, dx); }

int16_t Li_scroll_vertical(int16_t window, int32_t dy) { return Scroll(window, kVertical, dy); }

}  // extern "C"
