// Menu mode: which menus are open and which item of each is selected, driven by keys and by the
// mouse. The navigator is pure logic over a model of the menus; the menu windows show what it
// decides (popups for every open level, highlights for the selections) and carry out a choice.
#pragma once

#include <vector>

#include "pm/types.h"

namespace pm::detail {

// What navigation needs to know about one menu item.
struct NavItem {
  bool selectable = true;      // false for separators and static items
  bool enabled = true;         // false for MIA_DISABLED items: shown, never chosen or opened
  bool submenu = false;        // the item opens a submenu
  unsigned char mnemonic = 0;  // lower-case mnemonic letter, 0 for none
};

// The menus as the navigator sees them; implemented over the menu windows.
class NavModel {
 public:
  virtual ~NavModel() = default;
  virtual int ItemCount(HWND menu) const = 0;
  virtual NavItem Item(HWND menu, int index) const = 0;
  virtual HWND Submenu(HWND menu, int index) const = 0;
};

enum class NavKey { Left, Right, Up, Down, Home, End, Enter, Escape, Leave };

// Outcome of one navigation step.
struct NavResult {
  enum Kind { None, Choose, Leave };
  Kind kind = None;
  HWND menu = NULLHANDLE;  // for Choose: the menu and index of the chosen item
  int index = -1;
};

class MenuNavigator {
 public:
  struct Level {
    HWND menu = NULLHANDLE;
    int selected = -1;  // -1: nothing highlighted
  };

  explicit MenuNavigator(const NavModel& model) : model_(model) {}

  // Enters menu mode on `root` (a menu bar when `horizontal`, else a popup shown by itself)
  // with nothing selected.
  void Start(HWND root, bool horizontal);
  // Keyboard entry (F10, Alt): the first selectable item of the root is highlighted.
  void StartWithKeyboard(HWND root, bool horizontal);
  void Stop() { levels_.clear(); }
  bool Active() const { return !levels_.empty(); }
  // levels()[0] is the root; levels()[k + 1] is the open submenu of levels()[k]'s selection.
  const std::vector<Level>& Levels() const { return levels_; }

  NavResult Key(NavKey key);
  // A typed character: the item of the deepest open menu with that mnemonic is selected and
  // acted on as with Enter.
  NavResult Char(unsigned char c);

  // Mouse steps; `menu` and `index` name the item under the pointer (menu NULLHANDLE: outside
  // every open menu; index -1: on a menu but on no item).
  NavResult Press(HWND menu, int index);
  NavResult Move(HWND menu, int index, bool buttonDown);
  NavResult Release(HWND menu, int index);

 private:
  bool Horizontal(std::size_t level) const { return level == 0 && rootHorizontal_; }
  int LevelOf(HWND menu) const;
  // index when it names an item of menu, else -1 (a point on no item).
  int ValidIndex(HWND menu, int index) const;
  void Select(std::size_t level, int index);       // truncates deeper levels
  bool Open(std::size_t level, bool selectFirst);  // opens the selection's submenu
  void Step(std::size_t level, int dir);
  int FirstSelectable(HWND menu, int from, int dir) const;
  NavResult Activate(std::size_t level);
  bool Openable(HWND menu, int index) const;
  // The pointer is on item `index` of a level: it is selected (a separator selects nothing)
  // and its submenu opened, with nothing selected in it.
  void Point(std::size_t level, int index);

  const NavModel& model_;
  std::vector<Level> levels_;
  bool rootHorizontal_ = true;
  // The item the button went down on; a press that opened a bar item's menu keeps it open.
  HWND pressMenu_ = NULLHANDLE;
};

}  // namespace pm::detail
