// Selections in the edit fields of a showing.
#include <cstring>
#include <new>
#include <vector>

#include "dialogs/dialog_internal.h"
#include "dialogs/tree_internal.h"
#include "pm/entryfield.h"
#include "pm/mle.h"

namespace {

using namespace pm;

// The control of an edit field in the window's showing, or 0.
HWND EditControl(LpxDialogTree* tree, int16_t object, int16_t window) {
  const LpxObject* o = lpxtree::Object(tree, object);
  if (!o || o->type != LPX_OBJ_EDIT) return 0;
  return Li_get_object_control(tree, object, window);
}

// The selection as (start, end) character offsets.
void Selection(LpxDialogTree* tree, int16_t object, HWND control, LONG* start, LONG* end) {
  const MRESULT r = lpxdlg::IsMultiLineEdit(tree, object)
                        ? WinSendMsg(control, MLM_QUERYSEL, MPFROMLONG(MLFQS_MINMAXSEL), 0)
                        : WinSendMsg(control, EM_QUERYSEL, 0, 0);
  *start = static_cast<USHORT>(r & 0xFFFF);
  *end = static_cast<USHORT>((r >> 16) & 0xFFFF);
}

}  // namespace

extern "C" {

void L_Set_Edit_Selection(LpxDialogTree* tree, int16_t object, int16_t window, int16_t start,
                          int16_t end) {
  const HWND control = EditControl(tree, object, window);
  if (!control) return;
  if (lpxdlg::IsMultiLineEdit(tree, object)) {
    WinSendMsg(control, MLM_SETSEL, MPFROMLONG(static_cast<ULONG>(start)), MPFROMLONG(static_cast<ULONG>(end)));
  } else {
    WinSendMsg(control, EM_SETSEL, MPFROM2SHORT(start, end), 0);
  }
  WinSetFocus(HWND_DESKTOP, control);
}

void L_Get_Edit_Selection(LpxDialogTree* tree, int16_t object, int16_t window, int16_t* start,
                          int16_t* end) {
  LONG s = 0, e = 0;
  if (const HWND control = EditControl(tree, object, window)) Selection(tree, object, control, &s, &e);
  if (start) *start = static_cast<int16_t>(s);
  if (end) *end = static_cast<int16_t>(e);
}

void L_Copy_Edit_Selection(char* buffer, LpxDialogTree* tree, int16_t object, int16_t window,
                           int16_t size) {
  if (!buffer || size < 1) return;
  buffer[0] = 0;
  const HWND control = EditControl(tree, object, window);
  if (!control) return;
  LONG start = 0, end = 0;
  Selection(tree, object, control, &start, &end);
  std::vector<char> temp;
  if (lpxdlg::IsMultiLineEdit(tree, object)) {
    // The control writes the whole selection and a NUL, so it is read into a buffer of that
    // size first unless the caller's buffer holds it.
    const LONG length = static_cast<LONG>(WinSendMsg(control, MLM_QUERYSELTEXT, 0, 0));
    if (length < size) {
      WinSendMsg(control, MLM_QUERYSELTEXT, MPFROMP(buffer), 0);
      return;
    }
    try {
      temp.assign(static_cast<std::size_t>(length) + 1, 0);
    } catch (const std::bad_alloc&) {
      return;
    }
    WinSendMsg(control, MLM_QUERYSELTEXT, MPFROMP(temp.data()), 0);
    std::memcpy(buffer, temp.data(), static_cast<std::size_t>(size));
    return;
  }
  // Single line: the text up to the selection's end, then size bytes from its start, padded
  // with zero bytes.
  try {
    temp.assign(static_cast<std::size_t>(end) + 1, 0);
  } catch (const std::bad_alloc&) {
    return;
  }
  WinQueryWindowText(control, end + 1, temp.data());
  const std::size_t available = end > start ? static_cast<std::size_t>(end - start) : 0;
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  std::memcpy(buffer, temp.data() + start, std::min<std::size_t>(available, static_cast<std::size_t>(size)));
}

}  // extern "C"
