// Keyboard focus, (nested) activation of frame windows, and mouse capture.
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

// Moves the keyboard focus and records in each parent's activeChild which of its frames is active.
// WinSetFocus tells the old window, has ActivateChain activate the frames around the new one, then
// stores the focus and tells the new window; WinSetActiveWindow starts with ActivateChain, which
// may call WinSetFocus in turn. PassActivationOn and ForgetSubtree adjust this state for windows
// that leave. Handlers run by CallProc may destroy windows or move the focus, so handles are
// looked up again afterwards.
bool IsFrameWindow(const Window* w) {
  return w && !IsDesktop(w) && w->hwnd != HWND_OBJECT &&
         (w->parent == HWND_DESKTOP || (w->classStyle & CS_FRAME));
}

// The search starts with hwnd itself, so callers step outwards by passing a frame's parent.
HWND FrameOf(HWND hwnd) {
  for (Window* w = Win(hwnd); w && !IsDesktop(w); w = Win(w->parent))
    if (IsFrameWindow(w)) return w->hwnd;
  return 0;
}

namespace {

// The frames around hwnd from the outermost (a top-level window) inwards.
std::vector<HWND> FrameChain(HWND hwnd) {
  std::vector<HWND> chain;
  for (HWND f = FrameOf(hwnd); f; f = FrameOf(Win(f)->parent)) chain.insert(chain.begin(), f);
  return chain;
}

bool InsideSubtree(const std::vector<HWND>& subtree, HWND h) {
  for (HWND s : subtree)
    if (s == h) return true;
  return false;
}

}  // namespace

// Works from the outermost frame inwards; a frame that is already active is raised but gets no
// message. WinSetFocus passes moveFocus as false because it sets the focus itself.
void ActivateChain(HWND hwnd, bool moveFocus) {
  std::vector<HWND> chain = FrameChain(hwnd);
  if (chain.empty()) return;
  for (HWND f : chain) {
    Window* fw = Win(f);
    if (!fw) return;
    Window* p = Win(fw->parent);
    if (!p) return;
    HWND old = p->activeChild;
    RaiseWindow(fw);
    if (old == f) continue;
    // Stored before the messages go out, so that a handler asking for the active window gets the
    // new one.
    p->activeChild = f;
    if (Win(old)) CallProc(old, WM_ACTIVATE, FALSE, MPFROMHWND(old));
    if (Win(f)) CallProc(f, WM_ACTIVATE, TRUE, MPFROMHWND(f));
  }
  if (!moveFocus) return;
  HWND inner = chain.back();
  Window* iw = Win(inner);
  if (!iw) return;
  if (Wm().focus && IsAncestorOrSelf(inner, Wm().focus)) return;
  // Returning to a frame gives the focus back to the window inside it that had it last. If that
  // window is gone or no longer inside, the frame itself gets the focus.
  HWND target = (iw->focusSave && IsAncestorOrSelf(inner, iw->focusSave)) ? iw->focusSave : inner;
  WinSetFocus(HWND_DESKTOP, target);
}

namespace {

// Every frame from f outwards is the active one among its siblings.
bool ChainActive(HWND f) {
  for (; f; f = FrameOf(Win(f)->parent)) {
    Window* p = Win(Win(f)->parent);
    if (!p || p->activeChild != f) return false;
  }
  return true;
}

}  // namespace

// Picks the first visible frame among the parent's children that is neither leaving nor being
// destroyed. Inside an inactive outer frame the new one is made active there without being given
// the focus.
void PassActivationOn(HWND parent, HWND leaving) {
  Window* p = Win(parent);
  if (!p) return;
  HWND next = 0;
  for (HWND c : p->children) {
    Window* cw = Win(c);
    if (c != leaving && cw && (cw->style & WS_VISIBLE) && !cw->destroying && IsFrameWindow(cw)) {
      next = c;
      break;
    }
  }
  // Top level, or nested inside frames that are active: a full activation, focus included.
  if (next && (parent == HWND_DESKTOP || ChainActive(FrameOf(parent)))) {
    ActivateChain(next, true);
    return;
  }
  HWND old = p->activeChild;
  p->activeChild = next;
  if (Win(old) && old != next) CallProc(old, WM_ACTIVATE, FALSE, MPFROMHWND(old));
  if (next) {
    RaiseWindow(Win(next));
    if (Win(next)) CallProc(next, WM_ACTIVATE, TRUE, MPFROMHWND(next));
  }
  if (Wm().focus && Win(old) && IsAncestorOrSelf(old, Wm().focus)) WinSetFocus(HWND_DESKTOP, 0);
}

// The capture is dropped in either case, the lock and the focus only when the windows are being
// destroyed.
void ForgetSubtree(const std::vector<HWND>& subtree, bool destroying) {
  WmState& s = Wm();
  if (s.capture && InsideSubtree(subtree, s.capture)) s.capture = 0;
  if (destroying && s.lockWindow && InsideSubtree(subtree, s.lockWindow)) s.lockWindow = 0;
  if (destroying && s.focus && InsideSubtree(subtree, s.focus)) {
    HWND old = s.focus;
    // Cleared before the message, so that a handler calling WinSetFocus does not notify the dying
    // window again.
    s.focus = 0;
    CallProc(old, WM_SETFOCUS, 0, FALSE);
  }
}

}  // namespace detail

BOOL WinSetFocus(HWND, HWND hwndSetFocus) {
  if (!WmActive()) return FALSE;
  if (hwndSetFocus && hwndSetFocus != HWND_DESKTOP && !Win(hwndSetFocus)) return FALSE;
  if (hwndSetFocus == HWND_DESKTOP) hwndSetFocus = 0;
  if (hwndSetFocus == Wm().focus) return TRUE;
  HWND from = Wm().focus;
  if (Win(from)) {
    CallProc(from, WM_FOCUSCHANGE, MPFROMHWND(hwndSetFocus), MPFROM2SHORT(FALSE, 0));
    CallProc(from, WM_SETFOCUS, MPFROMHWND(hwndSetFocus), FALSE);
  }
  if (Wm().focus != from) return TRUE;  // a handler moved the focus elsewhere
  // Zero while the frames are activated, so that any other value afterwards shows that a handler
  // set a focus.
  Wm().focus = 0;
  if (!hwndSetFocus || !Win(hwndSetFocus)) return TRUE;
  ActivateChain(hwndSetFocus, false);
  if (!Win(hwndSetFocus)) return TRUE;
  if (Wm().focus != 0) {
    // An activation handler put the focus somewhere; the caller's window still gets it.
    static int depth = 0;
    // The limit stops two windows from taking the focus from each other endlessly: depths 0 to 4
    // try again, and at 5 the call gives up and still returns TRUE.
    if (depth > 4 || Wm().focus == hwndSetFocus) return TRUE;
    ++depth;
    WinSetFocus(HWND_DESKTOP, hwndSetFocus);
    --depth;
    return TRUE;
  }
  Wm().focus = hwndSetFocus;
  // Saved in every enclosing frame, so that activating any of them later can find this window.
  for (HWND f = FrameOf(hwndSetFocus); f; f = FrameOf(Win(f)->parent))
    Win(f)->focusSave = hwndSetFocus;
  CallProc(hwndSetFocus, WM_FOCUSCHANGE, MPFROMHWND(from), MPFROM2SHORT(TRUE, 0));
  // The WM_FOCUSCHANGE handler may have moved the focus on; this window must not then be told that
  // it has it.
  if (Wm().focus == hwndSetFocus) CallProc(hwndSetFocus, WM_SETFOCUS, MPFROMHWND(from), TRUE);
  return TRUE;
}

HWND WinQueryFocus(HWND) { return WmActive() && Win(Wm().focus) ? Wm().focus : 0; }

BOOL WinSetActiveWindow(HWND, HWND hwnd) {
  if (!WmActive()) return FALSE;
  // A client without windows of its own names the desktop as its main window: nothing to do.
  if (hwnd == HWND_DESKTOP) return TRUE;
  if (hwnd == 0) {
    // Deactivates the top-level frame only; activeChild inside nested frames and the focus are
    // left as they are.
    HWND old = Desktop()->activeChild;
    Desktop()->activeChild = 0;
    if (Win(old)) CallProc(old, WM_ACTIVATE, FALSE, MPFROMHWND(old));
    return TRUE;
  }
  if (!Win(hwnd) || !FrameOf(hwnd)) return FALSE;
  ActivateChain(hwnd, true);
  return TRUE;
}

HWND WinQueryActiveWindow(HWND hwndParent) {
  Window* p = Win(hwndParent ? hwndParent : HWND_DESKTOP);
  if (!p) return 0;
  return Win(p->activeChild) ? p->activeChild : 0;
}

BOOL WinSetCapture(HWND, HWND hwnd) {
  if (!WmActive()) return FALSE;
  if (hwnd == HWND_DESKTOP) hwnd = 0;
  if (hwnd && !Win(hwnd)) return FALSE;
  Wm().capture = hwnd;
  return TRUE;
}

HWND WinQueryCapture(HWND) { return WmActive() && Win(Wm().capture) ? Wm().capture : 0; }

}  // namespace pm
