// Setting the handler slots of a window record.
#include "windows/window_internal.h"

namespace {

// The member pointer selects the field to write. Handler is deduced from both the slot and the
// value, so a handler of the wrong type does not compile. The result is the record, or null when
// the window has none, and passing a null handler empties the slot.
template <typename Handler>
LpxWindow* SetSlot(int16_t window, Handler LpxWindow::*slot, Handler handler) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (w) w->*slot = handler;
  return w;
}

}  // namespace

extern "C" {

// All five slots are overwritten, so a null argument removes a handler set earlier. The redraw,
// click, controls and mouse slots keep their values.
void L_Set_Hdl(int16_t window, LpxCloserHandler closer, LpxTopHandler top, LpxMoveHandler move,
               LpxSizerHandler sizer, LpxSliderHandler slider) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return;
  w->closer = closer;
  w->top = top;
  w->move = move;
  w->sizer = sizer;
  w->slider = slider;
}

// Replaces the redraw handler given at opening; Paint skips the call while the slot is null.
LpxWindow* L_Set_Hdl_Redraw(int16_t window, LpxRedrawHandler handler) {
  return SetSlot(window, &LpxWindow::redraw, handler);
}
LpxWindow* L_Set_Hdl_Closer(int16_t window, LpxCloserHandler handler) {
  return SetSlot(window, &LpxWindow::closer, handler);
}
LpxWindow* L_Set_Hdl_Sizer(int16_t window, LpxSizerHandler handler) {
  return SetSlot(window, &LpxWindow::sizer, handler);
}
LpxWindow* L_Set_Hdl_Move(int16_t window, LpxMoveHandler handler) {
  return SetSlot(window, &LpxWindow::move, handler);
}
LpxWindow* L_Set_Hdl_Top(int16_t window, LpxTopHandler handler) {
  return SetSlot(window, &LpxWindow::top, handler);
}
LpxWindow* L_Set_Hdl_Slider(int16_t window, LpxSliderHandler handler) {
  return SetSlot(window, &LpxWindow::slider, handler);
}
// L_Set_Hdl does not cover this slot, which is why L_Open_LPX_Wind makes a separate call for it.
LpxWindow* L_Set_Hdl_Click(int16_t window, LpxClickHandler handler) {
  return SetSlot(window, &LpxWindow::click, handler);
}
LpxWindow* L_Set_Hdl_Controls(int16_t window, LpxControlsHandler handler) {
  return SetSlot(window, &LpxWindow::controlsHandler, handler);
}
LpxWindow* L_Set_Hdl_Mouse(int16_t window, LpxMouseHandler handler) {
  return SetSlot(window, &LpxWindow::mouse, handler);
}

}  // extern "C"
