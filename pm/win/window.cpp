// Creating and destroying windows; visibility and enabling.
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace detail {

// Class styles that turn into the window style bit of the same value.
constexpr ULONG kClassWindowStyles = CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_PARENTCLIP |
                                     CS_SAVEBITS | CS_SYNCPAINT;

}  // namespace detail

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y,
                     LONG cx, LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id,
                     void* pCtlData, void* pPresParams) {
  if (!WmActive() || !pszClass) return 0;
  Window* parent = Win(hwndParent);
  if (!parent || parent->destroying) return 0;
  WmState& s = Wm();
  auto cls = s.classes.find(pszClass);
  if (cls == s.classes.end()) return 0;

  auto owned = std::make_unique<Window>();
  Window* w = owned.get();
  w->hwnd = s.nextHwnd++;
  w->className = cls->second.name;
  w->classStyle = cls->second.style;
  w->proc = cls->second.proc;
  w->style = flStyle | (cls->second.style & kClassWindowStyles);
  w->id = static_cast<USHORT>(id);
  w->x = x;
  w->y = y;
  w->cx = cx < 0 ? 0 : cx;
  w->cy = cy < 0 ? 0 : cy;
  w->text = pszName ? pszName : "";
  w->words.assign((cls->second.cbWindowData + 3) / 4, 0);
  w->owner = Win(hwndOwner) ? hwndOwner : 0;
  HWND hwnd = w->hwnd;
  s.windows.emplace(hwnd, std::move(owned));
  LinkToParent(w, parent, hwndInsertBehind);

  CREATESTRUCT cs;
  cs.pPresParams = pPresParams;
  cs.pCtlData = pCtlData;
  cs.id = id;
  cs.hwndInsertBehind = hwndInsertBehind;
  cs.hwndOwner = w->owner;
  cs.cx = w->cx;
  cs.cy = w->cy;
  cs.x = x;
  cs.y = y;
  cs.flStyle = w->style;
  cs.pszText = pszName;
  cs.pszClass = pszClass;
  cs.hwndParent = hwndParent;
  if (CallProc(hwnd, WM_CREATE, MPFROMP(pCtlData), MPFROMP(&cs)) != 0) {
    WinDestroyWindow(hwnd);
    return 0;
  }
  w = Win(hwnd);
  if (!w) return 0;
  w->created = true;
  if (w->cx != 0 || w->cy != 0)
    CallProc(hwnd, WM_SIZE, MPFROM2SHORT(0, 0),
             MPFROM2SHORT(static_cast<SHORT>(w->cx), static_cast<SHORT>(w->cy)));
  if (!Win(hwnd)) return 0;
  NotifyMoves(hwnd);
  w = Win(hwnd);
  if (!w) return 0;
  if (IsShown(w)) ExposeDeviceArea(VisibleRegion(w, false));
  return hwnd;
}

namespace {

void SendDestroy(HWND hwnd) {
  CallProc(hwnd, WM_DESTROY, 0, 0);
  Window* w = Win(hwnd);
  if (!w) return;
  std::vector<HWND> kids = w->children;
  for (HWND c : kids)
    if (Win(c)) SendDestroy(c);
}

}  // namespace

BOOL WinDestroyWindow(HWND hwnd) {
  Window* w = Win(hwnd);
  if (!w || IsDesktop(w) || hwnd == HWND_OBJECT) return FALSE;
  if (w->destroying) return TRUE;
  std::vector<HWND> subtree;
  CollectSubtree(w, subtree);
  for (HWND h : subtree) Win(h)->destroying = true;

  HWND parent = w->parent;
  bool wasActive = Win(parent) && Win(parent)->activeChild == hwnd;
  ForgetSubtree(subtree, true);
  // Hidden first, so nothing of it is painted while it goes.
  if (IsShown(w)) {
    Region vis = VisibleRegion(w, false);
    w->style &= ~WS_VISIBLE;
    GeometryChanged();
    ExposeDeviceArea(vis);
  }
  SendDestroy(hwnd);

  // The procedures may have changed the tree; collect again what is still there.
  subtree.clear();
  if (Window* again = Win(hwnd)) {
    CollectSubtree(again, subtree);
    UnlinkFromParent(again);
  }
  StopTimersFor(subtree);
  RemoveMessagesFor(subtree);
  WmState& s = Wm();
  for (HWND h : subtree) s.windows.erase(h);
  for (auto& [h, other] : s.windows) {
    if (Win(other->owner) == nullptr) other->owner = 0;
    if (other->activeChild && !Win(other->activeChild)) other->activeChild = 0;
    if (other->focusSave && !Win(other->focusSave)) other->focusSave = 0;
  }
  // Another frame takes over, as a user expects when a window closes.
  if (wasActive) PassActivationOn(parent, hwnd);
  return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
  return WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE);
}

BOOL WinIsWindowVisible(HWND hwnd) {
  Window* w = Win(hwnd);
  return w && IsShown(w) ? TRUE : FALSE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  bool was = !(w->style & WS_DISABLED);
  bool now = fEnable != FALSE;
  if (was == now) return TRUE;
  if (now)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  if (!now && Wm().capture && IsAncestorOrSelf(hwnd, Wm().capture)) Wm().capture = 0;
  CallProc(hwnd, WM_ENABLE, now ? TRUE : FALSE, 0);
  if (!now && Win(hwnd) && Wm().focus && IsAncestorOrSelf(hwnd, Wm().focus)) {
    // A disabled window takes no keys: the focus goes to the nearest frame outside the
    // disabled part, so the keyboard still reaches that frame, its menu and the program's
    // loop. With no such frame the keys go to the active frame (or nowhere if it is disabled).
    HWND to = FrameOf(Win(hwnd)->parent);
    while (to && InputDisabled(Win(to))) to = FrameOf(Win(to)->parent);
    WinSetFocus(HWND_DESKTOP, to);
  }
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  Window* w = Win(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

}  // namespace pm
