// lpxdemo's colour dialog (a scrolling user-draw area whose clicks choose a colour) and its form
// window (controls inserted at run time, scrolled to reach the apply button), driven as a
// person would.
#include <gtest/gtest.h>

#include <string>

#include "LPXDLL.h"
#include "app/lpxdemo_fixture.h"
#include "examples/lpxdemo/app_ids.h"
#include "examples/lpxdemo/app_internal.h"
#include "pm/win.h"

namespace apptest {
namespace {

using lpxdemo::State;

constexpr uint32_t kRed = 0xFF0000;
constexpr int kSwatch = 24;  // rows per colour in the colour dialog

// The middle of the first shape of the drawing (work area not scrolled).
uint32_t FirstShape(const Image& image, const Place& work) { return image.at(work.x + 90, work.y + 120); }

// An object's place on the screen while its modal dialog is shown (the root's place).
Place ObjectPlace(LpxDialogTree* tree, int16_t object) {
  int16_t x = 0, y = 0;
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  return Place{x, y, o->width, o->height};
}

std::string DoubleClickAt(int x, int y) { return "dblclick " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

TEST_F(LpxDemoTest, ColourDialogScrollsAndClicksChooseAColour) {
  Place work, area, bar;
  EXPECT_EQ(Run([&] {
              work = DrawingWorkArea();
              LpxDialogTree* tree = L_Lpx_Dialog_Ptr(lpxdemo::kColourDialog);
              const Place frame = ObjectPlace(tree, lpxdemo::kColourArea);
              const int barW = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CXVSCROLL));
              // Inside the frame's one-pixel margin: the area, and the bar at its right.
              area = Place{frame.x + 1, frame.y + 1, frame.w - 2 - barW, frame.h - 2};
              bar = Place{area.x + area.w, area.y, barW, area.h};
              const Place ok = ObjectPlace(tree, lpxdemo::kColourOk);
              // Ansicht / Farbe opens with red (colour 2) at the top. A page down shows colours
              // from row 48 + the visible height; a click marks the colour under it and OK takes
              // it; the second time a double click takes one at once.
              return MenuCommand(1, 3) + Shot("opened") + "click " + std::to_string(bar.cx()) + " " +
                     std::to_string(bar.y + bar.h - bar.w - 2) + "\nwait 50\n" + Shot("scrolled") +
                     "click " + std::to_string(area.cx()) + " " + std::to_string(area.y + 28) +
                     "\nwait 600\n" + Shot("marked") + ClickAt(ok) + "wait 50\n" + Shot("taken") +
                     MenuCommand(1, 3) + DoubleClickAt(area.cx(), area.y + kSwatch + 12) + "wait 600\n" +
                     Shot("double") + QuitAndConfirm();
            }),
            0);
  // A page down from row 48 shows rows from 48 + the visible height: the click at row 28 of
  // the area is on colour (28 + 48 + visible) / 24. Opened again, the chosen colour is scrolled
  // to the top (as far as the range allows), and the double click one swatch lower takes the
  // next colour.
  const int scrolled = 2 * kSwatch + area.h;
  const int16_t chosen = static_cast<int16_t>((28 + scrolled) / kSwatch);
  const Image opened = Picture("opened");
  const Image scrolledShot = Picture("scrolled");
  const Image marked = Picture("marked");
  const Image taken = Picture("taken");
  const Image dbl = Picture("double");
  EXPECT_EQ(opened.at(area.cx(), area.y + 12), kRed);
  EXPECT_NE(scrolledShot.at(area.cx(), area.y + 12), kRed);
  // The mark, a black box left of the swatch, shows at the clicked colour.
  EXPECT_EQ(marked.at(area.x + 8, area.y + 28), 0x000000u);
  EXPECT_NE(scrolledShot.at(area.x + 8, area.y + 28), 0x000000u);
  // OK took it: the drawing's shapes have the swatch's colour.
  const uint32_t swatch = marked.at(area.cx(), area.y + 28);
  EXPECT_NE(swatch, kRed);
  EXPECT_EQ(FirstShape(taken, work), swatch);
  EXPECT_EQ(FirstShape(opened, work), kRed);
  EXPECT_EQ(State().colour, chosen + 1);
  EXPECT_NE(FirstShape(dbl, work), swatch);
}

TEST_F(LpxDemoTest, FormControlsApplyAfterScrollingToTheButton) {
  Place work, title, grid, mode, apply, formBar;
  int16_t form = -1;
  int limit = 0;
  EXPECT_EQ(Run([&] {
              work = DrawingWorkArea();
              lpxdemo::OpenForm();
              form = State().formWindow;
              const LpxWindow* w = L_get_wind_ptr(form);
              title = PlaceOf(Li_GetChildHandle(form, lpxdemo::kFormTitle));
              grid = PlaceOf(Li_GetChildHandle(form, lpxdemo::kFormGrid));
              mode = PlaceOf(Li_GetChildHandle(form, lpxdemo::kFormMode));
              apply = PlaceOf(Li_GetChildHandle(form, lpxdemo::kFormApply));
              formBar = PlaceOf(w->vScrollBar);
              int32_t ew = 0, eh = 0;
              L_Get_Slider_Size(form, &ew, &eh);
              limit = eh - w->workH;
              // The apply button lies below the window's view: a page down on the bar moves the
              // form (and its controls) up by as much as it can.
              Place moved = apply;
              moved.y -= limit;
              return Shot("form") + ClickAt(title) + "key end\nkey backspace backspace backspace backspace\n" +
                     "text Test\n" + ClickAt(grid) + "click " + std::to_string(mode.x + 20) + " " +
                     std::to_string(mode.y + 16 + 8) + "\n" + "click " + std::to_string(formBar.cx()) + " " +
                     std::to_string(formBar.y + formBar.h - formBar.w - 2) + "\nwait 50\n" + Shot("scrolled") +
                     ClickAt(moved) + "wait 50\n" + Shot("applied") + MenuCommand(1, 4) + QuitAndConfirm();
            }),
            0);
  ASSERT_GT(limit, 0);
  ASSERT_LT(apply.y - limit, work.y + 600);
  const Image formShot = Picture("form");
  const Image scrolled = Picture("scrolled");
  const Image applied = Picture("applied");
  // The button was out of view at first, and is on the screen at its scrolled place: its black
  // outline and text show there.
  EXPECT_EQ(formShot.count(apply.x, apply.y - limit, apply.w, apply.h, 0x000000), 0);
  EXPECT_GT(scrolled.count(apply.x, apply.y - limit, apply.w, apply.h, 0x000000), 20);
  const lpxdemo::AppState& s = State();
  EXPECT_EQ(s.title, "LPX-Test");
  EXPECT_FALSE(s.grid);
  EXPECT_EQ(s.mode, lpxdemo::Mode::Rectangles);
  EXPECT_EQ(s.colour, 2);
  // The drawing follows: red rectangles, so its first cell's corner is red now.
  EXPECT_EQ(applied.at(work.x + 45, work.y + 75), kRed);
  EXPECT_NE(formShot.at(work.x + 45, work.y + 75), kRed);
}

}  // namespace
}  // namespace apptest
