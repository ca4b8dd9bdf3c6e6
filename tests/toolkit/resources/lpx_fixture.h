// A registered instance with an 8 x 16 character cell and captured messages, for the tests of
// the resource loader, strings and menus.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "lpx/texts.h"
#include "lpx_tools.h"

namespace lpxtest {

inline constexpr const char* kReadError = "[3][  | Lesefehler! | ][Abbruch]";

class LpxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    record_.charWidth = 8;
    record_.charHeight = 16;
    record_.screenWidth = 1024;
    record_.screenHeight = 768;
    Li_reset_convert_tabelle();
  }

  // Loads bytes from memory; the result of the load.
  int16_t LoadMem(const Bytes& bytes) {
    return Li_Lpx_Load_Mem(instance_, bytes.data(), static_cast<int32_t>(bytes.size()));
  }

  std::vector<std::string> Messages() const { return messages_.texts(); }

  LpxInstance record_{};
  int16_t instance_ = -1;
  lpx::MessageCapture messages_;
};

}  // namespace lpxtest
