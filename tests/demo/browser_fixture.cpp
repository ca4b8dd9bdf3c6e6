/*
 * Gives a test its own browser in a temporary directory with a private environment, then drives it
 * and reads it back. The helpers for input perform nothing themselves: they return lines of script
 * text, which a test joins and passes to one of the Drive calls; that call queues the script and
 * runs the main loop until the closing steps end it. Window positions are bottom-up while scripts
 * count rows from the top, so places taken from live windows are mapped to the desktop and then
 * flipped. Results come from screen pixels, dialog text and the history.
 */
#include "browser_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LPXDLL.h"
#include "history.h"
#include "pm/listbox.h"
#include "pm/spooler.h"
#include "pm/win.h"
#include "rules.h"
#include "startup.h"

namespace vtdemoos::testing {

namespace fs = std::filesystem;

// The session_ member is constructed before this body runs, so it exists before the environment
// changes, and it outlives the destructor's body.
BrowserTest::BrowserTest() {
  // mkdtemp overwrites the X characters in place, so the template has to be a writable array.
  char templ[] = "/tmp/vtdemoos-test-XXXXXX";
  dir_ = mkdtemp(templ);
  oldCwd_ = fs::current_path().string();
  // A profile and a home of its own and no CUPS server: printing goes to the PDF-file queue,
  // whose files land in the home directory (there is no documents directory).
  fs::create_directories(dir_ + "/config");
  fs::create_directories(home());
  if (const char* home = std::getenv("HOME")) oldHome_ = home;
  ::setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
  ::setenv("HOME", home().c_str(), 1);
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ::setenv("CUPS_SERVER", (dir_ + "/no-cups.sock").c_str(), 1);
  // Comes after the environment is set, so that the queues are looked up with the new values.
  pm::SplRefreshQueues();
}

BrowserTest::~BrowserTest() {
  std::error_code ignored;
  // Leaves the directory before it is removed. The error_code overloads keep a failed cleanup from
  // throwing out of the destructor.
  fs::current_path(oldCwd_, ignored);
  ::setenv("HOME", oldHome_.c_str(), 1);
  fs::remove_all(dir_, ignored);
}

void BrowserTest::SetUp() {
  // Relative file names in a script resolve against this directory.
  fs::current_path(dir_);
  ASSERT_GE(RegisterInstance(), 0);
  ASSERT_TRUE(CreateMainWindow(session_.hab()));
  ASSERT_TRUE(OpenBrowser(ResourceFileName(LPX_BIN_DIR)));
  ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
}

// Runs before the destructor, so the browser closes while its directory and profile still exist.
void BrowserTest::TearDown() { CloseBrowser(); }

std::string BrowserTest::WritePage(const std::string& name, const std::string& html) {
  const std::string path = dir_ + "/" + name;
  // The temporary stream is closed at the end of this statement, so the page is complete on disk
  // when the path is returned.
  std::ofstream(path, std::ios::binary) << html;
  return path;
}

std::string BrowserTest::SamplePicture(const std::string& name) {
  return std::string(LPX_BIN_DIR) + "/vtdemoos-pages/" + name;
}

void BrowserTest::Drive(const std::string& script) {
  std::string error;
  // Queued first, because RunBrowser returns only once the loop ends. A rejected script leaves
  // just this function; the calling test goes on unless it checks for the failure.
  ASSERT_TRUE(pm::testing::QueueScript(script + "\n" + ChooseMenu(kMenuExit), &error)) << error;
  browser().record.quit = 0;
  RunBrowser();
  browser().record.quit = 0;
}

void BrowserTest::DriveKeepingPointer(const std::string& script) {
  std::string error;
  ASSERT_TRUE(pm::testing::QueueScript(script + "\nkey alt+d e\n", &error)) << error;
  browser().record.quit = 0;
  RunBrowser();
  browser().record.quit = 0;
}

std::string BrowserTest::ChooseMenu(int16_t entry) {
  // Places in the menu bar and its menus of the main frame as the 800 x 600 session places it:
  // "Datei" and "Optionen", and the entries below them.
  const char* title = entry <= kMenuExit && entry != kMenuAbout ? "click 46 50\n" : "click 107 50\n";
  // An entry without a case leaves this empty, so only the menu title is clicked.
  const char* item = "";
  switch (entry) {
    case kMenuLoad: item = "click 100 73\n"; break;
    case kMenuPrint: item = "click 70 93\n"; break;
    case kMenuExit: item = "click 60 113\n"; break;
    case kMenuSettings: item = "click 140 73\n"; break;
    case kMenuAbout: item = "click 110 101\n"; break;
    default: break;
  }
  return std::string(title) + "wait 20\n" + item;
}

std::string BrowserTest::ClickModal(LpxDialogTree* tree, int16_t object) {
  int16_t x = 0, y = 0;
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  return "click " + std::to_string(x + o->width / 2) + " " + std::to_string(y + o->height / 2) + "\n";
}

Point BrowserTest::ControlCentre(LpxDialogTree* tree, int16_t object) {
  const pm::HWND control = Li_get_object_control(tree, object, browser().record.desktopWindow);
  // A fatal ASSERT needs a void function, so a missing control is only recorded here and the code
  // carries on.
  EXPECT_NE(control, 0u) << "object " << object << " has no control";
  pm::RECTL r{};
  pm::WinQueryWindowRect(control, &r);
  pm::POINTL centre{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
  pm::WinMapWindowPoints(control, pm::HWND_DESKTOP, &centre, 1);
  const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  // With a height of 600, bottom-up row 0 becomes script row 599 and row 599 becomes 0.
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

std::string BrowserTest::ClickHistoryRow(int row) {
  const pm::HWND list = Li_get_object_control(browser().toolbar, kHistory, browser().record.desktopWindow);
  pm::RECTL r{};
  pm::WinQueryWindowRect(list, &r);
  // Aims 6 pixels below the top of a 16-pixel line: row 0 is hit at 6 and row 1 at 22.
  pm::POINTL top{r.xLeft + 20, r.yTop - 6 - 16 * row};
  pm::WinMapWindowPoints(list, pm::HWND_DESKTOP, &top, 1);
  const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  return "click " + std::to_string(top.x) + " " + std::to_string(screenHeight - 1 - top.y) + "\n";
}

namespace {

// Pixels of the viewer's border that InkRuns leaves out.
constexpr int kBorder = 4;

// The viewer window's client rectangle on the screen, bottom-up.
pm::RECTL ViewerArea() {
  // Stays all zero without a viewer window; InkRuns then finds no runs and CountPixels returns 0.
  pm::RECTL r{};
  const LpxWindow* w = L_get_wind_ptr(TheBrowser().viewerWindow);
  if (!w) return r;
  pm::WinQueryWindowRect(w->client, &r);
  // The rectangle is passed as two points, its bottom-left and top-right corners.
  pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, reinterpret_cast<pm::POINTL*>(&r), 2);
  return r;
}

}  // namespace

std::string BrowserTest::ClickViewer(int x, int y) {
  const pm::RECTL r = ViewerArea();
  // yTop lies one past the top row, so no extra 1 is subtracted: with height 600 and yTop 500, the
  // top row is 499 bottom-up and 100 in the script.
  const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  // Script rows count from the top of the screen.
  return "click " + std::to_string(r.xLeft + x) + " " + std::to_string(screenHeight - r.yTop + y) + "\n";
}

std::vector<std::pair<int, int>> BrowserTest::InkRuns() {
  const pm::RECTL r = ViewerArea();
  std::vector<std::pair<int, int>> runs;
  bool inRun = false;
  // Inside the viewer's border, and left of a scroll bar.
  for (int row = kBorder; r.yTop - 1 - row >= r.yBottom + kBorder; ++row) {
    bool ink = false;
    for (int x = r.xLeft + kBorder; x < r.xRight - 24 && !ink; ++x) {
      const uint32_t p = pm::testing::ScreenPixel(x, r.yTop - 1 - row);
      // Dark means the three channels add up to less than 300: grey 0x60 gives 288 and counts,
      // 0x80 gives 384 and does not.
      ink = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300;
    }
    // Ink in rows 10 to 12 and 14 gives [10, 12] and [14, 14]. A new run is pushed before back()
    // is used, so the vector is never empty there.
    if (ink && !inRun) runs.push_back({row, row});
    if (ink) runs.back().second = row;
    inRun = ink;
  }
  return runs;
}

// Unlike InkRuns, this covers the whole client area, border and right edge included.
int BrowserTest::CountPixels(bool (*wanted)(uint32_t rgb)) {
  const pm::RECTL r = ViewerArea();
  int n = 0;
  for (int y = r.yBottom; y < r.yTop; ++y)
    for (int x = r.xLeft; x < r.xRight; ++x) n += wanted(pm::testing::ScreenPixel(x, y));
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
  // Ends at the first position HistoryEntry refuses; the buffer is reused, so each name is copied
  // out.
  for (int16_t i = 0; HistoryEntry(i, name); ++i) entries.emplace_back(name);
  return entries;
}

int16_t BrowserTest::HistorySelection() { return HistorySelected(); }

bool BrowserTest::Enabled(int16_t toolbarObject) {
  return !L_Is_Control_Disabled(browser().toolbar, toolbarObject);
}

}  // namespace vtdemoos::testing
