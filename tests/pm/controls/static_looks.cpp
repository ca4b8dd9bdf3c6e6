// Statics on the screen: text placement, word breaks, mnemonics, group boxes, frames and
// rectangles, and that they let the mouse through.
#include "control_fixture.h"
#include "pm/buttons.h"
#include "pm/statics.h"

using namespace pm;
using namespace ctltest;

namespace {

class Statics : public ControlTest {
 protected:
  static RECTL Ink(HWND h, LONG cx, LONG cy) { return DarkBox(h, cx, cy); }
};

}  // namespace

TEST_F(Statics, TextIsPlacedLeftCentredOrRight) {
  struct Case {
    ULONG flags;
    LONG minLeft, maxLeft;
  };
  for (const Case& c : {Case{DT_LEFT, 0, 2}, Case{DT_CENTER, 80, 95}, Case{DT_RIGHT, 165, 199}}) {
    HWND s = Make(WC_STATIC, "Text", SS_TEXT | c.flags, 10, 100, 200, 20, 1);
    const RECTL ink = Ink(s, 200, 20);
    EXPECT_GE(ink.xLeft, c.minLeft) << c.flags;
    EXPECT_LE(ink.xLeft, c.maxLeft) << c.flags;
    if (c.flags == DT_RIGHT) {
      EXPECT_GE(ink.xRight, 190);
    }
    WinDestroyWindow(s);
  }
}

TEST_F(Statics, VerticalPlacementAndWordBreak) {
  HWND top = Make(WC_STATIC, "Oben", SS_TEXT, 10, 200, 100, 60, 1);
  HWND mid = Make(WC_STATIC, "Mitte", SS_TEXT | DT_VCENTER, 120, 200, 100, 60, 2);
  EXPECT_GE(Ink(top, 100, 60).yTop, 44);
  const RECTL m = Ink(mid, 100, 60);
  EXPECT_GT(m.yBottom, 15);
  EXPECT_LT(m.yTop, 45);
  // Without DT_WORDBREAK one line is cut at the edge; with it the words go on below.
  HWND one = Make(WC_STATIC, "eins zwei drei vier", SS_TEXT, 10, 20, 40, 80, 3);
  HWND wrap = Make(WC_STATIC, "eins zwei drei vier", SS_TEXT | DT_WORDBREAK, 120, 20, 40, 80, 4);
  EXPECT_GE(Ink(one, 40, 80).yBottom, 60);
  EXPECT_LT(Ink(wrap, 40, 80).yBottom, 30);
  // A line break in the text always starts a new line.
  HWND two = Make(WC_STATIC, "a\nb", SS_TEXT, 200, 20, 60, 80, 5);
  EXPECT_LT(Ink(two, 60, 80).yBottom, 60);
}

TEST_F(Statics, MnemonicsOnlyWithDtMnemonic) {
  HWND plain = Make(WC_STATIC, "~Name", SS_TEXT, 10, 10, 100, 20, 1);
  HWND marked = Make(WC_STATIC, "~Name", SS_TEXT | DT_MNEMONIC, 10, 40, 100, 20, 2);
  EXPECT_FALSE(WinSendMsg(plain, WM_MATCHMNEMONIC, MPFROMSHORT('n'), 0));
  EXPECT_TRUE(WinSendMsg(marked, WM_MATCHMNEMONIC, MPFROMSHORT('n'), 0));
  // Shown as it is, the tilde comes first and pushes the letters right.
  EXPECT_GT(Ink(plain, 100, 20).xRight, Ink(marked, 100, 20).xRight);
  EXPECT_EQ(WinSendMsg(plain, WM_QUERYDLGCODE, 0, 0), DLGC_STATIC);
  // A group box is titled like a button: its mnemonic needs no DT_MNEMONIC.
  HWND group = Make(WC_STATIC, "~Gruppe", SS_GROUPBOX, 150, 10, 100, 60, 3);
  EXPECT_TRUE(WinSendMsg(group, WM_MATCHMNEMONIC, MPFROMSHORT('G'), 0));
}

TEST_F(Statics, DisabledTextIsGrey) {
  HWND s = Make(WC_STATIC, "Grau", SS_TEXT | WS_DISABLED, 10, 10, 100, 20, 1);
  EXPECT_EQ(CountDark(s, 0, 0, 100, 20), 0);
  EXPECT_GT(CountGrey(s, 0, 0, 100, 20), 10);
}

TEST_F(Statics, GroupBoxDrawsAnEtchedFrameAndItsTitle) {
  HWND g = Make(WC_STATIC, "Gruppe", SS_GROUPBOX, 20, 20, 150, 100, 1);
  // Made after the group box, so above it in z-order: shown inside it.
  HWND inside = Make(WC_STATIC, "", SS_FGNDRECT, 40, 40, 20, 20, 2);
  EXPECT_EQ(CountPixels(inside, 0, 0, 20, 20, kBlack), 400);
  EXPECT_EQ(Pixel(g, 0, 50), kDarkGray);
  EXPECT_EQ(Pixel(g, 1, 50), kWhite);
  EXPECT_EQ(Pixel(g, 75, 0), kWhite);
  EXPECT_EQ(Pixel(g, 75, 1), kDarkGray);
  EXPECT_EQ(Pixel(g, 100, 50), kPaleGray);
  WinDestroyWindow(inside);
  Pump();
  const RECTL title = Ink(g, 150, 100);
  EXPECT_GE(title.yBottom, 80);
  EXPECT_LE(title.xLeft, 10);
}

TEST_F(Statics, FramesAndRectangles) {
  HWND frame = Make(WC_STATIC, "", SS_FGNDFRAME, 10, 10, 40, 30, 1);
  HWND rect = Make(WC_STATIC, "", SS_FGNDRECT, 60, 10, 40, 30, 2);
  HWND half = Make(WC_STATIC, "", SS_HALFTONEFRAME, 110, 10, 40, 30, 3);
  EXPECT_EQ(Pixel(frame, 0, 0), kBlack);
  EXPECT_EQ(Pixel(frame, 39, 29), kBlack);
  EXPECT_EQ(Pixel(frame, 20, 15), kPaleGray);
  EXPECT_EQ(CountPixels(rect, 0, 0, 40, 30, kBlack), 40 * 30);
  EXPECT_EQ(Pixel(half, 0, 15), kDarkGray);
}

TEST_F(Statics, TheMouseGoesThroughToTheControlBelow) {
  HWND b = Make(WC_BUTTON, "B", BS_PUSHBUTTON, 20, 20, 80, 30, 7);
  Make(WC_STATIC, "", SS_GROUPBOX, 10, 10, 200, 100, 1);
  ClickAt(b, 40, 15);
  EXPECT_EQ(Notes(), (std::vector<Note>{{WM_COMMAND, 7, CMDSRC_PUSHBUTTON}}));
}

TEST_F(Statics, NewTextIsShown) {
  HWND s = Make(WC_STATIC, "", SS_TEXT, 10, 10, 100, 20, 1);
  EXPECT_EQ(CountDark(s, 0, 0, 100, 20), 0);
  WinSetWindowText(s, "Neu");
  Pump();
  EXPECT_GT(CountDark(s, 0, 0, 100, 20), 10);
  EXPECT_EQ(Text(s), "Neu");
}
