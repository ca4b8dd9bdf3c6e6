/*
 * Routes a message to the text, the clipboard calls or the window style, and lets the control
 * react through its hooks. Fixed WM_ numbers go through a switch; the numbers in the message set
 * differ by control and are compared afterwards. A false return leaves the message to the caller.
 */
#include "controls/control_edit_window.h"

#include "controls/control_edit_mouse.h"
#include "controls/control_window.h"

namespace pm::detail {
namespace {

MRESULT ClipboardMessage(HWND hwnd, ULONG msg, const EditMessageSet& set, const EditHooks& hooks) {
  EditKeyContext ctx = hooks.context();
  if (msg == set.copy) return EditCopy(hwnd, ctx) ? TRUE : FALSE;
  const EditKeyResult r = msg == set.cut ? EditCut(hwnd, ctx) : msg == set.paste ? EditPaste(hwnd, ctx) : EditClear(ctx);
  // Runs even when nothing changed, because an overflow is reported to the control only through
  // this hook. Copy has returned before it.
  hooks.changed(r);
  return r.changed ? TRUE : FALSE;
}

}  // namespace

bool EditControlMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, EditControlState& s,
                        const EditMessageSet& set, const EditHooks& hooks, MRESULT* result) {
  *result = 0;
  switch (msg) {
    case WM_QUERYWINDOWPARAMS:
      *result = QueryTextParams(s.edit.text(), static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1)));
      return true;
    case WM_SETFOCUS:
      EditFocusChanged(hwnd, s.tracking, SHORT1FROMMP(mp2) != 0);
      return true;
    case WM_ENABLE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return true;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      EditPress(hwnd, s.edit, s.tracking, hooks.offsetAt(MousePoint(mp1)), mp2, msg == WM_BUTTON1DBLCLK);
      // The empty result says that only the cursor or selection moved, so the control can update
      // its view without reporting a text change.
      hooks.changed({});
      *result = TRUE;
      return true;
    case WM_MOUSEMOVE:
      EditPointerMoved();
      if (s.tracking) {
        // Extending keeps the anchor where the press put it, so the selection runs from there to
        // the pointer.
        s.edit.moveCursor(hooks.offsetAt(MousePoint(mp1)), true);
        hooks.changed({});
      }
      *result = TRUE;
      return true;
    case WM_BUTTON1UP:
      *result = TRUE;
      return EditStopDragging(hwnd, s.tracking);
    case WM_CHAR: {
      EditKeyContext ctx = hooks.context();
      const EditKeyResult r = EditKey(hwnd, ctx, CharMsg(mp1, mp2));
      if (!r.handled) return false;
      hooks.changed(r);
      *result = TRUE;
      return true;
    }
    default:
      break;
  }
  if (msg == set.queryChanged) {
    *result = s.changed ? TRUE : FALSE;
    // Asking clears the flag: after one edit, two queries in a row answer TRUE, then FALSE.
    s.changed = false;
    return true;
  }
  if (msg == set.cut || msg == set.copy || msg == set.clear || msg == set.paste) {
    *result = ClipboardMessage(hwnd, msg, set, hooks);
    return true;
  }
  if (msg == set.queryReadOnly || msg == set.setReadOnly) {
    // The style is read before any change, so the set message answers with the previous read-only
    // state.
    const ULONG style = ControlStyle(hwnd);
    *result = (style & set.readOnlyStyle) ? TRUE : FALSE;
    if (msg == set.setReadOnly) {
      WinSetWindowULong(hwnd, QWL_STYLE, LONGFROMMP(mp1) ? (style | set.readOnlyStyle) : (style & ~set.readOnlyStyle));
      WinInvalidateRect(hwnd, nullptr, FALSE);
    }
    return true;
  }
  return false;
}

}  // namespace pm::detail
