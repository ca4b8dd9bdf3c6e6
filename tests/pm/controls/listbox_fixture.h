// The list box and combo box tests build on the control fixture: its owner window logs the
// notifications and the keys the controls pass on. Added here: filling and reading lists, item
// rows on the screen, and a hook that answers notifications as a dialog would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "pm/combobox.h"
#include "pm/listbox.h"

namespace listtest {

using ctltest::kBlack;
using ctltest::kDarkBlue;
using ctltest::kPaleGray;
using ctltest::kWhite;

// A WM_CONTROL notification the owner got.
struct Note {
  int id;
  int code;
  bool operator==(const Note&) const = default;
};

// Runs for every WM_CONTROL the owner gets, after it was logged (cleared for every test).
using ControlHook = std::function<void(pm::MPARAM mp1, pm::MPARAM mp2)>;
ControlHook& OnControl();

class ListTest : public ctltest::ControlTest {
 protected:
  ListTest();
  ~ListTest() override;

  // A control of `cls` in the owner window at (x, y), with WS_VISIBLE added to the style;
  // painted before it is returned. The owner covers the screen from (0, 0), so owner and
  // screen coordinates are the same.
  pm::HWND Make(pm::PCSZ cls, pm::ULONG style, pm::LONG x, pm::LONG y, pm::LONG cx, pm::LONG cy,
                pm::USHORT id = 42) {
    return ControlTest::Make(cls, "", style, x, y, cx, cy, id);
  }
  static void Fill(pm::HWND hwnd, const std::vector<std::string>& texts);
  static std::vector<std::string> Texts(pm::HWND hwnd);
  // The selected items as LM_QUERYSELECTION reports them, iterating from LIT_FIRST.
  static std::vector<int> Selected(pm::HWND hwnd);

  // Notifications the owner got since the last ClearNotes, and the virtual keys of key downs
  // passed on to it (the shift keys left out).
  std::vector<Note> Notes() const;
  std::vector<int> PassedKeys() const;

  // The screen point in the middle of item row `row` (0 = the first row shown) of a list box
  // with the two-pixel frame.
  static pm::POINTL RowPoint(pm::HWND list, int row, pm::LONG x = 10);
  using ControlTest::ClickAt;
  static void ClickAt(pm::POINTL p) {
    pm::testing::Click(1, p.x, p.y);
    Pump();
  }
  using ControlTest::Pixel;
  static pm::ULONG Pixel(pm::POINTL p) { return pm::testing::ScreenPixel(p.x, p.y); }
};

}  // namespace listtest
