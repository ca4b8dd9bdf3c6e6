// Alerts that cannot be shown: a headless run that nobody answers, an instance without an
// alert dialog, no window system at all. Each gives the default answer (else the first button)
// and leaves the text on standard error; malformed strings still give 4.
#include <gtest/gtest.h>

#include <string>

#include "alerts/alert_fixture.h"
#include "lpx/dialogs.h"
#include "lpx/messages.h"
#include "win/internal.h"
#include "win/session.h"

namespace alerttest {
namespace {

using namespace pm;

struct Case {
  const char* text;
  int16_t defaultButton;
  int16_t answer;
};
const Case kCases[] = {
    {"[1][Speichern?][Ja|Nein|Abbruch]", 2, 2},
    {"[1][Speichern?][Ja|Nein|Abbruch]", 0, 1},
    {"[1][Speichern?][Ja|Nein]", 3, 1},
    {"[1][Speichern?][Ja|Nein", 1, 4},
};

void ExpectDefaultsOnStderr(int16_t instance) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Li_Message(instance, c.defaultButton, c.text), c.answer);
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (c.answer != 4) {
      EXPECT_NE(err.find(c.text), std::string::npos) << err;
    }
    EXPECT_EQ(Li_modal_depth(), 0);
  }
}

TEST(AlertUnattended, AHeadlessRunThatNobodyAnswersTakesTheDefault) {
  detail::ResetWm();
  detail::SessionOptions options;
  options.backend = detail::SessionOptions::Headless;
  options.width = kScreenW;
  options.height = kScreenH;
  ASSERT_TRUE(detail::OpenSession(options));
  const HAB hab = WinInitialize(0);
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_TRUE(WinSessionUnattended());
  {
    AlertInstance instance(hab, HWND_DESKTOP);
    ASSERT_NE(instance.tree(), nullptr);
    ExpectDefaultsOnStderr(instance.number());
  }
  WinDestroyMsgQueue(hmq);
  detail::ResetWm();
}

TEST_F(AlertTest, AnInstanceWithoutAlertDialogTakesTheDefault) {
  ASSERT_EQ(Li_Delete_AlertBox(instance_->number()), 1);
  ExpectDefaultsOnStderr(instance_->number());
  // An unregistered instance number has none either.
  ExpectDefaultsOnStderr(17);
}

TEST(AlertWithoutWindowSystem, TheTextGoesToStandardError) {
  detail::ResetWm();
  LpxInstance record{};
  const int16_t instance = Li_init_lpx(&record);
  ASSERT_GE(instance, 0);
  EXPECT_EQ(Build_AlertBox(instance), 1);
  ExpectDefaultsOnStderr(instance);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Li_Sys_Message(instance, "Speicherplatzproblem!"), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Speicherplatzproblem!"), std::string::npos);
  Li_Delete_AlertBox(instance);
  Li_delete_All_window(instance);
  L_Delete_Instance(instance);
}

}  // namespace
}  // namespace alerttest
