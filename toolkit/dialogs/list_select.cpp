// Reading list entries and their states, selecting, the exit element, and the list controls'
// view (visible entries, the first entry shown).
#include <cstring>

#include "dialogs/list_control.h"
#include "dialogs/tree_internal.h"
#include "lpx/instance.h"
#include "pm/win.h"

namespace {

// Where L_Get_Next_Sel_Element goes on; shared by all lists of the process.
int16_t g_nextSelection = 0;
// The entry that ended the last dialog through a list box.
int16_t g_exitElement = -1;

// The first selected entry at or after `from`, or -1.
int16_t FindSelected(const LpxListBlock* list, int16_t from) {
  // A negative start counts as 0, and a start at or beyond the count finds nothing.
  for (int16_t i = from < 0 ? 0 : from; i < list->count; ++i) {
    if (list->entries[i].state) return i;
  }
  return -1;
}

// The entry at the position (-1: the first selected one), or null.
const LpxListEntry* EntryAt(const LpxListBlock* list, int16_t position) {
  if (!list) return nullptr;
  // If no entry is selected this gives -1 again, which the range test below turns into null.
  if (position == -1) position = FindSelected(list, 0);
  if (position < 0 || position >= list->count) return nullptr;
  return &list->entries[position];
}

// Scans from `from`; remembers the position after the entry found.
int16_t NextSelected(LpxDialogTree* tree, int16_t object, int16_t from) {
  const LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  int16_t found = FindSelected(list, from);
  // With entries 2 and 5 selected, a scan from 0 returns 2 and remembers 3, and the next returns 5
  // and remembers 6. A scan that finds nothing leaves the position alone, so asking again gives -1
  // again.
  if (found != -1) g_nextSelection = static_cast<int16_t>(found + 1);
  return found;
}

}  // namespace

extern "C" {

int16_t L_Get_Element_State(LpxDialogTree* tree, int16_t object, int16_t position) {
  const LpxListBlock* list = lpxlist::List(tree, object);
  // A missing list or entry gives 0, the same answer as for an entry that is not selected.
  if (!list || position < 0 || position >= list->count) return 0;
  return list->entries[position].state;
}

int16_t L_Get_Element_Text(LpxDialogTree* tree, int16_t object, int16_t position, char* buffer,
                           int16_t size) {
  const LpxListEntry* entry = EntryAt(lpxlist::List(tree, object), position);
  // Without a usable buffer the call only tells whether the entry exists.
  if (!buffer || size < 1) return entry ? 0 : -1;
  // A missing entry empties the buffer, so the caller does not see old contents there.
  std::strncpy(buffer, entry && entry->text ? entry->text : "", static_cast<size_t>(size));
  return entry ? 0 : -1;
}

int16_t L_Get_Element_Len(LpxDialogTree* tree, int16_t object, int16_t position) {
  const LpxListEntry* entry = EntryAt(lpxlist::List(tree, object), position);
  // The cast loses nothing for texts stored by the list operations, since CopyText refuses lengths
  // from 0x7FFF on.
  return entry && entry->text ? static_cast<int16_t>(std::strlen(entry->text)) : 0;
}

int16_t L_Get_Sel_Element(LpxDialogTree* tree, int16_t object) {
  // Starting at 0 begins a new round, so call this before L_Get_Next_Sel_Element when turning to
  // another list: the remembered position is not tied to one list.
  return NextSelected(tree, object, 0);
}

int16_t L_Get_Next_Sel_Element(LpxDialogTree* tree, int16_t object) {
  return NextSelected(tree, object, g_nextSelection);
}

int16_t L_Select_List(LpxDialogTree* tree, int16_t object) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  const bool listBox = lpxlist::IsListBox(tree, object);
  for (int16_t i = 0; i < list->count; ++i) {
    list->entries[i].state = 1;
    // A combo box gets the states only; its control is not told.
    if (listBox) lpxlist::Select(list->control, i, true);
  }
  return 0;
}

int16_t L_Deselect_List(LpxDialogTree* tree, int16_t object) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  const bool listBox = lpxlist::IsListBox(tree, object);
  for (int16_t i = 0; i < list->count; ++i) {
    // Only entries recorded as selected cause a message, and the old state has to be tested before
    // the next line clears it.
    if (list->entries[i].state && listBox) lpxlist::Select(list->control, i, false);
    list->entries[i].state = 0;
  }
  return 0;
}

int16_t L_Set_Element_State(LpxDialogTree* tree, int16_t object, int16_t position,
                            int16_t state) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list || position < 0 || position >= list->count) return -1;
  if (lpxlist::IsListBox(tree, object)) {
    // In a list box the other entries keep their states, so several can be set one after another.
    list->entries[position].state = state;
    lpxlist::Select(list->control, position, state != 0);
    return 0;
  }
  // A combo box has one chosen entry; choosing none is not possible.
  if (state == 0) return 0;
  // The earlier choice is cleared first. Choosing entry 3 while entry 1 is chosen leaves 3 as the
  // only one with a state.
  for (int16_t i = 0; i < list->count; ++i) list->entries[i].state = 0;
  list->entries[position].state = state;
  lpxlist::Select(list->control, position, true);
  return 0;
}

int16_t L_Is_Listbox_Multiselected(LpxDialogTree* tree, int16_t object) {
  if (!lpxlist::List(tree, object)) return 0;
  Li_get_control_state(tree, object, tree->currentWindow);
  // Object needs no null check here: List above has already returned null for an object that does
  // not exist.
  return (lpxtree::Object(tree, object)->flags & LPX_OF_MULTIPLE) ? 1 : 0;
}

int16_t L_Set_Listbox_Multiselected(LpxDialogTree* tree, int16_t object, int16_t flag) {
  LpxObject* o = lpxtree::Object(tree, object);
  if (!lpxlist::List(tree, object)) return -1;
  // Changes the flag in the tree only; no message goes to an attached control.
  o->flags = static_cast<uint16_t>(flag ? o->flags | LPX_OF_MULTIPLE
                                        : o->flags & ~LPX_OF_MULTIPLE);
  return 0;
}

int16_t L_Get_Listbox_Visible_Entries(LpxDialogTree* tree, int16_t object) {
  const LpxListBlock* list = lpxlist::List(tree, object);
  const LpxInstance* record = list ? Li_get_global_variables(tree->instance) : nullptr;
  pm::SWP swp{};
  // The character height is the divisor below, so zero or less ends here with 0.
  if (!list || !list->control || !record || record->charHeight <= 0 ||
      !pm::WinQueryWindowPos(list->control, &swp)) {
    return 0;
  }
  // Only whole lines count: a control 100 high with characters of 16 gives 6.
  return static_cast<int16_t>(swp.cy / record->charHeight);
}

int16_t L_Set_Listbox_Start(LpxDialogTree* tree, int16_t object, int16_t position) {
  const LpxListBlock* list = lpxlist::List(tree, object);
  if (!list || position < 0 || position >= list->count) return -1;
  // Without an attached control nothing is scrolled or remembered, yet the result is 0.
  lpxlist::SetTop(list->control, position);
  return 0;
}

// TakeExitElement in the dialog procedure calls this before it reports an exit through a list box.
void Li_Set_Exit_Element(int16_t position) { g_exitElement = position; }

// Both parameters are ignored: there is one exit element for the whole process, and it stays until
// the next one is set.
int16_t L_Get_Exit_Element(LpxDialogTree*, int16_t) { return g_exitElement; }

}  // extern "C"
