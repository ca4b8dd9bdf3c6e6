// How an entry text of a menu tree becomes the text of a menu item.
#pragma once

#include <cstdint>
#include <string>

namespace lpx {

struct MenuItemText {
  std::string text;      // the item text
  bool separator;        // the entry is shown as a separator line
  int16_t shortcut;      // the letter after "^" in lower case, 0 without one
};

// Leading spaces are dropped. A tab goes in front of every byte 0x05, every "^" and every
// "F" followed by a digit, so that what follows is shown in the accelerator column; the
// characters themselves are kept. A text of one or more "-" and nothing else is a separator.
MenuItemText ConvertMenuText(const char* text);

}  // namespace lpx
