// The combo box's state and geometry, shared by its window procedure (combobox_window.cpp) and
// its painting (combobox_paint.cpp).
#pragma once

#include <string>

#include "pm/combobox.h"

namespace pm::detail {

struct ComboState {
  HWND list = 0;           // the drop-down list (id CBID_LIST), hidden while closed
  LONG fullHeight = 0;     // the height the program gave: field and drop-down area
  LONG fieldHeight = 22;   // the character cell height + 6
  LONG cellHeight = 16;
  bool open = false;
  bool focused = false;
  bool sizing = false;      // the combo box is sizing itself: no size requests to record
  bool pressOpened = false; // opened by the press whose button is still down
  bool tracking = false;    // button 1 went down in the open list
  HWND behind = 0;          // the sibling it lay behind before opening raised it (0: the top)
};

// The window's height while closed (the field) and while open (field and list, room for at
// least one row).
LONG ClosedHeight(const ComboState& s);
LONG OpenHeight(const ComboState& s);

// The text of the chosen item, empty when none is chosen.
std::string ChosenText(HWND list);

// The field: the top fieldHeight rows of the window (all of it when the window is lower).
RECTL FieldRect(HWND hwnd, const ComboState& s);
void PaintCombo(HWND hwnd, const ComboState& s);

}  // namespace pm::detail
