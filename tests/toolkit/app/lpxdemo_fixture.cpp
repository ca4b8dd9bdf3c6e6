/*
 * Runs the example program inside a test session and works out, in screen pixels, where its
 * windows and buttons stand so that a script can click them. Run stores the test's script function
 * and hands the program a start callback; that callback builds the script text and queues it as
 * input. The place helpers read the live window state, so they belong inside the script function,
 * while Picture is for use after Run has returned.
 */
#include "app/lpxdemo_fixture.h"

#include <unistd.h>

#include "LPXDLL.h"
#include "examples/lpxdemo/app_ids.h"
#include "pm/win.h"
#include "resources/lpx_tools.h"

namespace apptest {
namespace {

// The start callback takes no arguments, so the script reaches it through this variable, which Run
// fills before it starts the program.
std::function<std::string()> g_script;

void QueueTheScript() {
  std::string error;
  const std::string steps = g_script();
  EXPECT_TRUE(pm::testing::QueueScript(steps, &error)) << error << "\n" << steps;
}

}  // namespace

int LpxDemoTest::Run(std::function<std::string()> script) {
  // Static, so the resources are compiled once per process and the bytes stay in place while the
  // program uses the pointer given to it below.
  static const lpxtest::Bytes resources = lpxtest::Compile(
      lpxtest::ReadText(std::string(LPX_SOURCE_DIR) + "/examples/lpxdemo/lpxdemo.lpxt"));
  EXPECT_FALSE(resources.empty());
  g_script = std::move(script);
  lpxdemo::Options options;
  options.resourceData = resources.data();
  options.resourceSize = static_cast<int32_t>(resources.size());
  options.pictureFile = std::string(LPX_SOURCE_DIR) + "/examples/lpxdemo/landscape.bmp";
  options.started = QueueTheScript;
  return lpxdemo::Run(session_.hab(), options);
}

std::string LpxDemoTest::Shot(const std::string& name) const {
  return "screenshot " + lpxtest::TempPath(name + ".png") + "\n";
}

Image LpxDemoTest::Picture(const std::string& name) const {
  const std::string path = lpxtest::TempPath(name + ".png");
  // A missing file gives an empty image, whose pixels all read as 0xFF000000, so later colour
  // checks fail instead of reading out of bounds.
  Image image = ReadPng(path);
  EXPECT_EQ(image.width, kScreenW) << "no screenshot " << path;
  // Removed once read, so a later run cannot pick up an old screenshot; each name can therefore be
  // read only once.
  unlink(path.c_str());
  return image;
}

Place PlaceOf(pm::HWND window) {
  pm::SWP swp{};
  pm::WinQueryWindowPos(window, &swp);
  pm::POINTL origin{0, 0};
  pm::WinMapWindowPoints(pm::WinQueryWindow(window, pm::QW_PARENT), pm::HWND_DESKTOP, &origin, 1);
  // Window positions count up from the bottom of the parent, screenshots down from the top. A
  // window 50 high whose bottom is at 100 gets y = 600 - 100 - 50 = 450.
  const int bottom = origin.y + swp.y;
  return Place{origin.x + swp.x, kScreenH - bottom - swp.cy, swp.cx, swp.cy};
}

Place DrawingWorkArea() {
  const LpxWindow* w = L_get_wind_ptr(lpxdemo::State().drawingWindow);
  if (w == nullptr) return {};
  const Place client = PlaceOf(w->client);
  return Place{client.x + (w->workX - w->clientX), client.y + (w->workY - w->clientY), w->workW, w->workH};
}

Place ToolbarButton(int16_t object) {
  LpxDialogTree* toolbar = L_Lpx_Dialog_Ptr(lpxdemo::kToolbarDialog);
  const int16_t desktop = Li_get_current_record()->desktopWindow;
  return PlaceOf(Li_get_object_control(toolbar, object, desktop));
}

// Computes the layout without an alert being open, so a script can hold the click before the alert
// appears. Text and default button must match the real alert; n counts from 1.
Place AlertButton(const char* text, int16_t defaultButton, int n) {
  const LpxInstance* record = Li_get_current_record();
  LpxAlertLayout l{};
  EXPECT_EQ(Lpx_Alert_Layout(text, defaultButton, record->charWidth, record->charHeight, kScreenW,
                             kScreenH, 1, &l),
            1);
  const LpxAlertRect& b = l.buttonRects[n - 1];
  return Place{l.box.x + b.x, l.box.y + b.y, b.w, b.h};
}

Place AskCloseButton(int n) { return AlertButton(L_Ex_Get_String_Ptr(lpxdemo::kStrAskClose), 2, n); }

std::string ClickAt(const Place& p) {
  return "click " + std::to_string(p.cx()) + " " + std::to_string(p.cy()) + "\n";
}

std::string MenuCommand(int titleSteps, int entrySteps) {
  // MenuCommand(0, 3) gives "key f10 down down down enter" and then a wait of 50.
  std::string s = "key f10";
  for (int i = 0; i < titleSteps; ++i) s += " right";
  for (int i = 0; i < entrySteps; ++i) s += " down";
  return s + " enter\nwait 50\n";
}

std::string QuitAndConfirm() {
  return MenuCommand(0, 3) + ClickAt(AskCloseButton(1));
}

}  // namespace apptest
