// The L_WND_ operations on the state, place and text of controls inserted into windows.
#include <algorithm>
#include <cstring>

#include "pm/buttons.h"
#include "util/number_limits.h"
#include "windows/inserted_internal.h"

using namespace pm;
using lpxins::Control;

namespace {

int16_t Short(LONG v) { return lpxnum::Saturate<int16_t>(v); }

// Runs the step on the control; 1, or 0 when it is not found.
template <class Step>
int16_t OnControl(int16_t window, int16_t id, Step step) {
  const HWND c = Control(window, id);
  if (!c) return 0;
  step(c);
  return 1;
}

// The control's own visibility flag (its window may be hidden as a whole).
bool Shown(HWND c) { return (WinQueryWindowULong(c, QWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

extern "C" {

void L_WND_Set_Focus(int16_t window, int16_t id) {
  if (const HWND c = Control(window, id)) WinSetFocus(HWND_DESKTOP, c);
}

int16_t L_WND_Get_Focus(int16_t window) {
  const LpxWindow* w = lpxins::TableWindow(window);
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (!w || !focus) return -1;
  for (int32_t i = 0; i < w->controlCount; ++i) {
    if (w->controls[i].control == focus) return w->controls[i].id;
  }
  return -1;
}

void L_WND_Fulldraw_Control(int16_t window, int16_t id) {
  if (const HWND c = Control(window, id)) WinUpdateWindow(c);
}

int16_t L_WND_Get_Control_Pos(int16_t window, int16_t id, int16_t* x, int16_t* y, int16_t* w,
                              int16_t* h) {
  const LpxInsertedControl* c = lpxins::Entry(window, id);
  SWP swp{};
  if (!c || !WinQueryWindowPos(c->control, &swp)) {
    if (w) *w = -1;
    if (h) *h = -1;
    return 0;
  }
  // The top edge is the control's (a closed combo box reports its field, whose top it is).
  const LONG top = lpxins::ClientHeight(lpxins::TableWindow(window)) - (swp.y + swp.cy);
  if (x) *x = Short(swp.x);
  if (y) *y = Short(top);
  if (w) *w = Short(swp.cx);
  if (h) *h = Short(c->type == LPX_CTL_COMBOBOX ? c->height : swp.cy);
  return 1;
}

int16_t L_WND_Set_Control_Pos(int16_t window, int16_t id, int32_t x, int32_t y, int32_t w,
                              int32_t h) {
  LpxInsertedControl* c = lpxins::Entry(window, id);
  if (!c) return 0;
  const LONG pmY = lpxins::ClientHeight(lpxins::TableWindow(window)) - y - h;
  WinSetWindowPos(c->control, 0, x, pmY, w, h, SWP_SIZE | SWP_MOVE);
  c->height = h;
  return 1;
}

int16_t L_WND_Is_Control_Disabled(int16_t window, int16_t id) {
  const HWND c = Control(window, id);
  return c && !WinIsWindowEnabled(c) ? 1 : 0;
}

int16_t L_WND_Disable_Control(int16_t window, int16_t id) {
  return OnControl(window, id, [](HWND c) { WinEnableWindow(c, FALSE); });
}

int16_t L_WND_Enable_Control(int16_t window, int16_t id) {
  return OnControl(window, id, [](HWND c) { WinEnableWindow(c, TRUE); });
}

int16_t L_WND_Check_Button(int16_t window, int16_t id) {
  return OnControl(window, id, [](HWND c) { WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(1), 0); });
}

int16_t L_WND_Uncheck_Button(int16_t window, int16_t id) {
  return OnControl(window, id, [](HWND c) { WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(0), 0); });
}

int16_t L_WND_IsChecked(int16_t window, int16_t id) {
  const HWND c = Control(window, id);
  return c ? static_cast<int16_t>(WinSendMsg(c, BM_QUERYCHECK, 0, 0)) : -1;
}

int16_t L_WND_Is_Control_Hidden(int16_t window, int16_t id) {
  const HWND c = Control(window, id);
  return c ? (Shown(c) ? 0 : 1) : -1;
}

int16_t L_WND_IsVisible(int16_t window, int16_t id) {
  const HWND c = Control(window, id);
  return c ? (Shown(c) ? 1 : 0) : -1;
}

int16_t L_WND_Hide_Control(int16_t window, int16_t id) {
  return OnControl(window, id, [](HWND c) { WinShowWindow(c, FALSE); });
}

int16_t L_WND_Show_Control(int16_t window, int16_t id) {
  return OnControl(window, id, [](HWND c) { WinShowWindow(c, TRUE); });
}

int16_t L_WND_Copy_Text(int16_t window, int16_t id, const char* text) {
  return OnControl(window, id, [text](HWND c) { WinSetWindowText(c, text ? text : ""); });
}

int16_t L_WND_Get_Control_Text(int16_t window, int16_t id, char* buffer, int32_t size) {
  const HWND c = Control(window, id);
  if (!c || !buffer || size < 1) return 0;
  return Short(WinQueryWindowText(c, size, buffer));
}

int16_t L_WND_Get_Control_Textlen(int16_t window, int16_t id) {
  const HWND c = Control(window, id);
  return c ? Short(WinQueryWindowTextLength(c)) : 0;
}

}  // extern "C"
