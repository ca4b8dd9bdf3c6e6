// The keyboard editing that entry fields and multi-line edits share: typing, the cursor keys,
// Backspace and Delete, selecting with Shift, and the clipboard keys.
#pragma once

#include <cstddef>
#include <functional>

#include "controls/control_edit_text.h"
#include "pm/win.h"

namespace pm::detail {

struct EditKeyContext {
  EditText& edit;
  bool readOnly = false;
  bool secret = false;     // a password field: nothing is copied out
  bool multiLine = false;  // Enter makes a line break
  bool* insertMode = nullptr;
  // Where Home, End, Up, Down, PageUp and PageDown (without Ctrl) move the cursor from `pos`;
  // absent: Home and End go to the ends of the text and the others are not handled.
  std::function<std::size_t(USHORT vkey, std::size_t pos)> lineMove;
};

struct EditKeyResult {
  bool handled = false;   // the key was used (else it goes on to the owner)
  bool changed = false;   // the text changed
  bool overflow = false;  // typed or pasted text did not fit the limit
};

// Applies one WM_CHAR to the text. Key releases are not handled.
EditKeyResult EditKey(HWND hwnd, EditKeyContext& ctx, const CHARMSG& cm);

// The clipboard operations of the edit messages (EM_CUT ... and MLM_CUT ...): FALSE when
// nothing was done.
bool EditCopy(HWND hwnd, const EditKeyContext& ctx);
EditKeyResult EditCut(HWND hwnd, EditKeyContext& ctx);
EditKeyResult EditPaste(HWND hwnd, EditKeyContext& ctx);
EditKeyResult EditClear(EditKeyContext& ctx);

}  // namespace pm::detail
