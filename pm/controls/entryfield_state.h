// What an entry field remembers, where its text goes, and its painting (entryfield_draw.cpp).
#pragma once

#include <string>

#include "controls/control_edit_window.h"
#include "pm/entryfield.h"

namespace pm::detail {

struct EntryFieldState : EditControlState {
  EntryFieldState() : EditControlState(static_cast<std::size_t>(kEntryFieldDefaultLimit)) {}
  LONG scroll = 0;  // pixels of the text scrolled out at the left
};

// The rectangle the text is drawn in, inside the border.
RECTL EntryFieldTextArea(HWND hwnd);
// The text as shown: '*' for each character of a password field.
std::string EntryFieldShownText(HWND hwnd, const EntryFieldState& s);
// Where the shown text starts (window x) with the scroll and the alignment applied.
LONG EntryFieldTextOrigin(HWND hwnd, const EntryFieldState& s);
void PaintEntryField(HWND hwnd, const EntryFieldState& s);

}  // namespace pm::detail
