// The mouse pointer by form number and the physical state of the mouse and shift keys.
#include "lpx/mouse.h"

#include "lpx/instance.h"
#include "pm/win.h"

namespace {

// PC scan codes of the keys L_Get_Mouse_State reports.
constexpr pm::LONG kScanLeftShift = 0x2A;
constexpr pm::LONG kScanRightShift = 0x36;
constexpr pm::LONG kScanCtrl = 0x1D;
constexpr pm::LONG kScanAlt = 0x38;

bool physicallyDown(pm::LONG code) {
  return (pm::WinGetPhysKeyState(pm::HWND_DESKTOP, code) & 0x8000) != 0;
}

bool anyButtonDown() {
  return physicallyDown(pm::PHYS_BUTTON1) || physicallyDown(pm::PHYS_BUTTON2);
}

pm::HPOINTER systemPointer(pm::LONG shape) {
  return pm::WinQuerySysPointer(pm::HWND_DESKTOP, shape, pm::FALSE);
}

// The pointer a form stands for; `current` for a number without a pointer of its own.
pm::HPOINTER pointerForForm(const LpxInstance& record, int16_t form) {
  switch (form) {
    case LPX_MOUSE_ARROW: return systemPointer(pm::SPTR_ARROW);
    case LPX_MOUSE_TEXT: return systemPointer(pm::SPTR_TEXT);
    case LPX_MOUSE_BUSY: return systemPointer(pm::SPTR_WAIT);
    case LPX_MOUSE_SIZE: return systemPointer(pm::SPTR_SIZE);
    case LPX_MOUSE_MOVE: return systemPointer(pm::SPTR_MOVE);
    case LPX_MOUSE_APP1: return record.appPointers[0];
    case LPX_MOUSE_APP2: return record.appPointers[1];
    default: return record.currentPointer;
  }
}

}  // namespace

extern "C" {

void Li_Set_Mouse(int16_t instance, int16_t form) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return;
  record->mouseForm = form;
  pm::HPOINTER pointer = pointerForForm(*record, form);
  if (pointer == pm::NULLHANDLE) pointer = systemPointer(pm::SPTR_ARROW);
  record->currentPointer = pointer;
  pm::WinSetPointer(pm::HWND_DESKTOP, pointer);
}

void L_Set_Mouse(int16_t form) { Li_Set_Mouse(Li_get_current_instance(), form); }

int16_t L_Get_Mouse(void) {
  LpxInstance* record = Li_get_current_record();
  return record != nullptr ? record->mouseForm : 0;
}

void L_Show_Mouse(void) { pm::WinShowPointer(pm::HWND_DESKTOP, pm::TRUE); }

void L_Hide_Mouse(void) { pm::WinShowPointer(pm::HWND_DESKTOP, pm::FALSE); }

int16_t L_Get_Mouse_State(int16_t* x, int16_t* y, int16_t* buttons, int16_t* keys) {
  pm::POINTL at;
  pm::WinQueryPointerPos(pm::HWND_DESKTOP, &at);
  pm::LONG screenHeight = pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN);
  auto top = static_cast<int16_t>(screenHeight - at.y - 1);
  // The device is asked only for what the caller wants to know: a caller that only wants the
  // position (a hint timer) does not poll the buttons and keys, which a headless session takes
  // as a program waiting for the user.
  if (buttons != nullptr) {
    int16_t b = 0;
    if (physicallyDown(pm::PHYS_BUTTON1)) b |= LPX_MOUSE_BUTTON1;
    if (physicallyDown(pm::PHYS_BUTTON2)) b |= LPX_MOUSE_BUTTON2;
    *buttons = b;
  }
  if (keys != nullptr) {
    int16_t k = 0;
    if (physicallyDown(kScanLeftShift) || physicallyDown(kScanRightShift)) k |= LPX_KEY_SHIFT;
    if (physicallyDown(kScanCtrl)) k |= LPX_KEY_CTRL;
    if (physicallyDown(kScanAlt)) k |= LPX_KEY_ALT;
    *keys = k;
  }
  if (x != nullptr) *x = static_cast<int16_t>(at.x);
  if (y != nullptr) *y = top;
  return top;
}

int16_t L_Is_Mouse_Pressed(void) { return anyButtonDown() ? 1 : 0; }

int32_t L_Mouse_Not_Pressed(void) {
  if (!anyButtonDown()) return 0;
  // Waiting on the queue instead of spinning on the device state: the release arrives as a
  // message, and a headless session feeds its input only while the program waits for one.
  LpxInstance* record = Li_get_current_record();
  pm::HAB hab = record != nullptr ? record->hab : pm::NULLHANDLE;
  for (;;) {
    pm::QMSG message;
    if (!pm::WinGetMsg(hab, &message, pm::NULLHANDLE, 0, 0)) {
      pm::WinPostMsg(pm::NULLHANDLE, pm::WM_QUIT, 0, 0);  // the main loop still has to see it
      return static_cast<int32_t>(pm::WM_QUIT);
    }
    bool release = message.msg == pm::WM_BUTTON1UP || message.msg == pm::WM_BUTTON2UP;
    if (release && !anyButtonDown()) return static_cast<int32_t>(message.msg);
  }
}

}  // extern "C"
