// The part of the window procedure that entry fields and multi-line edits share: the state
// both keep, and the messages both answer alike (focus, mouse selection, keys, clipboard,
// read-only and changed flags, the text query).
#pragma once

#include <functional>

#include "controls/control_edit_keys.h"
#include "controls/control_text_metrics.h"

namespace pm::detail {

struct EditControlState {
  explicit EditControlState(std::size_t limit) : edit(limit) {}
  EditText edit;
  bool changed = false;   // since the last query-changed message
  bool tracking = false;  // selecting with the mouse
  bool insertMode = true;
  TextMetrics metrics;
};

// The message numbers and the read-only style bit of one kind of edit control.
struct EditMessageSet {
  ULONG cut, copy, clear, paste, queryChanged, setReadOnly, queryReadOnly;
  ULONG readOnlyStyle;
};

// What the shared part asks of the control.
struct EditHooks {
  std::function<std::size_t(POINTL)> offsetAt;           // the text offset under a point
  std::function<void(const EditKeyResult&)> changed;     // repaint, scroll, notify
  std::function<EditKeyContext()> context;               // for keys and the clipboard
};

// Handles msg when it is one of the shared ones; true then, with the result in *result.
bool EditControlMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, EditControlState& s,
                        const EditMessageSet& set, const EditHooks& hooks, MRESULT* result);

}  // namespace pm::detail
