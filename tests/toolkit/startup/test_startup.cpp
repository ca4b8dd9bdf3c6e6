// Bringing an instance up: the full start-up without a main window of the client's own, the
// windowing start-up of a client with one, with and without a resource file, and the failures.
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "lpx/alerts.h"
#include "lpx/printing.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "pm/dev.h"
#include "pm/fonts.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "startup_fixture.h"

namespace startup {
namespace {

// The result 0 is also the number of a first registered instance, so it proves little alone. The
// untouched record, the empty table entry and the lack of messages show that nothing was done.
TEST_F(StartupTest, AnAnchorBlockOfZeroDoesNothing) {
  LpxInstance record{};
  // A marker: registration would set it back to 0.
  record.quit = 42;
  EXPECT_EQ(L_Init_LPX_Dll(0, &record, nullptr), 0);
  EXPECT_EQ(record.quit, 42);
  EXPECT_EQ(Li_get_global_variables(0), nullptr);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(StartupTest, WithoutAFileEverythingButTheResourcesIsSetUp) {
  LpxInstance record{};
  record.quit = 42;  // registration clears the record
  const int16_t instance = L_Init_LPX_Dll(session_.hab(), &record, nullptr, 12345);
  ASSERT_EQ(instance, 0);
  EXPECT_EQ(Li_get_global_variables(instance), &record);
  EXPECT_EQ(record.quit, 0);
  EXPECT_EQ(record.hab, session_.hab());
  EXPECT_EQ(record.screenWidth, 640);
  EXPECT_EQ(record.screenHeight, 480);
  EXPECT_EQ(record.deskW, 640);
  EXPECT_EQ(record.deskH, 480);
  // With no main window given, the desktop stands in for both the frame and the client.
  EXPECT_EQ(record.mainFrame, pm::HWND_DESKTOP);
  EXPECT_EQ(record.mainClient, pm::HWND_DESKTOP);
  const LpxWindow* desk = L_get_wind_ptr(record.desktopWindow);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->frame, pm::HWND_DESKTOP);

  // The character cell of the desktop's font.
  pm::FONTMETRICS metrics;
  // The expected cell is measured from the desktop's font instead of being written as fixed
  // numbers, so a change of font does not break the test.
  const pm::HPS hps = pm::WinGetPS(pm::HWND_DESKTOP);
  ASSERT_TRUE(pm::GpiQueryFontMetrics(hps, sizeof metrics, &metrics));
  pm::WinReleasePS(hps);
  // The width is the average character width plus 2, so an average of 8 gives 10; the height is
  // taken over unchanged.
  EXPECT_EQ(record.charWidth, metrics.lAveCharWidth + 2);
  EXPECT_EQ(record.charHeight, metrics.lMaxBaselineExt);

  // FALSE asks for the system's own pointer and not a copy, so the handles can be compared.
  EXPECT_EQ(record.currentPointer,
            pm::WinQuerySysPointer(pm::HWND_DESKTOP, pm::SPTR_ARROW, pm::FALSE));
  pm::LONG colors = 0;
  const pm::HPS screen = pm::WinGetScreenPS(pm::HWND_DESKTOP);
  pm::DevQueryCaps(pm::GpiQueryDevice(screen), pm::CAPS_COLORS, 1, &colors);
  pm::WinReleasePS(screen);
  EXPECT_EQ(record.colors, colors);

  pm::CLASSINFO info;
  EXPECT_TRUE(pm::WinQueryClassInfo(session_.hab(), LPX_CLASS_WINDOW, &info));
  // The mask leaves other style bits of the class free.
  EXPECT_EQ(info.flClassStyle & pm::CS_SIZEREDRAW, pm::CS_SIZEREDRAW);
  EXPECT_TRUE(pm::WinQueryClassInfo(session_.hab(), "LPXSmallText", &info));
  EXPECT_NE(Li_Alert_Tree(instance), nullptr);
  EXPECT_NE(Lpx_Printer_Dialog(), nullptr);

  // Nothing loaded, so the init function was not called.
  EXPECT_EQ(record.menuCount, 0);
  EXPECT_EQ(record.dialogCount, 0);
  EXPECT_EQ(InitCalls(), 0);
  // The test program carries no pointers 200 and 201.
  EXPECT_EQ(record.appPointers[0], 0u);
  EXPECT_EQ(record.appPointers[1], 0u);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(StartupTest, AResourceFileIsFoundThroughTheCurrentDirectory) {
  const std::string path = WriteResourceFile();
  // The path is split at its last slash: "/tmp/x/startup.LPX" gives the directory "/tmp/x" and the
  // bare name "startup.LPX", which can be found only from within that directory.
  const std::size_t slash = path.find_last_of('/');
  char previous[PATH_MAX];
  // The current directory belongs to the whole process, so it is saved here and restored straight
  // after the start-up, before any check that could end the test early.
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(path.substr(0, slash).c_str()), 0);
  LpxInstance record{};
  const int16_t instance =
      L_Init_LPX_Dll(session_.hab(), &record, path.substr(slash + 1).c_str());
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(instance, 0);
  EXPECT_EQ(record.menuCount, 1);
  EXPECT_EQ(record.dialogCount, 1);
  // The init function runs once, after a file has been loaded.
  EXPECT_EQ(InitCalls(), 1);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(StartupTest, AFileThatCannotBeLoadedFailsButTheInstanceStays) {
  LpxInstance record{};
  const std::string missing = ::testing::TempDir() + "no_such_file.LPX";
  // The result is -1 although the registration had already succeeded. The entry therefore stays
  // taken until it is released, here by the fixture.
  EXPECT_EQ(L_Init_LPX_Dll(session_.hab(), &record, missing.c_str()), -1);
  EXPECT_FALSE(messages_.messages().empty());  // the loader's alert
  EXPECT_EQ(Li_get_global_variables(0), &record);
  EXPECT_EQ(InitCalls(), 0);
}

TEST_F(StartupTest, WithoutAFreeInstanceEntryStartUpFails) {
  // The vector gets its full size at once because the instance table holds pointers to the
  // records, and growing it later would move them. The loop takes references for the same reason.
  std::vector<LpxInstance> others(LPX_MAX_INSTANCES);
  for (LpxInstance& r : others) ASSERT_GE(L_Init_Instance(&r), 0);
  LpxInstance record{};
  EXPECT_EQ(L_Init_LPX_Dll(session_.hab(), &record, nullptr), -1);
  // Comparing the whole list also requires that this is the one and only alert.
  EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"[3][Alle Instanzen belegt!][Ok]"}));
}

// Returns the frame's current place in window system coordinates, where y is counted from the
// bottom edge of the screen.
pm::SWP FramePos(pm::HWND frame) {
  pm::SWP pos;
  pm::WinQueryWindowPos(frame, &pos);
  return pos;
}

TEST_F(StartupTest, TheWindowingStartUpPlacesTheMainFrameByTheDesktopWindow) {
  LpxInstance record{};
  const int16_t instance = RegisterWithMainWindow(&record);
  ASSERT_EQ(instance, 0);
  ASSERT_FALSE(pm::WinIsWindowVisible(record.mainFrame));
  const uint16_t kind = LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER | LPX_WKIND_MAXBUTTON;
  // The desktop window has to be described before L_Lpx_Init, which then applies the values to the
  // main frame.
  ASSERT_EQ(L_Set_Desktop(kind, 20, 30, 400, 300), kind);
  EXPECT_EQ(L_Lpx_Init(nullptr), 1);
  const LpxWindow* desk = L_get_wind_ptr(record.desktopWindow);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->frame, record.mainFrame);
  EXPECT_EQ(desk->client, record.mainClient);
  EXPECT_EQ(desk->openNumber, 1);
  EXPECT_TRUE(pm::WinIsWindowVisible(record.mainFrame));
  const pm::SWP pos = FramePos(record.mainFrame);
  EXPECT_EQ(pos.x, 20);
  // The toolkit counts y from the top, the window system from the bottom: 480 less the offset 30
  // and the height 300 puts the lower edge at 150.
  EXPECT_EQ(pos.y, 480 - 30 - 300);
  EXPECT_EQ(pos.cx, 400);
  EXPECT_EQ(pos.cy, 300);
  const pm::ULONG style = pm::WinQueryWindowULong(record.mainFrame, pm::QWL_STYLE);
  // The fixture creates the frame without a maximise button, so this bit must come from the
  // desktop window's kind. The sizing border was there already and has to remain.
  EXPECT_EQ(style & pm::FCF_MAXBUTTON, pm::FCF_MAXBUTTON);
  EXPECT_EQ(style & pm::FCF_SIZEBORDER, pm::FCF_SIZEBORDER);
  EXPECT_EQ(pm::WinQueryActiveWindow(pm::HWND_DESKTOP), record.mainFrame);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(StartupTest, ADesktopWindowWithoutASizeMaximisesTheMainFrame) {
  LpxInstance record{};
  ASSERT_EQ(RegisterWithMainWindow(&record), 0);
  // A width and height of -1 ask for the full screen, so the frame grows from the fixture's 300 x
  // 200 to 640 x 480.
  L_Set_Desktop(LPX_WKIND_TITLEBAR, 0, 0, -1, -1);
  EXPECT_EQ(L_Lpx_Init(nullptr), 1);
  const pm::SWP pos = FramePos(record.mainFrame);
  EXPECT_EQ(pos.cx, 640);
  EXPECT_EQ(pos.cy, 480);
  EXPECT_TRUE(pm::WinIsWindowVisible(record.mainFrame));
}

TEST_F(StartupTest, WithoutADesktopWindowTheMainFrameKeepsItsPlaceAndIsShown) {
  LpxInstance record{};
  // L_Set_Desktop is left out on purpose here, so the values checked below are those the fixture
  // gave the frame: x 10 and width 300.
  ASSERT_EQ(RegisterWithMainWindow(&record), 0);
  const std::string path = WriteResourceFile();
  EXPECT_EQ(L_Lpx_Init(path.c_str()), 1);
  EXPECT_TRUE(pm::WinIsWindowVisible(record.mainFrame));
  const pm::SWP pos = FramePos(record.mainFrame);
  EXPECT_EQ(pos.x, 10);
  EXPECT_EQ(pos.cx, 300);
  // A desktop window is opened all the same, though none was described.
  EXPECT_EQ(L_get_wind_ptr(record.desktopWindow)->openNumber, 1);
  EXPECT_EQ(record.menuCount, 1);
  EXPECT_EQ(InitCalls(), 1);
}

TEST_F(StartupTest, TheWindowingStartUpFailsOnAFileThatCannotBeLoaded) {
  LpxInstance record{};
  ASSERT_EQ(RegisterWithMainWindow(&record), 0);
  const std::string missing = ::testing::TempDir() + "no_such_file.LPX";
  EXPECT_EQ(L_Lpx_Init(missing.c_str()), -1);
  EXPECT_FALSE(messages_.messages().empty());
  // The frame was hidden after registration and must stay so when the load fails, unlike in the
  // successful start-ups above.
  EXPECT_FALSE(pm::WinIsWindowVisible(record.mainFrame));
}

}  // namespace
}  // namespace startup
