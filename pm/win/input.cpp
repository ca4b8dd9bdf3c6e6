// Turning raw device input into messages: routing by capture, pointer position and focus,
// click-to-activate, double clicks and WM_BUTTONnCLICK, WM_CHAR with its key flags, the
// system-key translations (F1, Alt+F4, F10, Alt, Alt+Space) and the mouse wheel.
#include <cstdio>
#include <cstdlib>

#include "pm/frame.h"
#include "win/internal.h"
#include "win/keyboard.h"
#include "win/script.h"

namespace pm {

using namespace detail;

namespace detail {

namespace {

bool Down(int vk) { return (Wm().keyState[vk] & 0x80) != 0; }

USHORT ShiftFlags() {
  USHORT f = 0;
  if (Down(VK_SHIFT)) f |= KC_SHIFT;
  if (Down(VK_CTRL)) f |= KC_CTRL;
  if (Down(VK_ALT)) f |= KC_ALT;
  return f;
}

void Queue(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const InputEvent& ev, int vk = 0,
           bool down = false, bool toggles = false) {
  InputMsg m;
  m.msg.hwnd = hwnd;
  m.msg.msg = msg;
  m.msg.mp1 = mp1;
  m.msg.mp2 = mp2;
  m.msg.time = Now();
  m.msg.ptl = POINTL{ev.x, ev.y};
  m.vk = vk;
  m.down = down;
  m.toggles = toggles;
  Wm().input.push_back(m);
}

// A state change whose message was dropped (input to a disabled window) still happens.
void QueueStateOnly(const InputEvent& ev, int vk, bool down, bool toggles = false) {
  Queue(0, kStateOnlyMsg, 0, 0, ev, vk, down, toggles);
}

MPARAM PointIn(HWND hwnd, LONG x, LONG y) {
  POINTL o = ScreenOrigin(Win(hwnd));
  return MPFROM2SHORT(static_cast<SHORT>(x - o.x), static_cast<SHORT>(y - o.y));
}

HWND MouseTarget(const InputEvent& ev) {
  if (Win(Wm().capture)) return Wm().capture;
  return WindowUnderScreenPoint(POINTL{ev.x, ev.y});
}

// A press on a frame's client, or anywhere in a frame that holds the focus itself (because its
// client was hidden when the frame got it), gives the client the keyboard: keys then reach the
// window the user pointed at, as on desktop systems. Controls take the focus on their own press.
void FocusClientOfPress(HWND target) {
  HWND frame = FrameOf(target);
  if (!frame) return;
  HWND client = WinWindowFromID(frame, FID_CLIENT);
  if (!client || (target != client && Wm().focus != frame)) return;
  if (Wm().focus && IsAncestorOrSelf(client, Wm().focus)) return;
  if (WinIsWindowVisible(client) && WinIsWindowEnabled(client)) WinSetFocus(HWND_DESKTOP, client);
}

bool NearPress(const WmState::ButtonTrack& t, LONG x, LONG y) {
  return std::labs(x - t.pressPos.x) <= WinQuerySysValue(HWND_DESKTOP, SV_CXDBLCLK) &&
         std::labs(y - t.pressPos.y) <= WinQuerySysValue(HWND_DESKTOP, SV_CYDBLCLK);
}

void ConvertMotion(const InputEvent& ev) {
  WmState& s = Wm();
  // Only the latest position of a run of motion counts, as with a real pointer.
  if (!s.rawInput.empty() && s.rawInput.front().kind == InputEvent::Motion) return;
  for (auto& t : s.buttons)
    if (t.pressed && !NearPress(t, ev.x, ev.y)) t.moved = true;
  HWND target = MouseTarget(ev);
  Window* w = Win(target);
  if (!w || (InputDisabled(w) && target != s.capture)) return;
  Queue(target, WM_MOUSEMOVE, PointIn(target, ev.x, ev.y), MPFROM2SHORT(HT_NORMAL, ShiftFlags()),
        ev);
}

void ConvertButton(const InputEvent& ev) {
  WmState& s = Wm();
  if (ev.button < 1 || ev.button > 3) return;
  int b = ev.button - 1;
  WmState::ButtonTrack& t = s.buttons[b];
  int vk = VK_BUTTON1 + b;
  ULONG base = WM_BUTTON1DOWN + 3 * static_cast<ULONG>(b);  // DOWN, UP, DBLCLK
  ULONG clickMsg = WM_BUTTON1CLICK + 3 * static_cast<ULONG>(b);
  bool captured = Win(s.capture) != nullptr;
  HWND target = MouseTarget(ev);
  if (ev.kind == InputEvent::Press) {
    // A press in an inactive frame activates and raises it, even a disabled one.
    if (!captured && target != HWND_DESKTOP) {
      ActivateChain(target, true);
      if (Win(target)) FocusClientOfPress(target);
      if (!Win(target)) target = WindowUnderScreenPoint(POINTL{ev.x, ev.y});
    }
    ULONG now = Now();
    bool dbl = t.armed && t.pressWindow == target &&
               now - t.pressTime <= static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)) &&
               NearPress(t, ev.x, ev.y);
    t.pressed = true;
    t.moved = false;
    t.pressPos = POINTL{ev.x, ev.y};
    t.pressTime = now;
    t.pressWindow = target;
    t.armed = !dbl;
    t.lastWasDown = !dbl;
    Window* w = Win(target);
    if (!w || (InputDisabled(w) && !captured)) {
      // A press nobody got is not the first half of a double click.
      t.armed = false;
      t.lastWasDown = false;
      QueueStateOnly(ev, vk, true);
      return;
    }
    Queue(target, dbl ? base + 2 : base, PointIn(target, ev.x, ev.y),
          MPFROM2SHORT(HT_NORMAL, ShiftFlags()), ev, vk, true);
    return;
  }
  // Release.
  bool click = t.pressed && t.lastWasDown && !t.moved && t.pressWindow == target;
  t.pressed = false;
  t.lastWasDown = false;
  Window* w = Win(target);
  if (!w || (InputDisabled(w) && !captured)) {
    QueueStateOnly(ev, vk, false);
    return;
  }
  MPARAM mp1 = PointIn(target, ev.x, ev.y);
  MPARAM mp2 = MPFROM2SHORT(HT_NORMAL, ShiftFlags());
  Queue(target, base + 1, mp1, mp2, ev, vk, false);
  if (click) Queue(target, clickMsg, mp1, mp2, ev);
}

HWND KeyTarget() {
  WmState& s = Wm();
  if (Win(s.focus)) return s.focus;
  if (Win(Desktop()->activeChild)) return Desktop()->activeChild;
  return 0;
}

void QueueSysCommand(USHORT cmd, const InputEvent& ev, int vk, bool down) {
  HWND active = Desktop()->activeChild;
  if (!Win(active)) {
    QueueStateOnly(ev, vk, down);
    return;
  }
  Queue(active, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(cmd)),
        MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE), ev, vk, down);
}

// The character a key gives with the shift state of the messages.
USHORT KeyChar(const KeyInfo* k, const InputEvent& ev, bool shift, bool ctrl) {
  if (ev.chr) return ev.chr;
  if (!k) return 0;
  bool letter = k->normal >= 'a' && k->normal <= 'z';
  // Ctrl+letter is the plain lower-case letter with KC_CTRL, so shortcuts match on it.
  if (letter && ctrl) return static_cast<unsigned char>(k->normal);
  bool upper = shift;
  if (letter && (Wm().keyState[VK_CAPSLOCK] & 0x01)) upper = !upper;
  return static_cast<unsigned char>(upper ? k->shifted : k->normal);
}

void ConvertKey(const InputEvent& ev) {
  WmState& s = Wm();
  const KeyInfo* k = KeyByScan(ev.scan);
  bool up = ev.kind == InputEvent::KeyUp;
  USHORT vk = k ? k->vk : 0;
  bool toggles = vk == VK_CAPSLOCK || vk == VK_NUMLOCK || vk == VK_SCRLLOCK;
  bool wasDown = vk ? Down(vk) : false;
  // Modifier flags as they are with this key applied.
  bool shift = Down(VK_SHIFT), ctrl = Down(VK_CTRL), alt = Down(VK_ALT);
  if (vk == VK_SHIFT) shift = !up;
  if (vk == VK_CTRL) ctrl = !up;
  if (vk == VK_ALT) alt = !up;

  if (!up) {
    bool wasAltAlone = s.altAlone;
    s.altAlone = vk == VK_ALT && !wasDown;
    if (vk == VK_ALT && wasDown) s.altAlone = wasAltAlone;
    if (vk == VK_F1 && !shift && !ctrl && !alt) {
      HWND t = KeyTarget();
      if (t)
        Queue(t, WM_HELP, 0, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE), ev, vk, true);
      else
        QueueStateOnly(ev, vk, true);
      return;
    }
    if (vk == VK_F4 && alt) return QueueSysCommand(SC_CLOSE, ev, vk, true);
    if (vk == VK_F10 && !alt && !ctrl) return QueueSysCommand(SC_APPMENU, ev, vk, true);
    if (vk == VK_SPACE && alt) return QueueSysCommand(SC_SYSMENU, ev, vk, true);
  }

  USHORT fs = KC_SCANCODE;
  if (shift) fs |= KC_SHIFT;
  if (ctrl) fs |= KC_CTRL;
  if (alt) fs |= KC_ALT;
  if (up) fs |= KC_KEYUP;
  if (up || wasDown) fs |= KC_PREVDOWN;
  USHORT chr = KeyChar(k, ev, shift, ctrl);
  USHORT vkey = vk;
  if (vk == VK_TAB && shift) {
    vkey = VK_BACKTAB;
    chr = 0;
  }
  if (vkey) fs |= KC_VIRTUALKEY;
  if (chr && !up) fs |= KC_CHAR;
  bool lone = up && vk == VK_ALT && s.altAlone && !ev.released;
  if (lone) fs |= KC_LONEKEY;
  if (up && vk == VK_ALT) s.altAlone = false;

  CHARMSG cm;
  cm.fs = fs;
  cm.cRepeat = 1;
  cm.scancode = static_cast<BYTE>(ev.scan);
  cm.chr = chr;
  cm.vkey = vkey;
  HWND t = KeyTarget();
  Window* w = Win(t);
  if (!w || InputDisabled(w))
    QueueStateOnly(ev, vk, !up, toggles);
  else
    Queue(t, WM_CHAR, CharMsgMp1(cm), CharMsgMp2(cm), ev, vk, !up, toggles);
  // Alt pressed and released alone opens the menu bar, as F10 does.
  if (lone) QueueSysCommand(SC_APPMENU, ev, 0, false);
}

void ConvertChar(const InputEvent& ev) {
  CHARMSG cm;
  cm.fs = KC_CHAR;
  cm.cRepeat = 1;
  cm.chr = ev.chr;
  if (ev.scan) {
    cm.fs |= KC_SCANCODE;
    cm.scancode = static_cast<BYTE>(ev.scan);
  }
  HWND t = KeyTarget();
  Window* w = Win(t);
  if (!w || InputDisabled(w)) return;
  Queue(t, WM_CHAR, CharMsgMp1(cm), CharMsgMp2(cm), ev);
}

// Lines one wheel notch scrolls, as on desktop systems.
constexpr int kWheelLines = 3;

// A scroll bar of the orientation that can scroll (its range is not empty) and takes input.
bool UsableBar(HWND hwnd, bool vertical) {
  Window* w = Win(hwnd);
  if (!w || w->className != WC_SCROLLBAR || ((w->style & SBS_VERT) != 0) != vertical) return false;
  if (!WinIsWindowVisible(hwnd) || InputDisabled(w)) return false;
  const MRESULT range = WinSendMsg(hwnd, SBM_QUERYRANGE, 0, 0);
  return SHORT2FROMMR(range) > SHORT1FROMMR(range);
}

// The scroll bar a wheel turned over `hwnd` moves: the window itself when it is a bar, else a
// bar among the children of the window or of the nearest window around it that has one (a
// frame's bar for its client, a list box's own bar for the list box).
HWND WheelBar(HWND hwnd, bool vertical) {
  for (Window* w = Win(hwnd); w && !IsDesktop(w); w = Win(w->parent)) {
    if (UsableBar(w->hwnd, vertical)) return w->hwnd;
    for (HWND c : w->children)
      if (UsableBar(c, vertical)) return c;
  }
  return 0;
}

// One direction of a wheel turn: line steps reported by the bar to its owner, as presses on
// its arrows report them, then the end of the scroll.
void QueueWheelSteps(HWND target, bool vertical, int notches, const InputEvent& ev) {
  if (notches == 0) return;
  HWND bar = WheelBar(target, vertical);
  if (!bar) return;
  HWND owner = WinQueryWindow(bar, QW_OWNER);
  if (!Win(owner)) owner = WinQueryWindow(bar, QW_PARENT);
  const ULONG msg = vertical ? WM_VSCROLL : WM_HSCROLL;
  const MPARAM id = MPFROMSHORT(static_cast<SHORT>(WinQueryWindowUShort(bar, QWS_ID)));
  const SHORT pos = SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0));
  const USHORT step = notches > 0 ? SB_LINEDOWN : SB_LINEUP;
  for (int i = 0; i < kWheelLines * std::abs(notches); ++i)
    Queue(owner, msg, id, MPFROM2SHORT(pos, static_cast<SHORT>(step)), ev);
  Queue(owner, msg, id, MPFROM2SHORT(pos, static_cast<SHORT>(SB_ENDSCROLL)), ev);
}

void ConvertWheel(const InputEvent& ev) {
  HWND target = WindowUnderScreenPoint(POINTL{ev.x, ev.y});
  if (target == HWND_DESKTOP || !Win(target)) return;
  QueueWheelSteps(target, true, ev.wheelDown, ev);
  QueueWheelSteps(target, false, ev.wheelRight, ev);
}

}  // namespace

void PushInput(const InputEvent& ev) {
  WmState& s = Wm();
  switch (ev.kind) {
    case InputEvent::Press:
    case InputEvent::Release:
      if (ev.button >= 1 && ev.button <= 3)
        s.physKeys[0x100 + ev.button] = ev.kind == InputEvent::Press;
      break;
    case InputEvent::KeyDown:
    case InputEvent::KeyUp:
      if (ev.scan > 0 && ev.scan < 0x100) s.physKeys[ev.scan] = ev.kind == InputEvent::KeyDown;
      break;
    default:
      break;
  }
  s.pointer = POINTL{ev.x, ev.y};
  s.rawInput.push_back(ev);
  s.pollsWithoutInput = 0;
}

void ConvertNextRawInput() {
  WmState& s = Wm();
  if (s.rawInput.empty()) return;
  InputEvent ev = s.rawInput.front();
  s.rawInput.pop_front();
  switch (ev.kind) {
    case InputEvent::Motion: ConvertMotion(ev); break;
    case InputEvent::Press:
    case InputEvent::Release: ConvertButton(ev); break;
    case InputEvent::KeyDown:
    case InputEvent::KeyUp: ConvertKey(ev); break;
    case InputEvent::Char: ConvertChar(ev); break;
    case InputEvent::Wheel: ConvertWheel(ev); break;
  }
}

void ApplyInputState(const InputMsg& m) {
  WmState& s = Wm();
  if (m.vk > 0 && m.vk < 256) {
    BYTE& st = s.keyState[m.vk];
    if (m.down) {
      if (m.toggles && !(st & 0x80)) st ^= 0x01;
      st |= 0x80;
    } else {
      st &= static_cast<BYTE>(~0x80);
    }
  }
}

void PollHeadless() {
  // A program that polls the physical state in a loop is waiting for the user. Headless, the
  // user is the input script: each poll lets it go one step on. With no script the state can
  // never change, so after many polls the program is treated as idle (or, under a test, the
  // test is stopped) instead of spinning for ever.
  WmState& s = Wm();
  if (s.script && s.script->pending()) {
    s.pollsWithoutInput = 0;
    ULONG due = 0;
    bool haveTimer = NextTimerDue(&due);
    s.script->feed(haveTimer ? &due : nullptr);
    return;
  }
  if (++s.pollsWithoutInput < 100000) return;
  if (s.testSession) {
    std::fprintf(stderr, "pm: the program polls the keyboard or mouse state, and the test has "
                         "queued no input that could change it\n");
    std::abort();
  }
  EndAtIdle();
}

}  // namespace detail

LONG WinGetKeyState(HWND, LONG vkey) {
  if (!WmActive() || vkey <= 0 || vkey >= 256) return 0;
  BYTE st = Wm().keyState[vkey];
  return ((st & 0x80) ? 0x8000 : 0) | (st & 0x01);
}

LONG WinGetPhysKeyState(HWND, LONG sc) {
  if (!WmActive() || sc <= 0 || sc >= 0x104) return 0;
  WmState& s = Wm();
  s.backend->pump();
  if (s.backend->headless()) PollHeadless();
  return s.physKeys[sc] ? 0x8000 : 0;
}

BOOL WinSetKeyboardStateTable(HWND, BYTE* pKeyStateTable, BOOL fSet) {
  if (!WmActive() || !pKeyStateTable) return FALSE;
  BYTE* t = Wm().keyState;
  for (int i = 0; i < 256; ++i) {
    if (fSet)
      t[i] = pKeyStateTable[i];
    else
      pKeyStateTable[i] = t[i];
  }
  return TRUE;
}

}  // namespace pm
