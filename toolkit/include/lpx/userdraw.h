// The user-draw record of a dialog object of type 12: a framed child window into which the
// client draws itself, with optional scroll bars. The loader makes one for every type-12
// object; the operations on it belong to the user-draw areas.
#pragma once

#include <cstdint>

#include "lpx/resources.h"

// Style bits of a user-draw area.
constexpr uint16_t LPX_UD_VSCROLL = 0x0020;
constexpr uint16_t LPX_UD_HSCROLL = 0x0040;

// Paints: (dialog, object, rectangle to repaint, -horizontal position, -vertical position).
using LpxUserDrawPaint = void (*)(LpxDialogTree* tree, int16_t object, LpxRect* area,
                                  int32_t xOffset, int32_t yOffset);
// A click: (dialog, object, x, y, button, clicks); non-zero reports the object as the exit.
using LpxUserDrawClick = int16_t (*)(LpxDialogTree* tree, int16_t object, int16_t x, int16_t y,
                                     int16_t button, int16_t clicks);

struct LpxUserDraw {
  void* templ;              // the template it was set up from, or null
  pm::HWND frame;           // the object's control window (0 while there is none)
  pm::HWND client;          // the drawing window inside the frame
  LpxRect area;             // of the client window
  uint16_t style;           // LPX_UD_*
  LpxUserDrawPaint paint;
  int32_t hSize;            // document width
  int32_t hPosition;        // first visible column
  int32_t vSize;            // document height
  int32_t vPosition;        // first visible row
  intptr_t user;            // free for the client
  pm::HWND vScrollBar;
  pm::HWND hScrollBar;
  LpxUserDrawClick click;
};

extern "C" {

// Makes the user-draw record of object `object` (of type 12) with the style, under the
// tree's instance, and makes it the object's type block. 1, or 0 when memory is short or the
// object is not of type 12.
int16_t Li_new_userdraw(LpxDialogTree* tree, int16_t object, uint16_t style);

}  // extern "C"
