// The button window procedure: pressing and releasing by mouse and Space, clicks, check states
// and automatic radio groups.
#include <algorithm>
#include <cstring>

#include "controls/button_state.h"
#include "controls/control_window.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

// The class name is compared before the style, because the kind bits mean something only in a
// button's style. Another class in the same group could carry the same bits by chance.
bool IsAutoRadio(HWND hwnd) {
  char cls[8] = {};
  WinQueryClassName(hwnd, sizeof cls, cls);
  return std::strcmp(cls, WC_BUTTON) == 0 &&
         ButtonKind(ControlStyle(hwnd)) == BS_AUTORADIOBUTTON;
}

bool IsRadio(HWND hwnd) {
  char cls[8] = {};
  WinQueryClassName(hwnd, sizeof cls, cls);
  return std::strcmp(cls, WC_BUTTON) == 0 && IsRadioButton(ControlStyle(hwnd));
}

// Repaints only on a real change, so the stream of mouse moves during a press costs nothing until
// the pointer crosses the window's edge.
void SetHilite(HWND hwnd, ButtonState& s, bool on) {
  if (s.hilite == on) return;
  s.hilite = on;
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void SetCheck(HWND hwnd, ButtonState& s, USHORT check) {
  if (s.check == check) return;
  s.check = check;
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

// Push buttons post one message and leave. The other kinds update their check first and then
// notify, so an owner that queries the button on BN_CLICKED sees the new state.
void Click(HWND hwnd, bool byPointer) {
  const ULONG style = ControlStyle(hwnd);
  const HWND target = NotifyTarget(hwnd);
  const USHORT id = ControlId(hwnd);
  // BS_HELP is tested before BS_SYSCOMMAND, so help wins when both are set. The source tells the
  // owner whether the pointer made the click; Space and BM_CLICK give FALSE.
  if (IsPushButton(style)) {
    const MPARAM source = MPFROM2SHORT(CMDSRC_PUSHBUTTON, byPointer ? TRUE : FALSE);
    // Posted, so the button is done with its own message before the owner acts (and perhaps
    // destroys it).
    if (style & BS_HELP)
      WinPostMsg(target, WM_HELP, MPFROMSHORT(static_cast<SHORT>(id)), source);
    else if (style & BS_SYSCOMMAND)
      WinPostMsg(target, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(id)), source);
    else
      WinPostMsg(target, WM_COMMAND, MPFROMSHORT(static_cast<SHORT>(id)), source);
    return;
  }
  ButtonState* s = ControlState<ButtonState>(hwnd);
  if (!s) return;
  switch (ButtonKind(style)) {
    case BS_AUTOCHECKBOX: SetCheck(hwnd, *s, s->check ? 0 : 1); break;
    // Cycles 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 is 0.
    case BS_AUTO3STATE: SetCheck(hwnd, *s, static_cast<USHORT>((s->check + 1) % 3)); break;
    // The others are cleared before this one is set, so two automatic radio buttons are not left
    // checked together. Radio buttons without the automatic style are passed over.
    case BS_AUTORADIOBUTTON:
      for (HWND other : GroupOf(hwnd))
        if (other != hwnd && IsAutoRadio(other)) WinSendMsg(other, BM_SETCHECK, MPFROMSHORT(0), 0);
      SetCheck(hwnd, *s, 1);
      break;
    // Kinds that are not automatic keep their check; the owner changes it with BM_SETCHECK after
    // the notification.
    default: break;
  }
  NotifyOwner(hwnd, BN_CLICKED);
}

// The index counts radio buttons only, from 0. In a group of a check box, an unchecked radio
// button and a checked one, the answer is 1; with none checked it is -1.
MRESULT QueryCheckIndex(HWND hwnd) {
  SHORT index = 0;
  for (HWND h : GroupOf(hwnd)) {
    if (!IsRadio(h)) continue;
    if (SHORT1FROMMR(WinSendMsg(h, BM_QUERYCHECK, 0, 0)) == 1) return MRFROMSHORT(index);
    ++index;
  }
  return MRFROMSHORT(-1);
}

ULONG DialogCode(ULONG style) {
  if (IsPushButton(style))
    return DLGC_BUTTON | DLGC_PUSHBUTTON | ((style & BS_DEFAULT) ? DLGC_DEFAULT : 0);
  return DLGC_BUTTON | (IsRadioButton(style) ? DLGC_RADIOBUTTON : DLGC_CHECKBOX);
}

void Press(HWND hwnd, ButtonState& s) {
  if (!(ControlStyle(hwnd) & BS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
  // The capture brings the moves and the release here even when the pointer has left the window;
  // without it a press could stay unfinished.
  WinSetCapture(HWND_DESKTOP, hwnd);
  s.tracking = true;
  SetHilite(hwnd, s, true);
}

void Release(HWND hwnd, ButtonState& s) {
  if (!s.tracking) return;
  s.tracking = false;
  if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  // The highlight follows the pointer during the press, so an unlit button means the release came
  // outside, which cancels the click.
  if (!s.hilite) return;
  SetHilite(hwnd, s, false);
  Click(hwnd, true);
  if (s.doubleClick && WinIsWindow(0, hwnd) && !IsPushButton(ControlStyle(hwnd)))
    NotifyOwner(hwnd, BN_DBLCLICKED);
}

// Space presses and releases the button; everything else goes on to the owner.
bool Key(HWND hwnd, ButtonState& s, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  const bool space = (cm.fs & KC_VIRTUALKEY) && cm.vkey == VK_SPACE;
  if (!space || (cm.fs & (KC_CTRL | KC_ALT))) return false;
  if (!(cm.fs & KC_KEYUP)) {
    // During a mouse press Space is swallowed without effect. Repeated key-downs while it is held
    // change nothing more.
    if (!s.tracking) {
      s.spaceDown = true;
      SetHilite(hwnd, s, true);
    }
    return true;
  }
  // This release has no press to end: the focus was lost or a mouse press took over in between. It
  // is swallowed without a click.
  if (!s.spaceDown) return true;
  s.spaceDown = false;
  SetHilite(hwnd, s, false);
  Click(hwnd, false);
  return true;
}

MRESULT ButtonWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    AttachControlState<ButtonState>(hwnd);
    return 0;
  }
  if (msg == WM_DESTROY) {
    DetachControlState<ButtonState>(hwnd);
    return 0;
  }
  ButtonState* s = ControlState<ButtonState>(hwnd);
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT:
      PaintButton(hwnd, *s);
      return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      // A mouse press replaces a press by Space, so letting go of Space later does not click a
      // second time.
      s->spaceDown = false;
      s->doubleClick = msg == WM_BUTTON1DBLCLK;
      Press(hwnd, *s);
      return TRUE;
    case WM_MOUSEMOVE:
      // Dragging out of the button unlights it and dragging back lights it again; the press itself
      // goes on until the release.
      if (s->tracking) SetHilite(hwnd, *s, InsideWindow(hwnd, MousePoint(mp1)));
      break;
    case WM_BUTTON1UP:
      if (!s->tracking) break;
      Release(hwnd, *s);
      return TRUE;
    case WM_CHAR:
      if (Key(hwnd, *s, mp1, mp2)) return TRUE;
      break;
    case WM_SETFOCUS:
      if (!SHORT1FROMMP(mp2)) {
        // Losing the focus ends a press by Space without a click.
        if (s->spaceDown) SetHilite(hwnd, *s, false);
        s->spaceDown = false;
      }
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_ENABLE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETWINDOWPARAMS: {
      // The default procedure stores the new parameters first, so the repaint shows them.
      MRESULT r = WinDefWindowProc(hwnd, msg, mp1, mp2);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case BM_CLICK:
      // A disabled button stays inert, also for Enter and Esc sent on by a dialog.
      if (!WinIsWindowEnabled(hwnd)) return FALSE;
      Click(hwnd, false);
      return TRUE;
    case BM_QUERYCHECKINDEX:
      return QueryCheckIndex(hwnd);
    case BM_QUERYHILITE:
      return s->hilite ? TRUE : FALSE;
    case BM_SETHILITE: {
      const bool was = s->hilite;
      SetHilite(hwnd, *s, SHORT1FROMMP(mp1) != 0);
      return was ? TRUE : FALSE;
    }
    case BM_QUERYCHECK:
      return MRFROMSHORT(static_cast<SHORT>(s->check));
    case BM_SETCHECK: {
      const USHORT was = s->check;
      // Values above the highest state are cut to it: 5 becomes 1 on a two-state button and 2 on a
      // three-state one. A negative value turns into a large USHORT and is cut the same way.
      const USHORT most = IsThreeState(ControlStyle(hwnd)) ? 2 : 1;
      SetCheck(hwnd, *s, std::min<USHORT>(static_cast<USHORT>(SHORT1FROMMP(mp1)), most));
      return MRFROMSHORT(static_cast<SHORT>(was));
    }
    case BM_SETDEFAULT: {
      const ULONG style = ControlStyle(hwnd);
      if (!IsPushButton(style)) return FALSE;
      // Only the BS_DEFAULT bit changes. DialogCode reads the style afresh at each query, so the
      // dialog sees the change at once.
      const ULONG now = SHORT1FROMMP(mp1) ? (style | BS_DEFAULT) : (style & ~BS_DEFAULT);
      if (now != style) {
        WinSetWindowULong(hwnd, QWL_STYLE, now);
        WinInvalidateRect(hwnd, nullptr, FALSE);
      }
      return TRUE;
    }
    case WM_QUERYDLGCODE:
      return DialogCode(ControlStyle(hwnd));
    case WM_MATCHMNEMONIC:
      return MnemonicMatches(ControlText(hwnd), static_cast<USHORT>(SHORT1FROMMP(mp1))) ? TRUE : FALSE;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const SystemClass kButtonClass{WC_BUTTON, ButtonWindowProc, CS_SIZEREDRAW, kControlWindowBytes};

}  // namespace
}  // namespace pm::detail
