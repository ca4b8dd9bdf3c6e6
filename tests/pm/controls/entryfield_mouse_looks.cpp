// Entry fields by mouse, and on the screen: selecting by dragging and double clicks, the
// cursor, the selection colours, password masking and scrolling sideways.
#include "control_fixture.h"
#include "pm/entryfield.h"

using namespace pm;
using namespace ctltest;

namespace {

class EntryFieldMouse : public ControlTest {
 protected:
  // The pixels of the text area as one string, for comparing two fields' pictures.
  static std::string Picture(HWND f, LONG cx) {
    std::string p;
    for (LONG y = 2; y < 18; ++y)
      for (LONG x = 2; x < cx - 2; ++x) p += IsDark(Pixel(f, x, y)) ? '#' : '.';
    return p;
  }
};

}  // namespace

TEST_F(EntryFieldMouse, DragSelectsClickPlacesDoubleClickTakesAWord) {
  HWND f = Make(WC_ENTRYFIELD, "eins zwei drei", 0, 20, 100, 200, 20, 9);
  Press(f, 3, 10);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), f);
  MoveTo(f, 195, 10);
  Release(f, 195, 10);
  EXPECT_EQ(Sel(f), std::make_pair(0, 14));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  ClickAt(f, 190, 10);
  EXPECT_EQ(Sel(f), std::make_pair(14, 14));
  ClickAt(f, 2, 10);
  EXPECT_EQ(Sel(f), std::make_pair(0, 0));
  // "zwei" lies in the middle of the text.
  const LONG w = MeasureText(f, "eins zw");
  const POINTL p = ScreenPoint(f, 3 + w, 10);
  pm::testing::DoubleClick(1, p.x, p.y);
  Pump();
  EXPECT_EQ(Sel(f), std::make_pair(5, 9));
}

TEST_F(EntryFieldMouse, ShiftClickExtendsTheSelection) {
  HWND f = Make(WC_ENTRYFIELD, "abcdefgh", 0, 20, 100, 200, 20, 9);
  ClickAt(f, 2, 10);
  const POINTL p = ScreenPoint(f, 195, 10);
  pm::testing::KeyDown(0x2A);  // left Shift
  pm::testing::Click(1, p.x, p.y);
  pm::testing::KeyUp(0x2A);
  Pump();
  EXPECT_EQ(Sel(f), std::make_pair(0, 8));
}

TEST_F(EntryFieldMouse, CursorAndSelectionAreShownOnlyWithTheFocus) {
  HWND f = Make(WC_ENTRYFIELD, "", 0, 20, 100, 100, 20, 9);
  EXPECT_EQ(CountDark(f, 2, 2, 98, 18), 0);
  EXPECT_EQ(Pixel(f, 50, 10), kWhite);
  EXPECT_EQ(Pixel(f, 0, 0), kDarkGray);  // the thin frame
  WinSetFocus(HWND_DESKTOP, f);
  Pump();
  EXPECT_GE(CountDark(f, 2, 2, 5, 18), 12);  // the cursor at the start
  WinSetWindowText(f, "Auswahl");
  WinSendMsg(f, EM_SETSEL, MPFROM2SHORT(0, 7), 0);
  Pump();
  EXPECT_GT(CountPixels(f, 2, 2, 98, 18, kDarkBlue), 40);
  WinSetFocus(HWND_DESKTOP, owner);
  Pump();
  EXPECT_EQ(CountPixels(f, 2, 2, 98, 18, kDarkBlue), 0);
  EXPECT_GT(CountDark(f, 2, 2, 98, 18), 10);
}

TEST_F(EntryFieldMouse, PasswordCharactersAllLookTheSame) {
  HWND p1 = Make(WC_ENTRYFIELD, "iiii", ES_UNREADABLE, 20, 100, 100, 20, 1);
  HWND p2 = Make(WC_ENTRYFIELD, "WWWW", ES_UNREADABLE, 20, 60, 100, 20, 2);
  HWND t1 = Make(WC_ENTRYFIELD, "iiii", 0, 150, 100, 100, 20, 3);
  HWND t2 = Make(WC_ENTRYFIELD, "WWWW", 0, 150, 60, 100, 20, 4);
  EXPECT_EQ(Picture(p1, 100), Picture(p2, 100));
  EXPECT_NE(Picture(t1, 100), Picture(t2, 100));
  EXPECT_GT(CountDark(p1, 2, 2, 98, 18), 8);
}

TEST_F(EntryFieldMouse, LongTextScrollsToKeepTheCursorShown) {
  HWND f = Make(WC_ENTRYFIELD, "Anfang-und-ein-sehr-langes-Ende", ES_AUTOSCROLL, 20, 100, 60, 20, 9);
  WinSetFocus(HWND_DESKTOP, f);
  Pump();
  const std::string start = Picture(f, 60);
  ClearNotes();
  Key("end");
  EXPECT_EQ(Codes(9), (std::vector<int>{EN_SCROLL}));
  EXPECT_NE(Picture(f, 60), start);
  // The cursor at the end is inside the field.
  EXPECT_GT(CountDark(f, 50, 3, 58, 17), 10);
  Key("home");
  EXPECT_EQ(Picture(f, 60), start);
}

TEST_F(EntryFieldMouse, ReadOnlyFieldIsGrey) {
  HWND f = Make(WC_ENTRYFIELD, "", ES_READONLY | ES_MARGIN, 20, 100, 100, 20, 9);
  EXPECT_EQ(Pixel(f, 50, 10), kPaleGray);
  EXPECT_EQ(Pixel(f, 0, 19), kDarkGray);  // the sunken 3-D border
  EXPECT_EQ(Pixel(f, 1, 18), kBlack);
}
