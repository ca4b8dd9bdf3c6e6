// The entries of list boxes and combo boxes: setting a list up, growing it, adding, inserting,
// replacing and removing entries, and filling it from an array of texts.
#include <cstring>

#include "dialogs/list_control.h"
#include "dialogs/tree_internal.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace {

// Keeps the entry array of a list block and, where a control is attached, its items in step.
// Changes go to the block first and then to the control through the lpxlist helpers, which do
// nothing for a control of 0, so a list can be filled before its dialog is shown. Each entry owns
// a copy of its text, allocated for the tree's instance and freed when the entry is replaced or
// removed. Store is the common way in for new entries and grows the array through
// Li_resize_listbox when it is full.
constexpr const char* kMemoryFail = "[1][ | Interner Fehler 15! | Memory Fail Listbox! | ][OK]";

// A copy of the text owned by the list, or null when memory is short.
char* CopyText(int16_t instance, const char* text) {
  if (!text) text = "";
  const size_t length = std::strlen(text);
  // The longest text accepted has 32766 characters, so the length and the size with its
  // terminating zero both fit into 16 bits.
  if (length >= 0x7FFF) return nullptr;
  auto* copy = static_cast<char*>(Li_Calloc(instance, static_cast<int32_t>(length + 1)));
  if (copy) std::memcpy(copy, text, length + 1);
  return copy;
}

// Frees every entry and the array; count and capacity 0.
void FreeEntries(int16_t instance, LpxListBlock* list) {
  for (int16_t i = 0; i < list->count; ++i) Li_Free(instance, list->entries[i].text);
  Li_Free(instance, list->entries);
  list->entries = nullptr;
  list->count = 0;
  list->capacity = 0;
}

// Stores a new entry at the position (0 ... count), moving the later ones up. False when
// memory is short; the list is then unchanged.
bool Store(int16_t instance, LpxListBlock* list, int16_t position, const char* text,
           int16_t state) {
  // Room is made before the text is copied. If the copy then fails, only the capacity has grown;
  // the entries and the count are as before.
  if (!Li_resize_listbox(instance, list)) return false;
  char* copy = CopyText(instance, text);
  if (!copy) return false;
  // The ranges overlap, hence memmove. Inserting at 1 into a list of 3 moves entries 1 and 2 to 2
  // and 3.
  std::memmove(list->entries + position + 1, list->entries + position,
               sizeof(LpxListEntry) * static_cast<size_t>(list->count - position));
  list->entries[position] = LpxListEntry{copy, state};
  ++list->count;
  return true;
}

}  // namespace

extern "C" {

int16_t Li_resize_listbox(int16_t instance, LpxListBlock* block) {
  if (!block) return 0;
  if (block->count < block->capacity) return 1;
  // Checked before adding, because a capacity beyond INT16_MAX would not fit the field. A list
  // this large takes no more entries once it is full.
  if (block->capacity > INT16_MAX - LPX_LIST_GROWTH) return 0;
  const int16_t capacity = static_cast<int16_t>(block->capacity + LPX_LIST_GROWTH);
  auto* entries = static_cast<LpxListEntry*>(Li_Realloc(
      instance, block->entries, static_cast<int32_t>(sizeof(LpxListEntry)) * capacity));
  // The block still holds its old array and capacity when the reallocation fails, so the list
  // stays usable.
  if (!entries) return 0;
  block->entries = entries;
  block->capacity = capacity;
  return 1;
}

int16_t L_Init_Listbox(LpxDialogTree* tree, int16_t object, int16_t capacity, int16_t value) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  // L_Exit_Listbox resets the whole block, including the control handle, so the handle is kept
  // here and put back afterwards.
  const pm::HWND control = list->control;
  L_Exit_Listbox(tree, object);
  list->control = control;
  list->value = value;
  if (capacity >= 1) {
    list->entries = static_cast<LpxListEntry*>(
        Li_Calloc(tree->instance, static_cast<int32_t>(sizeof(LpxListEntry)) * capacity));
    if (list->entries) {
      list->capacity = capacity;
    } else {
      // Failure is reported but not returned: the list stays empty with capacity 0, and the first
      // Store tries to allocate again.
      Li_Message(tree->instance, 1, kMemoryFail);
    }
  }
  return 0;
}

int16_t L_Exit_Listbox(LpxDialogTree* tree, int16_t object) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  FreeEntries(tree->instance, list);
  *list = LpxListBlock{};
  return 0;
}

int16_t L_Delete_List(LpxDialogTree* tree, int16_t object) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  // Unlike L_Exit_Listbox this keeps the control and the value, so the list can be refilled at
  // once.
  FreeEntries(tree->instance, list);
  lpxlist::DeleteAll(list->control);
  return 0;
}

int16_t L_Add_At_List(LpxDialogTree* tree, int16_t object, const char* text, int16_t state) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  const int16_t position = list->count;
  if (!Store(tree->instance, list, position, text, state)) return -1;
  lpxlist::Insert(list->control, -1, list->entries[position].text);
  if (state) lpxlist::Select(list->control, position, true);
  // The position of the new entry, which is the number of entries there were before.
  return position;
}

int16_t L_Insert_Element(LpxDialogTree* tree, int16_t object, int16_t position,
                         const char* text, int16_t state) {
  LpxListBlock* list = lpxlist::List(tree, object);
  // A position equal to the count is allowed and appends.
  if (!list || position < 0 || position > list->count) return -1;
  const int16_t before = list->count;
  if (!Store(tree->instance, list, position, text, state)) return -1;
  lpxlist::Insert(list->control, position, list->entries[position].text);
  lpxlist::Select(list->control, position, state != 0);
  // The result is the earlier number of entries, not the position: inserting at 1 into a list of 3
  // returns 3.
  return before;
}

int16_t L_Set_Element_Text(LpxDialogTree* tree, int16_t object, int16_t position,
                           const char* text) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list || position < 0 || position >= list->count) return -1;
  // The copy is made before the old text is freed, so a failure keeps the old text and the caller
  // may pass the entry's own text.
  char* copy = CopyText(tree->instance, text);
  if (!copy) return -1;
  Li_Free(tree->instance, list->entries[position].text);
  list->entries[position].text = copy;
  if (lpxlist::IsListBox(tree, object)) lpxlist::SetText(list->control, position, copy);
  return 0;
}

int16_t L_Delete_Element(LpxDialogTree* tree, int16_t object, int16_t position) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list || position < 0 || position >= list->count) return -1;
  const int16_t before = list->count;
  Li_Free(tree->instance, list->entries[position].text);
  // With 5 entries and position 1, the 5 - 1 - 1 = 3 entries behind it move down one place.
  std::memmove(list->entries + position, list->entries + position + 1,
               sizeof(LpxListEntry) * static_cast<size_t>(before - position - 1));
  --list->count;
  // The last slot still holds the pointer that was moved down; clearing it leaves each text with
  // one owner.
  list->entries[list->count] = LpxListEntry{};
  lpxlist::Delete(list->control, position);
  return before;
}

int16_t L_Fill_Combobox(LpxDialogTree* tree, int16_t object, int16_t count,
                        const char* const* texts, int16_t selected) {
  LpxListBlock* list = lpxlist::List(tree, object);
  if (!list) return -1;
  // The old texts are freed before the new ones are copied, so `texts` must not point into this
  // list.
  FreeEntries(tree->instance, list);
  for (int16_t i = 0; texts && i < count; ++i) {
    // Stops at the first entry that cannot be stored. The entries before it stay, and the returned
    // count can be lower than asked for.
    if (!Store(tree->instance, list, i, texts[i], i == selected ? 1 : 0)) break;
  }
  list->comboSelection = selected == -1 ? 0 : selected;
  if (list->control) {
    // A combo box is sized from its number of entries, so this has to follow the loop above.
    if (!lpxlist::IsListBox(tree, object)) Li_size_combo_list(tree, object);
    lpxlist::Fill(list);
  }
  return list->count;
}

int16_t L_Get_Element_Number(LpxDialogTree* tree, int16_t object) {
  const LpxListBlock* list = lpxlist::List(tree, object);
  return list ? list->count : 0;
}

}  // extern "C"
