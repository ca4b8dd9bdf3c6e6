/*
 * Turns presses, releases and focus changes into edits of the caller's text and of its tracking
 * flag, which a single press sets and EditStopDragging clears.
 */
#include "controls/control_edit_mouse.h"

#include "controls/control_window.h"
#include "pm/entryfield.h"

namespace pm::detail {

void EditPress(HWND hwnd, EditText& edit, bool& tracking, std::size_t at, MPARAM mp2, bool dblclk) {
  WinSetFocus(HWND_DESKTOP, hwnd);
  if (dblclk) {
    const auto [from, to] = edit.wordAt(at);
    edit.select(from, to);
    return;
  }
  edit.moveCursor(at, (static_cast<USHORT>(SHORT2FROMMP(mp2)) & KC_SHIFT) != 0);
  tracking = true;
  WinSetCapture(HWND_DESKTOP, hwnd);
}

void EditPointerMoved() {
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE));
}

bool EditStopDragging(HWND hwnd, bool& tracking) {
  if (!tracking) return false;
  tracking = false;
  // The capture is released only while this window still holds it, so one taken by another window
  // in the meantime stays.
  if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  return true;
}

void EditFocusChanged(HWND hwnd, bool& tracking, bool gained) {
  if (!gained) EditStopDragging(hwnd, tracking);
  WinInvalidateRect(hwnd, nullptr, FALSE);
  NotifyOwner(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

}  // namespace pm::detail
