// A stand-in showing for the mirroring tests: a plain window on the headless screen with one
// system control per object of the first test tree (window id = object number), placed as a
// modal showing places them (4 pixels of border, bottom-up coordinates), and registered as the
// tree's modal showing.
#pragma once

#include "dialogs/dialog_fixture.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace dialogtest {

class ShowingTest : public DialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The control of an object (0 when the object has none).
  pm::HWND control(int16_t n) const { return pm::WinWindowFromID(dialog_, n); }
  // The control's position in the dialog, bottom-up.
  pm::SWP pos(int16_t n) const;
  std::string windowText(int16_t n) const;
  // How many screen pixels of the control's rectangle are white.
  int whitePixels(int16_t n) const;
  // Clicks mouse button 1 at a point of the control (its own coordinates, bottom-up).
  void clickIn(int16_t n, pm::LONG x, pm::LONG y) const;

  static constexpr pm::LONG kBorder = 4;
  // The dialog's bottom-left corner on the screen.
  static constexpr pm::LONG kDialogX = 20, kDialogY = 20;

  pm::testing::Session session_{640, 480};
  pm::HWND dialog_ = 0;
};

}  // namespace dialogtest
