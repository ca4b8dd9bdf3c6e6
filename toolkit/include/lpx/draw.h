// Drawing primitives and the drawing settings of a window.
//
// Every primitive takes a window number and work-area coordinates (origin top left, y down,
// device pixels); a rectangle covers x1 ... x2 - 1 and y1 ... y2 - 1. Each window has a
// settings record (write mode, line, fill and text settings, each with a colour number); a
// primitive sends settings to the graphics system only when they changed since they were
// last applied to the window's presentation space.
//
// Colour numbers: 0 white, 1 black, 2 red, 3 green, 4 dark blue, 5 cyan, 6 yellow, 7 dark
// pink, 8 pale grey, 9 dark grey, 10 pink, 12 blue; 11, 13, 14, 15 and other numbers below 16
// black; 16 ... 31 the instance's user colours (lpx/colours.h); 32 and above black.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"
#include "pm/types.h"

// Size of the face name field, terminating zero included.
constexpr int LPX_FACE_NAME_SIZE = 32;

// The drawing settings of one window, created cleared on first use (L_get_setting_field) and
// owned by the window record. An untouched record draws white, sets no write mode, draws
// solid lines and left/baseline text.
struct LpxSettings {
  int16_t window;            // the window number
  int16_t writeMode;         // 1 replace, 2 transparent, 3 invert, 4 leave alone; else no mix
  int16_t writeModeApplied;  // flag
  int16_t lineColor;
  int16_t lineType;          // 2 short dash, 3 dot, 4 dash-dot, 5 dash-double-dot, 6 alternate
  int16_t lineWidth;         // passed to the line-width setting (65536ths of the normal width)
  int16_t lineValue4;        // stored only
  int16_t lineValue5;        // stored only
  int16_t lineApplied;       // flag
  int16_t fillColor;
  int16_t fillInterior;      // stored; fills are solid
  int16_t fillStyle;         // stored
  int16_t fillPerimeter;     // non-zero: filled boxes and ellipses get an outline too
  int16_t fillApplied;       // flag
  char faceName[LPX_FACE_NAME_SIZE];
  int16_t textColor;
  int16_t textMode;          // 0 sizes in points, else in hundredths of a point
  int16_t textHeight;        // 0 means 10
  int16_t textWidth;         // 0 means the height
  int16_t textValue5;        // stored only
  int16_t textEffects;       // bit 0 bold, bit 2 italic, bit 3 underscore, bit 4 strikeout
  int16_t hAlign;            // 0 left, 1 centred, 2 right
  int16_t vAlign;            // 0 baseline, 1 top, 3 bottom
  int16_t textApplied;       // flag
};

extern "C" {

// Settings --------------------------------------------------------------------------------
// Each returns 0 and does nothing for a window without settings record, else its last
// argument (L_Text_Settings: the effects).

// The window's settings record, created on first use; null for a window number with bit 15
// set, without window record, or without memory.
LpxSettings* L_get_setting_field(int16_t window);
// Clears the four applied flags, so the next primitive sends every setting again; returns the
// record or null.
LpxSettings* Li_reset_settingsflags(int16_t window);

int16_t L_Set_Writemode(int16_t window, int16_t mode);
int16_t L_Line_Settings(int16_t window, int16_t color, int16_t type, int16_t width, int16_t value4,
                        int16_t value5);
int16_t L_Fill_Settings(int16_t window, int16_t color, int16_t interior, int16_t style,
                        int16_t perimeter);
// Copies the face name (up to 31 characters) and sets the text fields; text width becomes 0.
int16_t L_Text_Settings(int16_t window, const char* face, int16_t color, int16_t height,
                        int16_t value5, int16_t effects, int16_t hAlign, int16_t vAlign);
int16_t L_Set_Text_Width(int16_t window, int16_t width);
// Sets the text mode without clearing the text applied flag: it takes effect when the flags
// are next reset.
int16_t L_Set_Text_Modus(int16_t window, int16_t mode);

// Exported for compatibility; they do nothing.
void Li_set_writemode(LpxSettings* settings);
void Li_line_settings(LpxSettings* settings);
void Li_fill_settings(LpxSettings* settings);
void L_BeginPaint(int16_t window);
void L_EndPaint(int16_t window);

// Primitives ------------------------------------------------------------------------------

// A line from (x1, y1) to (x2, y2), both ends included, in the line settings.
void L_Line(int16_t window, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The outline of the rectangle (x1, y1) ... (x2 - 1, y2 - 1) in the line settings.
void L_Rectangle(int16_t window, const LpxRect* rect);
// The rectangle filled in the fill settings, outlined in the line settings when fill
// perimeter is set.
void L_Rect(int16_t window, const LpxRect* rect);
// The ellipse inscribed in the rectangle, filled (and outlined) as L_Rect.
void L_Ellipse(int16_t window, const LpxRect* rect);

// Text in the text settings at (x, y), placed by the alignment (horizontal: x is the left end,
// the middle or the right end; vertical: y is the baseline, the top or the bottom).
void L_Text(int16_t window, int16_t x, int16_t y, const char* text);
// Text that may hold tabs: tab stops lie at multiples of the width of eight spaces, counted
// from the work area's left edge; a piece ending on a stop continues at the next one.
void L_Format_Text(int16_t window, int16_t x, int16_t y, const char* text);
// The text centred horizontally and vertically in the rectangle, in the text colour. The
// fourth argument is not used.
void L_Text_Rect(int16_t window, const LpxRect* rect, const char* text, int16_t unused);
// The width (advance of the whole text) and height (the font's line height) of the text in
// the text settings.
void L_Get_Text_Size(int16_t window, const char* text, int16_t* width, int16_t* height);
// The rows of the font in the text settings above its baseline (ascent) and below it
// (descent); together they are the height L_Get_Text_Size gives. Text drawn top-aligned at y
// has its baseline at y + ascent, so words of different fonts placed by their ascents share
// one baseline. Null outputs are skipped; nothing is written for a window without settings.
void L_Get_Font_Height(int16_t window, int16_t* ascent, int16_t* descent);
// Moves the pixels of the rectangle (the ones L_Rect fills) by dx to the right and dy up
// inside the window's client window; with update set the uncovered part is invalidated and
// repainted at once. Window -1 does nothing.
void L_Scroll_Rect(int16_t window, const LpxRect* rect, int16_t dx, int16_t dy, int16_t update);

// Fills the bitmap font catalogue (five faces, six sizes) from the display's fonts; start-up
// calls it once with a screen presentation space. 1, or 0 without memory for the font list.
int16_t EzfQueryFonts(pm::HPS hps);

}  // extern "C"
