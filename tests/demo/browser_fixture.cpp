#include "browser_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LPXDLL.h"
#include "history.h"
#include "pm/win.h"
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
