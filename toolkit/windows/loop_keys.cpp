// Keys and dialog exits in the main loop.
#include "lpx/events.h"
#include "lpx/instance.h"
#include "lpx/windows.h"
#include "pm/win.h"
#include "windows/loop_state.h"

namespace lpx {

namespace {

// The key code of a character message that is no virtual key: the character, none with Alt,
// the control code with Ctrl, and the scan code in the high byte when there is one.
int16_t CharacterCode(const pm::CHARMSG& cm) {
  int code = cm.chr & 0xFF;
  if (cm.fs & pm::KC_ALT) code = 0;
  if (cm.fs & pm::KC_CTRL) code = cm.chr - 96;
  if (cm.fs & pm::KC_SCANCODE) code += cm.scancode * 256;
  return static_cast<int16_t>(code);
}

// Calls the key callback with the front window; the message goes on to its window unless the
// callback consumed the key.
void CallKey(LoopState& st, const pm::QMSG& msg, int16_t code) {
  if (!st.record->keyFunc(st.front, code, static_cast<int16_t>(code & 0xFF)))
    LoopDispatch(st, msg);
}

// Calls the exit handler of every attachment of the window that holds the tree; true when the
// window held it. A non-zero result closes the window.
bool ExitInWindow(int16_t window, LpxDialogTree* tree, int16_t object) {
  bool held = false;
  for (int i = 0; i < LPX_DIALOG_ATTACHMENTS; ++i) {
    // The record is fetched again: a handler may have changed the attachments.
    LpxWindow* w = window >= 1 ? L_get_wind_ptr(window) : nullptr;
    if (w == nullptr) return held;
    if (w->dialogs[i].tree != tree) continue;
    held = true;
    LpxDialogExitHandler handler = w->dialogs[i].exitHandler;
    if (handler && handler(window, object) != 0) {
      L_Close_Wind(window);
      return true;
    }
  }
  return held;
}

// A key read from the keyboard state: with a code and a key callback the callback gets it and
// the wait ends; otherwise the message goes on to its window.
bool KeyFromKeyboardState(LoopState& st, const pm::QMSG& msg) {
  const int16_t code = L_Get_Key_Code();
  if (code == 0 || st.record->keyFunc == nullptr) {
    LoopDispatch(st, msg);
    return false;
  }
  CallKey(st, msg, code);
  return true;
}

}  // namespace

bool LoopKey(LoopState& st, const pm::QMSG& msg) {
  const pm::CHARMSG cm = pm::CharMsg(msg.mp1, msg.mp2);
  if (cm.fs & pm::KC_KEYUP) {
    LoopDispatch(st, msg);
    return false;
  }
  if (cm.chr && (cm.fs & pm::KC_CTRL) &&
      Li_Found_Menu_From_Shortcut(st.instance, static_cast<int16_t>(cm.chr)))
    return true;
  if (cm.fs & pm::KC_VIRTUALKEY) return KeyFromKeyboardState(st, msg);
  if (st.record->keyFunc == nullptr) {
    LoopDispatch(st, msg);
    return false;
  }
  CallKey(st, msg, CharacterCode(cm));
  return true;
}

bool LoopHelp(LoopState& st, const pm::QMSG& msg) { return KeyFromKeyboardState(st, msg); }

void LoopDialogExit(LoopState& st, const pm::QMSG& msg) {
  auto* tree = static_cast<LpxDialogTree*>(pm::PVOIDFROMMP(msg.mp2));
  const int16_t object = pm::SHORT1FROMMP(msg.mp1);
  if (tree == nullptr) return;
  if (ExitInWindow(st.front, tree, object)) return;
  // A dialog of a window that is not in front (a tool bar docked in the main window while a
  // document window is active) reports to its own window.
  for (int16_t w = Li_get_next_window(st.instance, -1); w >= 1;
       w = Li_get_next_window(st.instance, w)) {
    if (w == st.front) continue;
    if (ExitInWindow(w, tree, object)) return;
  }
}

}  // namespace lpx
