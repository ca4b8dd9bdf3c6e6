// Shared pieces of the list box and combo box tests: a headless session with a pale grey parent
// window that owns the controls and logs their notifications and the keys they pass on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pm/combobox.h"
#include "pm/listbox.h"
#include "pm/testing.h"

namespace listtest {

// Screen colours of the classic look (0xRRGGBB).
constexpr pm::ULONG kPaleGray = 0xCCCCCC;
constexpr pm::ULONG kDarkBlue = 0x000080;
constexpr pm::ULONG kWhite = 0xFFFFFF;
constexpr pm::ULONG kBlack = 0x000000;

// A WM_CONTROL notification the parent got.
struct Note {
  int id;
  int code;
  bool operator==(const Note&) const = default;
};

// Runs for every WM_CONTROL the parent gets, after it was logged (cleared for every test).
using ControlHook = std::function<void(pm::MPARAM mp1, pm::MPARAM mp2)>;
ControlHook& OnControl();

class ListTest : public ::testing::Test {
 protected:
  ListTest();
  ~ListTest() override;

  // A control of `cls` as a child of the parent (and owned by it) at (x, y) in the parent,
  // with WS_VISIBLE added to the style; painted before it is returned.
  pm::HWND Make(pm::PCSZ cls, pm::ULONG style, pm::LONG x, pm::LONG y, pm::LONG cx, pm::LONG cy,
                pm::ULONG id = 42);
  static void Fill(pm::HWND hwnd, const std::vector<std::string>& texts);
  static std::vector<std::string> Texts(pm::HWND hwnd);
  // The selected items as LM_QUERYSELECTION reports them, iterating from LIT_FIRST.
  static std::vector<int> Selected(pm::HWND hwnd);

  // Notifications the parent got since the last ClearLog, and WM_CHAR key downs passed on to it
  // (their virtual keys, the shift keys left out).
  std::vector<Note> Notes() const;
  std::vector<int> PassedKeys() const;
  void ClearLog();

  // The screen point of a window point.
  static pm::POINTL OnScreen(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  // The screen point in the middle of item row `row` (0 = the first row shown) of a list box
  // with the two-pixel frame.
  static pm::POINTL RowPoint(pm::HWND list, int row, pm::LONG x = 10);
  static int Pump() { return pm::testing::PumpUntilIdle(); }
  static void ClickAt(pm::POINTL p) {
    pm::testing::Click(1, p.x, p.y);
    Pump();
  }
  static void Key(const char* chord) {
    EXPECT_TRUE(pm::testing::Key(chord)) << chord;
    Pump();
  }
  static pm::ULONG Pixel(pm::POINTL p) { return pm::testing::ScreenPixel(p.x, p.y); }

  pm::testing::Session session_{400, 300};
  pm::HWND parent = 0;  // at (0, 0), 400 x 300: screen and parent coordinates are the same
};

}  // namespace listtest
