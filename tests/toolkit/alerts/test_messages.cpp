// The other message operations: the alert title, system message boxes, the beep, and the
// message hook that takes every message before anything is shown.
#include <gtest/gtest.h>

#include <string>

#include "alerts/alert_fixture.h"
#include "lpx/dialogs.h"
#include "lpx/messages.h"

namespace alerttest {
namespace {

using namespace pm;

TEST_F(AlertTest, ATitleBecomesTheTextOfTheBoxObject) {
  LpxDialogTree* tree = instance_->tree();
  Script("key enter\n");
  EXPECT_EQ(Li_Message_Name(instance_->number(), 1, "[0][Text][Ok]", "Druckerfehler"), 1);
  EXPECT_STREQ(L_Get_Text_Ptr(tree, 0), "Druckerfehler");
  // Without a title the box keeps the one it has.
  Script("key enter\n");
  EXPECT_EQ(Li_Message_Name(instance_->number(), 1, "[0][Text][Ok]", nullptr), 1);
  EXPECT_STREQ(L_Get_Text_Ptr(tree, 0), "Druckerfehler");
}

TEST_F(AlertTest, SystemMessageIsAMessageBoxWithOk) {
  Script("key enter\n");
  EXPECT_EQ(Li_Sys_Message(instance_->number(), "Instanz-Fehler"), 1);
  // The L_ form takes the current instance.
  Li_set_current_instance(instance_->number());
  Script("key enter\n");
  EXPECT_EQ(L_Sys_Message("Falscher Fensterindex"), 1);
}

TEST_F(AlertTest, BeepSoundsTheNoteAlarm) {
  L_Beep();
  L_Beep();
  EXPECT_EQ(pm::testing::Alarms(), (std::vector<ULONG>{WA_NOTE, WA_NOTE}));
}

TEST_F(AlertTest, TheHookTakesMessagesBeforeAnyBoxIsShown) {
  // No script is queued: a box that waited would end the test.
  lpx::MessageCapture capture(3);
  EXPECT_EQ(Li_Message(instance_->number(), 1, "[1][x][A|B|C]"), 3);
  EXPECT_EQ(L_Message(1, "kein Alert"), 3);  // the hook answers even a malformed string
  EXPECT_EQ(Li_Sys_Message(instance_->number(), "Systemfehler"), 1);
  ASSERT_EQ(capture.messages().size(), 3u);
  EXPECT_EQ(capture.messages()[0].kind, LPX_MESSAGE_ALERT);
  EXPECT_EQ(capture.messages()[0].instance, instance_->number());
  EXPECT_EQ(capture.messages()[2].kind, LPX_MESSAGE_SYSTEM);
  EXPECT_EQ(capture.texts()[2], "Systemfehler");
  EXPECT_EQ(Li_modal_depth(), 0);
}

}  // namespace
}  // namespace alerttest
