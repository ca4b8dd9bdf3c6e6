// Walking the history with the tool bar: previous, next, reload, the history list, and the
// buttons that follow it.
#include <filesystem>
#include <fstream>

#include "pm/win.h"

#include "browser_fixture.h"
#include "rules.h"
#include "startup.h"
#include "status.h"
#include "toolbar.h"

namespace vtdemoos::testing {
namespace {

std::string Page(const std::string& title) {
  return "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY><P>" + title + "</P></BODY></HTML>";
}

class BrowserHistory : public BrowserTest {
 protected:
  // A is named on the command line, B and C are chosen in the file dialog.
  void LoadABC() {
    a_ = WritePage("a.htm", Page("Seite A"));
    b_ = WritePage("b.htm", Page("Seite B"));
    c_ = WritePage("c.htm", Page("Seite C"));
    LoadStartPage(a_.c_str());
    Drive(ChooseFile(b_) + ChooseFile(c_));
  }
  std::string a_, b_, c_;
};

TEST_F(BrowserHistory, StartsEmptyWithTheWalkingButtonsDisabled) {
  EXPECT_TRUE(History().empty());
  for (int16_t button : {kPrevious, kNext, kReload, kPrint, kSearch})
    EXPECT_FALSE(Enabled(button)) << button;
  EXPECT_TRUE(Enabled(kHome)) << "the home page has a name from the start";
  EXPECT_TRUE(Enabled(kLoadFile));
}

TEST_F(BrowserHistory, PagesShownAreRecordedNewestFirst) {
  LoadABC();
  EXPECT_EQ(History(), (std::vector<std::string>{c_, b_, a_}));
  EXPECT_EQ(HistorySelection(), 0);
  EXPECT_EQ(StatusLine(), "Seite C");
  EXPECT_TRUE(Enabled(kPrevious));
  EXPECT_FALSE(Enabled(kNext)) << "the newest page is selected";
  EXPECT_TRUE(Enabled(kReload));
  EXPECT_TRUE(Enabled(kPrint));
}

TEST_F(BrowserHistory, PreviousWalksBackToTheOldestAndNextReturns) {
  LoadABC();
  Drive(ClickToolbar(kPrevious));
  EXPECT_EQ(StatusLine(), "Seite B");
  EXPECT_EQ(HistorySelection(), 1);
  EXPECT_TRUE(Enabled(kPrevious));
  EXPECT_TRUE(Enabled(kNext));

  Drive(ClickToolbar(kPrevious));
  EXPECT_EQ(StatusLine(), "Seite A");
  EXPECT_EQ(HistorySelection(), 2);
  EXPECT_FALSE(Enabled(kPrevious)) << "A is the oldest page";
  EXPECT_TRUE(Enabled(kNext));
  EXPECT_EQ(History().size(), 3u) << "walking records nothing";

  Drive(ClickToolbar(kNext) + ClickToolbar(kNext));
  EXPECT_EQ(StatusLine(), "Seite C");
  EXPECT_EQ(HistorySelection(), 0);
  EXPECT_FALSE(Enabled(kNext));
  EXPECT_EQ(History(), (std::vector<std::string>{c_, b_, a_}));
}

TEST_F(BrowserHistory, ReloadShowsTheNewestPageAgain) {
  LoadABC();
  // The file changes on disk; reload shows the new text and records nothing.
  std::ofstream(c_, std::ios::binary) << Page("Seite C neu");
  Drive(ClickToolbar(kReload));
  EXPECT_EQ(StatusLine(), "Seite C neu");
  EXPECT_EQ(History().size(), 3u);
  EXPECT_EQ(HistorySelection(), 0);
}

TEST_F(BrowserHistory, ReloadAfterWalkingBackReloadsThePageWalkedTo) {
  LoadABC();
  Drive(ClickToolbar(kPrevious));
  std::ofstream(b_, std::ios::binary) << Page("Seite B neu");
  Drive(ClickToolbar(kReload));
  EXPECT_EQ(StatusLine(), "Seite B neu");
}

TEST_F(BrowserHistory, AMissingPageIsNotSelectedWhenWalkedTo) {
  LoadABC();
  std::remove(b_.c_str());
  Drive(ClickToolbar(kPrevious));
  EXPECT_EQ(HistorySelection(), 0) << "the selection stays on the page still shown";
  EXPECT_EQ(StatusLine(), "lade : " + b_);
}

TEST_F(BrowserHistory, ChoosingAnEntryInTheListLoadsIt) {
  LoadABC();
  // The click selects C, the page shown: nothing is loaded. Each arrow selects the next older
  // entry, which is loaded.
  Drive(ClickHistoryTop());
  EXPECT_EQ(StatusLine(), "Seite C");
  EXPECT_EQ(browser().historyIndex, 0);
  Drive(ClickHistoryTop() + "key down\n");
  EXPECT_EQ(StatusLine(), "Seite B");
  EXPECT_EQ(browser().historyIndex, 1);
  Drive(ClickHistoryTop() + "key down\nkey down\n");
  EXPECT_EQ(StatusLine(), "Seite A");
  EXPECT_EQ(browser().historyIndex, 2);
  EXPECT_EQ(History().size(), 3u);
  EXPECT_TRUE(Enabled(kNext));
  EXPECT_FALSE(Enabled(kPrevious));
}

TEST_F(BrowserHistory, TheSecondEntryShownInPartIsChosenWithTheMouse) {
  LoadABC();
  // The list is one row and a part high: the part shows B, and a click there loads it.
  Drive(ClickHistoryRow(1));
  EXPECT_EQ(HistorySelection(), 1);
  EXPECT_EQ(StatusLine(), "Seite B");
  EXPECT_EQ(browser().historyIndex, 1);
}

TEST_F(BrowserHistory, AltLeftAndAltRightWalkTheHistory) {
  LoadABC();
  // The keys work wherever the keyboard is: on the page, or on the history list.
  Drive("click 500 300\nwait 600\nkey alt+left\n");
  EXPECT_EQ(StatusLine(), "Seite B");
  Drive("key alt+left\n");
  EXPECT_EQ(StatusLine(), "Seite A");
  EXPECT_EQ(HistorySelection(), 2);
  Drive("key alt+left\n");
  EXPECT_EQ(StatusLine(), "Seite A") << "A is the oldest page";
  Drive(ClickHistoryRow(0) + "key alt+right\n");
  EXPECT_EQ(StatusLine(), "Seite B");
  Drive("key alt+right\nkey alt+right\n");
  EXPECT_EQ(StatusLine(), "Seite C");
  EXPECT_EQ(History().size(), 3u) << "walking records nothing";
}

// A page with a link to another, and the page it leads to.
class FollowedLinks : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    a_ = WritePage("a.htm", "<HTML><HEAD><TITLE>Seite A</TITLE></HEAD><BODY><P><A HREF=\"b.htm\">"
                            "Weiter zu B</A></P></BODY></HTML>");
    b_ = WritePage("b.htm", Page("Seite B"));
    LoadStartPage(a_.c_str());
    ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
  }
  // Steps that click the link, the first text of page A.
  std::string ClickLink() {
    const auto runs = InkRuns();
    EXPECT_FALSE(runs.empty());
    const int row = runs.empty() ? 0 : (runs[0].first + runs[0].second) / 2;
    const LpxWindow* w = L_get_wind_ptr(browser().viewerWindow);
    pm::RECTL r{};
    pm::WinQueryWindowRect(w->client, &r);
    pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, reinterpret_cast<pm::POINTL*>(&r), 2);
    const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
    return "click " + std::to_string(r.xLeft + 30) + " " +
           std::to_string(screenHeight - r.yTop + row) + "\nwait 600\n";
  }
  std::string a_, b_;
};

TEST_F(FollowedLinks, TheCurrentFileFollowsALinkSoTheHistoryLeadsBack) {
  Drive(ClickLink());
  ASSERT_EQ(StatusLine(), "Seite B");
  EXPECT_EQ(History(), (std::vector<std::string>{b_, a_}));
  EXPECT_EQ(std::string(browser().currentFile), b_);
  // A is the page last asked for, but B is shown: choosing A in the list shows A.
  Drive(ClickHistoryRow(1));
  EXPECT_EQ(StatusLine(), "Seite A");
  EXPECT_EQ(std::string(browser().currentFile), a_);
  // Reload shows the page shown, the one reached by the link included.
  Drive(ClickHistoryRow(0));
  ASSERT_EQ(StatusLine(), "Seite B");
  std::ofstream(b_, std::ios::binary) << Page("Seite B neu");
  Drive(ClickToolbar(kReload));
  EXPECT_EQ(StatusLine(), "Seite B neu");
}

using HomePage = BrowserTest;

TEST_F(HomePage, HomeIsFoundAfterAPageOfAnotherFolder) {
  WritePage("index.htm", Page("Zuhause"));
  std::filesystem::create_directories(dir_ + "/weit/weg");
  const std::string far = WritePage("weit/weg/fern.htm", Page("Fern"));
  LoadStartPage(far.c_str());
  ASSERT_EQ(StatusLine(), "Fern");
  Drive(ClickToolbar(kHome));
  EXPECT_EQ(StatusLine(), "Zuhause");
}

TEST_F(HomePage, ReloadAndPrintFollowThePageShownNotTheHistory) {
  const std::string home = WritePage("index.htm", Page("Zuhause"));
  ASSERT_FALSE(Enabled(kReload));
  ASSERT_FALSE(Enabled(kPrint));
  Drive(ClickToolbar(kHome));
  ASSERT_EQ(StatusLine(), "Zuhause");
  EXPECT_TRUE(History().empty()) << "Home records nothing";
  EXPECT_TRUE(Enabled(kReload));
  EXPECT_TRUE(Enabled(kPrint));
  std::ofstream(home, std::ios::binary) << Page("Zuhause neu");
  Drive(ClickToolbar(kReload));
  EXPECT_EQ(StatusLine(), "Zuhause neu");
}

}  // namespace
}  // namespace vtdemoos::testing
