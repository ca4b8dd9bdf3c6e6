#include "browser_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LPXDLL.h"
#include "history.h"
#include "pm/listbox.h"
#include "pm/win.h"
#include "rules.h"
#include "startup.h"

namespace vtdemoos::testing {

namespace fs = std::filesystem;

BrowserTest::BrowserTest() {
  char templ[] = "/tmp/vtdemoos-test-XXXXXX";
  dir_ = mkdtemp(templ);
  oldCwd_ = fs::current_path().string();
}

BrowserTest::~BrowserTest() {
  std::error_code ignored;
  fs::current_path(oldCwd_, ignored);
  fs::remove_all(dir_, ignored);
}

void BrowserTest::SetUp() {
  fs::current_path(dir_);
  ASSERT_GE(RegisterInstance(), 0);
  ASSERT_TRUE(CreateMainWindow(session_.hab()));
  ASSERT_TRUE(OpenBrowser(ResourceFileName(LPX_BIN_DIR)));
  ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
}

void BrowserTest::TearDown() { CloseBrowser(); }

std::string BrowserTest::WritePage(const std::string& name, const std::string& html) {
  const std::string path = dir_ + "/" + name;
  std::ofstream(path, std::ios::binary) << html;
  return path;
}

std::string BrowserTest::SamplePicture(const std::string& name) {
  return std::string(LPX_BIN_DIR) + "/vtdemoos-pages/" + name;
}

void BrowserTest::Drive(const std::string& script) {
  std::string error;
  ASSERT_TRUE(pm::testing::QueueScript(script + "\nkey alt+d e\n", &error)) << error;
  browser().record.quit = 0;
  RunBrowser();
  browser().record.quit = 0;
}

Point BrowserTest::ControlCentre(LpxDialogTree* tree, int16_t object) {
  const pm::HWND control = Li_get_object_control(tree, object, browser().record.desktopWindow);
  EXPECT_NE(control, 0u) << "object " << object << " has no control";
  pm::RECTL r{};
  pm::WinQueryWindowRect(control, &r);
  pm::POINTL centre{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
  pm::WinMapWindowPoints(control, pm::HWND_DESKTOP, &centre, 1);
  const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  return {static_cast<int>(centre.x), screenHeight - 1 - static_cast<int>(centre.y)};
}

std::string BrowserTest::ClickToolbar(int16_t object) {
  const Point p = ControlCentre(browser().toolbar, object);
  return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

std::string BrowserTest::MoveOntoToolbar(int16_t object) {
  const Point p = ControlCentre(browser().toolbar, object);
  return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

std::string BrowserTest::ChooseFile(const std::string& name) {
  return ClickToolbar(kLoadFile) + "text " + name + "\nkey enter\n";
}

std::string BrowserTest::ClickHistoryTop() {
  const pm::HWND list = Li_get_object_control(browser().toolbar, kHistory, browser().record.desktopWindow);
  pm::RECTL r{};
  pm::WinQueryWindowRect(list, &r);
  pm::POINTL top{r.xLeft + 20, r.yTop - 6};
  pm::WinMapWindowPoints(list, pm::HWND_DESKTOP, &top, 1);
  const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  return "click " + std::to_string(top.x) + " " + std::to_string(screenHeight - 1 - top.y) + "\n";
}

namespace {

// The viewer window's client rectangle on the screen, bottom-up.
pm::RECTL ViewerArea() {
  pm::RECTL r{};
  const LpxWindow* w = L_get_wind_ptr(TheBrowser().viewerWindow);
  if (!w) return r;
  pm::WinQueryWindowRect(w->client, &r);
  pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, reinterpret_cast<pm::POINTL*>(&r), 2);
  return r;
}

}  // namespace

std::vector<std::pair<int, int>> BrowserTest::InkRuns() {
  const pm::RECTL r = ViewerArea();
  std::vector<std::pair<int, int>> runs;
  bool inRun = false;
  for (int row = 0; r.yTop - 1 - row >= r.yBottom; ++row) {
    bool ink = false;
    for (int x = r.xLeft; x < r.xRight - 20 && !ink; ++x) {  // leave a scroll bar out
      const uint32_t p = pm::testing::ScreenPixel(x, r.yTop - 1 - row);
      ink = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300;
    }
    if (ink && !inRun) runs.push_back({row, row});
    if (ink) runs.back().second = row;
    inRun = ink;
  }
  return runs;
}

int BrowserTest::CountPixels(uint32_t rgb) {
  const pm::RECTL r = ViewerArea();
  int n = 0;
  for (int y = r.yBottom; y < r.yTop; ++y)
    for (int x = r.xLeft; x < r.xRight; ++x) n += pm::testing::ScreenPixel(x, y) == rgb;
  return n;
}

std::string BrowserTest::StatusLine() {
  char text[kNameSize] = {};
  L_Get_Control_Text(text, browser().status, kStatusText, sizeof text);
  return text;
}

std::vector<std::string> BrowserTest::History() {
  std::vector<std::string> entries;
  char name[kNameSize];
  for (int16_t i = 0; HistoryEntry(i, name); ++i) entries.emplace_back(name);
  return entries;
}

int16_t BrowserTest::HistorySelection() { return HistorySelected(); }

bool BrowserTest::Enabled(int16_t toolbarObject) {
  return !L_Is_Control_Disabled(browser().toolbar, toolbarObject);
}

}  // namespace vtdemoos::testing
