// WinAlarm records every alarm in the session with its kind; WinSessionUnattended tells a
// program whether anybody can answer a modal window.
#include <gtest/gtest.h>

#include "pm/testing.h"
#include "pm/win.h"
#include "win/internal.h"
#include "win/session.h"

namespace {

using namespace pm;

TEST(Alarm, KindsAreRecordedInOrderAndUnknownKindsRefused) {
  {
    pm::testing::Session session;
    EXPECT_TRUE(pm::testing::Alarms().empty());
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_NOTE));
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_WARNING));
    EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 7));
    EXPECT_EQ(pm::testing::Alarms(), (std::vector<ULONG>{WA_NOTE, WA_ERROR, WA_WARNING}));
  }
  pm::testing::Session next;
  EXPECT_TRUE(pm::testing::Alarms().empty());
}

TEST(SessionUnattended, TrueOnlyForAHeadlessSessionThatNobodyDrives) {
  detail::ResetWm();
  detail::SessionOptions opt;
  opt.backend = detail::SessionOptions::Headless;
  ASSERT_TRUE(detail::OpenSession(opt));
  EXPECT_TRUE(WinSessionUnattended());
  ASSERT_TRUE(pm::testing::QueueScript("key enter\n"));
  EXPECT_FALSE(WinSessionUnattended());  // a script answers
  detail::ResetWm();
  {
    pm::testing::Session test;
    EXPECT_FALSE(WinSessionUnattended());  // the test answers
  }
  detail::ResetWm();
}

}  // namespace
