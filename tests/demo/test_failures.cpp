// Missing files: the status texts of the tool bar, the alerts of the file choices.
#include "browser_fixture.h"
#include "lpx/messages.h"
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

TEST_F(Failures, AMissingStartPageIsReportedInTheStatusLine) {
  LoadStartPage("weg.htm");
  EXPECT_EQ(StatusLine(), "Fehler :weg.htm nicht gefunden");
  EXPECT_TRUE(History().empty());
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
