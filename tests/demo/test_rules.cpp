// The browser's rules that need no window: button states, history walking, hints, font sizes.
#include <gtest/gtest.h>

#include <cstring>

#include "rules.h"

namespace vtdemoos {
namespace {

struct StateCase {
  int count;
  int selected;
  bool shown;
  bool previous;
  bool next;
  bool reloadAndPrint;
};

TEST(ButtonStates, FollowTheHistoryTheSelectionAndThePageShown) {
  const StateCase cases[] = {
      {0, -1, false, false, false, false},  // nothing loaded yet
      {0, -1, true, false, false, true},    // the home page, shown without recording it
      {1, 0, true, false, false, true},     // one page: nowhere to walk
      {2, 0, true, true, false, true},      // newest selected: only older pages
      {2, 1, true, false, true, true},      // oldest selected: only newer pages
      {3, 1, true, true, true, true},       // in the middle: both ways
      {3, -1, true, true, true, true},      // no selection blocks neither way
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << " selected " << c.selected
                                    << " shown " << c.shown);
    const ButtonStates s = ComputeButtonStates(c.count, c.selected, false, false, c.shown);
    EXPECT_EQ(s.previous, c.previous);
    EXPECT_EQ(s.next, c.next);
    EXPECT_EQ(s.reload, c.reloadAndPrint);
    EXPECT_EQ(s.print, c.reloadAndPrint);
  }
}

TEST(ButtonStates, HomeAndSearchFollowTheirNames) {
  EXPECT_TRUE(ComputeButtonStates(0, -1, true, false, false).home);
  EXPECT_FALSE(ComputeButtonStates(0, -1, true, false, false).search);
  EXPECT_FALSE(ComputeButtonStates(5, 0, false, true, true).home);
  EXPECT_TRUE(ComputeButtonStates(5, 0, false, true, true).search);
}

TEST(HistoryWalk, PreviousGoesDownNextGoesUp) {
  // C, B, A with C at the top.
  EXPECT_EQ(PreviousEntry(3, 0), 1);
  EXPECT_EQ(PreviousEntry(3, 1), 2);
  EXPECT_EQ(PreviousEntry(3, 2), -1);  // A is the oldest
  EXPECT_EQ(NextEntry(3, 2), 1);
  EXPECT_EQ(NextEntry(3, 1), 0);
  EXPECT_EQ(NextEntry(3, 0), -1);  // C is the newest
  EXPECT_EQ(PreviousEntry(3, -1), -1);
  EXPECT_EQ(NextEntry(3, -1), -1);
  EXPECT_EQ(PreviousEntry(0, 0), -1);
  EXPECT_EQ(NextEntry(2, 5), -1);  // a selection beyond the list leads nowhere
}

TEST(HintTexts, EachToolbarButtonHasItsText) {
  const struct {
    int control;
    const char* text;
  } cases[] = {
      {kPrevious, "Vorherige Seite"},
      {kNext, "N\x84" "chste Seite"},
      {kHome, "Homepage laden"},
      {kSearch, "Suchseite laden"},
      {kReload, "Seite erneut laden"},
      {kLoadFile, "HTML-Seite laden"},
      {kFont, "Font einstellen"},
      {kPrint, "HTML-Seite auf Standarddrucker ausgeben"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(HintText(c.control), nullptr) << c.control;
    EXPECT_STREQ(HintText(c.control), c.text);
  }
  EXPECT_STREQ(HintText(kLogo), kMakerLine);
  EXPECT_NE(std::strstr(kMakerLine, "LPX"), nullptr);
  for (int other : {-1, 0, static_cast<int>(kHistory), 11})
    EXPECT_EQ(HintText(other), nullptr) << other;
}

TEST(FontSizes, RadioButtonsAndSizesMapBothWays) {
  const int16_t sizes[] = {9, 10, 12, 14, 16};
  for (int16_t button = kFirstSizeButton; button <= kLastSizeButton; ++button) {
    EXPECT_EQ(FontSizeOfButton(button), sizes[button - kFirstSizeButton]);
    EXPECT_EQ(ButtonOfFontSize(FontSizeOfButton(button)), button);
  }
  EXPECT_EQ(FontSizeOfButton(1), 0);
  EXPECT_EQ(FontSizeOfButton(7), 0);
  EXPECT_EQ(ButtonOfFontSize(11), 0);
}

}  // namespace
}  // namespace vtdemoos
