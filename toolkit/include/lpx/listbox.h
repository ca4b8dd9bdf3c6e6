// List boxes and combo boxes of dialogs.
//
// A list box (object type 9) or combo box (type 10) keeps its entries in the list block of its
// object: texts with a state word each (non-zero = selected), independent of whether a dialog
// window shows the object. The operations change the list block and, while a system list
// control is attached to it (a showing exists), mirror each change into the control; a control
// attached later is filled from the list, and the user's selection is read back into the
// states when the dialog's controls are read back.
//
// Every operation takes the dialog tree and the object number first; positions count from 0.
// An object that is no list or combo box with a list block, and positions outside the ranges
// given below, are refused with -1 (readers: 0 or the empty text). Entries and their texts are
// allocated from the checked memory manager under the tree's instance and owned by the list.
#pragma once

#include <cstdint>

#include "lpx/resources.h"
#include "pm/types.h"

// How many entries a full list grows by.
constexpr int16_t LPX_LIST_GROWTH = 16;

extern "C" {

// Empties the list (as L_Exit_Listbox, keeping the attached control), stores value, and
// allocates room for capacity entries when capacity >= 1. When that allocation fails: the
// alert "[1][ | Interner Fehler 15! | Memory Fail Listbox! | ][OK]" and capacity 0 (the list
// still grows on the next add). 0, or -1.
int16_t L_Init_Listbox(LpxDialogTree* tree, int16_t object, int16_t capacity, int16_t value);
// Frees every entry text and the entry array and clears the whole list block (the attached
// control included).
int16_t L_Exit_Listbox(LpxDialogTree* tree, int16_t object);
// Frees every entry; count and capacity 0; removes all items from the control.
int16_t L_Delete_List(LpxDialogTree* tree, int16_t object);
// Appends an entry (a null text counts as ""). Its position, or -1 when memory is short (the
// list then stays as it was).
int16_t L_Add_At_List(LpxDialogTree* tree, int16_t object, const char* text, int16_t state);
// Inserts an entry at position 0 ... count, moving the later ones up. The count before the
// insertion, or -1.
int16_t L_Insert_Element(LpxDialogTree* tree, int16_t object, int16_t position,
                         const char* text, int16_t state);
// Replaces the text of the entry at position 0 ... count - 1; when the copy cannot be had the
// entry keeps its old text (-1). A list box control shows the new text, a combo box control is
// not updated.
int16_t L_Set_Element_Text(LpxDialogTree* tree, int16_t object, int16_t position,
                           const char* text);
// Removes the entry at position 0 ... count - 1, moving the later ones down. The count before
// the deletion, or -1.
int16_t L_Delete_Element(LpxDialogTree* tree, int16_t object, int16_t position);
// Replaces the list by count texts; the entry at `selected` gets state 1 (-1: none), which is
// also recorded as the combo selection (0 for -1). Stops early when memory is short. Then fills
// the control (a combo box's drop-down sized first). The number of entries stored, or -1.
int16_t L_Fill_Combobox(LpxDialogTree* tree, int16_t object, int16_t count,
                        const char* const* texts, int16_t selected);

// The number of entries (0 for a bad object).
int16_t L_Get_Element_Number(LpxDialogTree* tree, int16_t object);
// The state word of the entry (0 for a bad position).
int16_t L_Get_Element_State(LpxDialogTree* tree, int16_t object, int16_t position);
// Copies at most size bytes of the entry's text (position -1: the first selected entry) into
// buffer, padded with zero bytes; a text of size characters or more fills the buffer without a
// terminating zero. No such entry: the empty text (zero bytes) and -1; else 0.
int16_t L_Get_Element_Text(LpxDialogTree* tree, int16_t object, int16_t position, char* buffer,
                           int16_t size);
// The length of the entry's text (position -1: the first selected entry), 0 when there is none.
int16_t L_Get_Element_Len(LpxDialogTree* tree, int16_t object, int16_t position);
// The position of the first selected entry, or -1. Remembers the position after it.
int16_t L_Get_Sel_Element(LpxDialogTree* tree, int16_t object);
// The next selected entry from the remembered position on, or -1; remembers the position
// after it. The remembered position is shared by all lists of the process.
int16_t L_Get_Next_Sel_Element(LpxDialogTree* tree, int16_t object);
// Selects every entry (a list box control selects all its items too).
int16_t L_Select_List(LpxDialogTree* tree, int16_t object);
// Deselects every entry (a list box control deselects the items that were selected).
int16_t L_Deselect_List(LpxDialogTree* tree, int16_t object);
// List box: sets the entry's state and the control's item selection. Combo box: only a
// non-zero state acts: every entry is deselected, then this one selected.
int16_t L_Set_Element_State(LpxDialogTree* tree, int16_t object, int16_t position,
                            int16_t state);
// 1 when the object allows several selected entries (object flag 0x0400).
int16_t L_Is_Listbox_Multiselected(LpxDialogTree* tree, int16_t object);
// Sets (flag non-zero) or clears that object flag.
int16_t L_Set_Listbox_Multiselected(LpxDialogTree* tree, int16_t object, int16_t flag);
// The control's window height divided by the instance's character cell height; 0 without a
// control.
int16_t L_Get_Listbox_Visible_Entries(LpxDialogTree* tree, int16_t object);
// Scrolls the control so that the entry is the first one shown.
int16_t L_Set_Listbox_Start(LpxDialogTree* tree, int16_t object, int16_t position);

// The exit element: the entry of the list box that ended a dialog (-1 at start). Shared by
// the process; L_Get_Exit_Element does not look at its tree and object.
void Li_Set_Exit_Element(int16_t position);
int16_t L_Get_Exit_Element(LpxDialogTree* tree, int16_t object);

// Makes room for one more entry: a full list grows by LPX_LIST_GROWTH entries. 1, or 0 when
// memory is short (the list then stays as it was).
int16_t Li_resize_listbox(int16_t instance, LpxListBlock* block);

// For the dialog windows -------------------------------------------------------------------

// Attaches the system control to the list and fills it from the entries (a combo box's
// drop-down is sized first); control 0 detaches. 0, or -1 for a bad object.
int16_t Li_set_list_control(LpxDialogTree* tree, int16_t object, pm::HWND control);
// Sizes a combo box's drop-down to its entries: the control keeps its width and top edge, its
// height becomes count x cell height + 3/2 cell height.
int16_t Li_size_combo_list(LpxDialogTree* tree, int16_t object);
// Reads the control's selection back into the states: every state 0, then the selected item
// (the first one of a list box) gets state 1.
int16_t Li_read_back_list(LpxDialogTree* tree, int16_t object);

}  // extern "C"
