// The classic pale-grey look of the controls: faces, raised and sunken 3-D edges, the dotted
// focus rectangle, and labels with "~" mnemonics drawn underlined. Rectangles are
// inclusive-exclusive in the space's (bottom-up) coordinates. Builds on the frame drawing
// helpers (win/frame_draw.h), so frames, menus and controls share one palette.
#pragma once

#include <string_view>

#include "pm/gpi.h"
#include "win/frame_draw.h"

namespace pm::detail {

// A control's WM_PAINT: the space from WinBeginPaint (ended when this goes), the window's
// rectangle, style and state.
struct ControlPaint {
  explicit ControlPaint(HWND hwnd);
  ~ControlPaint();
  ControlPaint(const ControlPaint&) = delete;
  ControlPaint& operator=(const ControlPaint&) = delete;
  HPS hps = 0;
  RECTL rect;
  ULONG style = 0;
  bool enabled = true;
  bool focused = false;
};

// Colour values for WinDrawText and the GPI calls, matching the Ink roles of frame_draw.h.
constexpr LONG kClrFace = CLR_PALEGRAY;
constexpr LONG kClrText = CLR_BLACK;
constexpr LONG kClrDisabledText = CLR_DARKGRAY;
constexpr LONG kClrWindow = CLR_WHITE;        // the inside of edit fields and check boxes
constexpr LONG kClrSelection = CLR_DARKBLUE;  // selected text background
constexpr LONG kClrSelectionText = CLR_WHITE;

// A two-pixel raised edge (white, then face at the top and left; black, then dark grey at the
// bottom and right) just inside r. Returns r shrunk by two pixels.
RECTL RaisedEdge(HPS hps, const RECTL& r);
// The same pushed in: dark grey then black at the top and left, white then face at the bottom
// and right.
RECTL SunkenEdge(HPS hps, const RECTL& r);
// A one-pixel edge etched into the face (a dark grey line with a white one inside).
void EtchedFrame(HPS hps, const RECTL& r);
// A dotted one-pixel rectangle just inside r, the mark of the focus.
void FocusRect(HPS hps, const RECTL& r);

// Draws one line of a label in r (WinDrawText with `flags`), black, or grey
// when disabled, leaving the background alone. Returns the number of bytes consumed.
LONG DrawLabel(HPS hps, std::string_view text, const RECTL& r, ULONG flags, bool enabled);
// Where DrawLabel would put the label's first line.
RECTL LabelExtent(HPS hps, std::string_view text, const RECTL& r, ULONG flags);

}  // namespace pm::detail
