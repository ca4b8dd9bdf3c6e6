// Shared pieces of the frame and menu tests: a headless session, a client class that logs the
// messages it gets, frames made with WinCreateStdWindow, and screen geometry helpers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "pm/frame.h"
#include "pm/menu.h"
#include "pm/testing.h"

namespace frametest {

struct Msg {
  pm::HWND hwnd;
  pm::ULONG msg;
  pm::MPARAM mp1;
  pm::MPARAM mp2;
};

// Screen colours of the classic look (0xRRGGBB).
constexpr pm::ULONG kPaleGray = 0xCCCCCC;
constexpr pm::ULONG kDarkBlue = 0x000080;
constexpr pm::ULONG kWhite = 0xFFFFFF;
constexpr pm::ULONG kBlack = 0x000000;

// Lets a test answer client messages before the default; return true when handled and set
// *result. Cleared for every test.
using ClientHook = std::function<bool(pm::HWND, pm::ULONG, pm::MPARAM, pm::MPARAM, pm::MRESULT*)>;
ClientHook& Hook();

class FrameTest : public ::testing::Test {
 public:
  FrameTest();
  ~FrameTest() override;

  // A frame with a "FrameTestClient" client at (x, y) with size cx x cy on the desktop,
  // shown and activated.
  pm::HWND MakeFrame(pm::ULONG fcf, pm::LONG x, pm::LONG y, pm::LONG cx, pm::LONG cy,
                     pm::HWND* client = nullptr, const char* title = "Test");
  // A menu bar for the frame: "~Datei" (~Neu\tStrg+N 101, ~Öffnen 102 disabled, separator,
  // ~Zuletzt > {~Eins 111, ~Zwei 112}, ~Beenden 103 checked) and "~Hilfe" (~Info 201).
  pm::HWND MakeMenuBar(pm::HWND frame);

  // Messages the clients got (all clients, or one window), optionally only of one kind.
  std::vector<Msg> Got(pm::ULONG msg, pm::HWND hwnd = 0) const;
  void ClearLog();

  // Window geometry on the screen (bottom-up).
  static pm::RECTL ScreenRect(pm::HWND hwnd);
  static pm::POINTL Center(const pm::RECTL& r) {
    return pm::POINTL{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
  }
  // Where the menu item `id` of `menu` (or of one of its submenus) is on the screen.
  static pm::RECTL ItemScreenRect(pm::HWND menu, pm::USHORT id);
  static pm::SWP Pos(pm::HWND hwnd);

  // Dispatches until idle, noting WM_QUIT on the way (see QuitSeen).
  static int Pump();
  static bool QuitSeen();
  static void ClickAt(pm::POINTL p) {
    pm::testing::Click(1, p.x, p.y);
    Pump();
  }
  static void Drag(pm::POINTL from, pm::POINTL to);
  static void Key(const char* chord) {
    EXPECT_TRUE(pm::testing::Key(chord)) << chord;
    Pump();
  }

  pm::testing::Session session_{640, 480};
};

}  // namespace frametest
