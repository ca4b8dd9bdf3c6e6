// Shared set-up of the start-up and shutdown tests: a headless 640 x 480 session, an empty
// instance table before and after each test, a compiled resource file, and messages captured.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/testing.h"
#include "pm/types.h"

namespace startup {

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the test resources (one menu, one dialog "Leiste" with an exit button) as a .LPX
  // file in the test's temporary directory; returns its path.
  std::string WriteResourceFile();
  // Registers the record as a client with its own main window would: Li_init_lpx, then a
  // hidden frame with title bar and sizing border around a client, and the record's fields.
  int16_t RegisterWithMainWindow(LpxInstance* record);

  pm::testing::Session session_{640, 480};
  lpx::MessageCapture messages_;
  std::string resourceFile_;
};

// The number of calls of the init function installed by SetUp.
int InitCalls();

}  // namespace startup
