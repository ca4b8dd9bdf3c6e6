// Scroll bar notifications and the scrolling keys of a toolkit window.
#include "pm/frame.h"
#include "util/scroll_values.h"
#include "windows/window_internal.h"

using namespace pm;

namespace lpxwin {

void OnScrollMessage(int16_t window, bool vertical, MPARAM mp2) {
  LpxWindow* w = OpenWindow(window);
  if (!w) return;
  const bool bitmap = w->slotKind == LPX_SLOT_BITMAP;
  if (bitmap) WinInvalidateRect(w->client, nullptr, TRUE);
  const int32_t line = bitmap ? LPX_SCROLL_LINE_BITMAP : LPX_SCROLL_LINE;
  const int32_t page = vertical ? w->workH : w->workW;
  const int32_t position = vertical ? w->vPosition : w->hPosition;
  int32_t delta = 0;
  if (!lpxscroll::Delta(mp2, line, page, position, vertical ? w->vExtent : w->hExtent,
                        ScrollLimit(w, vertical), &delta)) {
    return;
  }
  if (vertical)
    Li_scroll_vertical(window, delta);
  else
    Li_scroll_horizontal(window, delta);
}

namespace {

// The keys that page and jump through a document as desktop programs do, for a window with a
// vertical scroll bar: Space and Shift+Space page down and up; Home and End, alone or with
// Ctrl, go to the start and the end. True when the key was one of them.
bool DocumentKey(int16_t window, const LpxWindow* w, const CHARMSG& cm) {
  if (!w->vScrollBar) return false;
  switch (cm.vkey) {
    case VK_SPACE:
      if (cm.fs & KC_CTRL) return false;
      Li_scroll_vertical(window, (cm.fs & KC_SHIFT) ? -w->workH : w->workH);
      return true;
    case VK_HOME:
      Li_scroll_vertical(window, -w->vPosition);
      return true;
    case VK_END:
      // Scrolling clamps to the end of the document.
      Li_scroll_vertical(window, w->vExtent);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool OnScrollKey(int16_t window, MPARAM mp1, MPARAM mp2) {
  const LpxWindow* w = OpenWindow(window);
  const CHARMSG cm = CharMsg(mp1, mp2);
  // With Alt the keys are commands of the program (Alt+Left: back), not scrolling.
  if (!w || !(cm.fs & KC_VIRTUALKEY) || (cm.fs & KC_ALT)) return false;
  if (DocumentKey(window, w, cm)) return true;
  HWND bar = 0;
  switch (cm.vkey) {
    case VK_PAGEUP:
    case VK_PAGEDOWN:
    case VK_UP:
    case VK_DOWN: bar = w->vScrollBar; break;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT: bar = w->hScrollBar; break;
    default: return false;
  }
  if (!bar) return false;
  WinSendMsg(bar, WM_CHAR, mp1, mp2);
  return true;
}

}  // namespace lpxwin
