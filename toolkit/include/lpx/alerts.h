// The layout of alert boxes: an alert string "[icon][line|line...][button|button...]" read
// into the texts, icon and buttons of one box and placed on the character cell.
//
// The box is laid out like a dialog tree of ten objects: the box, the icon picture, five text
// lines and three push buttons. All geometry is in pixels with the origin at the top left;
// the box's own position is on the screen, every other rectangle relative to the box.
#pragma once

#include <cstdint>

// Limits of an alert string.
constexpr int LPX_ALERT_MAX_LINES = 5;     // further lines are ignored
constexpr int LPX_ALERT_MAX_BUTTONS = 3;   // further buttons are ignored
constexpr int LPX_ALERT_TEXT_SIZE = 256;   // the whole string is cut to 255 characters
constexpr int LPX_ALERT_FIELD_SIZE = 80;   // icon field and button texts: 79 characters
constexpr int LPX_ALERT_WRAP = 40;         // lines of 41 or more characters are broken at 40
constexpr int16_t LPX_ALERT_ICONS = 3;     // built-in icons 1 ... 3 (3 is the stop sign)

// A rectangle of the box: top-left corner and size in pixels.
struct LpxAlertRect {
  int16_t x;
  int16_t y;
  int16_t w;
  int16_t h;
};

// One laid-out alert box.
struct LpxAlertLayout {
  int16_t iconNumber;     // the number of the icon field (0: no icon)
  int16_t iconImage;      // built-in image shown, 1 ... 3, or 0 without an icon
  int16_t lineCount;      // lines shown, 1 ... 5
  char lines[LPX_ALERT_MAX_LINES][LPX_ALERT_FIELD_SIZE];  // trimmed and wrapped
  int16_t buttonCount;    // 1 ... 3
  char buttons[LPX_ALERT_MAX_BUTTONS][LPX_ALERT_FIELD_SIZE];
  int16_t defaultButton;  // 1 ... buttonCount, or 0 when no button is the default
  // In character cells: the longest line, the longest button text, the button width, the box
  // width, and the row of the buttons.
  int16_t longestLine;
  int16_t longestButton;
  int16_t buttonCells;
  int16_t widthCells;
  int16_t rows;
  LpxAlertRect box;                                 // on the screen
  LpxAlertRect icon;                                // the icon picture
  LpxAlertRect lineRects[LPX_ALERT_MAX_LINES];      // each line is centred in its rectangle
  LpxAlertRect buttonRects[LPX_ALERT_MAX_BUTTONS];
};

struct LpxBitBlock;    // a monochrome bit image (lpx/resources.h)
struct LpxDialogTree;  // a dialog object tree (lpx/resources.h)

extern "C" {

// Builds the instance's alert dialog (once: later calls do nothing), a tree of ten objects on
// the instance's character cell: the box, the icon picture, five centred lines and three push
// buttons. It lives until Li_Delete_AlertBox. 1, or 0 when memory is short or the instance
// number is not registered; alerts of such an instance cannot be shown (L_Message then writes
// the text to standard error and answers with the default button).
int16_t Build_AlertBox(int16_t instance);
// Releases the instance's alert dialog; 1, or 0 when it has none or one of its alerts is open.
int16_t Li_Delete_AlertBox(int16_t instance);
// The instance's alert tree (each alert re-uses it), or null before Build_AlertBox.
LpxDialogTree* Li_Alert_Tree(int16_t instance);

// Converts the three built-in icon images into the layout of bit images (once: later calls
// do nothing). 1, or 0 when the toolkit had no memory for the conversion (it is tried again
// on the next call).
int16_t Konvert_Alert_Icons(void);
// The bit block of built-in icon n (1 information, 2 warning, 3 stop sign) for the alert's
// picture object: 32 x 32 pixels, 4 bytes a row, converted; null for another n or when the
// conversion failed. The block belongs to the toolkit.
LpxBitBlock* Lpx_Alert_Icon(int16_t n);

// Reads the alert string and lays the box out for a character cell of cellWidth x
// cellHeight pixels on a screen of screenWidth x screenHeight. An icon field other than 0 ...
// 3 shows `previousIcon` (the image shown last, 1 ... 3). defaultButton 1 ... 3 marks that
// button (when the string has it); other values mark none. Returns 1, or 0 when the string is
// malformed (a part's brackets missing, a "|" with no button after it, a null text or layout);
// the layout is then undefined.
int16_t Lpx_Alert_Layout(const char* text, int16_t defaultButton, int16_t cellWidth,
                         int16_t cellHeight, int16_t screenWidth, int16_t screenHeight,
                         int16_t previousIcon, LpxAlertLayout* layout);

}  // extern "C"
