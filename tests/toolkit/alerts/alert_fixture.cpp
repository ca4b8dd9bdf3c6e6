/*
 * Sets up and takes down what an alert box test needs, and turns alert strings into layouts and
 * click scripts. SetUp creates the main frame first, then the control classes, then the instance
 * whose dialog uses them; TearDown goes the other way. ClickButton works on the result of
 * LayoutOf.
 */
#include "alerts/alert_fixture.h"

#include "lpx/controls.h"
#include "lpx/resources.h"
#include "support/toolkit_session.h"

namespace alerttest {

AlertInstance::AlertInstance(pm::HAB hab, pm::HWND mainFrame) {
  number_ = Li_init_lpx(&record_);
  EXPECT_GE(number_, 0);
  // Without a number there is nothing to build, and the destructor releases nothing.
  if (number_ < 0) return;
  tksupport::FillRecord(&record_, hab);
  record_.mainFrame = mainFrame;
  record_.mainClient = mainFrame;
  EXPECT_EQ(Build_AlertBox(number_), 1);
}

AlertInstance::~AlertInstance() {
  if (number_ < 0) return;
  tksupport::ReleaseInstance(number_);
}

void AlertTest::SetUp() {
  mainFrame_ = tksupport::CreateScreenWindow(session_.hab(), "LpxAlertMain", pm::WinDefWindowProc);
  ASSERT_NE(mainFrame_, 0u);
  ASSERT_EQ(L_Init_STClass(), 1);
  instance_ = new AlertInstance(session_.hab(), mainFrame_);
  ASSERT_NE(instance_->tree(), nullptr);
}

void AlertTest::TearDown() {
  // After a SetUp that stopped early this is null, and deleting null does nothing.
  delete instance_;
  if (mainFrame_) pm::WinDestroyWindow(mainFrame_);
}

LpxAlertLayout LayoutOf(const std::string& text, int16_t defaultButton) {
  LpxAlertLayout l{};
  EXPECT_EQ(Lpx_Alert_Layout(text.c_str(), defaultButton, kCw, kCh, kScreenW, kScreenH, 1, &l), 1)
      << text;
  return l;
}

std::string ClickButton(const LpxAlertLayout& l, int n) {
  // Buttons count from 1, the array from 0. Their rectangles are relative to the box, so its
  // origin is added below.
  const LpxAlertRect& b = l.buttonRects[n - 1];
  return "click " + std::to_string(l.box.x + b.x + b.w / 2) + " " +
         std::to_string(l.box.y + b.y + b.h / 2) + "\n";
}


}  // namespace alerttest
