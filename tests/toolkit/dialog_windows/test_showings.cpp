// Showings inside a window, redrawing and the edit selections.
#include <cstring>

#include "dialog_windows/window_fixture.h"
#include "pm/buttons.h"
#include "pm/testing.h"

namespace dlgwin {
namespace {

using namespace pm;

MRESULT PlainClient(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class WindowShowingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(WinRegisterClass(session_.hab(), "LpxTestClient", PlainClient, 0, 0));
    client_ = WinCreateWindow(HWND_DESKTOP, "LpxTestClient", "", WS_VISIBLE, 20, 20, 600, 440, 0,
                              HWND_TOP, 0, nullptr, nullptr);
    ASSERT_NE(client_, 0u);
  }
  void TearDown() override {
    WindowTest::TearDown();
    if (client_) WinDestroyWindow(client_);
  }
  HWND client_ = 0;
};

constexpr int16_t kWindow = 3;

TEST_F(WindowShowingTest, ShowingInAWindowPostsItsExitsToTheMainFrame) {
  const HWND dialog = Li_lpx_init_object(form(), kWindow, client_);
  ASSERT_NE(dialog, 0u);
  EXPECT_EQ(Li_get_tree_handle(form(), kWindow), dialog);
  EXPECT_EQ(WinQueryWindow(dialog, QW_PARENT), client_);
  EXPECT_TRUE(WinIsWindowVisible(dialog));
  // No border, placed at the client's corner; no saved bits or sibling clipping inside an
  // ordinary window.
  SWP swp{};
  WinQueryWindowPos(dialog, &swp);
  EXPECT_EQ(swp.x, 0);
  EXPECT_EQ(swp.y, 0);
  EXPECT_EQ(swp.cx, 320);
  EXPECT_EQ(swp.cy, 220);
  EXPECT_EQ(WinQueryWindowULong(dialog, QWL_STYLE) & (WS_SAVEBITS | WS_CLIPSIBLINGS), 0u);
  EXPECT_EQ(Li_modal_depth(), 0);

  // Check box at (10, 40, 80 x 16) and OK at (10, 185, 80 x 24), in the client's bottom-up
  // coordinates shifted by the client's place.
  pm::testing::Click(1, 20 + 10 + 20, 20 + (220 - 40 - 16) + 8);
  pm::testing::PumpUntilIdle();
  EXPECT_TRUE(Posted().empty());
  pm::testing::Click(1, 20 + 10 + 40, 20 + (220 - 185 - 24) + 12);
  pm::testing::PumpUntilIdle();
  ASSERT_EQ(Posted().size(), 1u);
  EXPECT_EQ(Posted()[0].first, kOk);
  EXPECT_EQ(Posted()[0].second, form());
  // Read back before it was reported.
  EXPECT_EQ(L_Is_Control_Select(form(), kBold), 1);

  EXPECT_EQ(Li_lpx_kill(form(), kWindow), 1);
  EXPECT_FALSE(WinIsWindow(session_.hab(), dialog));
  EXPECT_EQ(Li_lpx_kill(form(), kWindow), 0);
  EXPECT_EQ(Li_get_tree_count(form()), 0);
}

TEST_F(WindowShowingTest, EnterAndEscInAWindowShowingReportTheDefaultAndCancel) {
  ASSERT_NE(Li_lpx_init_object(form(), kWindow, client_), 0u);
  for (const char* key : {"enter", "esc"}) {
    ASSERT_EQ(L_Set_Focus(form(), kName), 1);
    ASSERT_TRUE(pm::testing::Key(key));
    pm::testing::PumpUntilIdle();
  }
  ASSERT_EQ(Posted().size(), 2u);
  EXPECT_EQ(Posted()[0].first, kOk);
  EXPECT_EQ(Posted()[1].first, kCancel);
  EXPECT_EQ(Li_lpx_kill(form(), kWindow), 1);
}

TEST_F(WindowShowingTest, KillWithoutShowingAndBadTreesAreRefused) {
  EXPECT_EQ(Li_lpx_kill(form(), kWindow), 0);
  EXPECT_EQ(Li_lpx_init_object(nullptr, kWindow, client_), 0u);
  EXPECT_EQ(L_Draw_Control(form(), 0, kWindow, nullptr), 0);
  EXPECT_EQ(L_Fulldraw_Control(nullptr, 0), 0);
  EXPECT_EQ(L_Set_Focus(form(), kName), 0);
}

// Sum of the screen pixels of a rectangle (bottom-up).
uint64_t AreaSum(LONG x, LONG y, LONG cx, LONG cy) {
  uint64_t sum = 0;
  for (LONG j = y; j < y + cy; ++j) {
    for (LONG i = x; i < x + cx; ++i) sum = sum * 31 + pm::testing::ScreenPixel(i, j);
  }
  return sum;
}

TEST_F(WindowShowingTest, DrawControlAppliesTheTreeToTheControlsAndRepaints) {
  L_Start_Dialog(form(), 0);
  pm::testing::PumpUntilIdle();
  // The check box of the modal showing: frame at (96, 206), control at (4 + 10, 228 - 40 - 16 - 4).
  const LONG x = 96 + 14, y = 206 + 168;
  const uint64_t unchecked = AreaSum(x, y, 80, 16);
  // Changing the tree alone leaves the control as it was ...
  form()->objects[kBold]->flags |= LPX_OF_SELECTED;
  const HWND check = Li_get_object_control(form(), kBold, LPX_MODAL_WINDOW);
  EXPECT_EQ(WinSendMsg(check, BM_QUERYCHECK, 0, 0), 0u);
  // ... until the object is redrawn.
  EXPECT_EQ(L_Fulldraw_Control(form(), kBold), 1);
  pm::testing::PumpUntilIdle();
  EXPECT_EQ(WinSendMsg(check, BM_QUERYCHECK, 0, 0), 1u);
  EXPECT_NE(AreaSum(x, y, 80, 16), unchecked);
  // A rectangle on the screen (top-left origin) redraws that part.
  const LpxRect rect{0, 0, 640, 480};
  EXPECT_EQ(L_Draw_Control(form(), 0, LPX_MODAL_WINDOW, &rect), 1);
  EXPECT_EQ(L_Set_Focus(form(), kName), 1);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Li_get_object_control(form(), kName, LPX_MODAL_WINDOW));
  L_End_Dialog(form());
}

TEST_F(WindowShowingTest, EditSelectionsOfSingleAndMultiLineFields) {
  char buffer[16];
  int16_t start = -1, end = -1;
  // Without a showing: nothing selected, the empty text.
  std::memset(buffer, '#', sizeof buffer);
  L_Copy_Edit_Selection(buffer, form(), kName, LPX_MODAL_WINDOW, 10);
  EXPECT_EQ(buffer[0], '\0');
  L_Get_Edit_Selection(form(), kName, LPX_MODAL_WINDOW, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);

  L_Start_Dialog(form(), 0);
  struct Case {
    int16_t object, start, end, size;
    const char* expect;  // the bytes expected, then the first untouched byte
    std::size_t bytes;
  };
  const Case cases[] = {
      {kName, 1, 3, 10, "an\0\0\0\0\0\0\0\0#", 11},
      {kName, 1, 3, 1, "a#", 2},
      {kName, 0, 4, 4, "Hans#", 5},
      {kNotes, 5, 9, 10, "zwei\0#", 5},
      {kNotes, 5, 9, 3, "zwe#", 4},
      {kNotes, 0, 14, 16, "eins zwei drei", 15},
  };
  for (const Case& c : cases) {
    L_Set_Edit_Selection(form(), c.object, LPX_MODAL_WINDOW, c.start, c.end);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Li_get_object_control(form(), c.object, LPX_MODAL_WINDOW));
    L_Get_Edit_Selection(form(), c.object, LPX_MODAL_WINDOW, &start, &end);
    EXPECT_EQ(start, c.start) << c.object;
    EXPECT_EQ(end, c.end) << c.object;
    std::memset(buffer, '#', sizeof buffer);
    L_Copy_Edit_Selection(buffer, form(), c.object, LPX_MODAL_WINDOW, c.size);
    EXPECT_EQ(std::string(buffer, c.bytes), std::string(c.expect, c.bytes))
        << c.object << " " << c.start << " " << c.end << " " << c.size;
  }
  // Objects that are no edit fields have no selection.
  std::memset(buffer, '#', sizeof buffer);
  L_Copy_Edit_Selection(buffer, form(), kBold, LPX_MODAL_WINDOW, 10);
  EXPECT_EQ(buffer[0], '\0');
  L_End_Dialog(form());
}

}  // namespace
}  // namespace dlgwin
