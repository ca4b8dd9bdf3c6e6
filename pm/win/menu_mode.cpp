// Menu mode: the navigator's decisions carried out on the menu windows. While it lasts the
// root menu holds the mouse capture and the keyboard focus, so every press and key comes to it
// wherever it happens; the open submenus are shown as top-level popups above everything.
#include <algorithm>
#include <memory>
#include <utility>

#include "win/menu_internal.h"
#include "win/menu_items.h"
#include "win/menu_nav.h"

namespace pm::detail {
namespace {

class WindowNavModel : public NavModel {
 public:
  int ItemCount(HWND menu) const override {
    MenuData* d = MenuOf(menu);
    return d ? static_cast<int>(d->items.size()) : 0;
  }
  NavItem Item(HWND menu, int index) const override {
    const MenuEntry* e = EntryAt(ItemRef{menu, index});
    if (!e) return NavItem{false, false, false, 0};
    const USHORT style = e->item.afStyle;
    NavItem n;
    n.selectable =
        !(style & (MIS_SEPARATOR | MIS_BREAKSEPARATOR | MIS_BUTTONSEPARATOR | MIS_STATIC));
    n.enabled = !(e->item.afAttribute & MIA_DISABLED);
    n.submenu = (style & MIS_SUBMENU) && MenuOf(e->item.hwndSubMenu) != nullptr;
    n.mnemonic = e->text.mnemonic;
    return n;
  }
  HWND Submenu(HWND menu, int index) const override {
    const MenuEntry* e = EntryAt(ItemRef{menu, index});
    return e && (e->item.afStyle & MIS_SUBMENU) ? e->item.hwndSubMenu : NULLHANDLE;
  }
};

struct ModeState {
  WindowNavModel model;
  MenuNavigator nav{model};
  HWND root = NULLHANDLE;
  HWND savedFocus = NULLHANDLE;
  std::vector<MenuNavigator::Level> shown;  // what the windows show now
  MenuNavigator::Level reported;            // the selection last told with WM_MENUSELECT
};

ModeState& Mode() {
  static ModeState state;
  return state;
}

// Commands go to the owner of the root menu (the frame), or to its parent when it has none.
HWND CommandTarget(HWND root) {
  HWND owner = WinQueryWindow(root, QW_OWNER);
  return owner ? owner : WinQueryWindow(root, QW_PARENT);
}

bool Horizontal(HWND menu) {
  MenuData* d = MenuOf(menu);
  return d && (d->style & (MS_ACTIONBAR | MS_TITLEBUTTON));
}

void SetSelected(HWND menu, int index) {
  MenuData* d = MenuOf(menu);
  if (!d || d->selected == index) return;
  d->selected = index;
  WinInvalidateRect(menu, nullptr, FALSE);
}

// Places a submenu next to the item that opens it: below a bar item, right of a popup item,
// moved or flipped so that it stays on the screen.
void ShowPopup(const MenuNavigator::Level& parent, HWND popup) {
  const MenuEntry* e = EntryAt(ItemRef{parent.menu, parent.selected});
  if (!e) return;
  WinSendMsg(CommandTarget(Mode().root), WM_INITMENU, MPFROMSHORT(static_cast<SHORT>(e->item.id)),
             MPFROMHWND(popup));
  // The owner may have changed the menus meanwhile (or ended menu mode): look again.
  e = EntryAt(ItemRef{parent.menu, parent.selected});
  if (!e || !MenuModeActive()) return;
  EnsureMenuLayout(parent.menu);
  EnsureMenuLayout(popup);
  MenuData* d = MenuOf(popup);
  if (!d) return;
  const LONG cx = d->extent.cx, cy = d->extent.cy;
  POINTL r[2] = {{e->rect.xLeft, e->rect.yBottom}, {e->rect.xRight, e->rect.yTop}};
  WinMapWindowPoints(parent.menu, HWND_DESKTOP, r, 2);
  const LONG sw = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG sh = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  LONG x, y;
  if (Horizontal(parent.menu)) {
    x = r[0].x;
    y = r[0].y - cy;
    if (y < 0 && r[1].y + cy <= sh) y = r[1].y;
  } else {
    x = r[1].x - 2;
    if (x + cx > sw) x = r[0].x - cx + 2;
    y = r[1].y + 3 - cy;
  }
  x = std::clamp<LONG>(x, 0, std::max<LONG>(0, sw - cx));
  y = std::clamp<LONG>(y, 0, std::max<LONG>(0, sh - cy));
  if (WinQueryWindow(popup, QW_PARENT) != HWND_DESKTOP) WinSetParent(popup, HWND_DESKTOP, FALSE);
  WinSetWindowPos(popup, HWND_TOP, x, y, cx, cy, SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW);
}

void HidePopup(HWND popup) {
  SetSelected(popup, -1);
  if (!WinIsWindow(0, popup)) return;
  WinShowWindow(popup, FALSE);
  WinSetParent(popup, HWND_OBJECT, FALSE);
}

// Makes the windows show the navigator's state: highlights, and a popup for every open level.
void Sync() {
  ModeState& m = Mode();
  const auto& levels = m.nav.Levels();
  std::size_t keep = 0;  // leading levels whose popups stay as they are
  while (keep < m.shown.size() && keep < levels.size() && m.shown[keep].menu == levels[keep].menu)
    ++keep;
  for (std::size_t i = m.shown.size(); i-- > keep;) {
    if (i == 0)
      SetSelected(m.shown[i].menu, -1);
    else
      HidePopup(m.shown[i].menu);
  }
  for (std::size_t i = keep; i < levels.size(); ++i)
    if (i > 0) ShowPopup(levels[i - 1], levels[i].menu);
  for (const auto& l : levels) SetSelected(l.menu, l.selected);
  m.shown = levels;
  // The owner hears of every new selection (the deepest one that is not nothing).
  MenuNavigator::Level deepest;
  for (const auto& l : levels)
    if (l.selected >= 0) deepest = l;
  if (deepest.menu &&
      (deepest.menu != m.reported.menu || deepest.selected != m.reported.selected)) {
    m.reported = deepest;
    if (const MenuEntry* e = EntryAt(ItemRef{deepest.menu, deepest.selected}))
      WinSendMsg(CommandTarget(m.root), WM_MENUSELECT,
                 MPFROM2SHORT(static_cast<SHORT>(e->item.id), FALSE), MPFROMHWND(deepest.menu));
  }
}

void Choose(HWND menu, int index, bool byPointer) {
  const MenuEntry* e = EntryAt(ItemRef{menu, index});
  if (!e) {
    MenuModeEnd();
    return;
  }
  const USHORT id = e->item.id;
  const bool sys = (e->item.afStyle & MIS_SYSCOMMAND) != 0;
  const HWND target = CommandTarget(Mode().root);
  WinSendMsg(target, WM_MENUSELECT, MPFROM2SHORT(static_cast<SHORT>(id), TRUE), MPFROMHWND(menu));
  MenuModeEnd();
  WinPostMsg(target, sys ? WM_SYSCOMMAND : WM_COMMAND, MPFROMSHORT(static_cast<SHORT>(id)),
             MPFROM2SHORT(CMDSRC_MENU, byPointer ? TRUE : FALSE));
}

void Apply(const NavResult& r, bool byPointer) {
  switch (r.kind) {
    case NavResult::Choose:
      Choose(r.menu, r.index, byPointer);
      return;
    case NavResult::Leave:
      MenuModeEnd();
      return;
    case NavResult::None:
      Sync();
      return;
  }
}

bool Begin(HWND root, bool keyboard) {
  if (MenuModeActive()) MenuModeEnd();
  if (!MenuOf(root) || !WinIsWindowVisible(root)) return false;
  ModeState& m = Mode();
  m.root = root;
  m.shown.clear();
  m.reported = {};
  if (keyboard)
    m.nav.StartWithKeyboard(root, Horizontal(root));
  else
    m.nav.Start(root, Horizontal(root));
  m.savedFocus = WinQueryFocus(HWND_DESKTOP);
  WinSetFocus(HWND_DESKTOP, root);
  WinSetCapture(HWND_DESKTOP, root);
  // Last, so that an owner that changes the menus here (and so ends menu mode) leaves the
  // focus and the capture where they were.
  WinSendMsg(CommandTarget(root), WM_INITMENU, MPFROMSHORT(WinQueryWindowUShort(root, QWS_ID)),
             MPFROMHWND(root));
  return MenuModeActive();
}

bool Involved(HWND menu) {
  if (!MenuModeActive()) return false;
  for (const auto& l : Mode().nav.Levels())
    if (l.menu == menu) return true;
  return menu == Mode().root;
}

// The open menu and item under a screen point; the deepest popup wins where menus overlap.
std::pair<HWND, int> HitTest(POINTL screen) {
  const auto& levels = Mode().nav.Levels();
  for (std::size_t i = levels.size(); i-- > 0;) {
    HWND menu = levels[i].menu;
    POINTL p = screen;
    WinMapWindowPoints(HWND_DESKTOP, menu, &p, 1);
    RECTL r;
    WinQueryWindowRect(menu, &r);
    if (p.x >= r.xLeft && p.x < r.xRight && p.y >= r.yBottom && p.y < r.yTop)
      return {menu, MenuItemAt(menu, p)};
  }
  return {NULLHANDLE, -1};
}

}  // namespace

bool MenuModeActive() { return Mode().root != NULLHANDLE && Mode().nav.Active(); }
HWND MenuModeRoot() { return MenuModeActive() ? Mode().root : NULLHANDLE; }

bool MenuModeStartKeyboard(HWND root, bool open) {
  if (!Begin(root, true)) return false;
  if (open) Mode().nav.Key(NavKey::Down);
  Sync();
  if (Mode().nav.Levels()[0].selected < 0) {
    MenuModeEnd();
    return false;
  }
  return true;
}

bool MenuModeStartAt(HWND root, int index) {
  if (!Begin(root, false)) return false;
  Apply(Mode().nav.Press(root, index), true);
  return MenuModeActive();
}

void MenuModeEnd() {
  ModeState& m = Mode();
  if (m.root == NULLHANDLE) return;
  const HWND root = m.root;
  const std::vector<MenuNavigator::Level> shown = m.shown;
  // State first: the focus and capture changes below send messages back to the root.
  m.root = NULLHANDLE;
  m.nav.Stop();
  m.shown.clear();
  for (std::size_t i = shown.size(); i-- > 0;) {
    if (i == 0)
      SetSelected(shown[i].menu, -1);
    else
      HidePopup(shown[i].menu);
  }
  if (!WinIsWindow(0, root)) return;
  if (WinQueryCapture(HWND_DESKTOP) == root) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  if (WinQueryFocus(HWND_DESKTOP) == root) {
    HWND back = WinIsWindow(0, m.savedFocus) ? m.savedFocus : CommandTarget(root);
    WinSetFocus(HWND_DESKTOP, back);
  }
  WinSendMsg(CommandTarget(root), WM_MENUEND, MPFROMSHORT(WinQueryWindowUShort(root, QWS_ID)),
             MPFROMHWND(root));
}

bool MenuModeMouse(HWND root, ULONG msg, MPARAM mp1) {
  if (MenuModeRoot() != root) return false;
  POINTL p{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  WinMapWindowPoints(root, HWND_DESKTOP, &p, 1);
  auto [menu, index] = HitTest(p);
  MenuNavigator& nav = Mode().nav;
  switch (msg) {
    case WM_BUTTON1DBLCLK:
      // A double click on the system-menu button closes the frame, as users expect.
      if (menu == root && WinQueryWindowUShort(root, QWS_ID) == FID_SYSMENU) {
        const HWND target = CommandTarget(root);
        MenuModeEnd();
        WinPostMsg(target, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_CLOSE)),
                   MPFROM2SHORT(CMDSRC_MENU, TRUE));
        return true;
      }
      Apply(nav.Press(menu, index), true);
      return true;
    case WM_BUTTON1DOWN:
      Apply(nav.Press(menu, index), true);
      return true;
    case WM_BUTTON1UP:
      Apply(nav.Release(menu, index), true);
      return true;
    case WM_MOUSEMOVE:
      Apply(nav.Move(menu, index, (WinGetKeyState(HWND_DESKTOP, VK_BUTTON1) & 0x8000) != 0), true);
      return true;
    case WM_BUTTON2DOWN:
    case WM_BUTTON3DOWN:
      if (menu == NULLHANDLE) MenuModeEnd();
      return true;
    default:
      return true;  // clicks and other buttons inside menu mode are the menu's
  }
}

bool MenuModeChar(HWND root, MPARAM mp1, MPARAM mp2) {
  if (MenuModeRoot() != root) return false;
  const CHARMSG cm = CharMsg(mp1, mp2);
  if (cm.fs & KC_KEYUP) return true;
  MenuNavigator& nav = Mode().nav;
  // The keys of menu mode; F10 arriving here (sent, not translated) leaves it as well.
  static constexpr std::pair<USHORT, NavKey> kKeys[] = {
      {VK_LEFT, NavKey::Left},     {VK_RIGHT, NavKey::Right}, {VK_UP, NavKey::Up},
      {VK_DOWN, NavKey::Down},     {VK_HOME, NavKey::Home},   {VK_END, NavKey::End},
      {VK_NEWLINE, NavKey::Enter}, {VK_ENTER, NavKey::Enter}, {VK_ESC, NavKey::Escape},
      {VK_F10, NavKey::Leave},
  };
  if (cm.fs & KC_VIRTUALKEY) {
    for (const auto& [vk, key] : kKeys) {
      if (cm.vkey == vk) {
        Apply(nav.Key(key), false);
        return true;
      }
    }
  }
  if ((cm.fs & KC_CHAR) && cm.chr > ' ') Apply(nav.Char(static_cast<unsigned char>(cm.chr)), false);
  return true;
}

void MenuModePressOutsideMode(HWND menu, MPARAM mp1) {
  POINTL p{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  const int index = MenuItemAt(menu, p);
  if (index < 0) return;
  MenuModeStartAt(menu, index);
}

void MenuModeMenuChanged(HWND menu) {
  if (!Involved(menu) || menu == Mode().root) return;
  // An open popup whose items changed takes its new size where it is.
  MenuData* d = MenuOf(menu);
  if (!d) return;
  EnsureMenuLayout(menu);
  SWP swp;
  WinQueryWindowPos(menu, &swp);
  if (swp.cx != d->extent.cx || swp.cy != d->extent.cy)
    WinSetWindowPos(menu, HWND_TOP, swp.x, swp.y + swp.cy - d->extent.cy, d->extent.cx,
                    d->extent.cy, SWP_MOVE | SWP_SIZE);
}

void MenuModeStructureChanged(HWND menu) {
  if (Involved(menu)) MenuModeEnd();
}

void MenuModeMenuDestroyed(HWND menu) {
  if (Involved(menu)) MenuModeEnd();
}

void MenuModeMenuCreated(HWND menu) {
  if (!Involved(menu)) return;
  ModeState& m = Mode();
  m.root = NULLHANDLE;
  m.nav.Stop();
  m.shown.clear();
}

}  // namespace pm::detail
