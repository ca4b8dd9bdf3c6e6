// Menu-mode navigation on a model of a menu bar with two popups and a cascade, without windows.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "win/menu_nav.h"

using namespace pm::detail;
using pm::HWND;

namespace {

// Menus by handle: 10 = bar "File Edit Help(disabled) Quit", 20 = File popup, 21 = cascade,
// 30 = Edit popup.
struct FakeItem {
  NavItem nav;
  HWND sub = 0;
};
class FakeModel : public NavModel {
 public:
  FakeModel() {
    auto item = [](unsigned char m, bool enabled = true, HWND sub = 0) {
      return FakeItem{NavItem{true, enabled, sub != 0, m}, sub};
    };
    FakeItem sep{NavItem{false, true, false, 0}, 0};
    menus[10] = {item('f', true, 20), item('e', true, 30), item('h', false, 40), item('q')};
    menus[20] = {item('n'), item('o'), sep, item('r', true, 21), item('p', false), sep, item('x')};
    menus[21] = {item('a'), item('b')};
    menus[30] = {sep, item('c'), item('v')};
    menus[40] = {item('i')};
  }
  // Like the menu windows: a handle that is no menu has no items.
  int ItemCount(HWND m) const override {
    auto it = menus.find(m);
    return it == menus.end() ? 0 : static_cast<int>(it->second.size());
  }
  NavItem Item(HWND m, int i) const override { return menus.at(m)[i].nav; }
  HWND Submenu(HWND m, int i) const override { return menus.at(m)[i].sub; }
  std::map<HWND, std::vector<FakeItem>> menus;
};

// The open levels as (menu, selection) pairs, for compact expectations.
std::vector<std::pair<HWND, int>> Open(const MenuNavigator& n) {
  std::vector<std::pair<HWND, int>> out;
  for (auto& l : n.Levels()) out.emplace_back(l.menu, l.selected);
  return out;
}
using L = std::vector<std::pair<HWND, int>>;

}  // namespace

TEST(MenuNav, KeyboardEntrySelectsFirstBarItemAndArrowsWrap) {
  FakeModel m;
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  EXPECT_EQ(Open(n), (L{{10, 0}}));
  n.Key(NavKey::Left);
  EXPECT_EQ(Open(n), (L{{10, 3}}));
  n.Key(NavKey::Right);
  n.Key(NavKey::Right);
  EXPECT_EQ(Open(n), (L{{10, 1}}));
}

TEST(MenuNav, DownOpensPopupAndSkipsSeparators) {
  FakeModel m;
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  n.Key(NavKey::Right);  // Edit
  n.Key(NavKey::Down);
  EXPECT_EQ(Open(n), (L{{10, 1}, {30, 1}}));  // the separator at 0 is skipped
  n.Key(NavKey::Up);                          // wraps over the separator to the last item
  EXPECT_EQ(Open(n), (L{{10, 1}, {30, 2}}));
  n.Key(NavKey::Down);
  EXPECT_EQ(Open(n), (L{{10, 1}, {30, 1}}));
}

TEST(MenuNav, LeftAndRightInPopupSwitchBarMenusAndCascades) {
  FakeModel m;
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  n.Key(NavKey::Down);   // File open, New selected
  n.Key(NavKey::Right);  // New has no cascade: next bar menu opens
  EXPECT_EQ(Open(n), (L{{10, 1}, {30, 1}}));
  n.Key(NavKey::Left);
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 0}}));
  n.Key(NavKey::Down);
  n.Key(NavKey::Down);  // Open, (separator skipped) Recent
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 3}}));
  n.Key(NavKey::Right);  // into the cascade
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 3}, {21, 0}}));
  n.Key(NavKey::Left);  // back out of the cascade only
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 3}}));
}

TEST(MenuNav, EnterChoosesAndEscapeClosesLevelByLevel) {
  FakeModel m;
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  EXPECT_EQ(n.Key(NavKey::Enter).kind, NavResult::None);  // opens File
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 0}}));
  n.Key(NavKey::Down);
  NavResult r = n.Key(NavKey::Enter);
  EXPECT_EQ(r.kind, NavResult::Choose);
  EXPECT_EQ(r.menu, 20u);
  EXPECT_EQ(r.index, 1);
  EXPECT_EQ(n.Key(NavKey::Escape).kind, NavResult::None);
  EXPECT_EQ(Open(n), (L{{10, 0}}));
  EXPECT_EQ(n.Key(NavKey::Escape).kind, NavResult::Leave);
}

TEST(MenuNav, DisabledItemsAreShownButNeverChosenOrOpened) {
  FakeModel m;
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  n.Key(NavKey::Down);
  n.Key(NavKey::End);
  n.Key(NavKey::Up);  // over the separator to Print (disabled)
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 4}}));
  EXPECT_EQ(n.Key(NavKey::Enter).kind, NavResult::None);
  EXPECT_EQ(n.Char('p').kind, NavResult::None);
  n.Key(NavKey::Escape);
  n.Key(NavKey::Right);
  n.Key(NavKey::Right);  // Help (disabled, has a submenu)
  n.Key(NavKey::Down);
  EXPECT_EQ(Open(n), (L{{10, 2}}));
}

TEST(MenuNav, MnemonicsActOnTheDeepestMenu) {
  FakeModel m;
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  EXPECT_EQ(n.Char('E').kind, NavResult::None);  // opens Edit, case-insensitive
  EXPECT_EQ(Open(n), (L{{10, 1}, {30, 1}}));
  NavResult r = n.Char('v');
  EXPECT_EQ(r.kind, NavResult::Choose);
  EXPECT_EQ(r.menu, 30u);
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(n.Char('z').kind, NavResult::None);
  r = MenuNavigator(m).Char('q');  // not in menu mode: nothing
  EXPECT_EQ(r.kind, NavResult::None);
}

TEST(MenuNav, MousePressOpensDragAndReleaseChooses) {
  FakeModel m;
  MenuNavigator n(m);
  n.Start(10, true);
  n.Press(10, 0);
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, -1}}));
  n.Move(20, 1, true);
  n.Move(20, 2, true);  // separator: nothing highlighted
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, -1}}));
  n.Move(20, 3, true);  // opens the cascade
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 3}, {21, -1}}));
  n.Move(21, 1, true);
  NavResult r = n.Release(21, 1);
  EXPECT_EQ(r.kind, NavResult::Choose);
  EXPECT_EQ(r.menu, 21u);
  EXPECT_EQ(r.index, 1);
}

TEST(MenuNav, ClickOnBarKeepsMenuOpenAndSecondClickCloses) {
  FakeModel m;
  MenuNavigator n(m);
  n.Start(10, true);
  n.Press(10, 1);
  EXPECT_EQ(n.Release(10, 1).kind, NavResult::None);
  EXPECT_EQ(Open(n), (L{{10, 1}, {30, -1}}));
  n.Move(10, 0, false);  // hovering the bar switches menus while one is open
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, -1}}));
  EXPECT_EQ(n.Press(10, 0).kind, NavResult::Leave);
}

TEST(MenuNav, ReleaseOnDisabledOrOutsideDoesNotChoose) {
  FakeModel m;
  MenuNavigator n(m);
  n.Start(10, true);
  n.Press(10, 0);
  n.Move(20, 4, true);
  EXPECT_EQ(n.Release(20, 4).kind, NavResult::None);
  n.Press(20, 6);
  n.Move(0, -1, true);
  EXPECT_EQ(n.Release(0, -1).kind, NavResult::None);  // popup stays open
  EXPECT_EQ(n.Press(0, -1).kind, NavResult::Leave);   // a press outside leaves
  n.Start(10, true);
  n.Press(10, 3);  // bar item without a submenu
  EXPECT_EQ(n.Release(10, 3).kind, NavResult::Choose);
  n.Start(10, true);
  n.Press(10, 2);  // disabled bar item
  EXPECT_EQ(n.Release(10, 2).kind, NavResult::Leave);
}

TEST(MenuNav, MenusListingEachOtherDoNotOpenTwice) {
  FakeModel m;
  m.menus[21][0] = FakeItem{NavItem{true, true, true, 'a'}, 20};  // the cascade lists its parent
  MenuNavigator n(m);
  n.StartWithKeyboard(10, true);
  n.Key(NavKey::Down);
  n.Key(NavKey::Down);
  n.Key(NavKey::Down);   // Recent
  n.Key(NavKey::Right);  // into the cascade
  ASSERT_EQ(Open(n), (L{{10, 0}, {20, 3}, {21, 0}}));
  n.Key(NavKey::Enter);
  EXPECT_EQ(Open(n), (L{{10, 0}, {20, 3}, {21, 0}}));
}

// Any sequence of keys and pointer steps, on menus that may list each other, keeps the open
// levels a chain: each level is the submenu of the selection above it, selections are in range.
TEST(MenuNav, RandomInputKeepsTheOpenLevelsAChain) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 200; ++round) {
    FakeModel m;
    m.menus.clear();
    const int menuCount = 2 + static_cast<int>(rng() % 4);
    for (int k = 0; k < menuCount; ++k) {
      const int items = static_cast<int>(rng() % 6);
      std::vector<FakeItem> list;
      for (int i = 0; i < items; ++i) {
        FakeItem it;
        it.nav.selectable = rng() % 5 != 0;
        it.nav.enabled = rng() % 4 != 0;
        it.nav.mnemonic = static_cast<unsigned char>('a' + rng() % 4);
        if (rng() % 3 == 0) it.sub = 100 + rng() % menuCount;  // any menu, itself included
        it.nav.submenu = it.sub != 0;
        list.push_back(it);
      }
      m.menus[100 + k] = list;
    }
    MenuNavigator n(m);
    if (rng() % 2)
      n.StartWithKeyboard(100, true);
    else
      n.Start(100, true);
    for (int step = 0; step < 60 && n.Active(); ++step) {
      const HWND menu = rng() % 5 == 0 ? 0 : 100 + rng() % menuCount;
      const int index = static_cast<int>(rng() % 8) - 1;
      NavResult r;
      switch (rng() % 6) {
        case 0:
          r = n.Key(static_cast<NavKey>(rng() % 9));
          break;
        case 1:
          r = n.Char(static_cast<unsigned char>('a' + rng() % 5));
          break;
        case 2:
          r = n.Press(menu, index);
          break;
        case 3:
          r = n.Move(menu, index, rng() % 2);
          break;
        case 4:
          r = n.Release(menu, index);
          break;
        default:
          r = n.Key(NavKey::Down);
          break;
      }
      if (r.kind == NavResult::Choose) {
        ASSERT_TRUE(m.menus.count(r.menu));
        ASSERT_GE(r.index, 0);
        ASSERT_LT(r.index, m.ItemCount(r.menu));
        const NavItem it = m.Item(r.menu, r.index);
        EXPECT_TRUE(it.selectable && it.enabled && !it.submenu);
      }
      if (r.kind != NavResult::None) n.Stop();
      const auto& levels = n.Levels();
      for (std::size_t k = 0; k < levels.size(); ++k) {
        const int count = m.ItemCount(levels[k].menu);
        ASSERT_GE(levels[k].selected, -1);
        ASSERT_LT(levels[k].selected, count);
        if (k + 1 < levels.size()) {
          ASSERT_GE(levels[k].selected, 0);
          ASSERT_EQ(levels[k + 1].menu, m.Submenu(levels[k].menu, levels[k].selected));
          for (std::size_t j = 0; j <= k; ++j) ASSERT_NE(levels[j].menu, levels[k + 1].menu);
        }
      }
    }
  }
}
