// Shared set-up of the toolkit window tests: a headless 640 x 480 session and an instance that
// owns no main window (its windows are top-level, so work-area positions are screen
// positions), with the toolkit's window classes registered and tests/data/windows/windows.lpxt
// loaded. Messages are captured and answered with button 1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lpx/dialog_tree.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "lpx/windows.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "support/toolkit_session.h"

namespace wintest {

// Trees of windows.lpxt.
enum Tree { kToolBar = 0, kStatus, kSearch, kSmall };

// What a redraw handler was called with.
struct RedrawCall {
  int16_t window;
  LpxRect area;
  int32_t xOffset;
  int32_t yOffset;
};
std::vector<RedrawCall>& Redraws();
// Records the call and fills the area with colour 2 (red).
void RedRedraw(int16_t window, LpxRect* area, int32_t xOffset, int32_t yOffset);

constexpr uint32_t kRed = 0xFF0000;
// A plain window kind: title bar, system menu and sizing border.
constexpr uint16_t kPlainKind = LPX_WKIND_TITLEBAR | LPX_WKIND_SYSMENU | LPX_WKIND_SIZEBORDER;

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  LpxDialogTree* tree(int i) const { return record_.dialogs[i]; }
  LpxWindowDesc* description(int i) const { return record_.windowDescs[i]; }
  // The record of a window (fails the test when there is none).
  LpxWindow* rec(int16_t window) const;
  // Opens a plain visible window with the frame (x, y, w, h) and RedRedraw, and pumps.
  int16_t OpenPlain(int16_t x, int16_t y, int16_t w, int16_t h,
                    LpxRedrawHandler redraw = RedRedraw);
  // The screen pixel at a point of the window's work area.
  static uint32_t WorkPixel(const LpxWindow* w, int x, int y);
  // The screen point (bottom-up, as the test input wants it) of a work-area point.
  static pm::POINTL ScreenPoint(const LpxWindow* w, int x, int y);
  // The open numbers of the ordinary windows, by slot order.
  std::vector<int16_t> OpenNumbers() const;
  static void Pump() { tksupport::Pump(); }

  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  lpx::MessageCapture messages_;
};

}  // namespace wintest
