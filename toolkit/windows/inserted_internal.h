// Pieces shared by the operations on controls inserted into windows.
#pragma once

#include <cstdint>

#include "lpx/instance.h"
#include "lpx/window_controls.h"
#include "pm/win.h"

namespace lpxins {

// The record of a window that can hold inserted controls: a number in 1 ... 149 of a used slot
// with a client. Null otherwise, without any message.
LpxWindow* TableWindow(int16_t window);
// The table entry of the id, null when the window or the id is unknown.
LpxInsertedControl* Entry(int16_t window, int16_t id);
// The control's window handle, 0 when not found.
pm::HWND Control(int16_t window, int16_t id);
// The height of the window's client, the reference of the controls' top-left places.
pm::LONG ClientHeight(const LpxWindow* w);

}  // namespace lpxins
