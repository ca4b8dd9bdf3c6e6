// Selecting with the mouse and the focus changes that entry fields and multi-line edits share.
#pragma once

#include <cstddef>

#include "controls/control_edit_text.h"
#include "pm/win.h"

namespace pm::detail {

// A press of button 1 at text offset `at` (mp2 of the mouse message carries the shift state):
// focuses the window; a double click selects the word there, a single press places the cursor
// (Shift: extends the selection) and starts dragging, holding the mouse capture.
void EditPress(HWND hwnd, EditText& edit, bool& tracking, std::size_t at, MPARAM mp2, bool dblclk);
// The pointer moved over the text: shows the text pointer.
void EditPointerMoved();
// Ends dragging (the release of the button or the loss of the focus); true when it was dragging.
bool EditStopDragging(HWND hwnd, bool& tracking);
// WM_SETFOCUS: ends dragging on loss, repaints, and notifies EN_SETFOCUS / EN_KILLFOCUS (the
// multi-line edit's MLN_ codes are the same values).
void EditFocusChanged(HWND hwnd, bool& tracking, bool gained);

}  // namespace pm::detail
