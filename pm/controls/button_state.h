// What a button window remembers between messages, and its painting (button_draw.cpp).
#pragma once

#include "pm/buttons.h"

namespace pm::detail {

struct ButtonState {
  USHORT check = 0;       // 0, 1, or 2 (indeterminate)
  bool hilite = false;    // shows the pressed look
  bool tracking = false;  // mouse button 1 went down on the button, which holds the capture
  bool spaceDown = false; // the Space bar went down while the button had the focus
  bool doubleClick = false;  // the press being tracked was the second of a double click
};

inline ULONG ButtonKind(ULONG style) { return style & BS_PRIMARYSTYLES; }
inline bool IsPushButton(ULONG style) { return ButtonKind(style) == BS_PUSHBUTTON; }
inline bool IsRadioButton(ULONG style) {
  return ButtonKind(style) == BS_RADIOBUTTON || ButtonKind(style) == BS_AUTORADIOBUTTON;
}
inline bool IsThreeState(ULONG style) {
  return ButtonKind(style) == BS_3STATE || ButtonKind(style) == BS_AUTO3STATE;
}

// Draws the button in its current state (WinBeginPaint ... WinEndPaint).
void PaintButton(HWND hwnd, const ButtonState& s);

}  // namespace pm::detail
