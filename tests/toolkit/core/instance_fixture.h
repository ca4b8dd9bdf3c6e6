// Shared set-up for the instance and window-slot tests: an empty instance table and window
// table before and after each test, with messages captured.
#pragma once

#include <gtest/gtest.h>

#include "lpx/instance.h"
#include "lpx/messages.h"

namespace lpxtest {

inline void clearInstancesAndWindows() {
  for (int16_t i = 0; i < LPX_MAX_INSTANCES; ++i) {
    Li_delete_All_window(i);
    L_Delete_Instance(i);
  }
}

class InstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { clearInstancesAndWindows(); }
  void TearDown() override { clearInstancesAndWindows(); }

  lpx::MessageCapture messages_;
};

}  // namespace lpxtest
