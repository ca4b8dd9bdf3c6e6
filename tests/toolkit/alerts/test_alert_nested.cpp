// Alerts raised while an alert is open: another instance's alert nests above it as a modal
// dialog of its own; the same instance's alert dialog is busy, so its second alert is not
// shown and gets the default answer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "alerts/alert_fixture.h"
#include "lpx/dialogs.h"
#include "lpx/messages.h"

namespace alerttest {
namespace {

using namespace pm;

std::function<void()> g_inside;
void InsideOnce() {
  auto inside = std::move(g_inside);
  g_inside = nullptr;
  if (inside) inside();
}

class AlertNesting : public AlertTest {
 protected:
  // Shows the outer alert; `inside` runs once from the modal loop while it is open.
  int16_t Outer(const std::string& script, std::function<void()> inside) {
    g_inside = std::move(inside);
    instance_->record().timerFunc = InsideOnce;
    EXPECT_NE(WinStartTimer(session_.hab(), mainFrame_, 1, 50), 0u);
    Script(script);
    const int16_t answer = Li_Message(instance_->number(), 0, kOuter);
    WinStopTimer(session_.hab(), mainFrame_, 1);
    EXPECT_FALSE(g_inside) << "the outer alert was not open while the timer ran";
    return answer;
  }
  static constexpr const char* kOuter = "[1][Aussen][Eins|Zwei]";
};

TEST_F(AlertNesting, AnotherInstancesAlertNestsAboveTheOpenOne) {
  AlertInstance other(session_.hab(), mainFrame_);
  const char* inner = "[2][Innen][A|B|C]";
  const LpxAlertLayout outerLayout = LayoutOf(kOuter);
  const LpxAlertLayout innerLayout = LayoutOf(inner);
  int16_t innerAnswer = 0;
  int depthInside = 0;
  const std::string script = "wait 80\n" + ClickButton(innerLayout, 3) + ClickButton(outerLayout, 2);
  EXPECT_EQ(Outer(script,
                  [&] {
                    innerAnswer = Li_Message(other.number(), 0, inner);
                    depthInside = Li_modal_depth();
                  }),
            2);
  EXPECT_EQ(innerAnswer, 3);
  EXPECT_EQ(depthInside, 1);  // the outer one was still open when the inner one ended
  EXPECT_EQ(Li_modal_depth(), 0);
}

TEST_F(AlertNesting, TheSameInstancesAlertIsNotShownWhileItsBoxIsOpen) {
  const LpxAlertLayout outerLayout = LayoutOf(kOuter);
  int16_t second = 0, secondNoDefault = 0, malformed = 0;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Outer("wait 80\n" + ClickButton(outerLayout, 1),
                  [&] {
                    second = Li_Message(instance_->number(), 2, "[3][Nochmal][X|Y|Z]");
                    secondNoDefault = Li_Message(instance_->number(), 0, "[3][Nochmal][X|Y|Z]");
                    malformed = Li_Message(instance_->number(), 1, "[3][Nochmal]");
                  }),
            1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(second, 2);
  EXPECT_EQ(secondNoDefault, 1);
  EXPECT_EQ(malformed, 4);
  EXPECT_NE(err.find("[3][Nochmal][X|Y|Z]"), std::string::npos) << err;
  // The open box kept its own texts.
  EXPECT_STREQ(L_Get_Text_Ptr(instance_->tree(), 2), "Aussen");
}

}  // namespace
}  // namespace alerttest
