// How a message box is laid out (not public): which buttons a style asks for, the text broken
// into lines, and where everything goes. Pure computations, so they can be tested alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pm/msgbox.h"

namespace pm::detail {

struct MsgBoxButton {
  ULONG id;          // MBID_
  const char* text;  // code page 850, with the "~" of its letter
};

// The buttons of a style in their order from left to right (MB_HELP adds "Hilfe").
std::vector<MsgBoxButton> MsgBoxButtons(ULONG flStyle);
// The MBID_ of the default button (MB_DEFBUTTONn, the first when there are fewer).
ULONG MsgBoxDefaultId(ULONG flStyle);
// The button Esc presses: Abbruch, or the only button of an OK or Eingabe box; 0 for none.
ULONG MsgBoxCancelId(ULONG flStyle);

// Breaks text at "\n" / "\r\n" and, where a line is wider than maxWidth by `width`, after the
// last space that fits (a word wider than maxWidth is broken where it must be).
std::vector<std::string> WrapMessageText(std::string_view text, LONG maxWidth,
                                         const std::function<LONG(std::string_view)>& width);

// Keeps at most maxLines lines (at least one); when lines are dropped the last one kept ends in
// "..." so the cut shows. A text taller than the screen would make a box nobody can answer.
void LimitMessageLines(std::vector<std::string>* lines, int maxLines);

// Geometry in pixels, bottom-up inside the dialog frame.
struct MsgBoxLayout {
  LONG cx = 0, cy = 0;              // the frame
  RECTL text;                       // the icon and text area
  std::vector<RECTL> buttons;       // one per button, left to right
};
struct MsgBoxMetrics {
  LONG border = 4;       // dialog border
  LONG titleHeight = 0;  // title bar
  LONG lineHeight = 16;
  LONG iconSize = 32;    // 0 without an icon
};
// Lays out `lines` of the widest width textWidth and buttons of the given widths.
MsgBoxLayout LayoutMessageBox(const MsgBoxMetrics& m, LONG textWidth, int lines,
                              const std::vector<LONG>& buttonWidths);
// The margin around the parts, and the gap between the icon and the text.
constexpr LONG kMsgBoxMargin = 12;
// The widest a line may be before it is wrapped.
constexpr LONG kMsgBoxMaxTextWidth = 480;

}  // namespace pm::detail
