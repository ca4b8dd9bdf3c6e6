// Walking the history with the tool bar: previous, next, reload, the history list, and the
// buttons that follow it.
#include <fstream>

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

}  // namespace
}  // namespace vtdemoos::testing
