/*
 * Replaces the clipboard's contents with one item, reporting failure so that the caller can free
 * it.
 */
#include "util/clipboard_put.h"

#include "lpx/instance.h"

namespace {

pm::HAB ClipboardAnchor() {
  const LpxInstance* record = Li_get_current_record();
  if (record && record->hab) return record->hab;
  return pm::WinQueryAnchorBlock(pm::HWND_DESKTOP);
}

}  // namespace

bool Lpx_Put_On_Clipboard(pm::CLIPDATA data, pm::ULONG format, pm::ULONG formatInfo) {
  const pm::HAB hab = ClipboardAnchor();
  if (!hab || !pm::WinOpenClipbrd(hab)) return false;
  // A failed emptying skips the set, but the clipboard is still closed below.
  const bool put = pm::WinEmptyClipbrd(hab) && pm::WinSetClipbrdData(hab, data, format, formatInfo);
  pm::WinCloseClipbrd(hab);
  return put;
}
