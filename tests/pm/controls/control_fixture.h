// Shared pieces of the control tests: a headless session with an owner window that logs the
// notifications and commands its controls send, and helpers to drive controls by mouse and
// keyboard and to read their pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pm/testing.h"
#include "pm/win.h"

namespace ctltest {

// A message the owner got: WM_CONTROL (id, code, mp2 = control), WM_COMMAND / WM_HELP /
// WM_SYSCOMMAND (id, command source, pointer flag in `code`'s high byte is not used).
struct Note {
  pm::ULONG msg;
  int id;
  int code;
  bool operator==(const Note&) const = default;
};

constexpr pm::ULONG kPaleGray = 0xCCCCCC;
constexpr pm::ULONG kWhite = 0xFFFFFF;
constexpr pm::ULONG kBlack = 0x000000;
constexpr pm::ULONG kDarkGray = 0x808080;
constexpr pm::ULONG kDarkBlue = 0x000080;

class ControlTest : public ::testing::Test {
 protected:
  ControlTest();
  ~ControlTest() override;

  // A control of class `cls` in the owner window (which is also its parent), at x, y (owner
  // coordinates, bottom-up), shown.
  pm::HWND Make(pm::PCSZ cls, const char* text, pm::ULONG style, pm::LONG x, pm::LONG y,
                pm::LONG cx, pm::LONG cy, pm::USHORT id);
  // WM_CONTROL, WM_COMMAND, WM_HELP and WM_SYSCOMMAND the owner got, in order (one kind when
  // msg is not 0). For WM_CONTROL `code` is the notify code, for the others the source.
  std::vector<Note> Notes(pm::ULONG msg = 0) const;
  // WM_CONTROL codes the owner got from one control.
  std::vector<int> Codes(pm::USHORT id) const;
  // Characters of WM_CHAR key-down messages that reached the owner.
  std::vector<pm::USHORT> KeysAtOwner() const;
  void ClearNotes();

  static void Pump() { pm::testing::PumpUntilIdle(); }
  // Screen point of a point in window coordinates.
  static pm::POINTL ScreenPoint(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  static void ClickAt(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  static void Press(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  static void MoveTo(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  static void Release(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  static void ClickCenter(pm::HWND hwnd);
  static void Key(const char* chord) {
    EXPECT_TRUE(pm::testing::Key(chord)) << chord;
    Pump();
  }
  static void Type(const std::string& text) {
    pm::testing::TypeText(text);
    Pump();
  }
  // Screen pixel at a point of the window (window coordinates), as 0xRRGGBB.
  static pm::ULONG Pixel(pm::HWND hwnd, pm::LONG x, pm::LONG y);
  // Number of pixels of `color` in the window's rectangle [x0, x1) x [y0, y1).
  static int CountPixels(pm::HWND hwnd, pm::LONG x0, pm::LONG y0, pm::LONG x1, pm::LONG y1,
                         pm::ULONG color);
  // Letters are drawn anti-aliased: "dark" pixels are those of a letter's core (every channel
  // below 0x60), "grey" ones those of disabled letters (channels 0x70 ... 0xA0).
  static bool IsDark(pm::ULONG c);
  static bool IsGrey(pm::ULONG c);
  static int CountDark(pm::HWND hwnd, pm::LONG x0, pm::LONG y0, pm::LONG x1, pm::LONG y1);
  static int CountGrey(pm::HWND hwnd, pm::LONG x0, pm::LONG y0, pm::LONG x1, pm::LONG y1);
  // The bounding box of the dark pixels of the window's rectangle (0, 0) ... (cx, cy), as
  // inclusive pixel coordinates; {cx, cy, -1, -1} when there are none.
  static pm::RECTL DarkBox(pm::HWND hwnd, pm::LONG cx, pm::LONG cy);
  static std::string Text(pm::HWND hwnd);
  // The selection (first, last) of an entry field (EM_QUERYSEL) or a multi-line edit
  // (MLM_QUERYSEL).
  static std::pair<int, int> Sel(pm::HWND hwnd);
  // The advance width of code page 850 text in the font a window draws with.
  static pm::LONG MeasureText(pm::HWND hwnd, const std::string& text);

  pm::testing::Session session_{400, 300};
  pm::HWND owner = 0;
};

}  // namespace ctltest
