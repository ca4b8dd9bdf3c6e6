// The main loop: messages of the program's thread turned into the instance's callbacks.
#include "lpx/events.h"
#include "lpx/instance.h"
#include "lpx/resources.h"
#include "lpx/windows.h"
#include "pm/win.h"
#include "windows/loop_state.h"

namespace lpx {

void LoopDispatch(const LoopState& st, const pm::QMSG& msg) {
  pm::WinDispatchMsg(st.record->hab, &msg);
}

void LoopPointer(const LoopState& st, int16_t* x, int16_t* y, int adjust) {
  pm::POINTL p;
  pm::WinQueryPointerPos(pm::HWND_DESKTOP, &p);
  LoopScreenPoint(st, p, x, y, adjust);
}

void LoopScreenPoint(const LoopState& st, pm::POINTL p, int16_t* x, int16_t* y, int adjust) {
  const int height = st.record->screenHeight > 0
                         ? st.record->screenHeight
                         : pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN);
  *x = static_cast<int16_t>(p.x);
  *y = static_cast<int16_t>(height - p.y - adjust);
}

}  // namespace lpx

namespace {

using lpx::LoopState;

// The toolkit window of the topmost child of the main client, else the desktop window.
int16_t FrontAtWait(const LoopState& st) {
  const pm::HWND top = pm::WinQueryWindow(st.record->mainClient, pm::QW_TOP);
  const int16_t window = top ? Li_Get_Wind_Index(st.instance, top) : -1;
  return window >= 1 ? window : st.record->desktopWindow;
}

bool ForMainFrame(const LoopState& st, const pm::QMSG& msg) {
  return msg.hwnd == st.record->mainFrame;
}

bool HandleCommand(LoopState& st, const pm::QMSG& msg) {
  if (!ForMainFrame(st, msg)) {
    lpx::LoopDispatch(st, msg);
    return false;
  }
  // Without a menu callback the main frame's commands are dropped.
  if (st.record->menuFunc == nullptr) return false;
  const int16_t entry = pm::SHORT1FROMMP(msg.mp1);
  const int16_t title = Li_menu_title_of(st.record->shownMenu, entry);
  st.record->menuFunc(title, entry);
  return true;
}

bool HandleTimer(LoopState& st, const pm::QMSG& msg) {
  if (!ForMainFrame(st, msg)) {
    lpx::LoopDispatch(st, msg);
    return false;
  }
  const pm::ULONG id = static_cast<pm::USHORT>(pm::SHORT1FROMMP(msg.mp1));
  if (id == LPX_TIMER_INSTANCE && st.record->timerFunc) {
    st.record->timerFunc();
    return true;
  }
  if (id == LPX_TIMER_CLICK && st.pending) {
    lpx::LoopDeliverClick(st);
    return true;
  }
  lpx::LoopDispatch(st, msg);
  return true;
}

bool HandlePress(LoopState& st, const pm::QMSG& msg, int16_t button) {
  if (!st.pending) {
    st.button = button;
    return lpx::LoopButtonDown(st, msg);
  }
  // Presses of the counted button add up; the other button changes nothing.
  if (st.button == button) ++st.clicks;
  return false;
}

bool HandleDoubleClick(LoopState& st, const pm::QMSG& msg, int16_t button) {
  if (st.pending) {
    // The second press of a double click arrives as this message: it counts as a press (two
    // for an ordinary double click).
    if (st.button == button) st.clicks = static_cast<int16_t>(st.clicks < 2 ? 2 : st.clicks + 1);
    return false;
  }
  if (!st.suppress) lpx::LoopDispatch(st, msg);
  return false;
}

// Handles one message; true when the wait ends.
bool HandleMessage(LoopState& st, const pm::QMSG& msg) {
  switch (msg.msg) {
    case pm::WM_COMMAND:
      return HandleCommand(st, msg);
    case pm::WM_HELP:
      return lpx::LoopHelp(st, msg);
    case pm::WM_TIMER:
      return HandleTimer(st, msg);
    case pm::WM_MOUSEMOVE:
      if (st.record->mouseMoveFunc) lpx::LoopMouseMove(st);
      lpx::LoopDispatch(st, msg);
      return false;
    case pm::WM_BUTTON1DOWN:
      return HandlePress(st, msg, 1);
    case pm::WM_BUTTON2DOWN:
      return HandlePress(st, msg, 2);
    case pm::WM_BUTTON1DBLCLK:
      return HandleDoubleClick(st, msg, 1);
    case pm::WM_BUTTON2DBLCLK:
      return HandleDoubleClick(st, msg, 2);
    case pm::WM_BUTTON1CLICK:
    case pm::WM_BUTTON2CLICK:
      if (!st.suppress) lpx::LoopDispatch(st, msg);
      return false;
    case pm::WM_CHAR:
      return lpx::LoopKey(st, msg);
    case pm::WM_USER:
      // Dialogs post their exits to the main frame; WM_USER for other windows is theirs.
      if (ForMainFrame(st, msg)) {
        lpx::LoopDialogExit(st, msg);
        return true;
      }
      lpx::LoopDispatch(st, msg);
      return true;
    default:
      // WM_QUIT included: only the quit flag ends the loop.
      lpx::LoopDispatch(st, msg);
      return true;
  }
}

}  // namespace

extern "C" {

int16_t Li_Main_Loop(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return 0;
  LoopState st;
  st.instance = instance;
  st.record = record;
  for (;;) {
    // Callbacks of other instances may have changed the current one while the loop waited.
    Li_set_current_instance(instance);
    st.front = FrontAtWait(st);
    if (record->timerFunc) Li_Start_Timer(instance);
    if (record->loopStartFunc) record->loopStartFunc(L_Front_Wind());
    // A flag set before the loop ran or by the loop-start callback needs no message to end it.
    if (record->quit) return record->quit;
    pm::QMSG msg;
    do {
      // Without an anchor block or a message queue nothing can ever arrive.
      if (!pm::WinGetMsg(record->hab, &msg, 0, 0, 0) && msg.msg != pm::WM_QUIT) return -1;
    } while (!HandleMessage(st, msg));
    if (record->quit) return record->quit;
  }
}

int16_t L_Main_Loop(void) { return Li_Main_Loop(Li_get_current_instance()); }

}  // extern "C"
