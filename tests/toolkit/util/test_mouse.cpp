// The mouse pointer forms and the mouse state, on a headless session.
#include <gtest/gtest.h>

#include "lpx/instance.h"
#include "lpx/mouse.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace {

// Registers record_ as instance 0 and gives it the session's anchor block, so that the mouse
// calls, which take no instance number, have a record to work on. TearDown runs before the members
// are destroyed, so the record is still alive while the instance is being removed.
class MouseTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Li_init_lpx(&record_), 0);
    record_.hab = session_.hab();
  }
  void TearDown() override {
    Li_delete_All_window(0);
    L_Delete_Instance(0);
  }

  // FALSE asks for the system pointer's own handle and not a copy, which is what lets the tests
  // compare handles for equality.
  static pm::HPOINTER sys(pm::LONG shape) {
    return pm::WinQuerySysPointer(pm::HWND_DESKTOP, shape, pm::FALSE);
  }

  pm::testing::Session session_{640, 480};
  LpxInstance record_;
};

TEST_F(MouseTest, FormsChooseTheirPointer) {
  struct Case {
    int16_t form;
    pm::LONG shape;
  };
  for (Case c : {Case{0, pm::SPTR_ARROW}, Case{1, pm::SPTR_TEXT}, Case{2, pm::SPTR_WAIT},
                 Case{3, pm::SPTR_SIZE}, Case{4, pm::SPTR_MOVE}}) {
    L_Set_Mouse(c.form);
    EXPECT_EQ(L_Get_Mouse(), c.form);
    EXPECT_EQ(record_.currentPointer, sys(c.shape)) << c.form;
    EXPECT_EQ(pm::WinQueryPointer(pm::HWND_DESKTOP), sys(c.shape)) << c.form;
  }
}

// The system value counts the hides still in force, with 0 meaning visible. Each hide needs its
// own show: after two hides, one show leaves level 1 and the pointer is still hidden.
TEST_F(MouseTest, HidingAndShowingNestLikeThePointerLevel) {
  auto level = [] { return pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_POINTERLEVEL); };
  EXPECT_EQ(level(), 0);
  L_Hide_Mouse();
  EXPECT_EQ(level(), 1);
  L_Hide_Mouse();
  EXPECT_EQ(level(), 2);
  L_Show_Mouse();
  EXPECT_EQ(level(), 1);
  L_Show_Mouse();
  EXPECT_EQ(level(), 0);
  // Showing a shown pointer keeps it shown; one hide hides it again.
  L_Show_Mouse();
  EXPECT_EQ(level(), 0);
  L_Hide_Mouse();
  EXPECT_EQ(level(), 1);
}

// The form number is stored even when it selects no pointer, so L_Get_Mouse returns 7 while the
// wait pointer of form 2 stays on screen.
TEST_F(MouseTest, AnUnknownFormKeepsTheCurrentPointer) {
  L_Set_Mouse(2);
  L_Set_Mouse(7);
  EXPECT_EQ(L_Get_Mouse(), 7);
  EXPECT_EQ(record_.currentPointer, sys(pm::SPTR_WAIT));
  EXPECT_EQ(pm::WinQueryPointer(pm::HWND_DESKTOP), sys(pm::SPTR_WAIT));
}

TEST_F(MouseTest, ApplicationPointersFallBackToTheArrow) {
  // Starting from the wait pointer tells a real fall back to the arrow from a pointer that was
  // merely left unchanged.
  L_Set_Mouse(2);
  L_Set_Mouse(200);  // the program has no pointer 200
  EXPECT_EQ(L_Get_Mouse(), 200);
  EXPECT_EQ(record_.currentPointer, sys(pm::SPTR_ARROW));
  // A pointer the program does have is shown as it is.
  record_.appPointers[1] = sys(pm::SPTR_SIZENS);
  // Form 201 picks appPointers[1], so the index is the form number less 200.
  L_Set_Mouse(201);
  EXPECT_EQ(pm::WinQueryPointer(pm::HWND_DESKTOP), sys(pm::SPTR_SIZENS));
}

TEST_F(MouseTest, StateCountsYFromTheTopAndReportsButtonsAndKeys) {
  pm::testing::MouseMove(30, 479);  // pm's top row
  int16_t x = -1, y = -1, buttons = -1, keys = -1;
  // The return value matches the flipped y: 480 - 1 - 479 = 0 here, and 480 - 1 - 0 = 479 for the
  // bottom row further down.
  EXPECT_EQ(L_Get_Mouse_State(&x, &y, &buttons, &keys), 0);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(L_Is_Mouse_Pressed(), 0);

  pm::testing::MousePress(2, 10, 0);  // the bottom row
  pm::testing::KeyDown(0x36);         // right shift
  pm::testing::KeyDown(0x1D);         // ctrl
  EXPECT_EQ(L_Get_Mouse_State(&x, &y, &buttons, &keys), 479);
  EXPECT_EQ(buttons, LPX_MOUSE_BUTTON2);
  EXPECT_EQ(keys, LPX_KEY_SHIFT | LPX_KEY_CTRL);
  EXPECT_EQ(L_Is_Mouse_Pressed(), 1);

  // Button 2 has not been released, so both button flags are expected together, while the two keys
  // let go must vanish from the key flags.
  pm::testing::MousePress(1, 10, 0);
  pm::testing::KeyUp(0x36);
  pm::testing::KeyUp(0x1D);
  pm::testing::KeyDown(0x38);  // alt
  L_Get_Mouse_State(nullptr, nullptr, &buttons, &keys);
  EXPECT_EQ(buttons, LPX_MOUSE_BUTTON1 | LPX_MOUSE_BUTTON2);
  EXPECT_EQ(keys, LPX_KEY_ALT);
}

TEST_F(MouseTest, AskedOnlyForThePositionTheStateAsksNoDevice) {
  // Headless, asking the buttons or keys counts as a program waiting for the user and lets an
  // input script go on a step; a caller that wants the position only (a hint timer) must not
  // run the script ahead of the program.
  pm::testing::MouseMove(30, 479);
  ASSERT_TRUE(pm::testing::QueueScript("move 200 200\n"));
  int16_t x = -1, y = -1;
  for (int i = 0; i < 10; ++i) L_Get_Mouse_State(&x, &y, nullptr, nullptr);
  EXPECT_EQ(x, 30) << "the script's step was not taken";
  EXPECT_EQ(y, 0);
  int16_t buttons = -1;
  L_Get_Mouse_State(&x, &y, &buttons, nullptr);
  L_Get_Mouse_State(&x, &y, nullptr, nullptr);
  EXPECT_EQ(x, 200) << "asking the buttons lets the script go on";
  EXPECT_EQ(y, 200);
}

TEST_F(MouseTest, NotPressedReturnsAtOnceWithoutTakingMessages) {
  // The posted message is a marker: if the call pumped the queue with no button down, the marker
  // would be gone afterwards.
  ASSERT_TRUE(pm::WinPostMsg(pm::NULLHANDLE, pm::WM_USER, 0, 0));
  EXPECT_EQ(L_Mouse_Not_Pressed(), 0);
  pm::QMSG message;
  ASSERT_TRUE(pm::WinPeekMsg(session_.hab(), &message, 0, 0, 0, pm::PM_REMOVE));
  EXPECT_EQ(message.msg, pm::WM_USER) << "the queue was left alone";
}

TEST_F(MouseTest, NotPressedWaitsForTheReleaseAndDiscardsWhatCameBefore) {
  pm::testing::MousePress(1, 100, 100);
  pm::testing::PumpUntilIdle();
  ASSERT_EQ(L_Is_Mouse_Pressed(), 1);
  ASSERT_TRUE(pm::WinPostMsg(pm::NULLHANDLE, pm::WM_USER, 0, 0));
  // The release has to be queued before the call, since the call does not return until it sees one
  // and nothing later in this test could supply it.
  ASSERT_TRUE(pm::testing::QueueScript("move 120 200\nrelease 1 120 200\n"));
  EXPECT_EQ(L_Mouse_Not_Pressed(), static_cast<int32_t>(pm::WM_BUTTON1UP));
  EXPECT_EQ(L_Is_Mouse_Pressed(), 0);
  pm::QMSG message;
  while (pm::WinPeekMsg(session_.hab(), &message, 0, 0, 0, pm::PM_REMOVE)) {
    EXPECT_NE(message.msg, pm::WM_USER) << "messages before the release were discarded";
  }
}

}  // namespace
