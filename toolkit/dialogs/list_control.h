// The list operations' side of the system list controls: checked access to list blocks and
// the messages that mirror the entries into an attached list box or combo box.
#pragma once

#include "lpx/listbox.h"
#include "pm/types.h"

namespace lpxlist {

// The list block of a list box or combo box object, or null.
LpxListBlock* List(LpxDialogTree* tree, int16_t object);
// True for a list box (type 9), false for a combo box and anything else.
bool IsListBox(LpxDialogTree* tree, int16_t object);

// Messages to the control; a control of 0 is skipped. Position -1 inserts at the end.
void Insert(pm::HWND control, int16_t position, const char* text);
void Select(pm::HWND control, int16_t position, bool on);
void SetText(pm::HWND control, int16_t position, const char* text);
void Delete(pm::HWND control, int16_t position);
void DeleteAll(pm::HWND control);
void SetTop(pm::HWND control, int16_t position);

// Removes all items and inserts every entry, selecting those with a non-zero state.
void Fill(const LpxListBlock* list);
// Sets every state to 0 and gives state 1 to the control's selected item.
void ReadBackSelection(LpxDialogTree* tree, int16_t object, pm::HWND control);

}  // namespace lpxlist
