// The looks of buttons on the screen: raised, default, pressed, checked, focused, disabled,
// check marks, radio dots and mnemonic underlines.
#include "control_fixture.h"
#include "pm/buttons.h"

using namespace pm;
using namespace ctltest;

namespace {

class ButtonLooks : public ControlTest {
 protected:
  // The top-left corner pixel: white on a raised button, black on a default one, dark grey
  // when pushed in.
  static ULONG Corner(HWND b) { return Pixel(b, 0, 29); }
  static int Black(HWND b) { return CountDark(b, 0, 0, 80, 30); }
};

}  // namespace

TEST_F(ButtonLooks, RaisedDefaultPressedAndChecked) {
  HWND plain = Make(WC_BUTTON, "Ok", BS_PUSHBUTTON, 20, 20, 80, 30, 1);
  HWND def = Make(WC_BUTTON, "Ok", BS_PUSHBUTTON | BS_DEFAULT, 120, 20, 80, 30, 2);
  EXPECT_EQ(Corner(plain), kWhite);
  EXPECT_EQ(Pixel(plain, 40, 0), kBlack);  // the bottom edge
  EXPECT_EQ(Pixel(plain, 8, 15), kPaleGray);
  EXPECT_EQ(Corner(def), kBlack);
  EXPECT_EQ(Pixel(def, 1, 28), kWhite);  // the raised edge inside the heavy border
  Press(plain, 40, 15);
  EXPECT_EQ(Corner(plain), kDarkGray);
  Release(plain, 40, 15);
  EXPECT_EQ(Corner(plain), kWhite);
  // A push button's check state is a lasting pressed look.
  WinSendMsg(plain, BM_SETCHECK, MPFROMSHORT(1), 0);
  Pump();
  EXPECT_EQ(Corner(plain), kDarkGray);
}

TEST_F(ButtonLooks, FocusAddsADottedFrameAndDisabledTextIsGrey) {
  HWND b = Make(WC_BUTTON, "Ok", BS_PUSHBUTTON, 20, 20, 80, 30, 1);
  const int unfocused = Black(b);
  EXPECT_GT(unfocused, 80);  // the bottom and right edges and the letters
  WinSetFocus(HWND_DESKTOP, b);
  Pump();
  EXPECT_GT(Black(b), unfocused + 40);
  WinSetFocus(HWND_DESKTOP, owner);
  WinEnableWindow(b, FALSE);
  Pump();
  // Only the edges stay black; the letters turn dark grey.
  EXPECT_EQ(CountDark(b, 3, 3, 77, 27), 0);
  EXPECT_GT(CountGrey(b, 3, 3, 77, 27), 10);
}

TEST_F(ButtonLooks, MnemonicIsUnderlined) {
  HWND with = Make(WC_BUTTON, "~Ok", BS_PUSHBUTTON, 20, 20, 80, 30, 1);
  HWND without = Make(WC_BUTTON, "Ok", BS_PUSHBUTTON, 120, 20, 80, 30, 2);
  EXPECT_GE(Black(with), Black(without) + 4);
}

TEST_F(ButtonLooks, CheckMarkAndRadioDotFollowTheState) {
  HWND c = Make(WC_BUTTON, "Check", BS_CHECKBOX, 20, 20, 100, 20, 1);
  HWND r = Make(WC_BUTTON, "Radio", BS_RADIOBUTTON, 20, 60, 100, 20, 2);
  // The mark is 13 pixels square, centred vertically: rows 3 ... 15.
  auto insideBox = [&](HWND h, ULONG color) { return CountPixels(h, 3, 6, 10, 13, color); };
  EXPECT_EQ(insideBox(c, kBlack), 0);
  EXPECT_EQ(Pixel(c, 6, 9), kWhite);
  EXPECT_EQ(Pixel(c, 0, 15), kDarkGray);  // the sunken edge
  EXPECT_EQ(Pixel(r, 6, 9), kWhite);
  WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(1), 0);
  WinSendMsg(r, BM_SETCHECK, MPFROMSHORT(1), 0);
  Pump();
  EXPECT_GT(insideBox(c, kBlack), 5);
  EXPECT_EQ(Pixel(r, 6, 9), kBlack);
  EXPECT_EQ(Pixel(r, 6, 13), kWhite);  // the dot is small
  // Pressed: the inside turns grey while the mouse holds it.
  Press(c, 50, 10);
  EXPECT_EQ(Pixel(c, 4, 5), kPaleGray);
  Release(c, 50, 10);
  EXPECT_EQ(Pixel(c, 4, 5), kWhite);
}

TEST_F(ButtonLooks, ThreeStateIndeterminateIsShaded) {
  HWND c = Make(WC_BUTTON, "T", BS_3STATE, 20, 20, 100, 20, 1);
  WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(2), 0);
  Pump();
  EXPECT_EQ(Pixel(c, 6, 9), kDarkGray);
}
