// What a multi-line edit remembers: the text, its lines as shown, the scroll position and the
// scroll bars; its layout (mle_layout.cpp) and painting (mle_draw.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "controls/control_edit_window.h"
#include "pm/mle.h"

namespace pm::detail {

// A line as shown: the text from `start` up to the next line's start; `length` leaves out the
// line break that ends a paragraph.
struct MleLine {
  std::size_t start = 0;
  std::size_t length = 0;
};

struct MleState : EditControlState {
  MleState() : EditControlState(EditText::kNoLimit) {}
  std::vector<MleLine> lines{MleLine{}};
  std::size_t firstLine = 0;  // shown at the top
  LONG xScroll = 0;           // pixels scrolled out at the left (without word wrap)
  LONG wantedX = -1;          // the column Up and Down keep to, -1 when none
  HWND vbar = 0, hbar = 0;
};

// Where the text goes: inside the border, beside the scroll bars, with a pixel of margin.
RECTL MleTextArea(HWND hwnd, const MleState& s);
// The number of whole lines the text area shows (at least 1).
std::size_t MleVisibleLines(HWND hwnd, const MleState& s);
// Breaks the text into lines for the current width and style.
void MleLayout(HWND hwnd, MleState& s);
// The line holding offset `pos`.
std::size_t MleLineOf(const MleState& s, std::size_t pos);
std::string_view MleLineText(const MleState& s, std::size_t line);
// True when the line was broken by the word wrap (the next line goes on with the paragraph).
bool MleIsWrapped(const MleState& s, std::size_t line);
// Scrolls so the cursor is shown, clamps the scroll position, and updates the scroll bars.
void MleScrollToCursor(HWND hwnd, MleState& s);
void MleUpdateBars(HWND hwnd, MleState& s);
// Places the scroll bars inside the border (after a size change).
void MlePlaceBars(HWND hwnd, const MleState& s);
// The offset under a point of the window.
std::size_t MleOffsetAt(HWND hwnd, const MleState& s, POINTL p);

void PaintMle(HWND hwnd, const MleState& s);

}  // namespace pm::detail
