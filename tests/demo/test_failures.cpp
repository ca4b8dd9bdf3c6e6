// Missing files: the status texts of the tool bar, the alerts of the file choices.
#include "browser_fixture.h"
#include "lpx/messages.h"
#include "rules.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

using Failures = BrowserTest;

TEST_F(Failures, AMissingHomePageIsReportedInTheStatusLine) {
  // The test's directory has no index.htm.
  Drive(ClickToolbar(kHome));
  EXPECT_EQ(StatusLine(), "Fehler :index.htm nicht gefunden");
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
  EXPECT_EQ(std::string(browser().currentFile), missing);
}

TEST_F(Failures, CancellingTheFileDialogLoadsNothing) {
  lpx::MessageCapture alerts;
  Drive(ClickToolbar(kLoadFile) + "key esc\n");
  EXPECT_TRUE(alerts.texts().empty());
  EXPECT_EQ(StatusLine(), " ");
}

TEST_F(Failures, ChoosingAMissingHomePageInTheSettingsGivesTheAlert) {
  lpx::MessageCapture alerts;
  int16_t x = 0, y = 0;
  L_Object_Offset(browser().settings, kChooseHome, &x, &y);
  const std::string click = "click " + std::to_string(x + 5) + " " + std::to_string(y + 5) + "\n";
  int16_t cx = 0, cy = 0;
  L_Object_Offset(browser().settings, kCloseSettings, &cx, &cy);
  const std::string close = "click " + std::to_string(cx + 5) + " " + std::to_string(cy + 5) + "\n";
  Drive("key alt+o e\nwait 10\n" + click + "text " + dir_ + "/nirgends.htm\nkey enter\n" + close);
  EXPECT_EQ(alerts.texts(), (std::vector<std::string>{"[1] [|Fehler:|Datei nicht gefunden |] [OK]"}));
  EXPECT_STREQ(browser().homePage, "index.htm") << "the home page stays";
}

}  // namespace
}  // namespace vtdemoos::testing
