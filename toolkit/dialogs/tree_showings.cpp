// The list of showings of a dialog tree: one entry per system dialog made from it. The first
// entry lives in the tree itself (an empty one has no dialog); further entries are allocated
// under the tree's instance and chained behind it.
#include "dialogs/tree_internal.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "pm/win.h"

namespace {

constexpr const char* kInUse = "[2][ | Programmier-Fehler: | Dialog wird schon genutzt! ][Weiter]";

// The entry of the window (-1: the current window), or null.
const LpxDialogShowing* Find(const LpxDialogTree* tree, int16_t window) {
  if (!tree) return nullptr;
  if (window == -1) window = tree->currentWindow;
  for (const LpxDialogShowing* s = &tree->showings; s; s = s->next) {
    if (s->dialog != 0 && s->window == window) return s;
  }
  return nullptr;
}

}  // namespace

extern "C" {

pm::HWND Li_get_tree_handle(LpxDialogTree* tree, int16_t window) {
  const LpxDialogShowing* s = Find(tree, window);
  return s ? s->dialog : 0;
}

int16_t Li_get_tree_count(LpxDialogTree* tree) {
  if (!tree) return 0;
  int16_t count = 0;
  for (const LpxDialogShowing* s = &tree->showings; s; s = s->next) {
    if (s->dialog != 0) ++count;
  }
  return count;
}

int16_t Li_set_dial_list_entry(LpxDialogTree* tree, pm::HWND dialog, int16_t window) {
  if (!tree) return 0;
  if (Find(tree, window)) Li_Message(tree->instance, 1, kInUse);
  LpxDialogShowing* entry = &tree->showings;
  if (entry->dialog != 0) {
    auto* added = static_cast<LpxDialogShowing*>(
        Li_Calloc(tree->instance, static_cast<int32_t>(sizeof(LpxDialogShowing))));
    if (!added) return 0;
    while (entry->next) entry = entry->next;
    entry->next = added;
    entry = added;
  }
  entry->window = window;
  entry->dialog = dialog;
  tree->currentWindow = window;
  return 1;
}

int16_t Li_delete_dial_list_entry(LpxDialogTree* tree, pm::HWND dialog) {
  if (!tree || dialog == 0) return 0;
  LpxDialogShowing* first = &tree->showings;
  if (first->dialog == dialog) {
    // The second entry moves into the tree.
    if (LpxDialogShowing* second = first->next) {
      *first = *second;
      Li_Free(tree->instance, second);
    } else {
      *first = LpxDialogShowing{};
    }
    return 1;
  }
  for (LpxDialogShowing* s = first; s->next; s = s->next) {
    if (s->next->dialog == dialog) {
      LpxDialogShowing* gone = s->next;
      s->next = gone->next;
      Li_Free(tree->instance, gone);
      return 1;
    }
  }
  return 0;
}

pm::HWND Li_get_object_control(LpxDialogTree* tree, int16_t object, int16_t window) {
  // Object 0 is the dialog itself and has no control of its own.
  if (object == 0 || !lpxtree::Object(tree, object)) return 0;
  pm::HWND dialog = Li_get_tree_handle(tree, window);
  return dialog ? pm::WinWindowFromID(dialog, static_cast<pm::ULONG>(object)) : 0;
}

void Li_get_control_state(LpxDialogTree*, int16_t, int16_t) {}

void Li_update_lpxobject_state(LpxDialogTree*, int16_t) {}

}  // extern "C"
