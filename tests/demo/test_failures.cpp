// Missing files: the status texts of the tool bar, the alerts of the file choices.
#include "api/instance.h"
#include "browser_fixture.h"
#include "lpx/messages.h"
#include "paint/frame_cell.h"
#include "rules.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

using Failures = BrowserTest;

TEST_F(Failures, AMissingHomePageIsReportedInTheStatusLine) {
  // The test's directory has no index.htm; the home page is named absolutely from the start.
  Drive(ClickToolbar(kHome));
  EXPECT_EQ(StatusLine(), "Fehler :" + dir_ + "/index.htm nicht gefunden");
  EXPECT_TRUE(History().empty());
}

TEST_F(Failures, TheFailureStaysReadableWhileThePointerRestsOnTheButton) {
  // The pointer stays on the home button, whose hint the timer would write at once.
  DriveKeepingPointer(ClickToolbar(kHome) + "wait 700\n");
  EXPECT_EQ(StatusLine(), "Fehler :" + dir_ + "/index.htm nicht gefunden");
  // After a second the hint is back.
  DriveKeepingPointer("wait 600\n");
  EXPECT_EQ(StatusLine(), HintText(kHome));
}

TEST_F(Failures, ALinkToAMissingPageGivesTheStatusTextAndTheAlert) {
  const std::string page = WritePage("start.htm", "<TITLE>Start</TITLE><H1><A HREF=fehlt.htm>Zur fehlenden Seite</A></H1>");
  LoadStartPage(page.c_str());
  ASSERT_EQ(History(), (std::vector<std::string>{page}));
  lpx::MessageCapture alerts;
  // The middle of the link's first hot rectangle (the page is not scrolled).
  const LSHotArea* link = browser().viewer->frameCell->viewer().anchors().get(0);
  ASSERT_NE(link, nullptr);
  const LSHotRect& r = link->rects[0];
  Drive(ClickViewer((r.left + r.right) / 2, (r.top + r.bottom) / 2) + "wait 700\n");
  EXPECT_EQ(alerts.texts(), (std::vector<std::string>{"[1] [|Fehler:|Datei nicht gefunden |] [OK]"}));
  EXPECT_EQ(StatusLine(), "Fehler :fehlt.htm nicht gefunden");
  EXPECT_EQ(History(), (std::vector<std::string>{page}));
}

TEST_F(Failures, AMissingStartPageIsReportedInTheStatusLine) {
  // Called directly, outside the main loop, so the status line can be read as soon as it returns.
  LoadStartPage("weg.htm");
  EXPECT_EQ(StatusLine(), "Fehler :weg.htm nicht gefunden");
  EXPECT_TRUE(History().empty());
  // The reload button follows the number of history entries, which is still 0 here.
  EXPECT_FALSE(Enabled(kReload));
}

TEST_F(Failures, AMissingFileChosenToLoadGivesTheAlertAndStillGoesToTheViewer) {
  lpx::MessageCapture alerts;
  const std::string missing = dir_ + "/fehlt.htm";
  Drive(ChooseFile(missing));
  EXPECT_EQ(alerts.texts(), (std::vector<std::string>{"[1] [|Fehler:|Eingabedatei nicht gefunden |] [OK]"}));
  EXPECT_EQ(StatusLine(), "lade : " + missing) << "the viewer was asked and failed";
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(std::string(browser().currentFile), "") << "the current file is the page shown";
  EXPECT_FALSE(Enabled(kReload));
}

TEST_F(Failures, CancellingTheFileDialogLoadsNothing) {
  lpx::MessageCapture alerts;
  Drive(ClickToolbar(kLoadFile) + "key esc\n");
  EXPECT_TRUE(alerts.texts().empty());
  // A single blank is the text the status line starts with, so the cancelled dialog left it
  // untouched.
  EXPECT_EQ(StatusLine(), " ");
}

TEST_F(Failures, ChoosingAMissingHomePageInTheSettingsGivesTheAlert) {
  lpx::MessageCapture alerts;
  Drive(ChooseMenu(kMenuSettings) + "wait 10\n" + ClickModal(browser().settings, kChooseHome) + "text " + dir_ +
        "/nirgends.htm\nkey enter\n" + ClickModal(browser().settings, kCloseSettings));
  EXPECT_EQ(alerts.texts(), (std::vector<std::string>{"[1] [|Fehler:|Datei nicht gefunden |] [OK]"}));
  EXPECT_EQ(std::string(browser().homePage), dir_ + "/index.htm") << "the home page stays";
}

}  // namespace
}  // namespace vtdemoos::testing
