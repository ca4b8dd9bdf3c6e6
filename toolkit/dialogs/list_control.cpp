// Mirroring list entries into system list controls, and reading their selection back.
#include "dialogs/list_control.h"

#include "dialogs/tree_internal.h"
#include "lpx/instance.h"
#include "pm/listbox.h"
#include "pm/win.h"

namespace lpxlist {

// Connects list blocks with system list controls in both directions. Attaching a control stores
// its handle in the block, sizes a combo box to its entries and fills the control from them.
// Reading back turns the control's selection into entry states. List is the checked access used on
// the way in, giving null for objects that are neither list box nor combo box, and the message
// helpers skip a control of 0.
LpxListBlock* List(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  if (!o || (o->type != LPX_OBJ_LISTBOX && o->type != LPX_OBJ_COMBOBOX)) return nullptr;
  return o->block.list;
}

bool IsListBox(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  return o && o->type == LPX_OBJ_LISTBOX;
}

void Insert(pm::HWND control, int16_t position, const char* text) {
  if (control) {
    pm::WinSendMsg(control, pm::LM_INSERTITEM,
                   pm::MPFROMSHORT(position < 0 ? pm::LIT_END : position), pm::MPFROMP(text));
  }
}

void Select(pm::HWND control, int16_t position, bool on) {
  if (control) {
    pm::WinSendMsg(control, pm::LM_SELECTITEM, pm::MPFROMSHORT(position),
                   pm::MPFROMLONG(on ? pm::TRUE : pm::FALSE));
  }
}

void SetText(pm::HWND control, int16_t position, const char* text) {
  if (control) {
    pm::WinSendMsg(control, pm::LM_SETITEMTEXT, pm::MPFROMSHORT(position), pm::MPFROMP(text));
  }
}

void Delete(pm::HWND control, int16_t position) {
  if (control) pm::WinSendMsg(control, pm::LM_DELETEITEM, pm::MPFROMSHORT(position), 0);
}

void DeleteAll(pm::HWND control) {
  if (control) pm::WinSendMsg(control, pm::LM_DELETEALL, 0, 0);
}

void SetTop(pm::HWND control, int16_t position) {
  if (control) pm::WinSendMsg(control, pm::LM_SETTOPINDEX, pm::MPFROMSHORT(position), 0);
}

void Fill(const LpxListBlock* list) {
  if (!list || !list->control) return;
  // Starting from an empty control keeps item numbers equal to entry numbers, which the selection
  // by index below relies on.
  DeleteAll(list->control);
  for (int16_t i = 0; i < list->count; ++i) {
    Insert(list->control, -1, list->entries[i].text);
    if (list->entries[i].state) Select(list->control, i, true);
  }
}

void ReadBackSelection(LpxDialogTree* tree, int16_t object, pm::HWND control) {
  LpxListBlock* list = List(tree, object);
  if (!list || !control) return;
  for (int16_t i = 0; i < list->count; ++i) list->entries[i].state = 0;
  // Both kinds are asked from the first item on, so that a combo box's choice of item 0 is
  // read back too.
  pm::SHORT selected = pm::SHORT1FROMMR(
      pm::WinSendMsg(control, pm::LM_QUERYSELECTION, pm::MPFROMSHORT(pm::LIT_FIRST), 0));
  // LIT_NONE is negative and fails the range test, so without a selection all states stay 0.
  if (selected >= 0 && selected < list->count) list->entries[selected].state = 1;
}

}  // namespace lpxlist

extern "C" {

int16_t Li_set_list_control(LpxDialogTree* tree, int16_t object, pm::HWND control) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  // Stored before sizing and filling, as both take the control from the block. A handle of 0
  // detaches the control and leaves the entries alone.
  list->control = control;
  if (!control) return 0;
  if (!lpxlist::IsListBox(tree, object)) Li_size_combo_list(tree, object);
  lpxlist::Fill(list);
  return 0;
}

int16_t Li_size_combo_list(LpxDialogTree* tree, int16_t object) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list || !list->control) return -1;
  LpxInstance* record = Li_get_global_variables(tree->instance);
  const int32_t ch = record ? record->charHeight : 0;
  pm::SWP swp{};
  if (!pm::WinQueryWindowPos(list->control, &swp)) return -1;
  const pm::LONG top = swp.y + swp.cy;
  // One line for each entry plus one and a half more: 4 entries with a character height of 16 give
  // 64 + 24 = 88.
  const pm::LONG height = list->count * ch + (3 * ch) / 2;
  // The origin is at the bottom left, so y has to move for the top edge to stay. With y = 100 and
  // cy = 50 the top is 150; a new height of 88 puts y at 62.
  pm::WinSetWindowPos(list->control, 0, swp.x, top - height, swp.cx, height,
                      pm::SWP_MOVE | pm::SWP_SIZE);
  return 0;
}

int16_t Li_read_back_list(LpxDialogTree* tree, int16_t object) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  // Without an attached control the states stay as they are, and the result is still 0.
  lpxlist::ReadBackSelection(tree, object, list->control);
  return 0;
}

}  // extern "C"
