// Pieces every control window shares: its state object, its owner and
// the notifications sent there, its text, and the WS_GROUP group it belongs to.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pm/win.h"

namespace pm::detail {

// Control classes keep one window word, QWL_USER, free for programs.
constexpr ULONG kControlWindowBytes = 4;

// The state object of each control window of kind T, by window. Kept apart from the window
// words so that what a session leaves behind when it ends without destroying its windows is
// still owned (and replaced when a new window gets the same handle).
template <class T>
std::unordered_map<HWND, std::unique_ptr<T>>& ControlStates() {
  static std::unordered_map<HWND, std::unique_ptr<T>> states;
  return states;
}
template <class T>
T* ControlState(HWND hwnd) {
  auto it = ControlStates<T>().find(hwnd);
  return it == ControlStates<T>().end() ? nullptr : it->second.get();
}
template <class T>
T* AttachControlState(HWND hwnd) {
  auto& slot = ControlStates<T>()[hwnd];
  slot = std::make_unique<T>();
  return slot.get();
}
template <class T>
void DetachControlState(HWND hwnd) {
  ControlStates<T>().erase(hwnd);
}

// Where notifications go: the owner, else the parent.
HWND NotifyTarget(HWND hwnd);
// Sends WM_CONTROL(MPFROM2SHORT(id, code), hwnd) to the notify target.
void NotifyOwner(HWND hwnd, USHORT code);
USHORT ControlId(HWND hwnd);
ULONG ControlStyle(HWND hwnd);
// The window text as kept by WinDefWindowProc.
std::string ControlText(HWND hwnd);

// Answers WM_QUERYWINDOWPARAMS for a control that keeps its own text: the text (cut to the
// buffer) or its length.
MRESULT QueryTextParams(const std::string& text, WNDPARAMS* wp);
// The text a WM_SETWINDOWPARAMS brings, or null when it sets no text.
const char* SetTextParams(const WNDPARAMS* wp, std::size_t* length);

// TRUE when `chr` is the mnemonic letter ("~x") of `text`, compared without regard to case.
bool MnemonicMatches(const std::string& text, USHORT chr);

// The siblings of hwnd's WS_GROUP group in z-order, hwnd included: from the nearest window at
// or above hwnd with WS_GROUP down to the window before the next one with WS_GROUP.
std::vector<HWND> GroupOf(HWND hwnd);

// Point of a mouse message in window coordinates.
inline POINTL MousePoint(MPARAM mp1) { return POINTL{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)}; }
bool InsideWindow(HWND hwnd, POINTL p);

}  // namespace pm::detail
