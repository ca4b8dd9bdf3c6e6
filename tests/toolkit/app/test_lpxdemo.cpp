// The example program lpxdemo driven as a person would: the drawing at the start, scrolling,
// the tool bar's modes and picture, the settings dialog, the about alert, sizing the drawing
// window, closing it refused and allowed, and quitting from the menu.
#include <gtest/gtest.h>

#include "LPXDLL.h"
#include "app/lpxdemo_fixture.h"
#include "examples/lpxdemo/app_ids.h"
#include "pm/win.h"

namespace apptest {
namespace {

using lpxdemo::State;

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGrid = 0xCCCCCC;
constexpr uint32_t kDesk = 0xCCCCCC;  // the main window's client

// Points of the page (x, y from its top left) on the screen for a work area scrolled by
// (sx, sy): the middle of the first cell's shape, its corner, a grid line above the shapes.
struct Page {
  Place work;
  int sx = 0, sy = 0;
  int x(int px) const { return work.x + px - sx; }
  int y(int py) const { return work.y + py - sy; }
  uint32_t shape(const Image& i) const { return i.at(x(90), y(120)); }
  uint32_t corner(const Image& i) const { return i.at(x(42), y(72)); }
  uint32_t grid(const Image& i) const { return i.at(x(80), y(50)); }
};

// The row of the first red pixel in the column, searched downward from the top of the area.
int FirstRow(const Image& image, int x, int top, int bottom, uint32_t colour) {
  for (int y = top; y < bottom; ++y) {
    if (image.at(x, y) == colour) return y;
  }
  return -1;
}

TEST_F(LpxDemoTest, StartsWithRedCirclesOnAGridScrollsByKeysAndQuitsFromTheMenu) {
  Page page;
  LpxWindow before{};
  Place kreise;
  EXPECT_EQ(Run([&] {
              page.work = DrawingWorkArea();
              kreise = ToolbarButton(lpxdemo::kToolCircles);
              before = *L_get_wind_ptr(State().drawingWindow);
              // The drawing window is active: Down scrolls it by a line, twice.
              return Shot("start") + "key down down\nwait 50\n" + Shot("scrolled") + QuitAndConfirm();
            }),
            0);
  // The page is larger than the window: both scroll bars are there.
  EXPECT_NE(before.vScrollBar, 0u);
  EXPECT_NE(before.hScrollBar, 0u);
  EXPECT_EQ(before.vExtent, lpxdemo::kPageHeight);
  EXPECT_EQ(before.hExtent, lpxdemo::kPageWidth);

  const Image start = Picture("start");
  EXPECT_EQ(page.shape(start), kRed);
  EXPECT_EQ(page.corner(start), kWhite);  // a circle leaves the corners of its cell white
  EXPECT_EQ(page.grid(start), kGrid);
  EXPECT_EQ(start.at(page.x(82), page.y(50)), kWhite);
  // The tool bar is docked at the top, above the drawing window; the main window's face
  // lies around the drawing window.
  EXPECT_LT(kreise.y + kreise.h, page.work.y);
  EXPECT_NE(start.count(kreise.x, kreise.y, kreise.w, kreise.h, 0x000000), 0);  // its text
  EXPECT_EQ(start.at(kScreenW - 20, kScreenH - 20), kDesk);

  const Image scrolled = Picture("scrolled");
  const int top = FirstRow(start, page.x(90), page.work.y, page.work.y + page.work.h, kRed);
  ASSERT_GT(top, page.work.y);
  EXPECT_EQ(FirstRow(scrolled, page.x(90), page.work.y, page.work.y + page.work.h, kRed), top - 32);

  // Quitting asked the drawing window, which closed; the loop ended on the quit flag.
  EXPECT_EQ(State().drawingWindow, -1);
  EXPECT_EQ(State().closesRefused, 0);
}

TEST_F(LpxDemoTest, ToolBarSwitchesToRectanglesAndToThePicture) {
  Page page;
  EXPECT_EQ(Run([&] {
              page.work = DrawingWorkArea();
              return ClickAt(ToolbarButton(lpxdemo::kToolRectangles)) + Shot("rectangles") +
                     ClickAt(ToolbarButton(lpxdemo::kToolPicture)) + Shot("picture") +
                     QuitAndConfirm();
            }),
            0);
  const Image rectangles = Picture("rectangles");
  EXPECT_EQ(page.shape(rectangles), kRed);
  EXPECT_EQ(page.corner(rectangles), kRed);  // a rectangle fills its cell
  // The label of the tool bar names the mode.
  EXPECT_EQ(State().mode, lpxdemo::Mode::Picture);
  ASSERT_TRUE(State().pictureLoaded);

  // The 64 x 48 picture stretched to each 100 x 100 cell: sky above, the sun at the top right,
  // the meadow below.
  const Image picture = Picture("picture");
  const uint32_t sky = picture.at(page.x(50), page.y(80));
  EXPECT_EQ(sky & 0xFF, 0xFFu);  // blue at full strength
  EXPECT_GT((sky >> 8) & 0xFF, (sky >> 16) & 0xFF);
  EXPECT_EQ(picture.at(page.x(40 + 72), page.y(70 + 25)), 0xFFDC00u);  // the sun
  const uint32_t meadow = picture.at(page.x(50), page.y(160));
  EXPECT_EQ(meadow >> 16, 0u);
  EXPECT_GE((meadow >> 8) & 0xFF, 0x78u);
  EXPECT_LT(meadow & 0xFF, 0x30u);
  EXPECT_NE(picture.at(page.x(90), page.y(120)), rectangles.at(page.x(90), page.y(120)));
}

TEST_F(LpxDemoTest, SettingsDialogChangesColourGridAndTitleAndCancelKeepsThem) {
  Page page;
  const lpxdemo::AppState* state = &State();
  Place box;
  const LpxMenuTree* menu = nullptr;
  EXPECT_EQ(Run([&] {
              page.work = DrawingWorkArea();
              menu = L_Lpx_Menue_Ptr(0);
              LpxDialogTree* settings = L_Lpx_Dialog_Ptr(lpxdemo::kSettingsDialog);
              box = Place{settings->objects[0]->x, settings->objects[0]->y, settings->objects[0]->width,
                          settings->objects[0]->height};
              auto objectAt = [settings](int16_t object) {
                int16_t x = 0, y = 0;
                L_Object_Offset(settings, object, &x, &y);
                const LpxObject* o = settings->objects[object];
                return Place{x, y, o->width, o->height};
              };
              // Ansicht / Einstellungen: a new title (the title field has the focus with its
              // text selected), blue, no grid, OK.
              return MenuCommand(1, 1) + Shot("dialog") + "text Skizze\n" +
                     ClickAt(objectAt(lpxdemo::kSetBlue)) + ClickAt(objectAt(lpxdemo::kSetGrid)) +
                     ClickAt(objectAt(lpxdemo::kSetOk)) + "wait 50\n" + Shot("blue") +
                     // Again, red chosen and grid on, but cancelled.
                     MenuCommand(1, 1) + ClickAt(objectAt(lpxdemo::kSetRed)) +
                     ClickAt(objectAt(lpxdemo::kSetGrid)) + ClickAt(objectAt(lpxdemo::kSetCancel)) +
                     "wait 50\n" + Shot("cancelled") + QuitAndConfirm();
            }),
            0);
  const Image dialog = Picture("dialog");
  // The dialog covers the drawing where it stands: its face over the first row of shapes.
  ASSERT_LT(box.x, page.x(490));
  EXPECT_EQ(dialog.at(box.x + 4, box.y + box.h - 4), 0xCCCCCCu);
  EXPECT_EQ(dialog.count(box.x, box.y, box.w, box.h, kRed), 0);

  const Image blue = Picture("blue");
  EXPECT_EQ(page.shape(blue), kBlue);
  EXPECT_EQ(page.grid(blue), kWhite);
  const Image cancelled = Picture("cancelled");
  EXPECT_EQ(page.shape(cancelled), kBlue);
  EXPECT_EQ(page.grid(cancelled), kWhite);
  EXPECT_EQ(state->colour, 12);
  EXPECT_FALSE(state->grid);
  EXPECT_EQ(state->title, "Skizze");
  // The menu entry shows the grid switched off (the loaded tables live on).
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->entries[lpxdemo::kMenuGrid]->flags & 0x0004, 0);
}

TEST_F(LpxDemoTest, InfoShowsTheAboutAlertUntilItIsAnswered) {
  Place ok;
  EXPECT_EQ(Run([&] {
              ok = AlertButton(L_Ex_Get_String_Ptr(lpxdemo::kStrAbout), 1, 1);
              return ClickAt(ToolbarButton(lpxdemo::kToolInfo)) + Shot("about") + "key enter\nwait 50\n" +
                     Shot("answered") + QuitAndConfirm();
            }),
            0);
  const Image about = Picture("about");
  const Image answered = Picture("answered");
  // The alert's button, framed in black (it is the default), stands where its layout puts it;
  // once answered, the drawing is back there.
  EXPECT_EQ(about.at(ok.x + ok.w / 2, ok.y), 0x000000u);
  EXPECT_EQ(about.at(ok.x + ok.w / 2, ok.y + ok.h - 1), 0x000000u);
  EXPECT_NE(answered.at(ok.x + ok.w / 2, ok.y), 0x000000u);
}

TEST_F(LpxDemoTest, DrawingWindowSizedByItsBorderShowsMoreOfThePage) {
  Page page;
  Place frame;
  EXPECT_EQ(Run([&] {
              page.work = DrawingWorkArea();
              frame = PlaceOf(L_get_wind_ptr(State().drawingWindow)->frame);
              const int x = frame.x + frame.w - 2, y = frame.y + frame.h - 2;
              return "press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 120) +
                     " " + std::to_string(y + 100) + "\nrelease " + std::to_string(x + 200) + " " +
                     std::to_string(y + 150) + "\nwait 50\n" + Shot("sized") + QuitAndConfirm();
            }),
            0);
  const Image sized = Picture("sized");
  // The fourth circle of the second row (centre 450, 240 on the page) was cut off at the
  // window's right edge; it is whole now, and the fifth one shows as well.
  ASSERT_LT(page.work.x + page.work.w, page.x(450 + 50));
  EXPECT_EQ(sized.at(page.x(450), page.y(240)), kRed);
  EXPECT_EQ(sized.at(page.x(570), page.y(240)), kRed);
  EXPECT_EQ(sized.at(page.x(570 + 48), page.y(240)), kRed);
}

TEST_F(LpxDemoTest, ClosingTheDrawingIsRefusedThenAllowedAndItOpensAgain) {
  Page page;
  Place yes;
  EXPECT_EQ(Run([&] {
              page.work = DrawingWorkArea();
              yes = AskCloseButton(1);
              // Datei / Zeichnung schließen: Enter takes the default "Nein"; then "Ja".
              return MenuCommand(0, 2) + Shot("asked") + "key enter\nwait 50\n" + Shot("refused") +
                     MenuCommand(0, 2) + ClickAt(yes) + "wait 50\n" + Shot("closed") +
                     // Datei / Zeichnung öffnen brings it back; Datei / Ende asks again.
                     MenuCommand(0, 1) + Shot("reopened") + QuitAndConfirm();
            }),
            0);
  const Image asked = Picture("asked");
  EXPECT_EQ(asked.at(yes.cx(), yes.y), 0xFFFFFFu);  // the light top edge of "Ja"
  const Image refused = Picture("refused");
  EXPECT_EQ(page.shape(refused), kRed);
  const Image closed = Picture("closed");
  EXPECT_EQ(page.shape(closed), kDesk);
  EXPECT_EQ(closed.count(page.work.x, page.work.y, page.work.w, page.work.h, kDesk), page.work.w * page.work.h);
  const Image reopened = Picture("reopened");
  // The description places the second window one step further.
  EXPECT_EQ(reopened.at(page.x(90 + 24), page.y(120 + 24)), kRed);
  EXPECT_EQ(State().closesRefused, 1);
  EXPECT_EQ(State().drawingWindow, -1);
}

TEST_F(LpxDemoTest, QuitIsRefusedWhileTheDrawingWindowStaysOpen) {
  Place no;
  Page page;
  EXPECT_EQ(Run([&] {
              page.work = DrawingWorkArea();
              no = AskCloseButton(2);
              return MenuCommand(0, 3) + ClickAt(no) + "wait 50\n" + Shot("still") + QuitAndConfirm();
            }),
            0);
  // "Nein" keeps the drawing window, and with it the program; the second quit ends it.
  EXPECT_EQ(State().closesRefused, 1);
  EXPECT_EQ(page.shape(Picture("still")), kRed);
  EXPECT_EQ(State().drawingWindow, -1);
}

}  // namespace
}  // namespace apptest
