// Shared set-up of the alert box tests: a headless 640 x 480 session under the test's control,
// an instance with an 8 x 16 character cell, a main frame, the toolkit's control classes and
// the instance's alert dialog. No message hook: alerts are shown for real and answered by
// queued input scripts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lpx/alerts.h"
#include "lpx/dialog_tree.h"
#include "lpx/instance.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "support/toolkit_session.h"

namespace alerttest {

constexpr int16_t kCw = tksupport::kCellW, kCh = tksupport::kCellH;
constexpr int16_t kScreenW = tksupport::kScreenW, kScreenH = tksupport::kScreenH;

// Registers an instance for the session's main frame and builds its alert dialog.
class AlertInstance {
 public:
  AlertInstance(pm::HAB hab, pm::HWND mainFrame);
  ~AlertInstance();
  AlertInstance(const AlertInstance&) = delete;
  AlertInstance& operator=(const AlertInstance&) = delete;

  int16_t number() const { return number_; }
  LpxInstance& record() { return record_; }
  LpxDialogTree* tree() const { return Li_Alert_Tree(number_); }

 private:
  LpxInstance record_{};
  int16_t number_ = -1;
};

// The layout the box of this alert string gets on the test screen.
LpxAlertLayout LayoutOf(const std::string& text, int16_t defaultButton = 0);
// "click X Y" at the centre of button n (1 ... 3) of the laid-out box.
std::string ClickButton(const LpxAlertLayout& layout, int n);
using tksupport::Script;

class AlertTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  pm::testing::Session session_{kScreenW, kScreenH};
  pm::HWND mainFrame_ = 0;
  AlertInstance* instance_ = nullptr;
};

}  // namespace alerttest
