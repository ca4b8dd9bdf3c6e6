/*
 * Works out what keys, characters and mouse events do to a chain of open menus, without touching
 * any window: items are read through model_ and the outcome is kept in levels_. Level 0 is the
 * root, and each further level is the submenu opened from the item selected one level up. Start
 * sets up the chain; the event methods then change it through Select, Open, Step and Point. An
 * empty result leaves the caller to show the new levels, while Choose and Leave keep the levels
 * standing, so the caller must stop the navigator itself.
 */
#include "win/menu_nav.h"

#include "win/menu_text.h"

namespace pm::detail {

void MenuNavigator::Start(HWND root, bool horizontal) {
  levels_.assign(1, Level{root, -1});
  rootHorizontal_ = horizontal;
  pressMenu_ = NULLHANDLE;
}

void MenuNavigator::StartWithKeyboard(HWND root, bool horizontal) {
  Start(root, horizontal);
  levels_[0].selected = FirstSelectable(root, 0, +1);
}

// A menu appears on one level at most, because Open refuses a menu already in the chain; the first
// match is therefore the only one.
int MenuNavigator::LevelOf(HWND menu) const {
  for (std::size_t i = 0; i < levels_.size(); ++i)
    if (levels_[i].menu == menu) return static_cast<int>(i);
  return -1;
}

// Searches from `from` in steps of dir (+1 or -1), wrapping round and looking at each item at most
// once; -1 when none is selectable. Disabled items count, so they can be highlighted.
int MenuNavigator::FirstSelectable(HWND menu, int from, int dir) const {
  const int n = model_.ItemCount(menu);
  if (n <= 0) return -1;
  // C++ % keeps the sign, hence the second step: with n = 4, from = -1 gives 3 and from = 4 gives
  // 0.
  int i = ((from % n) + n) % n;
  for (int k = 0; k < n; ++k, i = (i + dir + n) % n)
    if (model_.Item(menu, i).selectable) return i;
  return -1;
}

// Deeper levels hang from the old selection, so they are dropped even when index stays the same.
void MenuNavigator::Select(std::size_t level, int index) {
  levels_.resize(level + 1);
  levels_[level].selected = index;
}

bool MenuNavigator::Openable(HWND menu, int index) const {
  if (index < 0) return false;
  NavItem it = model_.Item(menu, index);
  return it.selectable && it.enabled && it.submenu && model_.Submenu(menu, index) != NULLHANDLE;
}

bool MenuNavigator::Open(std::size_t level, bool selectFirst) {
  const Level cur = levels_[level];
  if (!Openable(cur.menu, cur.selected)) return false;
  HWND sub = model_.Submenu(cur.menu, cur.selected);
  // A submenu that is open already (menus that list each other) opens no second time.
  for (std::size_t i = 0; i <= level; ++i)
    if (levels_[i].menu == sub) return false;
  levels_.resize(level + 1);
  // Keyboard opening highlights an item at once; pointer opening leaves -1 until the pointer
  // reaches one.
  levels_.push_back(Level{sub, selectFirst ? FirstSelectable(sub, 0, +1) : -1});
  return true;
}

void MenuNavigator::Step(std::size_t level, int dir) {
  HWND menu = levels_[level].menu;
  const int n = model_.ItemCount(menu);
  if (n <= 0) return;
  const int sel = levels_[level].selected;
  // May be -1 or n here; FirstSelectable wraps it to the other end.
  const int start = sel < 0 ? (dir > 0 ? 0 : n - 1) : sel + dir;
  Select(level, FirstSelectable(menu, start, dir));
}

NavResult MenuNavigator::Activate(std::size_t level) {
  const Level cur = levels_[level];
  if (cur.selected < 0) return {};
  NavItem it = model_.Item(cur.menu, cur.selected);
  if (!it.selectable || !it.enabled) return {};
  if (it.submenu) {
    Open(level, true);
    return {};
  }
  return {NavResult::Choose, cur.menu, cur.selected};
}

NavResult MenuNavigator::Key(NavKey key) {
  if (!Active()) return {};
  const std::size_t d = levels_.size() - 1;
  const Level cur = levels_[d];
  switch (key) {
    case NavKey::Left:
      if (Horizontal(d)) {
        Step(d, -1);
      } else if (d == 1 && rootHorizontal_) {
        Step(0, -1);
        Open(0, true);
      } else if (d >= 1) {
        levels_.pop_back();
      }
      return {};
    case NavKey::Right:
      if (Horizontal(d)) {
        Step(d, +1);
      } else if (Openable(cur.menu, cur.selected)) {
        Open(d, true);
      } else if (rootHorizontal_ && d >= 1) {
        levels_.resize(1);
        Step(0, +1);
        Open(0, true);
      }
      return {};
    case NavKey::Up:
    case NavKey::Down: {
      const int dir = key == NavKey::Down ? +1 : -1;
      if (!Horizontal(d)) {
        Step(d, dir);
      } else if (Open(d, true) && dir < 0) {
        HWND sub = levels_[d + 1].menu;
        levels_[d + 1].selected = FirstSelectable(sub, model_.ItemCount(sub) - 1, -1);
      }
      return {};
    }
    case NavKey::Home:
      Select(d, FirstSelectable(cur.menu, 0, +1));
      return {};
    case NavKey::End:
      Select(d, FirstSelectable(cur.menu, model_.ItemCount(cur.menu) - 1, -1));
      return {};
    case NavKey::Enter:
      return Activate(d);
    case NavKey::Escape:
      if (d >= 1) {
        levels_.pop_back();
        return {};
      }
      return {NavResult::Leave};
    case NavKey::Leave:
      return {NavResult::Leave};
  }
  return {};
}

NavResult MenuNavigator::Char(unsigned char c) {
  if (!Active() || c == 0) return {};
  const std::size_t d = levels_.size() - 1;
  const unsigned char want = FoldMnemonic(c);
  HWND menu = levels_[d].menu;
  const int n = model_.ItemCount(menu);
  for (int i = 0; i < n; ++i) {
    NavItem it = model_.Item(menu, i);
    // The first match in item order wins. A disabled match is highlighted, but Activate then does
    // nothing with it.
    if (it.selectable && it.mnemonic == want) {
      Select(d, i);
      return Activate(d);
    }
  }
  return {};
}

int MenuNavigator::ValidIndex(HWND menu, int index) const {
  return index >= 0 && index < model_.ItemCount(menu) ? index : -1;
}

NavResult MenuNavigator::Press(HWND menu, int index) {
  index = ValidIndex(menu, index);
  // Release only tests this for null, to tell whether the press began on a menu.
  pressMenu_ = menu;
  const int level = menu == NULLHANDLE ? -1 : LevelOf(menu);
  if (level < 0) return {NavResult::Leave};
  if (index < 0) return {};
  const auto L = static_cast<std::size_t>(level);
  if (Horizontal(L)) {
    if (levels_.size() > 1 && levels_[0].selected == index) {
      // A second press on the bar item whose menu is open closes it, as users expect.
      pressMenu_ = NULLHANDLE;
      return {NavResult::Leave};
    }
    Point(0, index);
    return {};
  }
  Point(L, index);
  return {};
}

// In a popup, a separator or static item clears the highlight and closes deeper levels. On a bar
// the item is highlighted regardless, though Open still refuses an unselectable one.
void MenuNavigator::Point(std::size_t level, int index) {
  const bool selectable = Horizontal(level) || model_.Item(levels_[level].menu, index).selectable;
  Select(level, selectable ? index : -1);
  if (selectable) Open(level, false);
}

NavResult MenuNavigator::Move(HWND menu, int index, bool buttonDown) {
  if (!Active()) return {};
  index = ValidIndex(menu, index);
  if (menu == NULLHANDLE) {
    // Leaving the menus takes the highlight off the deepest popup, whose selection opens
    // nothing; open cascades stay as they are.
    const std::size_t d = levels_.size() - 1;
    if (d >= 1 || buttonDown) levels_[d].selected = -1;
    return {};
  }
  const int level = LevelOf(menu);
  if (level < 0 || index < 0) return {};
  const auto L = static_cast<std::size_t>(level);
  // Without this, moving within an item whose submenu is open would reopen that submenu and lose
  // the selections below it.
  if (index == levels_[L].selected) return {};
  // Over the bar, the pointer switches menus only while one is open or the button is down.
  if (!Horizontal(L) || levels_.size() > 1 || buttonDown) Point(L, index);
  return {};
}

NavResult MenuNavigator::Release(HWND menu, int index) {
  const HWND pressed = pressMenu_;
  pressMenu_ = NULLHANDLE;
  if (!Active()) return {};
  index = ValidIndex(menu, index);
  if (menu == NULLHANDLE) {
    // Dragged off after pressing: an open popup stays, a lone bar highlight goes.
    if (pressed != NULLHANDLE && levels_.size() <= 1) return {NavResult::Leave};
    return {};
  }
  const int level = LevelOf(menu);
  if (level < 0 || index < 0) return {};
  const auto L = static_cast<std::size_t>(level);
  // Only the highlighted item can be chosen. Pressing a popup separator sets the selection to -1,
  // so releasing there does nothing.
  if (index != levels_[L].selected) return {};
  NavItem it = model_.Item(menu, index);
  // A release on a disabled bar item ends menu mode; in a popup the menu stays open.
  if (!it.enabled) return Horizontal(L) ? NavResult{NavResult::Leave} : NavResult{};
  if (it.submenu || !it.selectable) return {};
  return {NavResult::Choose, menu, index};
}

}  // namespace pm::detail
