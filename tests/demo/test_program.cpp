// The program as a whole: its main window and resources, the page named at start, the
// information box, printing without a printer, and the two ways to quit.
#include <filesystem>

#include "api/instance.h"
#include "browser_fixture.h"
#include "lpx/messages.h"
#include "main_window.h"
#include "paint/frame_cell.h"
#include "pm/win.h"
#include "rules.h"
#include "startup.h"
#include "toolbar.h"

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
  // With an empty name the class is a fixed one of its own, so the class checked above must have
  // come from the program's name.
  EXPECT_STREQ(MainWindowClass(""), "LPX-Tools");
  EXPECT_NE(browser().viewer, nullptr);
  EXPECT_GT(browser().viewerWindow, 0);
  EXPECT_TRUE(L_Is_Wind_Visible(browser().viewerWindow));
  // The state other tests start from: 12 points and images on. Picking 12 points in the font
  // dialog therefore changes nothing, and the first click on the images box switches them off.
  EXPECT_TRUE(L_Is_Control_Select(browser().font, ButtonOfFontSize(12)));
  EXPECT_TRUE(L_Is_Control_Select(browser().settings, kShowImages));
  char field[kNameSize] = {};
  L_Get_Control_Text(field, browser().settings, kHomeField, sizeof field);
  EXPECT_EQ(std::string(field), dir_ + "/index.htm") << "the home page is named absolutely";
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
  // The capture has to exist before the menu entry is driven, because the box comes up during that
  // run and is read from texts() afterwards.
  lpx::MessageCapture alerts;
  Drive(ChooseMenu(kMenuAbout));
  ASSERT_EQ(alerts.texts().size(), 1u);
  const std::string text = alerts.texts()[0];
  // rfind with start 0 can match only at the very beginning, so this is a test for the prefix; a
  // text that has it further on gives npos.
  EXPECT_EQ(text.rfind("[0][Ventara-Demo (OS/2 V1.01a)| |", 0), 0u) << text;
  EXPECT_NE(text.find(kMakerName), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 4), "[OK]");
}

TEST_F(Program, ACancelledPrintLeavesTheBrowserRunning) {
  const std::string page = WritePage("p.htm", "<TITLE>Druck</TITLE><P>Papier</P>");
  LoadStartPage(page.c_str());
  // The printer dialog comes up for the tool bar button and for the menu entry; Esc cancels it.
  Drive(ClickToolbar(kPrint) + "wait 50\nkey esc\n" + ChooseMenu(kMenuPrint) + "wait 50\nkey esc\n");
  // The page's title is still in the status line, so cancelling twice has put no print message
  // there.
  EXPECT_EQ(StatusLine(), "Druck");
  EXPECT_NE(browser().viewer, nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/p.pdf"));
}

TEST_F(Program, PrintingWritesThePageIntoTheHomeAndSaysWhere) {
  const std::string page = WritePage("p.htm", "<TITLE>Druck</TITLE><P>Papier</P>");
  LoadStartPage(page.c_str());
  Drive(ClickToolbar(kPrint) + "wait 50\nkey enter\nwait 50\n");
  std::vector<std::string> pdfs;
  for (const auto& entry : std::filesystem::directory_iterator(home()))
    if (entry.path().extension() == ".pdf" && entry.file_size() > 0) pdfs.push_back(entry.path());
  // Must hold before pdfs[0] is used below. With exactly one file the unspecified order of the
  // directory iterator does not matter either.
  ASSERT_EQ(pdfs.size(), 1u) << "one PDF file in " << home();
  EXPECT_EQ(StatusLine(), "Gedruckt auf PDF: " + pdfs[0]);
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_NE(entry.path().extension(), ".pdf") << "nothing in the program's directory";
  // Printed again from the menu: the second file is named.
  Drive(ChooseMenu(kMenuPrint) + "wait 50\nkey enter\nwait 50\n");
  // Only a name other than the first and the folder are checked, which leaves open how the second
  // file is named.
  EXPECT_NE(StatusLine(), "Gedruckt auf PDF: " + pdfs[0]);
  EXPECT_EQ(StatusLine().rfind("Gedruckt auf PDF: " + home() + "/", 0), 0u) << StatusLine();
}

TEST_F(Program, MenuEntryEndSetsTheQuitFlag) {
  // Drive ends every run with this entry; the loop returns with the flag set.
  ASSERT_TRUE(pm::testing::QueueScript("key alt+d e\n"));
  // Called directly and not through Drive, so that the loop's return value can be checked along
  // with the flag.
  EXPECT_EQ(RunBrowser(), 1);
  EXPECT_EQ(browser().record.quit, 1);
}

// The clicks go to fixed screen points, the first to open the system menu and the second to pick
// its entry, so they depend on where the main frame comes up and on the height of the menu's rows.
TEST_F(Program, ClosingTheFrameClosesTheWindowsAndQuits) {
  // "Schliessen" in the system menu of the main frame.
  ASSERT_TRUE(pm::testing::QueueScript("click 30 30\nwait 20\nclick 72 161\n"));
  EXPECT_EQ(RunBrowser(), 1);
  // The handle is still held in browser() after the close; looking it up gives null once the
  // window is gone.
  EXPECT_EQ(L_get_wind_ptr(browser().viewerWindow), nullptr) << "the viewer window is closed";
}


TEST_F(Program, TheViewerAndTheToolBarFollowTheMainWindowsSize) {
  pm::SWP before{};
  pm::WinQueryWindowPos(browser().record.mainFrame, &before);
  ASSERT_LT(before.cx, 700) << "the new size must differ from the first one";
  pm::WinSetWindowPos(browser().record.mainFrame, 0, 0, 0, 780, 560, pm::SWP_SIZE | pm::SWP_MOVE);
  // The windows are measured only after the queue has been pumped until idle, so that the messages
  // the new size sets off have been handled.
  ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
  int16_t wx = 0, wy = 0, workW = 0, workH = 0;
  L_Get_Wind_Pos(browser().record.desktopWindow, 2, &wx, &wy, &workW, &workH);
  ASSERT_GT(workW, before.cx - 40) << "the client grew with the frame";
  int16_t tx = 0, ty = 0, tw = 0, th = 0;
  // Control 0 stands for the whole bar: ty + th is its lower edge and tw the width the positions
  // of its controls are worked out from.
  L_Get_Control_Pos(browser().toolbar, 0, &tx, &ty, &tw, &th);
  int16_t sx = 0, sy = 0, sw = 0, sh = 0;
  L_Get_Control_Pos(browser().status, 0, &sx, &sy, &sw, &sh);

  int16_t vx = 0, vy = 0, vw = 0, vh = 0;
  L_Get_Wind_Pos(browser().viewerWindow, 1, &vx, &vy, &vw, &vh);
  EXPECT_EQ(vw, workW - 6);
  // With a bar from 0 to 60 and the status line at 500, the viewer is 500 - 0 - 60 - 6 = 434 high.
  EXPECT_EQ(vh, sy - ty - th - 6) << "between tool bar and status line";
  int16_t lx = 0, ly = 0, lw = 0, lh = 0;
  L_Get_Control_Pos(browser().toolbar, kLogo, &lx, &ly, &lw, &lh);
  // The logo keeps its width and moves with the right edge, while the history list keeps its left
  // edge and grows. In a bar 700 wide the logo runs from 645 to 691 and the list from 4 to 566.
  EXPECT_EQ(lx, tw - 55);
  EXPECT_EQ(lw, 46);
  int16_t hx = 0, hy = 0, hw = 0, hh = 0;
  L_Get_Control_Pos(browser().toolbar, kHistory, &hx, &hy, &hw, &hh);
  EXPECT_EQ(hw, tw - 138);
  EXPECT_EQ(hx, 4);
}


TEST_F(Program, AMaximisedMainWindowFollowsALargerScreenAndStaysUsable) {
  const std::string page = WritePage("gross.htm", "<TITLE>Gross</TITLE><P>Breite Seite</P>"
                                                  "<P><A HREF=\"ziel.htm\">Zum Ziel</A></P>");
  WritePage("ziel.htm", "<TITLE>Ziel</TITLE><P>angekommen</P>");
  LoadStartPage(page.c_str());
  pm::WinSetWindowPos(browser().record.mainFrame, 0, 0, 0, 0, 0, pm::SWP_MAXIMIZE);
  // The maximising has to be carried out before the screen grows, since the test is about a window
  // that is already maximised.
  ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
  ASSERT_TRUE(pm::testing::ResizeScreen(1000, 700));
  ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
  pm::RECTL client{};
  pm::WinQueryWindowRect(browser().record.mainClient, &client);
  // The limits lie a little under the screen's 1000 by 700: just under 20 is left for the borders
  // across, and just under 80 for borders, title and menu bar in height.
  EXPECT_GT(client.xRight, 980) << "the main window fills the wider screen";
  EXPECT_GT(client.yTop, 620);
  // PM counts y from the bottom of the screen, so a position turned over with the old height would
  // be off by the difference.
  EXPECT_EQ(browser().record.screenHeight, 700);
  int16_t wx = 0, wy = 0, workW = 0, workH = 0;
  L_Get_Wind_Pos(browser().record.desktopWindow, 2, &wx, &wy, &workW, &workH);
  int16_t vx = 0, vy = 0, vw = 0, vh = 0;
  L_Get_Wind_Pos(browser().viewerWindow, 1, &vx, &vy, &vw, &vh);
  EXPECT_EQ(vw, workW - 6) << "the viewer takes the room";
  EXPECT_GT(vh, 400);
  // The status line reaches the right edge of the larger screen.
  const Point status = ControlCentre(browser().status, kStatusText);
  // This is the centre of the control: beyond 450, a line that starts at the left edge is more
  // than 900 wide.
  EXPECT_GT(status.x, 450);
  // Clicks land where they point on the new screen: the link leads on.
  const LSHotArea* link = browser().viewer->frameCell->viewer().anchors().get(0);
  ASSERT_NE(link, nullptr);
  // Taken after the resize, so the rectangle belongs to the new layout. The page is not scrolled,
  // so its middle can be clicked as a position in the viewer.
  const LSHotRect& r = link->rects[0];
  // (The menu bar moved with the frame: the run ends by the keyboard.)
  DriveKeepingPointer(ClickViewer((r.left + r.right) / 2, (r.top + r.bottom) / 2) + "wait 700\n");
  EXPECT_EQ(StatusLine(), "Ziel");
}

TEST_F(Program, TheMenuLoadsAFileLikeTheToolBar) {
  const std::string page = WritePage("menu.htm", "<TITLE>Aus dem Menue</TITLE><P>da</P>");
  // The full name is typed into the file dialog and Enter confirms it; the page must then be shown
  // and recorded as one chosen from the tool bar is.
  Drive(ChooseMenu(kMenuLoad) + "text " + page + "\nkey enter\n");
  EXPECT_EQ(StatusLine(), "Aus dem Menue");
  EXPECT_EQ(History(), (std::vector<std::string>{page}));
}

TEST_F(Program, TheLinkCallbackSaysSoInTheStatusLine) {
  // The callback is called directly, without a click on a link. The expected text is a fixed
  // sentence that does not contain the link's name.
  OnLink(browser().viewer, kViewerUserData, "x.htm");
  EXPECT_EQ(StatusLine(), "Hier sollte dann auf onLink reagiert werden...");
}

}  // namespace
}  // namespace vtdemoos::testing
