// User-draw areas: dialog objects of type 12 into which the client draws itself.
//
// In a showing of its dialog the object's control is a frame of class "LPXUserDrawFrame" (pale
// grey, outlined in black) holding, inside a one-pixel margin, the drawing window of class
// "LPXUserDraw" and, by the style, a vertical scroll bar at the right and a horizontal one at the
// bottom. The client's paint routine draws through the instance's user-draw window number
// (LpxInstance::userDrawWindow) with the ordinary drawing functions, in area coordinates (top
// left, y down), offset by the negated scroll positions it is given. Scroll bars scroll by 16
// pixels a line and by the visible extent a page; positions stay in 0 ... max(0, size - visible)
// and a bar is disabled while the size is at most the visible extent. A press of mouse button 1
// or 2 starts a click; further presses of the same button within the double-click time count,
// and when that time has passed the click routine gets the point (area coordinates), the button
// and the count. A non-zero result reports the object as the dialog's exit.
//
// The record is made when the dialog is loaded and keeps sizes, positions and routines across
// showings; its window handles are set while a showing exists. Every operation below does
// nothing and returns 0 (or null) when the object is not of type 12.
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

struct LpxUserDrawTemplate;

struct LpxUserDraw {
  LpxUserDrawTemplate* templ;  // the template it was set up from, or null
  pm::HWND frame;           // the object's control window (0 while there is none)
  pm::HWND client;          // the drawing window inside the frame
  LpxRect area;             // of the client window in the frame (visible width x2 - x1)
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

// A template: routines a user-draw area can be set up from (L_Load_Userdraw_Template).
struct LpxUserDrawTemplate {
  int32_t id;                  // the client's identifier
  LpxUserDrawPaint paint;
  LpxUserDrawClick click;
  char name[9];                // found by L_Load_Userdraw_Template; empty for L_Set_Userdraw_Template
  LpxUserDrawTemplate* next;
};

// Lines and pages of the scroll bars of a user-draw area.
constexpr int32_t LPX_UD_LINE = 16;

extern "C" {

// Makes the user-draw record of object `object` (of type 12) with the style, under the
// tree's instance, and makes it the object's type block. 1, or 0 when memory is short or the
// object is not of type 12.
int16_t Li_new_userdraw(LpxDialogTree* tree, int16_t object, uint16_t style);
// The object's user-draw record, null when the object is not of type 12.
LpxUserDraw* Li_get_dw_ptr(LpxDialogTree* tree, int16_t object);

// Clears the record and sets style, routines, document sizes (positions 0) and user value.
// While the dialog is shown the window handles and the area stay, the scroll bars take the new
// sizes and the area is repainted. 1, or 0.
int16_t L_Init_Userdraw(LpxDialogTree* tree, int16_t object, uint16_t style,
                        LpxUserDrawPaint paint, LpxUserDrawClick click, int16_t hSize,
                        int16_t vSize, intptr_t user);
// Clears the record as above (the style stays: it came with the dialog) and takes paint and
// click routine from the template, which it remembers. 1, or 0.
int16_t Li_Init_Userdraw(LpxDialogTree* tree, int16_t object, LpxUserDrawTemplate* templ);

// The user value.
intptr_t L_Get_Userdraw_User(LpxDialogTree* tree, int16_t object);
int16_t L_Set_Userdraw_User(LpxDialogTree* tree, int16_t object, intptr_t value);
// (0, 0, visible width, visible height) into *rect (all 0 before the first showing).
int16_t L_Get_Userdraw_Rect(LpxDialogTree* tree, int16_t object, LpxRect* rect);
// The scroll positions, the document sizes (null pointers are skipped).
int16_t L_Get_Userdraw_Slider_Pos(LpxDialogTree* tree, int16_t object, int32_t* h, int32_t* v);
int16_t L_Get_Userdraw_Slider_Size(LpxDialogTree* tree, int16_t object, int32_t* h, int32_t* v);
// Stores the positions (-1: unchanged), clamped to the scroll range, and moves the sliders; the
// contents are not scrolled (the client redraws). The fifth argument is not used.
int16_t L_Set_Userdraw_Slider_Pos(LpxDialogTree* tree, int16_t object, int32_t h, int32_t v,
                                  int16_t unused);
// Stores the document sizes (-1: unchanged; below 1 counts as 0) and sets the scroll bars; a
// position beyond the new range scrolls the area back. The fifth argument is not used.
int16_t L_Set_Userdraw_Slider_Size(LpxDialogTree* tree, int16_t object, int32_t h, int32_t v,
                                   int16_t unused);
// Marks the rectangle (area coordinates; null: the whole area) for repainting and repaints it
// at once. 1, or 0 also when the dialog is not shown.
int16_t L_Redraw_Userdraw(LpxDialogTree* tree, int16_t object, const LpxRect* rect);

// Templates (process-wide, until Li_free_userdraw_templates) ------------------------------

// Appends a template with an empty name. The fourth argument is not used. 1, or 0 when memory
// is short.
int16_t L_Set_Userdraw_Template(int32_t id, LpxUserDrawPaint paint, LpxUserDrawClick click,
                                int32_t unused);
// Sets the object up from the first template whose name equals the text (null counts as "")
// and returns it; null when there is none (no external template modules are loaded).
LpxUserDrawTemplate* L_Load_Userdraw_Template(LpxDialogTree* tree, int16_t object,
                                              const char* name);
// Always null: no template is kept per argument.
LpxUserDrawTemplate* L_Get_Userdraw_Template(int32_t unused);
// Always 0: external template modules are not loaded.
LpxUserDrawTemplate* Li_load_externes_modul(const char* name);
// Releases every template.
void Li_free_userdraw_templates(void);

}  // extern "C"
