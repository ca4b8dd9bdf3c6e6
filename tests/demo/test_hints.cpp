// Hints: the status line names the tool bar button under the mouse, checked by the 200 ms timer.
#include "browser_fixture.h"
#include "rules.h"

namespace vtdemoos::testing {
namespace {

using Hints = BrowserTest;

TEST_F(Hints, EachButtonNamesItsActionAndTheStatusTextComesBack) {
  for (int16_t control = kPrevious; control <= kLogo; ++control) {
    SCOPED_TRACE(control);
    Drive(MoveOntoToolbar(control) + "wait 250\n");
    EXPECT_EQ(StatusLine(), HintText(control));
  }
  // Off the tool bar the status line shows the status text again.
  Drive("move 400 400\nwait 250\n");
  EXPECT_EQ(StatusLine(), " ");
}

TEST_F(Hints, TheHintWaitsForTheTimer) {
  DriveKeepingPointer(MoveOntoToolbar(kHome) + "wait 250\n");
  EXPECT_EQ(StatusLine(), "Homepage laden");
  // The pointer moves on, but the timer has not looked yet.
  DriveKeepingPointer(MoveOntoToolbar(kReload) + "wait 20\n");
  EXPECT_EQ(StatusLine(), "Homepage laden");
  DriveKeepingPointer("wait 250\n");
  EXPECT_EQ(StatusLine(), "Seite erneut laden");
}

TEST_F(Hints, AHintIsWrittenOnlyWhenItChanges) {
  DriveKeepingPointer(MoveOntoToolbar(kFont) + "wait 250\n");
  ASSERT_EQ(StatusLine(), "Font einstellen");
  // Something else writes the line while the pointer stays: the timer leaves it alone.
  L_Copy_Text(browser().status, kStatusText, "anders");
  DriveKeepingPointer("wait 600\n");
  EXPECT_EQ(StatusLine(), "anders");
}

}  // namespace
}  // namespace vtdemoos::testing
