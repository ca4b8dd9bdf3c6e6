// The state of one run of the main loop and the steps that handle its messages.
#pragma once

#include <cstdint>

#include "lpx/instance.h"
#include "pm/win.h"

namespace lpx {

struct LoopState {
  int16_t instance = 0;
  LpxInstance* record = nullptr;
  int16_t button = 1;      // button of the click being counted (1 or 2)
  int16_t clicks = 1;      // presses counted
  bool pending = false;    // a click is being counted: timer 2 of the main frame runs
  bool suppress = false;   // button messages are not dispatched while the loop counts a click
  int16_t front = 0;       // the front window found when the loop (re)started waiting
  pm::POINTL press{};      // screen point (bottom-up) of the press being counted
};

// Each step returns true when its handling ends the wait.

// A button pressed while no click is being counted (st.button holds it).
bool LoopButtonDown(LoopState& st, const pm::QMSG& msg);
// Timer 2 of the main frame: the counted click goes to the window under the point of its press
// or the instance's click callback.
void LoopDeliverClick(LoopState& st);
// Calls the mouse-move callback when the window under the pointer or the mouse form changed.
void LoopMouseMove(LoopState& st);
// WM_CHAR: menu shortcuts and the key callback.
bool LoopKey(LoopState& st, const pm::QMSG& msg);
// WM_HELP (F1): the key callback.
bool LoopHelp(LoopState& st, const pm::QMSG& msg);
// WM_USER from a dialog inside a window: its exit handler, which may close the window.
void LoopDialogExit(LoopState& st, const pm::QMSG& msg);

// The pointer position with y counted from the top of the screen, less `adjust`.
void LoopPointer(const LoopState& st, int16_t* x, int16_t* y, int adjust);
// A screen point (bottom-up) with y counted from the top of the screen, less `adjust`.
void LoopScreenPoint(const LoopState& st, pm::POINTL p, int16_t* x, int16_t* y, int adjust);
void LoopDispatch(const LoopState& st, const pm::QMSG& msg);

}  // namespace lpx
