// The list box window: the LM_ messages, the scroll bar, mouse and keyboard selection and the
// notifications to the owner.
#include <algorithm>

#include "controls/control_text_metrics.h"
#include "controls/control_window.h"
#include "controls/listbox_internal.h"
#include "pm/frame.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

// Turns window messages into changes of one ListState per window and tells the owner what the user
// did. ListBoxWindowProc offers messages to ListMessage first, then handles painting, mouse, keys
// and focus, and leaves the rest to WinDefWindowProc. WM_CREATE has to come first, because it
// attaches the state the other handlers work on. Changes in the number of items or the size end in
// Sync, which realigns the top row and the scroll bar, while cursor moves go through MoveCursor.
// Notifications come from the input, scrolling and focus paths; ListMessage itself sends none.
constexpr ULONG kBarId = 0x7FFE;

ListState* StateOf(HWND hwnd) { return ControlState<ListState>(hwnd); }

// At least 1 even when no whole row fits, so that paging and MaxTop still work in a very low
// window.
LONG PageRows(HWND hwnd, const ListState& s) { return std::max<LONG>(1, VisibleRows(hwnd, s)); }

// The last top row that still fills the page: 10 items with 4 whole rows give 6, showing items 6
// to 9. A list that fits gives 0.
LONG MaxTop(HWND hwnd, const ListState& s) {
  return std::max<LONG>(0, ItemCount(s) - PageRows(hwnd, s));
}

// Brings the scroll bar and the top row in line with the items and the size, and repaints.
void Sync(HWND hwnd, ListState& s) {
  // Deleting items or enlarging the window can leave the top row too far down. With 20 items and
  // top 15, growing from 5 to 10 rows lowers the limit to 10, and top follows.
  s.top = std::clamp<LONG>(s.top, 0, MaxTop(hwnd, s));
  if (s.bar) {
    const RECTL rows = RowsRect(hwnd, s);
    RECTL all;
    WinQueryWindowRect(hwnd, &all);
    const LONG frame = rows.yBottom;  // the frame is as wide as it is high
    const bool show = NeedsBar(hwnd, s);
    // When the bar is needed, the rows stop short of the frame by its width: in a window 100 wide
    // with a frame of 2 and a bar of 16 they end at 82, leaving 100 - 2 - 82 = 16. Otherwise the
    // width comes out as 0.
    WinSetWindowPos(s.bar, 0, rows.xRight, rows.yBottom, all.xRight - frame - rows.xRight,
                    rows.yTop - rows.yBottom, SWP_SIZE | SWP_MOVE | (show ? SWP_SHOW : SWP_HIDE));
    // The range 0 to MaxTop makes a slider position the same number as a top row, which BarScroll
    // relies on.
    WinSendMsg(s.bar, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<SHORT>(s.top)),
               MPFROM2SHORT(0, static_cast<SHORT>(MaxTop(hwnd, s))));
    WinSendMsg(s.bar, SBM_SETTHUMBSIZE,
               MPFROM2SHORT(static_cast<SHORT>(PageRows(hwnd, s)), static_cast<SHORT>(ItemCount(s))), 0);
  }
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void ScrollTo(HWND hwnd, ListState& s, LONG top) {
  top = std::clamp<LONG>(top, 0, MaxTop(hwnd, s));
  // Compared after clamping, so a request past either end causes no repaint, and BarScroll sees an
  // unchanged top and reports nothing.
  if (top == s.top) return;
  s.top = top;
  Sync(hwnd, s);
}

// Scrolls no further than needed: an item above the page becomes its first row, one below it the
// last. With top 3 and 5 rows, item 12 gives top 12 - 5 + 1 = 8, showing 8 to 12.
void EnsureVisible(HWND hwnd, ListState& s, LONG i) {
  if (!ValidIndex(s, i)) return;
  if (i < s.top)
    ScrollTo(hwnd, s, i);
  else if (i >= s.top + PageRows(hwnd, s))
    ScrollTo(hwnd, s, i - PageRows(hwnd, s) + 1);
}

// Moves the cursor; `reveal` scrolls it fully into view. The mouse moves it without scrolling:
// a row it points at is on the screen already, if only partly, and scrolling it away from
// under the pointer would make the next move take the row after it.
void MoveCursor(HWND hwnd, ListState& s, LONG i, bool reveal = true) {
  if (ItemCount(s) == 0) return;
  // Callers may pass an index a step or a page outside the list; the cursor then stops at the
  // first or last item.
  s.cursor = std::clamp<LONG>(i, 0, ItemCount(s) - 1);
  if (reveal) EnsureVisible(hwnd, s, s.cursor);
  // Needed even after EnsureVisible, which repaints only when the top row changes, while the focus
  // mark moves in either case.
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

// The user picked item i in a single-selection list; true when the selection changed.
bool PickSingle(HWND hwnd, ListState& s, LONG i, bool reveal = true) {
  // Has to be worked out before SelectItem overwrites the old selection. The index must be valid,
  // as it is used unchecked.
  const bool changed = !s.items[i].selected || QuerySelection(s, LIT_FIRST) != i;
  SelectItem(s, i, true);
  MoveCursor(hwnd, s, i, reveal);
  return changed;
}

// Navigation keys and type-ahead move the cursor; true when the key was one of them.
bool CursorKey(HWND hwnd, ListState& s, const CHARMSG& cm) {
  if (cm.fs & (KC_ALT | KC_CTRL)) return false;
  const LONG page = PageRows(hwnd, s);
  LONG to;
  if (cm.fs & KC_VIRTUALKEY) {
    switch (cm.vkey) {
      case VK_UP: to = s.cursor - 1; break;
      case VK_DOWN: to = s.cursor + 1; break;
      // A page step is one row less than the page, so 5 rows move the cursor by 4; a page of one
      // row still moves it by 1.
      case VK_PAGEUP: to = s.cursor - (page > 1 ? page - 1 : 1); break;
      case VK_PAGEDOWN: to = s.cursor + (page > 1 ? page - 1 : 1); break;
      case VK_HOME: to = 0; break;
      case VK_END: to = ItemCount(s) - 1; break;
      default: return false;
    }
  } else if ((cm.fs & KC_CHAR) && cm.chr > ' ') {
    // The search starts after the cursor and wraps, so repeating a letter steps through the items
    // that begin with it.
    to = NextWithInitial(s, s.cursor, static_cast<unsigned char>(cm.chr));
    if (to == LIT_NONE) return true;
  } else {
    return false;
  }
  // A key release counts as handled but moves nothing, so a press and its release make one step.
  if (!(cm.fs & KC_KEYUP)) MoveCursor(hwnd, s, to);
  return true;
}

bool Key(HWND hwnd, ListState& s, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  const bool up = (cm.fs & KC_KEYUP) != 0;
  const bool plain = !(cm.fs & (KC_ALT | KC_CTRL));
  if (plain && (cm.fs & KC_VIRTUALKEY) && (cm.vkey == VK_NEWLINE || cm.vkey == VK_ENTER)) {
    if (!up) NotifyOwner(hwnd, LN_ENTER);
    return true;
  }
  if (plain && ((cm.fs & KC_VIRTUALKEY) ? cm.vkey == VK_SPACE : (cm.fs & KC_CHAR) && cm.chr == ' ')) {
    // The test for an empty list also guards the use of items[s.cursor] below, since the cursor is
    // 0 even when there are no items.
    if (up || s.items.empty()) return true;
    if (s.multiple) {
      SelectItem(s, s.cursor, !s.items[s.cursor].selected);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      NotifyOwner(hwnd, LN_SELECT);
    } else if (PickSingle(hwnd, s, s.cursor)) {
      NotifyOwner(hwnd, LN_SELECT);
    }
    return true;
  }
  const LONG before = s.cursor;
  if (!CursorKey(hwnd, s, cm)) return false;
  // PickSingle runs for every handled press here, so the selection follows the cursor. The owner
  // is also told when the cursor reached an item that was already selected. A multiple-selection
  // list moves only its cursor.
  if (!up && !s.multiple && !s.items.empty() && (PickSingle(hwnd, s, s.cursor) || before != s.cursor))
    NotifyOwner(hwnd, LN_SELECT);
  return true;
}

// Moves the cursor to the item under a point (a partly shown row included). Dragging, a point
// above or below the rows scrolls by one row and takes the item coming into view; hovering
// changes nothing there.
LONG TrackPoint(HWND hwnd, ListState& s, POINTL p, bool drag) {
  if (s.items.empty()) return LIT_NONE;
  LONG i = ItemAtPoint(hwnd, s, p);
  if (i != LIT_NONE) {
    if (i != s.cursor) MoveCursor(hwnd, s, i, false);
    return i;
  }
  if (drag) {
    const RECTL rows = RowsRect(hwnd, s);
    // With top 3 and 5 whole rows, a point above the rows gives item 2 and one below gives item 8.
    // A point beside the rows takes the row at its height, or the last item when it is lower than
    // that.
    if (p.y >= rows.yTop)
      i = std::max<LONG>(0, s.top - 1);
    else if (p.y < rows.yBottom)
      i = std::min(ItemCount(s) - 1, s.top + PageRows(hwnd, s));
    else if (i == LIT_NONE)
      i = std::min(ItemCount(s) - 1, s.top + (rows.yTop - 1 - p.y) / s.itemHeight);
  }
  if (i == LIT_NONE) return LIT_NONE;
  if (i != s.cursor) MoveCursor(hwnd, s, i);
  return i;
}

void Press(HWND hwnd, ListState& s, POINTL p, bool doubleClick) {
  if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
  const LONG i = ItemAtPoint(hwnd, s, p);
  if (i == LIT_NONE) return;
  if (s.multiple) {
    // The second press of a double click enters the item without toggling it back.
    if (!doubleClick) SelectItem(s, i, !s.items[i].selected);
    // SelectItem moves the cursor only when it selects, so toggling an item off depends on this
    // call.
    MoveCursor(hwnd, s, i, false);
    if (!doubleClick) NotifyOwner(hwnd, LN_SELECT);
  } else {
    // Every press on an item reports it, also on the item already selected: a list that ends a
    // dialog must end it on a click there too.
    PickSingle(hwnd, s, i, false);
    s.dragging = true;
    // The capture keeps moves and the button release coming here after the pointer leaves the
    // window, so Drag can scroll and EndDrag is reached.
    WinSetCapture(HWND_DESKTOP, hwnd);
    NotifyOwner(hwnd, LN_SELECT);
  }
  if (doubleClick) NotifyOwner(hwnd, LN_ENTER);
}

void Drag(HWND hwnd, ListState& s, POINTL p) {
  // The cursor and its selection are read before TrackPoint, which may move the cursor.
  const LONG before = s.cursor;
  const bool wasSelected = ValidIndex(s, before) && s.items[before].selected;
  const LONG i = TrackPoint(hwnd, s, p, true);
  // Moves within the row already selected stop here; otherwise each of them would send LN_SELECT.
  if (i == LIT_NONE || (i == before && wasSelected)) return;
  PickSingle(hwnd, s, i, false);
  NotifyOwner(hwnd, LN_SELECT);
}

void EndDrag(HWND hwnd, ListState& s) {
  s.dragging = false;
  // Also runs on loss of focus and for lists that took no capture, so the capture is released only
  // if this window holds it.
  if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

void BarScroll(HWND hwnd, ListState& s, MPARAM mp2) {
  const LONG page = PageRows(hwnd, s);
  const LONG before = s.top;
  switch (static_cast<USHORT>(SHORT2FROMMP(mp2))) {
    case SB_LINEUP: ScrollTo(hwnd, s, s.top - 1); break;
    case SB_LINEDOWN: ScrollTo(hwnd, s, s.top + 1); break;
    case SB_PAGEUP: ScrollTo(hwnd, s, s.top - page); break;
    case SB_PAGEDOWN: ScrollTo(hwnd, s, s.top + page); break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: ScrollTo(hwnd, s, SHORT1FROMMP(mp2)); break;
    case SB_ENDSCROLL:
      if (s.dropDown) WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), kLmScrollDone, 0, 0);
      return;
    default: return;
  }
  if (s.top != before && !s.dropDown) NotifyOwner(hwnd, LN_SCROLL);
}

MRESULT Create(HWND hwnd, MPARAM mp2) {
  const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  ListState* s = AttachControlState<ListState>(hwnd);
  const ULONG style = cs ? cs->flStyle : 0;
  s->multiple = (style & (LS_MULTIPLESEL | WS_MULTISELECT)) != 0;
  s->dropDown = (style & kLsDropDown) != 0;
  // A drop-down list highlights its cursor item instead of the selection, so it stays single even
  // if the style asks for multiple.
  s->multiple = s->multiple && !s->dropDown;
  s->itemHeight = TextMetrics::OfWindow(hwnd).height();
  // Created without a size and not visible; Sync places it and shows it when needed.
  s->bar = WinCreateWindow(hwnd, WC_SCROLLBAR, nullptr, SBS_VERT, 0, 0, 0, 0, hwnd, HWND_TOP,
                           kBarId, nullptr, nullptr);
  Sync(hwnd, *s);
  return 0;
}

// The LM_ messages; `handled` is cleared for any other message.
MRESULT ListMessage(HWND hwnd, ListState& s, ULONG msg, MPARAM mp1, MPARAM mp2, bool& handled) {
  // Signed, so the LIT_ codes arrive as negative numbers. This and `text` have a meaning only in
  // messages that carry an index or a string there, so use them inside a case that does.
  const LONG index = SHORT1FROMMP(mp1);
  const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
  switch (msg) {
    case LM_QUERYITEMCOUNT: return static_cast<MRESULT>(ItemCount(s));
    case LM_INSERTITEM: {
      const LONG at = InsertItem(s, index, text);
      if (at >= 0) Sync(hwnd, s);
      return MRFROMSHORT(static_cast<SHORT>(at));
    }
    case LM_DELETEITEM: {
      const LONG left = DeleteItem(s, index);
      // No items left is a success too, and the bar must then be hidden.
      if (left >= 0) Sync(hwnd, s);
      return MRFROMSHORT(static_cast<SHORT>(left));
    }
    case LM_DELETEALL:
      DeleteAll(s);
      Sync(hwnd, s);
      return TRUE;
    case LM_SELECTITEM: {
      const bool select = mp2 != 0;
      // LIT_NONE with mp2 of 0 clears the whole selection.
      if (!SelectItem(s, index, select)) return FALSE;
      if (select) EnsureVisible(hwnd, s, index);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case LM_QUERYSELECTION: return MRFROMSHORT(static_cast<SHORT>(QuerySelection(s, index)));
    case LM_SETITEMTEXT:
      if (!ValidIndex(s, index) || !text) return FALSE;
      // The number of rows stays the same, so a repaint is enough. The item keeps its place even
      // in a list filled by sorted inserts.
      s.items[index].text = text;
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case LM_QUERYITEMTEXTLENGTH:
      return MRFROMSHORT(static_cast<SHORT>(
          ValidIndex(s, index) ? static_cast<LONG>(s.items[index].text.size()) : LIT_ERROR));
    case LM_QUERYITEMTEXT: {
      const LONG size = static_cast<USHORT>(SHORT2FROMMP(mp1));
      char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
      if (!ValidIndex(s, index) || !buffer || size <= 0) return 0;
      const std::string& t = s.items[index].text;
      // One byte is kept for the terminator: "Hello" in a buffer of 4 is stored as "Hel" and the
      // result is 3.
      const size_t n = std::min<size_t>(t.size(), static_cast<size_t>(size - 1));
      t.copy(buffer, n);
      buffer[n] = '\0';
      return static_cast<MRESULT>(n);
    }
    case LM_SETITEMHANDLE:
      if (!ValidIndex(s, index)) return FALSE;
      s.items[index].handle = mp2;
      return TRUE;
    case LM_QUERYITEMHANDLE: return ValidIndex(s, index) ? s.items[index].handle : 0;
    case LM_SEARCHSTRING:
      return MRFROMSHORT(static_cast<SHORT>(SearchString(
          s, static_cast<USHORT>(SHORT1FROMMP(mp1)), SHORT2FROMMP(mp1), text)));
    case LM_SETTOPINDEX:
      if (!ValidIndex(s, index)) return FALSE;
      // The index is clamped: with 10 items and 4 rows, asking for 9 gives top 6, and the result
      // is still TRUE.
      ScrollTo(hwnd, s, index);
      return TRUE;
    case LM_QUERYTOPINDEX: return MRFROMSHORT(static_cast<SHORT>(s.items.empty() ? LIT_NONE : s.top));
    // A nonzero mp2 means dragging; with 0 a point outside the rows gives LIT_NONE and scrolls
    // nothing.
    case kLmTrackPoint:
      return MRFROMSHORT(static_cast<SHORT>(
          TrackPoint(hwnd, s, POINTL{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)}, mp2 != 0)));
    case kLmSetCursor:
      if (!s.items.empty()) MoveCursor(hwnd, s, ValidIndex(s, index) ? index : s.top);
      return TRUE;
    case kLmQueryCursor: return MRFROMSHORT(static_cast<SHORT>(s.items.empty() ? LIT_NONE : s.cursor));
    // Calls CursorKey and not Key, so the selection stays as it is and the owner gets no
    // notification.
    case kLmCursorKey: return CursorKey(hwnd, s, CharMsg(mp1, mp2)) ? TRUE : FALSE;
    default: handled = false; return 0;
  }
}

// A drop-down list takes no input itself: what reaches it goes to the combo box, in its
// coordinates.
MRESULT PassToOwner(HWND hwnd, ULONG msg, MPARAM mp1) {
  HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  POINTL p{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  WinMapWindowPoints(hwnd, owner, &p, 1);
  return WinSendMsg(owner, msg, MPFROM2SHORT(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y)), 0);
}

MRESULT ListBoxWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Comes before the state lookup because Create is what attaches the state.
  if (msg == WM_CREATE) return Create(hwnd, mp2);
  ListState* s = StateOf(hwnd);
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  bool handled = true;
  const MRESULT r = ListMessage(hwnd, *s, msg, mp1, mp2, handled);
  if (handled) return r;
  const POINTL p = MousePoint(mp1);
  switch (msg) {
    case WM_DESTROY:
      // Frees the object `s` points to, so nothing may use it after this.
      DetachControlState<ListState>(hwnd);
      return 0;
    case WM_PAINT: PaintList(hwnd, *s); return 0;
    case WM_SIZE: Sync(hwnd, *s); return 0;
    case WM_ENABLE: WinInvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_QUERYDLGCODE: return DLGC_WANTARROWS;
    case WM_VSCROLL: BarScroll(hwnd, *s, mp2); return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON1UP:
    case WM_MOUSEMOVE:
      if (s->dropDown) {
        // Button messages always go to the combo box, moves only while some window holds the
        // capture.
        if (msg != WM_MOUSEMOVE || WinQueryCapture(HWND_DESKTOP) != 0) return PassToOwner(hwnd, msg, mp1);
        break;
      }
      if (msg == WM_BUTTON1UP) EndDrag(hwnd, *s);
      else if (msg == WM_MOUSEMOVE && s->dragging) Drag(hwnd, *s, p);
      else if (msg != WM_MOUSEMOVE) Press(hwnd, *s, p, msg == WM_BUTTON1DBLCLK);
      if (msg == WM_MOUSEMOVE) break;  // the default sets the pointer
      return TRUE;
    case WM_CHAR:
      if (!s->dropDown && Key(hwnd, *s, mp1, mp2)) return TRUE;
      break;
    case WM_SETFOCUS:
      s->focused = mp2 != 0;
      // Without this, a drag cut short by losing the focus would keep the capture, and later moves
      // would go on selecting.
      if (!s->focused) EndDrag(hwnd, *s);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      if (!s->dropDown) NotifyOwner(hwnd, s->focused ? LN_SETFOCUS : LN_KILLFOCUS);
      return 0;
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// PaintList fills everything inside the frame, the bar's place included; CS_CLIPCHILDREN keeps
// that from painting over the bar.
const SystemClass kListBoxClass{WC_LISTBOX, ListBoxWindowProc, CS_CLIPCHILDREN | CS_SIZEREDRAW,
                                kControlWindowBytes};

}  // namespace
}  // namespace pm::detail
