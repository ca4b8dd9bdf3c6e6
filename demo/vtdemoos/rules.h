// The rules of the browser that need no window: which tool bar buttons are enabled, where
// previous and next lead in the history list, which hint belongs to a tool bar control, and
// the font sizes of the font dialog's radio buttons.
#pragma once

#include <cstdint>

namespace vtdemoos {

// Object numbers of the tool bar (dialog 0).
enum ToolbarControl : int16_t {
  kPrevious = 1,
  kNext = 2,
  kHome = 3,
  kSearch = 4,
  kReload = 5,
  kLoadFile = 6,
  kFont = 7,
  kPrint = 8,
  kLogo = 9,
  kHistory = 10,
};

// Which of the tool bar buttons that depend on the program state are enabled.
struct ButtonStates {
  bool previous = false;
  bool next = false;
  bool reload = false;
  bool print = false;
  bool home = false;
  bool search = false;
};

// The states for a history of `count` entries, newest at index 0, with `selected` the selected
// entry (-1: none), whether home and search page names are set and whether a page is shown.
// Previous leads to older pages (down the list), next to newer ones (up). Reload and print
// need a page shown, recorded in the history or not (Home and Suche record nothing).
ButtonStates ComputeButtonStates(int count, int selected, bool haveHome, bool haveSearch,
                                 bool pageShown);

// The history entry previous leads to from `selected` (the one below it), or -1 at the bottom
// of the list or without a selection.
int PreviousEntry(int count, int selected);
// The entry next leads to (the one above `selected`), or -1 at the top or without a selection.
int NextEntry(int count, int selected);

// The text the status line shows while the mouse is over tool bar control `control` (0 or -1:
// not over a control with a hint, and -1 outside the tool bar); null when the control has no
// hint of its own and the status text is shown.
const char* HintText(int control);

// Who made the program: the two lines of the information box, and the one line the status
// line shows while the mouse is over the logo.
extern const char* const kMakerName;
extern const char* const kMakerWork;
extern const char* const kMakerLine;

// Font dialog radio buttons 2 ... 6 stand for these point sizes.
constexpr int16_t kFirstSizeButton = 2;
constexpr int16_t kLastSizeButton = 6;
// The point size of a radio button, or 0 for another object.
int16_t FontSizeOfButton(int16_t object);
// The radio button of a point size, or 0 for a size the dialog does not offer.
int16_t ButtonOfFontSize(int16_t size);

}  // namespace vtdemoos
