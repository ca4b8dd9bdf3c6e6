// Bringing an instance down: windows are closed (a closer may refuse and keep its window), the
// dialogs of the desktop window, the menu bar and the main frame go, then the window slots and
// the instance entry.
#include "lpx/alerts.h"
#include "lpx/dialog_tree.h"
#include "lpx/events.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "pm/win.h"
#include "startup_fixture.h"

namespace startup {
namespace {

// Counts the closer's calls across tests, so each test that reads it sets it to 0 first.
int g_refusals = 0;
// Returning 0 refuses the closing, and the window stays open.
int16_t Refuse(int16_t) {
  ++g_refusals;
  return 0;
}
int16_t NoExit(int16_t, int16_t) { return 0; }

// Opens a small window at a given x and sets a closer if one is passed. Window numbers start at 1;
// a smaller result means failure, gets no closer and is handed back for the caller to check.
int16_t OpenPlain(int16_t instance, int16_t x, LpxCloserHandler closer) {
  const int16_t window = Li_Open_Wind(instance, 0, x, 20, 120, 100, LPX_WKIND_TITLEBAR, 0,
                                      nullptr, nullptr, nullptr);
  if (window >= 1 && closer) L_Set_Hdl_Closer(window, closer);
  return window;
}

TEST_F(StartupTest, ARefusingCloserKeepsItsWindowAndTheMainFrameGoesAllTheSame) {
  g_refusals = 0;
  LpxInstance record{};
  const int16_t instance = RegisterWithMainWindow(&record);
  ASSERT_EQ(instance, 0);
  ASSERT_EQ(L_Lpx_Init(WriteResourceFile().c_str()), 1);
  // The order of opening matters. The window opened last is in front and is closed first, so the
  // willing one must be opened after the refusing one, or the refusal would end the closing before
  // its turn.
  const int16_t stays = OpenPlain(instance, 10, Refuse);
  const int16_t goes = OpenPlain(instance, 150, L_Standard_Exit);
  ASSERT_GE(stays, 1);
  ASSERT_GE(goes, 1);
  ASSERT_EQ(L_Front_Wind(), goes);
  LpxDialogTree* bar = record.dialogs[0];
  ASSERT_EQ(L_Add_Wind_Dial(record.desktopWindow, bar, LPX_ATTACH_TOP, NoExit, 0), 1);
  ASSERT_EQ(Li_get_tree_count(bar), 1);
  ASSERT_EQ(L_Show_Menu(record.menus[0]), 1);
  // The handle is copied now, so that the check after the exit does not depend on what the record
  // then holds.
  const pm::HWND mainFrame = record.mainFrame;

  L_Lpx_Exit();
  EXPECT_EQ(L_get_wind_ptr(goes), nullptr);
  const LpxWindow* kept = L_get_wind_ptr(stays);
  ASSERT_NE(kept, nullptr);
  EXPECT_GT(kept->openNumber, 0);
  // The refusing closer is asked exactly once; its answer keeps the window but does not save the
  // main frame.
  EXPECT_EQ(g_refusals, 1);
  EXPECT_FALSE(pm::WinIsWindow(session_.hab(), mainFrame));
  // The use count falls from 1 back to 0, so the tree is detached and not just hidden with its
  // window.
  EXPECT_EQ(Li_get_tree_count(bar), 0);
  EXPECT_EQ(L_get_wind_ptr(record.desktopWindow)->dialogs[0].tree, nullptr);
  EXPECT_EQ(record.shownMenu, nullptr);
  EXPECT_EQ(record.menus[0]->menuBar, 0u);

  const int16_t desktop = record.desktopWindow;
  // This second stage frees the slots regardless of the earlier refusal, so the window kept until
  // now goes too. The desktop window's number is saved beforehand for the same check.
  L_Exit_LPX_Dll(instance);
  EXPECT_EQ(L_get_wind_ptr(stays), nullptr);
  EXPECT_EQ(L_get_wind_ptr(desktop), nullptr);
  EXPECT_EQ(Li_get_global_variables(instance), nullptr);
}

TEST_F(StartupTest, WithoutAMainWindowOfItsOwnTheDesktopStays) {
  g_refusals = 0;
  LpxInstance record{};
  // Without a window of its own the instance uses the desktop as its main frame, which the exit
  // must therefore not destroy.
  const int16_t instance = L_Init_LPX_Dll(session_.hab(), &record, nullptr);
  ASSERT_EQ(instance, 0);
  const int16_t first = OpenPlain(instance, 10, L_Standard_Exit);
  // Here the refusing window is opened last and so is asked first.
  const int16_t second = OpenPlain(instance, 150, Refuse);
  ASSERT_GE(second, 1);
  const pm::HWND kept = L_get_wind_ptr(second)->frame;
  L_Lpx_Exit();
  // The front window refused, so closing stopped there: both stay.
  EXPECT_EQ(g_refusals, 1);
  EXPECT_NE(L_get_wind_ptr(first), nullptr);
  EXPECT_TRUE(pm::WinIsWindow(session_.hab(), kept));
  EXPECT_TRUE(pm::WinIsWindow(session_.hab(), pm::HWND_DESKTOP));
  L_Exit_LPX_Dll(instance);
  EXPECT_EQ(L_get_wind_ptr(first), nullptr);
  EXPECT_EQ(Li_get_global_variables(instance), nullptr);
  // The entry is free again: the next registration gets the same number.
  LpxInstance next{};
  EXPECT_EQ(L_Init_LPX_Dll(session_.hab(), &next, nullptr), instance);
}

TEST_F(StartupTest, TheAlertBoxIsReleasedAndTheNextStartUpBuildsAFreshOne) {
  LpxInstance record{};
  const int16_t instance = L_Init_LPX_Dll(session_.hab(), &record, nullptr);
  ASSERT_EQ(instance, 0);
  ASSERT_NE(record.alert, nullptr);
  ASSERT_NE(Li_Alert_Tree(instance), nullptr);
  L_Exit_LPX_Dll(instance);
  EXPECT_EQ(record.alert, nullptr);

  // A second record under the same instance number shows that the alert box is built again and not
  // taken over from the first start-up.
  LpxInstance next{};
  ASSERT_EQ(L_Init_LPX_Dll(session_.hab(), &next, nullptr), instance);
  ASSERT_NE(next.alert, nullptr);
  const LpxDialogTree* tree = Li_Alert_Tree(instance);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->objectCount, 10);  // box, icon, five lines, three buttons
  EXPECT_EQ(tree->instance, instance);
  L_Exit_LPX_Dll(instance);
  EXPECT_EQ(next.alert, nullptr);
}

}  // namespace
}  // namespace startup
