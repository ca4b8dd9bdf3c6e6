// Scrolling the page shown with the keyboard and the mouse wheel: a click in the page gives it
// the keys, and what the screen shows follows.
#include <string>

#include "browser_fixture.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

using Runs = std::vector<std::pair<int, int>>;

class Scrolling : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    std::string body;
    for (int i = 1; i <= 80; ++i) body += "<P>Zeile " + std::to_string(i) + " gjpqy</P>";
    LoadStartPage(WritePage("lang.htm", "<HTML><HEAD><TITLE>Lang</TITLE></HEAD><BODY>" + body +
                                            "</BODY></HTML>")
                      .c_str());
    ASSERT_GE(pm::testing::PumpUntilIdle(), 0);
    top_ = InkRuns();
    ASSERT_GT(top_.size(), 5u);
  }
  // A point in the page, right of the text.
  Point PagePoint() {
    const Point status = ControlCentre(browser().status, kStatusText);
    return {500, status.y - 120};
  }
  // The picture after the steps, which follow a click on the page (once the double-click
  // time has passed, the click has reached the viewer).
  Runs After(const std::string& steps) {
    const Point p = PagePoint();
    Drive("click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nwait 600\n" + steps +
          "wait 100\n");
    return InkRuns();
  }
  std::string Wheel(const char* direction, int notches) {
    const Point p = PagePoint();
    return "wheel " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + direction + " " +
           std::to_string(notches) + "\n";
  }
  // Whether every line of the top picture that stays in view shows `by` pixels higher.
  bool ShiftedUp(const Runs& runs, int by) {
    int matched = 0;
    // The last line may be cut at the bottom edge.
    for (std::size_t i = 0; i + 1 < top_.size(); ++i) {
      const auto [first, last] = top_[i];
      if (first - by < 10) continue;
      bool found = false;
      for (const auto& r : runs) found = found || (r.first == first - by && r.second == last - by);
      if (!found) return false;
      ++matched;
    }
    return matched >= 2;
  }
  Runs top_;
};

TEST_F(Scrolling, PageKeysSpaceAndArrowsMoveThePage) {
  const Runs paged = After("key pgdn\n");
  EXPECT_NE(paged, top_) << "Page down moved nothing";
  EXPECT_EQ(After("key pgup\n"), top_);
  EXPECT_EQ(After("key space\n"), paged) << "Space pages down as Page down does";
  EXPECT_EQ(After("key shift+space\n"), top_);
  // Down scrolls a line of 16 pixels; Up goes back.
  EXPECT_TRUE(ShiftedUp(After("key down\n"), 16));
  EXPECT_EQ(After("key up\n"), top_);
}

TEST_F(Scrolling, HomeAndEndGoToTheStartAndTheEnd) {
  const Runs end = After("key end\n");
  EXPECT_NE(end, top_);
  EXPECT_EQ(After("key pgdn\n"), end) << "nothing lies beyond the end";
  EXPECT_EQ(After("key home\n"), top_);
  EXPECT_EQ(After("key ctrl+end\n"), end);
  EXPECT_EQ(After("key ctrl+home\n"), top_);
}

TEST_F(Scrolling, TheWheelScrollsThreeLinesANotch) {
  EXPECT_TRUE(ShiftedUp(After(Wheel("down", 1)), 48));
  EXPECT_TRUE(ShiftedUp(After(Wheel("down", 2)), 3 * 48));
  EXPECT_EQ(After(Wheel("up", 3)), top_);
  EXPECT_EQ(After(Wheel("up", 1)), top_) << "the start is as far as it goes";
}

}  // namespace
}  // namespace vtdemoos::testing
