// Pieces every control window shares: its state object kept in a window word, its owner and
// the notifications sent there, its text, and the WS_GROUP group it belongs to.
#pragma once

#include <string>
#include <vector>

#include "pm/win.h"

namespace pm::detail {

// Control classes reserve two window words: QWL_USER stays free for programs, the second holds
// the control's state object.
constexpr ULONG kControlWindowBytes = 8;
constexpr LONG kControlStateWord = 4;

template <class T>
T* ControlState(HWND hwnd) {
  return static_cast<T*>(WinQueryWindowPtr(hwnd, kControlStateWord));
}
template <class T>
T* AttachControlState(HWND hwnd) {
  T* s = new T();
  WinSetWindowPtr(hwnd, kControlStateWord, s);
  return s;
}
template <class T>
void DetachControlState(HWND hwnd) {
  delete ControlState<T>(hwnd);
  WinSetWindowPtr(hwnd, kControlStateWord, nullptr);
}

// Where notifications go: the owner, else the parent.
HWND NotifyTarget(HWND hwnd);
// Sends WM_CONTROL(MPFROM2SHORT(id, code), hwnd) to the notify target.
void NotifyOwner(HWND hwnd, USHORT code);
USHORT ControlId(HWND hwnd);
ULONG ControlStyle(HWND hwnd);
// The window text as kept by WinDefWindowProc.
std::string ControlText(HWND hwnd);

// TRUE when `chr` is the mnemonic letter ("~x") of `text`, compared without regard to case.
bool MnemonicMatches(const std::string& text, USHORT chr);

// The siblings of hwnd's WS_GROUP group in z-order, hwnd included: from the nearest window at
// or above hwnd with WS_GROUP down to the window before the next one with WS_GROUP.
std::vector<HWND> GroupOf(HWND hwnd);

// Point of a mouse message in window coordinates.
inline POINTL MousePoint(MPARAM mp1) { return POINTL{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)}; }
bool InsideWindow(HWND hwnd, POINTL p);

}  // namespace pm::detail
