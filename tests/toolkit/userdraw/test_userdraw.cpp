// User-draw areas in a modal dialog shown headless: the framed drawing window with its scroll
// bars, scrolling by line, page and slider within the range, the paint routine with the scroll
// offsets (checked on the screen), clicks of both buttons counted on the virtual clock, and
// templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpx/controls.h"
#include "lpx/dialog_tree.h"
#include "lpx/dialogs.h"
#include "lpx/draw.h"
#include "lpx/instance.h"
#include "lpx/resources.h"
#include "lpx/userdraw.h"
#include "pm/frame.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "support/toolkit_session.h"

namespace {

using namespace pm;

constexpr int16_t kArea = 1;
constexpr int16_t kClose = 2;
constexpr int16_t kText = 3;

// The area's frame is 302 pixels high: with its one-pixel margin 300 rows are visible.
constexpr const char* kDescription = R"(
lpx version=8 charset=4
dialog "Zeichnen" id=70 x=100 y=40 w=360 h=380 {
  userdraw x=10 y=10 w=302 h=302 style=vscroll
  button "Zu" x=10 y=330 w=60 h=24 flags=exit|cancel
  text "kein Bereich" x=100 y=330 w=100 h=16
}
)";

// What the routines saw.
struct Seen {
  int paints = 0;
  int32_t xOffset = 1, yOffset = 1;
  LpxRect lastArea{};
  struct Click {
    int16_t x, y, button, clicks;
  };
  std::vector<Click> clicks;
  int16_t clickResult = 0;
};
Seen g_seen;
int16_t g_drawWindow = 0;

// The document: white, with a black band over document rows 400 ... 409 and a grey one over
// rows 0 ... 9, drawn through the instance's user-draw window at the offsets given.
void PaintDocument(LpxDialogTree*, int16_t, LpxRect* area, int32_t dx, int32_t dy) {
  ++g_seen.paints;
  g_seen.xOffset = dx;
  g_seen.yOffset = dy;
  g_seen.lastArea = *area;
  const LpxRect top{0, static_cast<int16_t>(0 + dy), 200, static_cast<int16_t>(10 + dy)};
  const LpxRect band{0, static_cast<int16_t>(400 + dy), 200, static_cast<int16_t>(410 + dy)};
  L_Fill_Settings(g_drawWindow, 8, 0, 0, 1);
  L_Line_Settings(g_drawWindow, 8, 0, 0, 0, 0);
  L_Rect(g_drawWindow, &top);
  L_Fill_Settings(g_drawWindow, 1, 0, 0, 1);
  L_Line_Settings(g_drawWindow, 1, 0, 0, 0, 0);
  L_Rect(g_drawWindow, &band);
}

int16_t CountClick(LpxDialogTree*, int16_t, int16_t x, int16_t y, int16_t button, int16_t clicks) {
  g_seen.clicks.push_back({x, y, button, clicks});
  return g_seen.clickResult;
}

class UserDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen = Seen{};
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    tksupport::FillRecord(&record_, session_.hab());
    mainFrame_ = tksupport::CreateScreenWindow(session_.hab(), "LpxUdMain", WinDefWindowProc);
    ASSERT_NE(mainFrame_, 0u);
    record_.mainFrame = record_.mainClient = mainFrame_;
    ASSERT_EQ(L_Init_STClass(), 1);
    ASSERT_TRUE(tksupport::LoadDescription(instance_, kDescription));
    tree_ = record_.dialogs[0];
    g_drawWindow = record_.userDrawWindow;
  }
  void TearDown() override {
    if (Li_get_tree_handle(tree_, LPX_MODAL_WINDOW)) L_End_Dialog(tree_);
    Li_free_userdraw_templates();
    if (instance_ >= 0) tksupport::ReleaseInstance(instance_);
    if (mainFrame_) WinDestroyWindow(mainFrame_);
  }

  LpxUserDraw* area() const { return Li_get_dw_ptr(tree_, kArea); }
  // Sets the area up with a document of w x h and shows the dialog.
  void Show(int16_t w, int16_t h) {
    ASSERT_EQ(L_Init_Userdraw(tree_, kArea, LPX_UD_VSCROLL, PaintDocument, CountClick, w, h, 42), 1);
    L_Start_Dialog(tree_, 0);
    ASSERT_NE(area()->client, 0u);
    tksupport::Pump();
  }
  int32_t vPos() const {
    int32_t h = -1, v = -1;
    L_Get_Userdraw_Slider_Pos(tree_, kArea, &h, &v);
    return v;
  }
  // A point of a window (its own bottom-up coordinates) on the screen.
  static POINTL OnScreen(HWND w, LONG x, LONG y) {
    POINTL p{x, y};
    WinMapWindowPoints(w, HWND_DESKTOP, &p, 1);
    return p;
  }
  // A screen pixel at row y of the drawing area (top-left coordinates of the area).
  ULONG AreaPixel(LONG x, LONG y) const {
    RECTL r{};
    WinQueryWindowRect(area()->client, &r);
    const POINTL p = OnScreen(area()->client, x, r.yTop - 1 - y);
    return pm::testing::ScreenPixel(p.x, p.y);
  }
  // Clicks on the vertical bar, `along` pixels from its top.
  void ClickBar(LONG along) const {
    RECTL r{};
    WinQueryWindowRect(area()->vScrollBar, &r);
    const POINTL p = OnScreen(area()->vScrollBar, r.xRight / 2, r.yTop - 1 - along);
    pm::testing::Click(1, p.x, p.y);
    tksupport::Pump();
  }
  SHORT barPos() const { return static_cast<SHORT>(WinSendMsg(area()->vScrollBar, SBM_QUERYPOS, 0, 0)); }
  SHORT barLast() const {
    return SHORT2FROMMR(WinSendMsg(area()->vScrollBar, SBM_QUERYRANGE, 0, 0));
  }

  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  HWND mainFrame_ = 0;
  LpxDialogTree* tree_ = nullptr;
};

TEST_F(UserDrawTest, FrameHoldsTheAreaAndItsBar) {
  Show(200, 1000);
  const LpxUserDraw* r = area();
  EXPECT_EQ(Li_get_object_control(tree_, kArea, LPX_MODAL_WINDOW), r->frame);
  EXPECT_EQ(WinQueryWindow(r->client, QW_PARENT), r->frame);
  EXPECT_NE(r->vScrollBar, 0u);
  EXPECT_EQ(r->hScrollBar, 0u);
  LpxRect rect{};
  ASSERT_EQ(L_Get_Userdraw_Rect(tree_, kArea, &rect), 1);
  const int16_t barW = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
  EXPECT_EQ(rect.x1, 0);
  EXPECT_EQ(rect.y1, 0);
  EXPECT_EQ(rect.x2, 300 - barW);
  EXPECT_EQ(rect.y2, 300);
  EXPECT_EQ(L_Get_Userdraw_User(tree_, kArea), 42);
  // The frame's margin is outlined black, inside it pale grey shows at the bar's corner.
  const POINTL corner = OnScreen(r->frame, 0, 0);
  EXPECT_EQ(pm::testing::ScreenPixel(corner.x, corner.y), 0x000000u);
  // Operations on objects of other types do nothing.
  EXPECT_EQ(Li_get_dw_ptr(tree_, kClose), nullptr);
  EXPECT_EQ(L_Set_Userdraw_Slider_Size(tree_, kClose, 10, 10, 0), 0);
  EXPECT_EQ(L_Get_Userdraw_Rect(tree_, kClose, &rect), 0);
}

// Vertical size 1000 with 300 rows visible: positions stay in 0 ... 700; page down from 650
// ends at 700, line up goes back 16.
TEST_F(UserDrawTest, ScrollingStaysInTheRange) {
  Show(200, 1000);
  EXPECT_EQ(barLast(), 700);
  EXPECT_TRUE(WinIsWindowEnabled(area()->vScrollBar));
  L_Set_Userdraw_Slider_Pos(tree_, kArea, -1, 5000, 0);
  EXPECT_EQ(vPos(), 700);
  L_Set_Userdraw_Slider_Pos(tree_, kArea, -1, -20, 0);
  EXPECT_EQ(vPos(), 0);
  L_Set_Userdraw_Slider_Pos(tree_, kArea, -1, 650, 0);
  EXPECT_EQ(barPos(), 650);

  RECTL bar{};
  WinQueryWindowRect(area()->vScrollBar, &bar);
  const LONG arrow = bar.xRight;  // the arrow buttons are square
  ClickBar(bar.yTop - arrow - 2);  // the shaft just above the lower arrow: a page down
  EXPECT_EQ(vPos(), 700);
  EXPECT_EQ(barPos(), 700);
  ClickBar(arrow / 2);  // the upper arrow: a line up
  EXPECT_EQ(vPos(), 684);
  EXPECT_EQ(barPos(), 684);
  // The thumb dragged to the very top.
  WinSendMsg(area()->frame, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(0, SB_SLIDERPOSITION));
  EXPECT_EQ(vPos(), 0);
}

// Size 0 disables the bar, and a position of 200 scrolls back to 0; sizes at most the visible
// extent disable it too.
TEST_F(UserDrawTest, SizeZeroDisablesTheBarAndScrollsBack) {
  Show(200, 1000);
  L_Set_Userdraw_Slider_Pos(tree_, kArea, -1, 200, 0);
  L_Set_Userdraw_Slider_Size(tree_, kArea, -1, 0, 0);
  EXPECT_EQ(vPos(), 0);
  EXPECT_FALSE(WinIsWindowEnabled(area()->vScrollBar));
  int32_t h = 0, v = -1;
  L_Get_Userdraw_Slider_Size(tree_, kArea, &h, &v);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(v, 0);
  L_Set_Userdraw_Slider_Size(tree_, kArea, -1, 300, 0);
  EXPECT_FALSE(WinIsWindowEnabled(area()->vScrollBar));
  L_Set_Userdraw_Slider_Size(tree_, kArea, -1, 301, 0);
  EXPECT_TRUE(WinIsWindowEnabled(area()->vScrollBar));
  EXPECT_EQ(barLast(), 1);
}

// A document beyond the 16-bit bar range is shown on the bar in units of several pixels, and
// the thumb at the end of the bar reaches the end of the document.
TEST_F(UserDrawTest, TallDocumentsAreScaledOnTheBar) {
  Show(200, 30000);
  L_Set_Userdraw_Slider_Size(tree_, kArea, -1, 100300, 0);
  const SHORT last = barLast();
  EXPECT_GT(last, 0);
  EXPECT_LE(last, 32767);
  EXPECT_EQ(last, 100000 / 4);
  WinSendMsg(area()->frame, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(last, SB_SLIDERPOSITION));
  EXPECT_EQ(vPos(), 100000);
  WinSendMsg(area()->frame, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(1000, SB_SLIDERTRACK));
  EXPECT_EQ(vPos(), 4000);
  EXPECT_EQ(barPos(), 1000);
}

// The paint routine draws at the offsets it is given: scrolled to 350, the band of document
// rows 400 ... 409 shows at area rows 50 ... 59 and the top band has gone.
TEST_F(UserDrawTest, PaintRoutineGetsTheScrollOffsets) {
  Show(200, 1000);
  EXPECT_GT(g_seen.paints, 0);
  EXPECT_EQ(g_seen.yOffset, 0);
  EXPECT_EQ(AreaPixel(20, 5), 0xCCCCCCu);
  EXPECT_EQ(AreaPixel(20, 55), 0xFFFFFFu);
  // Scrolled by the bar: the pixels move and what comes into view is painted.
  WinSendMsg(area()->frame, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(350, SB_SLIDERPOSITION));
  tksupport::Pump();
  EXPECT_EQ(vPos(), 350);
  EXPECT_EQ(g_seen.yOffset, -350);
  EXPECT_EQ(g_seen.xOffset, 0);
  EXPECT_EQ(AreaPixel(20, 49), 0xFFFFFFu);
  EXPECT_EQ(AreaPixel(20, 50), 0x000000u);
  EXPECT_EQ(AreaPixel(20, 59), 0x000000u);
  EXPECT_EQ(AreaPixel(20, 60), 0xFFFFFFu);
  EXPECT_EQ(AreaPixel(20, 5), 0xFFFFFFu);
  // Redrawing a part repaints it in area coordinates.
  g_seen.paints = 0;
  const LpxRect part{0, 40, 100, 70};
  EXPECT_EQ(L_Redraw_Userdraw(tree_, kArea, &part), 1);
  EXPECT_EQ(g_seen.paints, 1);
  EXPECT_EQ(g_seen.lastArea.y1, 40);
  EXPECT_EQ(g_seen.lastArea.y2, 70);
  EXPECT_EQ(AreaPixel(20, 55), 0x000000u);
}

// Single and double clicks of both buttons reach the click routine with their counts once the
// double-click time has passed, in area coordinates; every click is delivered, not only the
// first.
TEST_F(UserDrawTest, ClicksArriveWithButtonAndCount) {
  Show(200, 1000);
  const ULONG dblclk = static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME));
  RECTL r{};
  WinQueryWindowRect(area()->client, &r);
  const POINTL at = OnScreen(area()->client, 30, r.yTop - 1 - 40);
  struct Case {
    int button;
    bool dbl;
    int16_t clicks;
  };
  const Case cases[] = {{2, false, 1}, {2, true, 2}, {1, false, 1}, {1, true, 2}, {2, false, 1}};
  for (const Case& c : cases) {
    g_seen.clicks.clear();
    if (c.dbl)
      pm::testing::DoubleClick(c.button, at.x, at.y);
    else
      pm::testing::Click(c.button, at.x, at.y);
    pm::testing::AdvanceClock(dblclk / 2);
    EXPECT_TRUE(g_seen.clicks.empty()) << "delivered before the double-click time";
    pm::testing::AdvanceClock(dblclk);
    ASSERT_EQ(g_seen.clicks.size(), 1u) << c.button << (c.dbl ? " double" : " single");
    EXPECT_EQ(g_seen.clicks[0].button, c.button);
    EXPECT_EQ(g_seen.clicks[0].clicks, c.clicks);
    EXPECT_EQ(g_seen.clicks[0].x, 30);
    EXPECT_EQ(g_seen.clicks[0].y, 40);
  }
  // A press of the other button while one is counted does not count.
  g_seen.clicks.clear();
  pm::testing::Click(1, at.x, at.y);
  pm::testing::Click(2, at.x, at.y);
  pm::testing::AdvanceClock(dblclk * 2);
  ASSERT_EQ(g_seen.clicks.size(), 1u);
  EXPECT_EQ(g_seen.clicks[0].button, 1);
  EXPECT_EQ(g_seen.clicks[0].clicks, 1);
}

// A click routine that answers non-zero ends the modal dialog with the area, once.
TEST_F(UserDrawTest, NonZeroClickEndsTheDialog) {
  Show(200, 1000);
  g_seen.clickResult = 1;
  const POINTL at = OnScreen(area()->client, 10, 10);
  const LONG top = 480 - 1 - at.y;
  tksupport::Script("click " + std::to_string(at.x) + " " + std::to_string(top) + "\nwait 1000\n");
  EXPECT_EQ(L_Redo_Dialog(tree_), kArea);
  EXPECT_EQ(g_seen.clicks.size(), 1u);
  // The showing ends: the record keeps its settings and forgets its windows.
  L_End_Dialog(tree_);
  EXPECT_EQ(area()->frame, 0u);
  EXPECT_EQ(area()->client, 0u);
  EXPECT_EQ(area()->vScrollBar, 0u);
  int32_t h = 0, v = 0;
  L_Get_Userdraw_Slider_Size(tree_, kArea, &h, &v);
  EXPECT_EQ(v, 1000);
  EXPECT_EQ(L_Redraw_Userdraw(tree_, kArea, nullptr), 0);
}

// Setting the area up again while it is shown keeps its windows and its place.
TEST_F(UserDrawTest, InitWhileShownKeepsTheWindows) {
  Show(200, 1000);
  const LpxUserDraw before = *area();
  L_Set_Userdraw_Slider_Pos(tree_, kArea, -1, 300, 0);
  ASSERT_EQ(L_Init_Userdraw(tree_, kArea, LPX_UD_VSCROLL, PaintDocument, nullptr, 100, 500, 7), 1);
  EXPECT_EQ(area()->frame, before.frame);
  EXPECT_EQ(area()->client, before.client);
  EXPECT_EQ(area()->vScrollBar, before.vScrollBar);
  EXPECT_EQ(area()->area.y2, before.area.y2);
  EXPECT_EQ(vPos(), 0);
  EXPECT_EQ(barLast(), 200);
  EXPECT_EQ(L_Get_Userdraw_User(tree_, kArea), 7);
}

TEST_F(UserDrawTest, TemplatesAreFoundByName) {
  EXPECT_EQ(L_Load_Userdraw_Template(tree_, kArea, ""), nullptr);
  ASSERT_EQ(L_Set_Userdraw_Template(7, PaintDocument, CountClick, 0), 1);
  ASSERT_EQ(L_Set_Userdraw_Template(8, nullptr, nullptr, 0), 1);
  L_Set_Userdraw_User(tree_, kArea, 99);
  LpxUserDrawTemplate* t = L_Load_Userdraw_Template(tree_, kArea, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->id, 7);
  EXPECT_EQ(area()->templ, t);
  EXPECT_EQ(area()->paint, &PaintDocument);
  EXPECT_EQ(area()->click, &CountClick);
  EXPECT_EQ(L_Get_Userdraw_User(tree_, kArea), 0);
  // The style loaded with the dialog stays.
  EXPECT_EQ(area()->style, LPX_UD_VSCROLL);
  EXPECT_EQ(L_Load_Userdraw_Template(tree_, kArea, "Kurve"), nullptr);
  EXPECT_EQ(L_Load_Userdraw_Template(tree_, kText, ""), nullptr);
  EXPECT_EQ(L_Get_Userdraw_Template(7), nullptr);
  EXPECT_EQ(Li_load_externes_modul("Kurve"), nullptr);
  Li_free_userdraw_templates();
  EXPECT_EQ(L_Load_Userdraw_Template(tree_, kArea, ""), nullptr);
}

// A click pending when its area goes is forgotten, so the next showing counts its own; a click
// routine that ends the dialog itself reports no exit to the dialog that has gone.
int16_t EndingClick(LpxDialogTree* tree, int16_t object, int16_t x, int16_t y, int16_t button, int16_t clicks) {
  CountClick(tree, object, x, y, button, clicks);
  L_End_Dialog(tree);
  return 1;
}

TEST_F(UserDrawTest, ClicksSurviveTheirAreaGoing) {
  Show(200, 1000);
  const ULONG dblclk = static_cast<ULONG>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME));
  POINTL at = OnScreen(area()->client, 10, 10);
  pm::testing::Click(1, at.x, at.y);
  tksupport::Pump();  // the press is taken; its count waits for the double-click time
  L_End_Dialog(tree_);
  pm::testing::AdvanceClock(dblclk * 2);
  EXPECT_TRUE(g_seen.clicks.empty());
  L_Start_Dialog(tree_, 0);
  tksupport::Pump();
  at = OnScreen(area()->client, 10, 10);
  pm::testing::Click(2, at.x, at.y);
  pm::testing::AdvanceClock(dblclk * 2);
  ASSERT_EQ(g_seen.clicks.size(), 1u);
  EXPECT_EQ(g_seen.clicks[0].button, 2);
  // The routine ends the dialog and answers non-zero.
  area()->click = EndingClick;
  pm::testing::Click(1, at.x, at.y);
  pm::testing::AdvanceClock(dblclk * 2);
  EXPECT_EQ(g_seen.clicks.size(), 2u);
  EXPECT_EQ(Li_get_tree_handle(tree_, LPX_MODAL_WINDOW), 0u);
  EXPECT_EQ(area()->client, 0u);
}

// A paint routine that repaints another area at once: the inner paint ends, and the outer one
// goes on drawing into its own area at its own height.
LpxDialogTree* g_nestTree = nullptr;
void PaintInner(LpxDialogTree*, int16_t, LpxRect* area, int32_t, int32_t) {
  L_Fill_Settings(g_drawWindow, 12, 0, 0, 0);
  L_Rect(g_drawWindow, area);
}
void PaintOuter(LpxDialogTree*, int16_t, LpxRect*, int32_t, int32_t) {
  L_Redraw_Userdraw(g_nestTree, 2, nullptr);
  L_Fill_Settings(g_drawWindow, 1, 0, 0, 0);
  const LpxRect band{0, 90, 50, 100};
  L_Rect(g_drawWindow, &band);
}

TEST_F(UserDrawTest, APaintInsideAPaintKeepsTheOuterOne) {
  tksupport::ReleaseInstance(instance_);
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  tksupport::FillRecord(&record_, session_.hab());
  record_.mainFrame = record_.mainClient = mainFrame_;
  ASSERT_TRUE(tksupport::LoadDescription(instance_, R"(
lpx version=8 charset=4
dialog "Zwei" id=71 x=100 y=40 w=300 h=200 {
  userdraw x=10 y=10 w=102 h=122
  userdraw x=150 y=10 w=62 h=42
}
)"));
  tree_ = g_nestTree = record_.dialogs[0];
  g_drawWindow = record_.userDrawWindow;
  ASSERT_EQ(L_Init_Userdraw(tree_, 1, 0, PaintOuter, nullptr, 0, 0, 0), 1);
  ASSERT_EQ(L_Init_Userdraw(tree_, 2, 0, PaintInner, nullptr, 0, 0, 0), 1);
  L_Start_Dialog(tree_, 0);
  tksupport::Pump();
  L_Redraw_Userdraw(tree_, 1, nullptr);
  const HWND outer = Li_get_dw_ptr(tree_, 1)->client;
  const HWND inner = Li_get_dw_ptr(tree_, 2)->client;
  RECTL r{};
  WinQueryWindowRect(outer, &r);
  // The outer area's band, at its rows 90 ... 99 (120 rows high), after the inner paint.
  const POINTL band = OnScreen(outer, 10, r.yTop - 1 - 95);
  EXPECT_EQ(pm::testing::ScreenPixel(band.x, band.y), 0x000000u);
  const POINTL above = OnScreen(outer, 10, r.yTop - 1 - 80);
  EXPECT_EQ(pm::testing::ScreenPixel(above.x, above.y), 0xFFFFFFu);
  const POINTL in = OnScreen(inner, 5, 5);
  EXPECT_EQ(pm::testing::ScreenPixel(in.x, in.y), 0x0000FFu);
  EXPECT_EQ(record_.paintPs, 0u);
  L_End_Dialog(tree_);
}

}  // namespace
