// The program as a whole: its main window and resources, the page named at start, the
// information box, printing without a printer, and the two ways to quit.
#include "browser_fixture.h"
#include "lpx/messages.h"
#include "main_window.h"
#include "pm/win.h"
#include "rules.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

using Program = BrowserTest;

TEST_F(Program, MainWindowIsTheProgramsOwnFrame) {
  char className[64] = {};
  pm::WinQueryClassName(browser().record.mainClient, sizeof className, className);
  EXPECT_STREQ(className, "Ventara-Demo");
  char title[64] = {};
  pm::WinQueryWindowText(browser().record.mainFrame, sizeof title, title);
  EXPECT_STREQ(title, "Ventara-Demo");
  EXPECT_STREQ(MainWindowClass(""), "LPX-Tools");
  EXPECT_NE(browser().viewer, nullptr);
  EXPECT_GT(browser().viewerWindow, 0);
  EXPECT_TRUE(L_Is_Wind_Visible(browser().viewerWindow));
  EXPECT_TRUE(L_Is_Control_Select(browser().font, ButtonOfFontSize(12)));
  EXPECT_TRUE(L_Is_Control_Select(browser().settings, kShowImages));
  char field[kNameSize] = {};
  L_Get_Control_Text(field, browser().settings, kHomeField, sizeof field);
  EXPECT_STREQ(field, "index.htm");
  EXPECT_EQ(StatusLine(), " ");
}

TEST_F(Program, ThePageNamedAtStartIsShownAndRecorded) {
  const std::string page = WritePage("start.htm", "<TITLE>Start</TITLE><P>Los</P>");
  LoadStartPage(page.c_str());
  EXPECT_EQ(StatusLine(), "Start");
  EXPECT_EQ(History(), (std::vector<std::string>{page}));
  EXPECT_TRUE(Enabled(kReload));
}

TEST_F(Program, TheInformationBoxNamesTheProgramAndItsMaker) {
  lpx::MessageCapture alerts;
  Drive("key alt+o i\n");
  ASSERT_EQ(alerts.texts().size(), 1u);
  const std::string& text = alerts.texts()[0];
  EXPECT_EQ(text.rfind("[0][Ventara-Demo (OS/2 V1.01a)| |", 0), 0u) << text;
  EXPECT_NE(text.find(kMakerName), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 4), "[OK]");
}

TEST_F(Program, PrintingWithoutAPrintJobLeavesTheBrowserRunning) {
  const std::string page = WritePage("p.htm", "<TITLE>Druck</TITLE><P>Papier</P>");
  LoadStartPage(page.c_str());
  Drive(ClickToolbar(kPrint) + "key alt+d d\n");
  EXPECT_EQ(StatusLine(), "Druck");
  EXPECT_NE(browser().viewer, nullptr);
}

TEST_F(Program, MenuEntryEndSetsTheQuitFlag) {
  // Drive ends every run with this entry; the loop returns with the flag set.
  ASSERT_TRUE(pm::testing::QueueScript("key alt+d e\n"));
  EXPECT_EQ(RunBrowser(), 1);
  EXPECT_EQ(browser().record.quit, 1);
}

TEST_F(Program, ClosingTheFrameClosesTheWindowsAndQuits) {
  ASSERT_TRUE(pm::testing::QueueScript("key alt+f4\n"));
  EXPECT_EQ(RunBrowser(), 1);
  EXPECT_EQ(L_get_wind_ptr(browser().viewerWindow), nullptr) << "the viewer window is closed";
}

}  // namespace
}  // namespace vtdemoos::testing
