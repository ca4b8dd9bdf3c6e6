// What an entry field remembers, where its text goes, and its painting (entryfield_draw.cpp).
#pragma once

#include <string>

#include "controls/control_edit_text.h"
#include "controls/control_text_metrics.h"
#include "pm/entryfield.h"

namespace pm::detail {

struct EntryFieldState {
  EditText edit{static_cast<std::size_t>(kEntryFieldDefaultLimit)};
  LONG scroll = 0;          // pixels of the text scrolled out at the left
  bool changed = false;     // since the last EM_QUERYCHANGED
  bool tracking = false;    // selecting with the mouse
  bool insertMode = true;
  TextMetrics metrics;
};

// The rectangle the text is drawn in, inside the border.
RECTL EntryFieldTextArea(HWND hwnd);
// The text as shown: '*' for each character of a password field.
std::string EntryFieldShownText(HWND hwnd, const EntryFieldState& s);
// Where the shown text starts (window x) with the scroll and the alignment applied.
LONG EntryFieldTextOrigin(HWND hwnd, const EntryFieldState& s);
void PaintEntryField(HWND hwnd, const EntryFieldState& s);

}  // namespace pm::detail
