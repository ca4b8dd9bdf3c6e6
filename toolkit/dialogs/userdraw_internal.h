// Pieces shared by the user-draw operations, the frame window and the drawing window.
#pragma once

#include <cstdint>

#include "lpx/userdraw.h"
#include "pm/win.h"

namespace lpxud {

// A user-draw area as its windows know it: the tree in the window word, the object by the
// window id, and the object's record (null when the window shows no user-draw object).
struct Area {
  LpxDialogTree* tree = nullptr;
  int16_t object = -1;
  LpxUserDraw* record = nullptr;
};
Area AreaOf(pm::HWND hwnd);

// The visible extent of the area in one direction (0 before the first showing) and how far it
// scrolls: max(0, size - visible).
int32_t Visible(const LpxUserDraw* r, bool vertical);
int32_t Limit(const LpxUserDraw* r, bool vertical);
// Sets the scroll bar of a direction from the record: thumb, range, position, and enabled
// while the size exceeds the visible extent.
void ApplyBar(const LpxUserDraw* r, bool vertical);
// Stores a document size (below 1 counts as 0) and sets the bar; a position beyond the new
// range scrolls the area back.
void ApplySize(LpxUserDraw* r, bool vertical, int32_t size);
// Scrolls by delta within the range: position, slider and the drawing window's contents.
void Scroll(LpxUserDraw* r, bool vertical, int32_t delta);
// WM_VSCROLL / WM_HSCROLL of a bar of the area.
void OnScrollMessage(LpxUserDraw* r, bool vertical, pm::MPARAM mp2);

// Window procedures (userdraw_frame.cpp, userdraw_area.cpp).
pm::MRESULT FrameProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);
pm::MRESULT AreaProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);

}  // namespace lpxud
