// Registering the control classes, and the tree every control takes into its window word.
#include "class_fixture.h"

namespace classtest {
namespace {

using namespace pm;

TEST_F(ClassTest, FiveClassesWithStyleZeroAndOneWindowWord) {
  const char* names[] = {LPX_CLASS_SMALLTEXT, LPX_CLASS_ICONS, LPX_CLASS_USERDRAWFRAME,
                         LPX_CLASS_USERDRAW, LPX_CLASS_LINE};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    CLASSINFO info;
    ASSERT_TRUE(WinQueryClassInfo(session_.hab(), name, &info));
    EXPECT_EQ(info.flClassStyle, 0u);
    EXPECT_EQ(info.cbWindowData, 4u);
  }
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ClassTest, EveryControlKeepsTheTreeBeingBuilt) {
  const char* names[] = {LPX_CLASS_SMALLTEXT, LPX_CLASS_ICONS, LPX_CLASS_USERDRAWFRAME,
                         LPX_CLASS_USERDRAW, LPX_CLASS_LINE};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const HWND hwnd = create(name, LPX_OBJ_LINE, 0, nullptr);
    ASSERT_NE(hwnd, 0u);
    EXPECT_EQ(WinQueryWindowPtr(hwnd, QWL_USER), &tree_);
    WinDestroyWindow(hwnd);
  }
  // Outside a build a control gets no tree and paints nothing of an object.
  const HWND stray = WinCreateWindow(dialog_, LPX_CLASS_LINE, "", WS_VISIBLE, 0, 0, 20, 20,
                                     dialog_, HWND_TOP, 1, nullptr, nullptr);
  ASSERT_NE(stray, 0u);
  EXPECT_EQ(WinQueryWindowPtr(stray, QWL_USER), nullptr);
  pm::testing::PumpUntilIdle();
}

TEST(ClassRegistration, FailureIsReportedOnce) {
  lpx::MessageCapture messages;
  // Without a window session no class can be registered.
  EXPECT_EQ(L_Init_STClass(), 0);
  ASSERT_EQ(messages.texts(), std::vector<std::string>{"Konnte Dialogklasse nicht erzeugen"});
  L_Exit_STClass();
}

}  // namespace
}  // namespace classtest
