// Controls inserted into toolkit windows at run time, and the L_WND_ family that addresses
// them by (window number, id).
//
// A control is a real system control in the window's client (parent and owner the client),
// placed by client-relative coordinates with the origin at the top left and y downward. Its id
// is the smallest one from 0 upward that no other inserted control of the window has, and the
// window's table of inserted controls (LpxWindow::controls) remembers it; ids of the others do
// not change when one is deleted. The window's controls handler (L_Set_Hdl_Controls) gets the
// id of a control that the user works: push buttons when clicked, check boxes and radio buttons
// when clicked (they are not automatic: the client checks them), entry fields and multi-line
// fields at each change, list boxes and combo boxes when the selection changes. When the
// window scrolls its inserted controls move with the contents; when its height changes they
// keep their place relative to the top of the work area. The client gets WS_CLIPCHILDREN with
// its first inserted control, so painting the window never paints over them. Closing the
// window destroys them with it and frees the table.
//
// Every operation looks its control up in the window's table. Window numbers outside
// 1 ... 149 (-1 and 0 included), windows without a client and unknown ids are refused quietly
// with the "not found" result each operation names, and nothing is sent.
#pragma once

#include <cstdint>

#include "pm/types.h"

// Control types.
constexpr int16_t LPX_CTL_BUTTON = 1;    // push button (at the bottom of the z-order)
constexpr int16_t LPX_CTL_TEXT = 2;      // static text; the style is the static's own
constexpr int16_t LPX_CTL_RADIO = 3;     // radio button, not automatic
constexpr int16_t LPX_CTL_CHECK = 4;     // check box, not automatic
constexpr int16_t LPX_CTL_EDIT = 5;      // entry field; with LPX_CTL_MULTILINE a multi-line field
constexpr int16_t LPX_CTL_LISTBOX = 9;   // list box
constexpr int16_t LPX_CTL_COMBOBOX = 10; // drop-down list; its height includes the drop-down
// Style bit of type 5 asking for a multi-line field (taken out of the style).
constexpr pm::ULONG LPX_CTL_MULTILINE = 0x0010;

extern "C" {

// Creating, moving and deleting ---------------------------------------------------------------

// Creates a control of the type (above) at x, y with size w, h and the text (null: none), with
// WS_VISIBLE and the given style added, and records it. Returns its id, or -1 when the type is
// unknown, the window has no client, the table cannot grow, no id is free (0 ... 0x7FFE) or
// the control could not be created; nothing is recorded then. The table's memory belongs to the
// window's instance.
int16_t Li_InsertControl(int16_t instance, int16_t window, int16_t type, pm::ULONG style,
                         int32_t x, int32_t y, int32_t w, int32_t h, const char* text);
int16_t L_InsertControl(int16_t window, int16_t type, pm::ULONG style, int32_t x, int32_t y,
                        int32_t w, int32_t h, const char* text);
// Moves the control to x, y keeping its size, and shows it. 0, or -1 when not found.
int16_t Li_MoveControl(int16_t instance, int16_t window, int16_t id, int32_t x, int32_t y);
int16_t L_MoveControl(int16_t window, int16_t id, int32_t x, int32_t y);
// Destroys the control and removes it from the table (the table is freed when it becomes
// empty). 1, or 0 when not found.
int16_t Li_DeleteControl(int16_t instance, int16_t window, int16_t id);
int16_t L_DeleteControl(int16_t window, int16_t id);

// The control's window handle (0), its type (0), its index in the table (-1) (not found).
pm::HWND Li_GetChildHandle(int16_t window, int16_t id);
int16_t Li_GetChildType(int16_t window, int16_t id);
int16_t Li_GetChildNummer(int16_t window, int16_t id);

// State, place and text -------------------------------------------------------------------

// Gives the control the focus (not found: nothing).
void L_WND_Set_Focus(int16_t window, int16_t id);
// The id of the window's inserted control that has the focus; -1 when none has.
int16_t L_WND_Get_Focus(int16_t window);
// Repaints what is invalid of the control at once (not found: nothing).
void L_WND_Fulldraw_Control(int16_t window, int16_t id);
// The control's place (client-relative, top left) and size, narrowed to 16 bits with
// clamping; a combo box reports the height it was given with its drop-down. 1; not found:
// x and y stay, w and h become -1, 0.
int16_t L_WND_Get_Control_Pos(int16_t window, int16_t id, int16_t* x, int16_t* y, int16_t* w,
                              int16_t* h);
// Moves and sizes the control. 1, or 0 when not found.
int16_t L_WND_Set_Control_Pos(int16_t window, int16_t id, int32_t x, int32_t y, int32_t w,
                              int32_t h);
// 1 when the control is disabled, else 0 (also when not found).
int16_t L_WND_Is_Control_Disabled(int16_t window, int16_t id);
// Disable or enable the control. 1, or 0 when not found.
int16_t L_WND_Disable_Control(int16_t window, int16_t id);
int16_t L_WND_Enable_Control(int16_t window, int16_t id);
// Set or clear the check mark of a check box or radio button. 1, or 0 when not found.
int16_t L_WND_Check_Button(int16_t window, int16_t id);
int16_t L_WND_Uncheck_Button(int16_t window, int16_t id);
// The check state (0 or 1), -1 when not found.
int16_t L_WND_IsChecked(int16_t window, int16_t id);
// 1 when the control is hidden / visible, else 0; -1 when not found.
int16_t L_WND_Is_Control_Hidden(int16_t window, int16_t id);
int16_t L_WND_IsVisible(int16_t window, int16_t id);
// Hide or show the control. 1, or 0 when not found.
int16_t L_WND_Hide_Control(int16_t window, int16_t id);
int16_t L_WND_Show_Control(int16_t window, int16_t id);
// Replaces the control's text (null: empty). 1, or 0 when not found.
int16_t L_WND_Copy_Text(int16_t window, int16_t id, const char* text);
// Copies at most size - 1 bytes of the control's text and a NUL into the buffer; the bytes
// copied without the NUL, 0 when not found or for a null buffer or a size below 1.
int16_t L_WND_Get_Control_Text(int16_t window, int16_t id, char* buffer, int32_t size);
// The length of the control's text (at most 32767), 0 when not found.
int16_t L_WND_Get_Control_Textlen(int16_t window, int16_t id);

// Lists: only for list boxes and combo boxes; other types and unknown ids give -1 -------

// Appends an item; a state other than 0 selects it. The new item's index.
int16_t L_WND_Add_At_List(int16_t window, int16_t id, const char* text, int16_t state);
// Inserts an item at the position and selects it by the state. The new item's index.
int16_t L_WND_Insert_Element(int16_t window, int16_t id, int16_t position, const char* text,
                             int16_t state);
// Deletes an item; the number of items left.
int16_t L_WND_Delete_Element(int16_t window, int16_t id, int16_t position);
// Selects (state not 0) or deselects an item. 1, or 0 for a bad position.
int16_t L_WND_Set_Element_State(int16_t window, int16_t id, int16_t position, int16_t state);
// 1 when the item is selected, else 0 (also for other types and unknown ids).
int16_t L_WND_Get_Element_State(int16_t window, int16_t id, int16_t position);
// Copies at most size - 1 bytes of the item's text and a NUL; the bytes copied.
int16_t L_WND_Get_Element_Text(int16_t window, int16_t id, int16_t position, int16_t size,
                               char* buffer);
// The length of the item's text.
int16_t L_WND_Get_Element_Len(int16_t window, int16_t id, int16_t position);
// The first selected item, -1 when none is.
int16_t L_WND_Get_Sel_Element(int16_t window, int16_t id);
// The number of items.
int16_t L_WND_Get_Element_Number(int16_t window, int16_t id);
// Deletes every item. 1.
int16_t L_WND_Delete_List(int16_t window, int16_t id);
// The exit element (lpx/listbox.h) of the window's first dialog, -1 when it has none.
int16_t L_WND_Get_Exit_Element(int16_t window, int16_t id);
// Does nothing; 0.
int16_t L_WND_Set_List_State(int16_t window, int16_t id, int16_t position, int16_t state);

}  // extern "C"
