// The combo box window: its size while closed and open, opening and closing the drop-down list,
// choosing by mouse and keyboard, and the LM_ messages passed on to the list.
//
// The window covers only the field while the list is closed, because siblings below a window in
// the z-order never show through it; the whole rectangle the program gave is remembered and
// taken again (raised above the siblings) while the list is open.
#include <algorithm>

#include "controls/combobox_internal.h"
#include "controls/control_text_metrics.h"
#include "controls/control_window.h"
#include "controls/listbox_internal.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

constexpr ULONG kFirstListMessage = 0x0140, kLastListMessage = 0x016F;

ComboState* StateOf(HWND hwnd) { return ControlState<ComboState>(hwnd); }

void InvalidateField(HWND hwnd, const ComboState& s) {
  const RECTL field = FieldRect(hwnd, s);
  WinInvalidateRect(hwnd, &field, FALSE);
}

SHORT Selection(const ComboState& s) {
  return SHORT1FROMMR(WinSendMsg(s.list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
}

// Sizes the window to what it shows now, keeping its top edge; `insertBehind` also reorders.
void Reshape(HWND hwnd, ComboState& s, HWND insertBehind = 0) {
  SWP cur;
  WinQueryWindowPos(hwnd, &cur);
  const LONG h = s.open ? OpenHeight(s) : ClosedHeight(s);
  const LONG top = cur.y + cur.cy;
  s.sizing = true;
  WinSetWindowPos(hwnd, insertBehind, cur.x, top - h, cur.cx, h,
                  SWP_SIZE | SWP_MOVE | SWP_NOADJUST | (insertBehind ? SWP_ZORDER : 0));
  s.sizing = false;
  if (s.open)
    WinSetWindowPos(s.list, 0, 0, 0, cur.cx, std::max<LONG>(0, h - s.fieldHeight),
                    SWP_SIZE | SWP_MOVE | SWP_SHOW);
}

// Positions and sizes set from outside describe the whole rectangle, field and drop-down area,
// as the program created it: the window goes where that rectangle's top edge is. (Moves under
// SWP_NOADJUST, such as scrolling the parent's children, move the window as it is.)
void AdjustPos(HWND hwnd, ComboState& s, SWP* swp) {
  if (s.sizing || !swp || !(swp->fl & (SWP_SIZE | SWP_MOVE))) return;
  SWP cur;
  WinQueryWindowPos(hwnd, &cur);
  // The bottom of the whole rectangle now: below the top edge by the whole height.
  const LONG bottom = (swp->fl & SWP_MOVE) ? swp->y : cur.y + cur.cy - s.fullHeight;
  if (swp->fl & SWP_SIZE)
    s.fullHeight = std::max<LONG>(0, swp->cy);
  else
    swp->cx = cur.cx;
  const LONG top = bottom + s.fullHeight;
  swp->cy = s.open ? OpenHeight(s) : ClosedHeight(s);
  swp->y = top - swp->cy;
  swp->fl |= SWP_MOVE | SWP_SIZE;
}

// Opens the list; false when the owner destroyed the combo box on being told.
bool Open(HWND hwnd, ComboState& s) {
  if (s.open || !WinIsWindowEnabled(hwnd) || !WinIsWindowVisible(hwnd)) return true;
  // The owner may size the combo box now; that size is taken for the open list.
  NotifyOwner(hwnd, CBN_SHOWLIST);
  if (StateOf(hwnd) != &s) return false;
  if (s.open) return true;
  s.behind = WinQueryWindow(hwnd, QW_PREV);
  s.open = true;
  s.tracking = s.pressOpened = false;
  Reshape(hwnd, s, HWND_TOP);
  WinSendMsg(s.list, kLmSetCursor, MPFROMSHORT(Selection(s)), 0);
  WinSetCapture(HWND_DESKTOP, hwnd);
  InvalidateField(hwnd, s);
  return true;
}

void Close(HWND hwnd, ComboState& s, bool choose) {
  if (!s.open) return;
  s.open = false;
  s.tracking = s.pressOpened = false;
  if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  WinShowWindow(s.list, FALSE);
  const SHORT cursor = SHORT1FROMMR(WinSendMsg(s.list, kLmQueryCursor, 0, 0));
  const bool changed = choose && cursor != LIT_NONE && cursor != Selection(s);
  if (changed) WinSendMsg(s.list, LM_SELECTITEM, MPFROMSHORT(cursor), MPFROMLONG(TRUE));
  const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
  const bool sibling = s.behind && WinQueryWindow(s.behind, QW_PARENT) == parent;
  Reshape(hwnd, s, sibling ? s.behind : HWND_TOP);
  InvalidateField(hwnd, s);
  if (changed) NotifyOwner(hwnd, CBN_LBSELECT);
}

bool InList(const ComboState& s, HWND hwnd, POINTL p) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  return p.x >= 0 && p.x < r.xRight && p.y >= 0 && p.y < r.yTop - s.fieldHeight;
}

POINTL ToList(HWND hwnd, const ComboState& s, POINTL p) {
  WinMapWindowPoints(hwnd, s.list, &p, 1);
  return p;
}

SHORT Track(HWND hwnd, const ComboState& s, POINTL p, bool drag) {
  const POINTL q = ToList(hwnd, s, p);
  return SHORT1FROMMR(WinSendMsg(s.list, kLmTrackPoint,
                                 MPFROM2SHORT(static_cast<SHORT>(q.x), static_cast<SHORT>(q.y)),
                                 MPFROMLONG(drag ? TRUE : FALSE)));
}

void Press(HWND hwnd, ComboState& s, POINTL p) {
  if (!s.open) {
    if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
    if (Open(hwnd, s)) s.pressOpened = s.open;
    return;
  }
  if (!InList(s, hwnd, p)) {
    Close(hwnd, s, false);  // on the field or outside
    return;
  }
  POINTL q = ToList(hwnd, s, p);
  const HWND under = WinWindowFromPoint(s.list, &q, TRUE);
  if (under && under != s.list) {
    // The list's scroll bar works the mouse itself; the list hands it back when it is done.
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    WinMapWindowPoints(s.list, under, &q, 1);
    WinSendMsg(under, WM_BUTTON1DOWN, MPFROM2SHORT(static_cast<SHORT>(q.x), static_cast<SHORT>(q.y)), 0);
    // A press the bar did not take (nothing there to work) leaves the mouse with the combo box.
    if (!WinQueryCapture(HWND_DESKTOP) && s.open) WinSetCapture(HWND_DESKTOP, hwnd);
    return;
  }
  s.tracking = true;
  Track(hwnd, s, p, true);
}

void Move(HWND hwnd, ComboState& s, POINTL p) {
  if (!s.open) return;
  if (s.tracking || (s.pressOpened && InList(s, hwnd, p))) {
    s.tracking = true;
    Track(hwnd, s, p, true);
  } else if (!s.pressOpened && InList(s, hwnd, p)) {
    Track(hwnd, s, p, false);  // the highlight follows the pointer
  }
}

void Release(HWND hwnd, ComboState& s, POINTL p) {
  if (!s.open) return;
  const bool wasTracking = s.tracking;
  s.tracking = s.pressOpened = false;
  if (wasTracking && InList(s, hwnd, p) && Track(hwnd, s, p, false) != LIT_NONE) Close(hwnd, s, true);
}

bool IsToggleKey(const CHARMSG& cm) {
  if (!(cm.fs & KC_VIRTUALKEY)) return false;
  if (cm.vkey == VK_F4 && !(cm.fs & (KC_ALT | KC_CTRL | KC_SHIFT))) return true;
  return (cm.fs & KC_ALT) && (cm.vkey == VK_DOWN || cm.vkey == VK_UP);
}

bool Key(HWND hwnd, ComboState& s, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  const bool up = (cm.fs & KC_KEYUP) != 0;
  const bool vk = (cm.fs & KC_VIRTUALKEY) != 0;
  if (IsToggleKey(cm)) {
    if (!up && s.open)
      Close(hwnd, s, true);
    else if (!up)
      Open(hwnd, s);
    return true;
  }
  if (s.open && vk && (cm.vkey == VK_NEWLINE || cm.vkey == VK_ENTER || cm.vkey == VK_ESC)) {
    if (!up) Close(hwnd, s, cm.vkey != VK_ESC);
    return true;
  }
  if (s.open && vk && cm.vkey == VK_TAB) {
    Close(hwnd, s, true);
    return false;  // the dialog moves on
  }
  if (up) return WinSendMsg(s.list, kLmCursorKey, mp1, mp2) != 0;
  if (s.open) return WinSendMsg(s.list, kLmCursorKey, mp1, mp2) != 0;
  // Closed: the keys change the choice at once, counting from the item chosen.
  const SHORT sel = Selection(s);
  WinSendMsg(s.list, kLmSetCursor, MPFROMSHORT(sel), 0);
  const bool firstDown = sel == LIT_NONE && vk && cm.vkey == VK_DOWN && !(cm.fs & (KC_ALT | KC_CTRL));
  if (!firstDown && !WinSendMsg(s.list, kLmCursorKey, mp1, mp2)) return false;
  const SHORT cursor = SHORT1FROMMR(WinSendMsg(s.list, kLmQueryCursor, 0, 0));
  if (cursor != LIT_NONE && cursor != sel) {
    WinSendMsg(s.list, LM_SELECTITEM, MPFROMSHORT(cursor), MPFROMLONG(TRUE));
    InvalidateField(hwnd, s);
    NotifyOwner(hwnd, CBN_LBSELECT);
  }
  return true;
}

bool IsQuery(ULONG msg) {
  switch (msg) {
    case LM_QUERYITEMCOUNT: case LM_QUERYSELECTION: case LM_QUERYITEMTEXTLENGTH:
    case LM_QUERYITEMTEXT: case LM_QUERYITEMHANDLE: case LM_SEARCHSTRING: case LM_QUERYTOPINDEX:
      return true;
    default:
      return false;
  }
}

MRESULT Create(HWND hwnd, MPARAM mp2) {
  const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
  ComboState* s = AttachControlState<ComboState>(hwnd);
  s->fullHeight = cs ? cs->cy : 0;
  s->cellHeight = TextMetrics::OfWindow(hwnd).height();
  s->fieldHeight = s->cellHeight + 6;
  s->list = WinCreateWindow(hwnd, WC_LISTBOX, nullptr, kLsDropDown, 0, 0, 0, 0, hwnd, HWND_TOP,
                            CBID_LIST, nullptr, nullptr);
  return s->list ? 0 : TRUE;
}

MRESULT ComboBoxWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, mp2);
  ComboState* s = StateOf(hwnd);
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  if (msg >= kFirstListMessage && msg <= kLastListMessage && msg != kLmScrollDone) {
    const MRESULT r = WinSendMsg(s->list, msg, mp1, mp2);
    if (!IsQuery(msg)) InvalidateField(hwnd, *s);
    return r;
  }
  const POINTL p = MousePoint(mp1);
  switch (msg) {
    case WM_DESTROY:
      if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
      DetachControlState<ComboState>(hwnd);
      return 0;
    case WM_PAINT: PaintCombo(hwnd, *s); return 0;
    case WM_ADJUSTWINDOWPOS: AdjustPos(hwnd, *s, static_cast<SWP*>(PVOIDFROMMP(mp1))); return 0;
    case WM_SIZE: {
      const LONG cy = SHORT2FROMMP(mp2);
      if (!s->sizing && cy != (s->open ? OpenHeight(*s) : ClosedHeight(*s))) {
        // Sized without adjustment (or just created): the whole rectangle was given.
        s->fullHeight = cy;
        Reshape(hwnd, *s);
      } else if (s->open && !s->sizing) {
        Reshape(hwnd, *s);
      }
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case CBM_SHOWLIST:
      if (mp1)
        Open(hwnd, *s);
      else
        Close(hwnd, *s, false);
      return TRUE;
    case CBM_ISLISTSHOWING: return s->open ? TRUE : FALSE;
    case kLmScrollDone:
      if (s->open) WinSetCapture(HWND_DESKTOP, hwnd);
      return 0;
    case WM_QUERYDLGCODE: return DLGC_WANTARROWS;
    case WM_QUERYWINDOWPARAMS:  // the window text is the chosen item's
      return QueryTextParams(ChosenText(s->list), static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: Press(hwnd, *s, p); return TRUE;
    case WM_BUTTON1UP: Release(hwnd, *s, p); return TRUE;
    case WM_MOUSEMOVE: Move(hwnd, *s, p); break;  // the default sets the pointer
    case WM_CHAR:
      if (Key(hwnd, *s, mp1, mp2)) return TRUE;
      break;
    case WM_SETFOCUS:
      s->focused = mp2 != 0;
      if (!s->focused) Close(hwnd, *s, false);
      InvalidateField(hwnd, *s);
      return 0;
    case WM_ENABLE:
      if (!mp1) Close(hwnd, *s, false);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SHOW:
      if (!mp1) Close(hwnd, *s, false);
      return 0;
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const SystemClass kComboBoxClass{WC_COMBOBOX, ComboBoxWindowProc, CS_CLIPCHILDREN | CS_SIZEREDRAW,
                                  kControlWindowBytes};

}  // namespace

LONG ClosedHeight(const ComboState& s) { return std::min(s.fieldHeight, s.fullHeight); }

LONG OpenHeight(const ComboState& s) {
  return std::max(s.fullHeight, s.fieldHeight + s.cellHeight + 2);
}

}  // namespace pm::detail
