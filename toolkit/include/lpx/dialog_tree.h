// Operations on dialog object trees.
//
// A dialog tree (lpx/resources.h) is the master copy of every control's state. The operations
// here read and change objects in the tree; a change is then mirrored into the control of the
// object in the showing for the tree's current window (the system dialog made from the tree,
// whose control with window id n belongs to object n), when there is one. With no showing the
// tree alone changes.
//
// Every operation takes the tree and an object number. Object numbers outside 0 ... count - 1
// (and a null tree) are refused: readers give 0, -1 or null, changers change nothing and give
// -1. Window arguments are window numbers: 160 is the modal showing, -1 (where allowed) the
// tree's current window. Positions are pixels with the origin at the top left and y down.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"
#include "lpx/resources.h"
#include "pm/types.h"

// The window number of the modal showing of a tree.
constexpr int16_t LPX_MODAL_WINDOW = 160;

extern "C" {

// State ----------------------------------------------------------------------------------

// 1 when the object is selected (checked, pressed; a vertical line), else 0.
int16_t L_Is_Control_Select(LpxDialogTree* tree, int16_t object);
// Sets or clears the selected flag and updates the control. 0, or -1 for a bad object.
int16_t L_Select_Control(LpxDialogTree* tree, int16_t object);
int16_t L_Deselect_Control(LpxDialogTree* tree, int16_t object);
// Selects the object when flag is not 0, else deselects it.
int16_t L_Set_Control_State(LpxDialogTree* tree, int16_t object, int16_t flag);
// Sets the mask bits in *word when the object is selected, else clears them (a bad object or
// a null word leaves the word alone).
void L_Set_Flag_State(LpxDialogTree* tree, int16_t object, uint16_t* word, uint16_t mask);
void L_Set_LFlag_State(LpxDialogTree* tree, int16_t object, uint32_t* word, uint32_t mask);

// 1 when the object is disabled.
int16_t L_Is_Control_Disabled(LpxDialogTree* tree, int16_t object);
// Disables or enables the object and every descendant, updating each control.
int16_t L_Disable_Control(LpxDialogTree* tree, int16_t object);
int16_t L_Enable_Control(LpxDialogTree* tree, int16_t object);
// As L_Disable_Control / L_Enable_Control, but only objects whose state changes are touched;
// when the object itself is already in the wanted state nothing happens at all. Mode bit 0x1
// redraws the object itself, bit 0x2 each changed descendant (L_Fulldraw_Control).
int16_t L_DisableUpdate_Control(LpxDialogTree* tree, int16_t object, int16_t mode);
int16_t L_EnableUpdate_Control(LpxDialogTree* tree, int16_t object, int16_t mode);

// 1 when the object is hidden.
int16_t L_Is_Control_Hidden(LpxDialogTree* tree, int16_t object);
// Hides or shows the object and every descendant, updating each control.
int16_t L_Hide_Control(LpxDialogTree* tree, int16_t object);
int16_t L_Show_Control(LpxDialogTree* tree, int16_t object);

// The object's type (LPX_OBJ_*), -1 for a bad object.
int16_t L_Get_Control_Type(LpxDialogTree* tree, int16_t object);
// 1 when the object is an exit object (flag 0x0008).
int16_t Li_Is_LPX_Property_Set(LpxDialogTree* tree, int16_t object);
// The first object from number 1 upward that is the default (Enter) or the cancel (Esc)
// object; -1 if there is none.
int16_t Li_find_lpx_default_object(LpxDialogTree* tree);
int16_t Li_find_lpx_cancel_object(LpxDialogTree* tree);

// Texts and numbers ---------------------------------------------------------------------

// Replaces the text of an object of type 1 ... 6 or 100, or the text of a colour icon (type
// 15), and updates the control. A null text changes nothing. 0, or -1 for an object without
// a text or when memory is short (the old text then stays).
int16_t L_Copy_Text(LpxDialogTree* tree, int16_t object, const char* text);
// The object's text (types 1 ... 6, 100, and 15 when it has a text block), else null. It
// belongs to the tree and moves when the text is replaced by one of another length.
char* L_Get_Text_Ptr(LpxDialogTree* tree, int16_t object);
// Copies the object's text with its NUL into buffer and returns the bytes copied. When it
// does not fit, size - 1 characters and a NUL are copied and size is returned. No text, a null
// buffer or a size below 1: nothing is copied, 0.
int16_t L_Get_Control_Text(char* buffer, LpxDialogTree* tree, int16_t object, int16_t size);
// Writes the number as decimal text (L_Copy_Text).
int16_t L_Copy_Short(LpxDialogTree* tree, int16_t object, int16_t value);
int16_t L_Copy_Long(LpxDialogTree* tree, int16_t object, int32_t value);
// Writes the number in the format of L_Get_Format.
int16_t L_Copy_Float(LpxDialogTree* tree, int16_t object, double value);
// The text read as a decimal number; 0 when the object has no text.
int16_t L_Get_Control_Short(LpxDialogTree* tree, int16_t object);
int32_t L_Get_Control_Long(LpxDialogTree* tree, int16_t object);
double L_Get_Control_Float(LpxDialogTree* tree, int16_t object);
// Sets the input limit of the object's text to n characters (0: 255 for a single-line edit
// field, none for a multi-line one); a longer text is cut at n. Then updates the control.
// -1 for an object without a text block or a negative n.
int16_t L_Set_Edit_Maxlen(LpxDialogTree* tree, int16_t object, int16_t n);
// The text of object 0 (the dialog's name). Nothing when tree or text is null.
int16_t L_Set_Dialog_Name(LpxDialogTree* tree, const char* text);
// As L_Get_Control_Text for object 0.
int16_t L_Get_Dialog_Name(char* buffer, LpxDialogTree* tree, int16_t size);
// Stores the function in the tree and calls it once with (tree, 0, 1, 0); null only clears.
void L_Set_Dialog_Callback(LpxDialogTree* tree, LpxDialogCallback function);
// Makes the window's showing the one the control operations update.
void L_Set_Tree_At_Wind(LpxDialogTree* tree, int16_t window);

// Replaces the text of a text block: copied in place when it has the old text's length,
// otherwise a new block (header copied from the old one, which is freed) is allocated under
// the instance. A null text counts as "". Returns the block now holding the text, or null when
// memory is short (the old block then stays as it was). A null block gets a new one.
LpxTextBlock* Li_set_new_text_blk(int16_t instance, LpxTextBlock* block, const char* text);

// Positions ------------------------------------------------------------------------------

// Absolute position: the sum of x and y of the object and all its ancestors, root included.
int16_t L_Object_Offset(LpxDialogTree* tree, int16_t object, int16_t* x, int16_t* y);
// Absolute rectangle of the object (x2 = x1 + width, y2 = y1 + height).
int16_t L_Object_Rect(LpxDialogTree* tree, int16_t object, LpxRect* rect);
// Position relative to the root: the sum over the object and its ancestors without the root.
int16_t L_Get_Control_Roffset(LpxDialogTree* tree, int16_t object, int16_t* x, int16_t* y);
// Object 0: the root's own position (on the screen); other objects: position relative to the
// root. And the size.
int16_t L_Get_Control_Pos(LpxDialogTree* tree, int16_t object, int16_t* x, int16_t* y,
                          int16_t* w, int16_t* h);
// The same as a rectangle.
int16_t L_Get_Control_Rect(LpxDialogTree* tree, int16_t object, LpxRect* rect);
// Moves and sizes the object: x, y relative to the root (object 0: on the screen), stored
// relative to its parent. Moves its control and then the controls of all its descendants.
int16_t L_Set_Control_Pos(LpxDialogTree* tree, int16_t object, int16_t x, int16_t y,
                          int16_t w, int16_t h);
// The same from a rectangle, but only the object's own control moves.
int16_t L_Set_Control_Rect(LpxDialogTree* tree, int16_t object, const LpxRect* rect);
// The parent's number; -1 for the root and for a bad object.
int16_t L_Get_Parent(LpxDialogTree* tree, int16_t object);
// The object under the absolute point, searched from start: the deepest, and among
// overlapping siblings the last, object that contains it; hidden objects are skipped with
// their subtrees. -1 when the point is outside start. The depth argument is not used.
int16_t L_Find_Control(LpxDialogTree* tree, int16_t start, int16_t depth, int16_t x, int16_t y);
// Number of descendants of the object.
int16_t Li_lpx_child_count(LpxDialogTree* tree, int16_t object);
// The object after `object` in depth-first order within the subtree of `parent` (starting
// with object = parent gives its first child); -1 at the end.
int16_t Li_get_next_child(LpxDialogTree* tree, int16_t parent, int16_t object);

// Showings and controls ------------------------------------------------------------------

// Kept for callers of the exported interface; they do nothing, because the tree is the master
// copy and controls are read back only when an exit is reported (Li_read_back_dialog).
void Li_get_control_state(LpxDialogTree* tree, int16_t object, int16_t window);
void Li_update_lpxobject_state(LpxDialogTree* tree, int16_t window);

// The system dialog of the showing for the window (-1: the current window), 0 if none.
pm::HWND Li_get_tree_handle(LpxDialogTree* tree, int16_t window);
// The number of showings of the tree.
int16_t Li_get_tree_count(LpxDialogTree* tree);
// Registers a showing and makes its window the current one. A window that already has a
// showing gets the alert "[2][ | Programmier-Fehler: | Dialog wird schon genutzt! ][Weiter]"
// and the new showing anyway. 1, or 0 when memory is short.
int16_t Li_set_dial_list_entry(LpxDialogTree* tree, pm::HWND dialog, int16_t window);
// Removes the showing with that dialog; 1, or 0 when there is none.
int16_t Li_delete_dial_list_entry(LpxDialogTree* tree, pm::HWND dialog);
// The control of the object in the window's showing (-1: the current window), 0 if none.
pm::HWND Li_get_object_control(LpxDialogTree* tree, int16_t object, int16_t window);

// Applies the object's state to its control in the window's showing (-1: the current
// window): check mark, enabled, visible and text (with its first "[" or else "&" as the "~"
// mnemonic). Does nothing unless the window is the tree's current window and has a showing.
// 1 when a control was updated.
int16_t Li_set_control_state(LpxDialogTree* tree, int16_t object, int16_t window);
// Reads the controls of the dialog back into the tree: check marks of radio buttons and check
// boxes, texts of edit fields, selections of list and combo boxes.
void Li_read_back_dialog(pm::HWND dialog, LpxDialogTree* tree);
// Moves the object's control (object 0: the dialog itself) in the window's showing to the
// tree's position and size; redraw 0 moves without redrawing. 0 when there is no showing.
int16_t Li_set_control_koor(LpxDialogTree* tree, int16_t object, int16_t window,
                            int16_t redraw);

}  // extern "C"
