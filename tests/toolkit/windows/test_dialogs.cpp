// Dialogs inside windows: docked at the top and the bottom (the work area shrinks), placed at
// an offset, at most three, and windows opened around a dialog.
#include "lpx/dialogs.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

using Dialogs = WindowsTest;

// The dialog's rectangle on the screen, top-left origin: x, y, w, h.
std::vector<LONG> ScreenRect(HWND dialog) {
  // The rectangle comes in the dialog's own coordinates, so its lower left and upper right corners
  // are mapped to the desktop.
  RECTL r{};
  WinQueryWindowRect(dialog, &r);
  POINTL corners[2] = {{r.xLeft, r.yBottom}, {r.xRight, r.yTop}};
  WinMapWindowPoints(dialog, HWND_DESKTOP, corners, 2);
  // The height of the 480-line screen turns y round: an upper edge at 406 counted from below
  // becomes 74 from above. Width and height are differences and need no flip.
  return {corners[0].x, 480 - corners[1].y, corners[1].x - corners[0].x,
          corners[1].y - corners[0].y};
}

// Returns the four values as a vector, so that one comparison covers them all and a failure prints
// them together.
std::vector<int16_t> Work(int16_t window) {
  int16_t x, y, w, h;
  L_Get_Wind_Work(window, &x, &y, &w, &h);
  return {x, y, w, h};
}

TEST_F(Dialogs, DockedDialogsShrinkTheWorkArea) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  const LpxWindow* w = rec(window);
  // This is a copy taken before docking, while w goes on showing the current record. For this
  // window it is (44, 74, 292, 172).
  const std::vector<int16_t> client{w->clientX, w->clientY, w->clientW, w->clientH};
  ASSERT_EQ(Work(window), client);

  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  // The tool bar is 32 high, so the work area goes from (44, 74, 292, 172) to (44, 106, 292, 140).
  // The status line then takes 20 off the height only, which leaves 120.
  EXPECT_EQ(Work(window), std::vector<int16_t>({client[0], static_cast<int16_t>(client[1] + 32),
                                                client[2], static_cast<int16_t>(client[3] - 32)}));
  EXPECT_TRUE(w->state & LPX_WSTATE_DIALOG_SHARE);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kStatus), LPX_ATTACH_BOTTOM, nullptr, 0), 1);
  EXPECT_EQ(Work(window), std::vector<int16_t>({client[0], static_cast<int16_t>(client[1] + 32),
                                                client[2],
                                                static_cast<int16_t>(client[3] - 32 - 20)}));
  EXPECT_TRUE(tree(kToolBar)->treeFlags & LPX_TREE_IN_WINDOW);
  Pump();

  // The tool bar lies along the top of the client as wide as the client, the status line at
  // its bottom.
  const HWND bar = Li_get_tree_handle(tree(kToolBar), window);
  const HWND status = Li_get_tree_handle(tree(kStatus), window);
  ASSERT_NE(bar, 0u);
  ASSERT_NE(status, 0u);
  EXPECT_EQ(ScreenRect(bar), std::vector<LONG>({client[0], client[1], client[2], 32}));
  EXPECT_EQ(ScreenRect(status),
            std::vector<LONG>({client[0], client[1] + client[3] - 20, client[2], 20}));
  // The redraw handler paints below the tool bar; the update rectangle is in work-area
  // coordinates, so the tool bar's part of the client lies above 0.
  ASSERT_FALSE(Redraws().empty());
  // WorkPixel counts from the work area's corner, so row -1 belongs to the tool bar and row workH
  // to the status line. Both neighbours are checked to show that painting stops exactly at the
  // edges.
  EXPECT_EQ(WorkPixel(w, 0, 0), kRed);
  EXPECT_EQ(WorkPixel(w, 0, w->workH - 1), kRed);
  EXPECT_NE(WorkPixel(w, 0, -1), kRed);
  EXPECT_NE(WorkPixel(w, 0, w->workH), kRed);
  EXPECT_EQ(Redraws().back().area.y1, -32);
}

TEST_F(Dialogs, DockedDialogFollowsASizeChange) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  ASSERT_EQ(L_Window_Size(window, 40, 50, 400, 300), 0);
  Pump();
  const LpxWindow* w = rec(window);
  EXPECT_EQ(ScreenRect(Li_get_tree_handle(tree(kToolBar), window)),
            std::vector<LONG>({w->clientX, w->clientY, w->clientW, 32}));
  // With a frame 300 high the client has 300 - 28 = 272 and the work area 240: the docked height
  // is taken off again after each size change.
  EXPECT_EQ(w->workH, w->clientH - 32);
  EXPECT_EQ(w->workW, 400 - 8);
}

TEST_F(Dialogs, UndockedDialogSitsAtItsOffset) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  // Without a docking flag the dialog takes no room, and the work area stays equal to the client.
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kSmall), 0, nullptr, 0), 1);
  const LpxWindow* w = rec(window);
  EXPECT_EQ(Work(window), std::vector<int16_t>({w->clientX, w->clientY, w->clientW, w->clientH}));
  ASSERT_EQ(L_Set_Dial_Offset(window, tree(kSmall), 30, 40), 0);
  int16_t x = 0, y = 0;
  ASSERT_EQ(L_Get_Dial_Offset(window, tree(kSmall), &x, &y), 0);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  // The offset counts from the corner of the work area, not from that of the frame.
  EXPECT_EQ(ScreenRect(Li_get_tree_handle(tree(kSmall), window)),
            std::vector<LONG>({w->workX + 30, w->workY + 40, 40, 20}));
  // The search dialog was never added to this window, so it has no offset to set.
  EXPECT_EQ(L_Set_Dial_Offset(window, tree(kSearch), 1, 1), -1);
}

// Docked and undocked dialogs count towards the same limit of three. The fourth call returns 0 and
// gives the alert, and no showing is created.
TEST_F(Dialogs, FourthDialogIsRefused) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kStatus), LPX_ATTACH_BOTTOM, nullptr, 0), 1);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kSmall), 0, nullptr, 0), 1);
  messages_.clear();
  EXPECT_EQ(L_Add_Wind_Dial(window, tree(kSearch), 0, nullptr, 0), 0);
  EXPECT_EQ(messages_.texts(),
            std::vector<std::string>{"[3][ Programmier-Fehler: | Max. 3 Dialoge  im Fenster! | ][Ok]"});
  EXPECT_EQ(Li_get_tree_handle(tree(kSearch), window), 0u);
}

TEST_F(Dialogs, ClosingTheWindowDestroysItsShowings) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  // The handle is fetched before closing, because the lookup needs the showing that closing
  // removes.
  const HWND bar = Li_get_tree_handle(tree(kToolBar), window);
  ASSERT_EQ(L_Close_Wind(window), 1);
  EXPECT_EQ(Li_get_tree_count(tree(kToolBar)), 0);
  EXPECT_FALSE(WinIsWindow(0, bar));
}

int16_t g_opened = 0;
// Serves as the callback that receives the number of the opened window, which must be the number
// the open call returns.
void RememberOpened(int16_t window) { g_opened = window; }

TEST_F(Dialogs, WindowAroundADialogFitsIt) {
  g_opened = 0;
  LpxDialogTree* t = tree(kSearch);
  // The 1 is the start object, whose control must have the focus at the end of the test.
  const int16_t window = L_Open_Wind_Dial(t, 0, 1, nullptr, RememberOpened);
  ASSERT_GT(window, 0);
  Pump();
  EXPECT_EQ(g_opened, window);
  EXPECT_EQ(L_Get_Dial_Wind(t), window);
  const LpxWindow* w = rec(window);
  EXPECT_EQ(w->kind, LPX_WKIND_DIALOG | LPX_WKIND_DLGBORDER);
  EXPECT_TRUE(w->state & LPX_WSTATE_FIT_DIALOG);
  // The dialog a window was opened around takes the first entry and is marked as opened with it,
  // not as docked at an edge.
  EXPECT_EQ(w->dialogs[0].tree, t);
  EXPECT_EQ(w->dialogs[0].flags, LPX_ATTACH_OPENED);
  char name[16];
  L_Get_Wind_Name(window, name, sizeof name);
  EXPECT_STREQ(name, "Suche");
  // The root's place (101, 71) snapped to the 16-pixel grid is the client's corner; the client
  // is the dialog's size.
  EXPECT_EQ(w->clientX, 96);
  // The grid step is 16: 101 gives 6 x 16 = 96 and 71 gives 4 x 16 = 64.
  EXPECT_EQ(w->clientY, 64);
  EXPECT_EQ(w->clientW, 160);
  EXPECT_EQ(w->clientH, 80);
  EXPECT_EQ(ScreenRect(Li_get_tree_handle(t, window)), std::vector<LONG>({96, 64, 160, 80}));
  // A window fitted to its dialog leaves nothing to draw in.
  EXPECT_EQ(w->workW, 0);
  EXPECT_EQ(w->workH, 0);
  // The start object has the focus.
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Li_get_object_control(t, 1, window));
}

// A dialog has one window of this sort: the second call returns the existing number and creates
// nothing. openNumber is the place in the stacking order, with the highest in front, so the two
// windows swap 1 and 2.
TEST_F(Dialogs, OpeningTheSameDialogWindowTwiceBringsTheFirstToTheFront) {
  const int16_t first = L_Open_Wind_Dial_Extend(tree(kSearch), LPX_WKIND_TITLEBAR, 0, 0, nullptr,
                                                "Suchen", nullptr, nullptr);
  ASSERT_GT(first, 0);
  const int16_t other = OpenPlain(300, 200, 200, 100);
  EXPECT_EQ(rec(other)->openNumber, 2);
  const int16_t again = L_Open_Wind_Dial_Extend(tree(kSearch), LPX_WKIND_TITLEBAR, 0, 0, nullptr,
                                                "Suchen", nullptr, nullptr);
  EXPECT_EQ(again, first);
  EXPECT_EQ(record_.windowCount, 2);
  EXPECT_EQ(rec(first)->openNumber, 2);
  EXPECT_EQ(rec(other)->openNumber, 1);
  EXPECT_EQ(L_Front_Wind(), first);
  char title[16] = {};
  WinQueryWindowText(rec(first)->frame, sizeof title, title);
  EXPECT_STREQ(title, "Suchen");
}

TEST_F(Dialogs, ExitOfADialogInAWindowIsPostedToTheMainFrame) {
  const int16_t window = OpenPlain(40, 50, 300, 200);
  ASSERT_EQ(L_Add_Wind_Dial(window, tree(kToolBar), LPX_ATTACH_TOP, nullptr, 0), 1);
  Pump();
  // Work-area y is negative in the tool bar: -32 is its upper edge, and 16 further down is its
  // middle.
  const POINTL button = ScreenPoint(rec(window), 30, -32 + 16);
  pm::testing::Click(1, button.x, button.y);
  QMSG msg{};
  bool posted = false;
  // The queue is read by hand instead of through Pump, so that the posted WM_USER can be examined
  // before it is dispatched. Other messages are passed on so that the windows can act on the mouse
  // input.
  while (WinPeekMsg(session_.hab(), &msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.msg == WM_USER) {
      posted = true;
      // The message carries the object's number in the low half of mp1 and the dialog tree's
      // address in mp2.
      EXPECT_EQ(SHORT1FROMMP(msg.mp1), 1);
      EXPECT_EQ(reinterpret_cast<LpxDialogTree*>(msg.mp2), tree(kToolBar));
    } else {
      WinDispatchMsg(session_.hab(), &msg);
    }
  }
  EXPECT_TRUE(posted);
}

}  // namespace
}  // namespace wintest
