// Group boxes and frames above the controls they surround (as dialogs create them: the first
// control is topmost) hide nothing: the controls show, take clicks, and repaint without
// damaging the frame.
#include "control_fixture.h"
#include "pm/buttons.h"
#include "pm/statics.h"

using namespace pm;
using namespace ctltest;

namespace {

class SeeThroughStatics : public ControlTest {
 protected:
  // Two radio buttons of one group, the upper one reaching over the group box's left edge, then
  // the group box on top of them.
  void MakeGroup() {
    lower = Make(WC_BUTTON, "~Zwei", BS_AUTORADIOBUTTON, 30, 35, 120, 20, 12);
    upper = Make(WC_BUTTON, "~Eins", BS_AUTORADIOBUTTON | WS_GROUP, 15, 70, 120, 20, 11);
    box = Make(WC_STATIC, "~Auswahl", SS_GROUPBOX, 20, 20, 160, 100, 1);
    ASSERT_EQ(WinQueryWindow(owner, QW_TOP), box);
  }
  // The etched left edge of the box, one row in box coordinates.
  void ExpectLeftEdge(LONG y) {
    EXPECT_EQ(Pixel(box, 0, y), kDarkGray) << y;
    EXPECT_EQ(Pixel(box, 1, y), kWhite) << y;
  }
  HWND upper = 0, lower = 0, box = 0;
};

TEST_F(SeeThroughStatics, RadioButtonsBelowAGroupBoxShowWithTheFrameAndTitle) {
  MakeGroup();
  EXPECT_NE(WinQueryWindowULong(box, QWL_STYLE) & WS_SEETHROUGH, 0u);
  for (HWND b : {upper, lower}) {
    EXPECT_TRUE(WinIsWindowShowing(b));
    EXPECT_GT(CountDark(b, 20, 0, 120, 20), 15) << "label of " << b;
    EXPECT_GT(CountPixels(b, 0, 0, 20, 20, kWhite), 10) << "radio circle of " << b;
  }
  ExpectLeftEdge(40);
  ExpectLeftEdge(57);  // where the upper button lies below the edge
  EXPECT_EQ(Pixel(box, 80, 0), kWhite);
  EXPECT_EQ(Pixel(box, 80, 1), kDarkGray);
  EXPECT_GT(CountDark(box, 0, 80, 80, 100), 15) << "title";
  EXPECT_EQ(Pixel(box, 150, 40), kPaleGray);  // the owner's face, not painted by the box
}

TEST_F(SeeThroughStatics, ClicksReachTheButtonsBelowTheBox) {
  MakeGroup();
  ClickAt(lower, 8, 10);
  EXPECT_EQ(WinSendMsg(lower, BM_QUERYCHECK, 0, 0), MRFROMSHORT(1));
  ClickAt(upper, 40, 10);
  EXPECT_EQ(WinSendMsg(upper, BM_QUERYCHECK, 0, 0), MRFROMSHORT(1));
  EXPECT_EQ(WinSendMsg(lower, BM_QUERYCHECK, 0, 0), MRFROMSHORT(0));
}

TEST_F(SeeThroughStatics, RepaintingAButtonKeepsTheFrameIntact) {
  MakeGroup();
  WinInvalidateRect(upper, nullptr, FALSE);
  Pump();
  ExpectLeftEdge(57);
  // A check changes the button's looks: it paints again, and the edge over it stays.
  ClickAt(upper, 40, 10);
  ExpectLeftEdge(57);
  EXPECT_GT(CountDark(upper, 20, 0, 120, 20), 15);
}

TEST_F(SeeThroughStatics, FramesDrawOnlyTheirEdgeWhileRectanglesStayOpaque) {
  struct Case {
    ULONG style;
    ULONG edge;
  };
  for (const Case& c : {Case{SS_FGNDFRAME, kBlack}, Case{SS_HALFTONEFRAME, kDarkGray}}) {
    HWND below = Make(WC_STATIC, "", SS_FGNDRECT, 50, 50, 60, 60, 2);
    HWND frame = Make(WC_STATIC, "", c.style, 40, 40, 80, 80, 3);
    EXPECT_EQ(Pixel(frame, 0, 40), c.edge) << c.style;
    EXPECT_EQ(Pixel(frame, 79, 40), c.edge) << c.style;
    EXPECT_EQ(Pixel(frame, 40, 40), kBlack) << "the rectangle below shows, " << c.style;
    EXPECT_EQ(Pixel(frame, 5, 5), kPaleGray) << c.style;
    WinDestroyWindow(frame);
    WinDestroyWindow(below);
    Pump();
  }
  // A filled rectangle above a button still covers it.
  HWND button = Make(WC_BUTTON, "Knopf", BS_PUSHBUTTON, 50, 50, 80, 30, 4);
  Make(WC_STATIC, "", SS_BKGNDRECT, 40, 40, 120, 60, 5);
  EXPECT_FALSE(WinIsWindowShowing(button));
  EXPECT_EQ(CountDark(button, 0, 0, 80, 30), 0);
}

}  // namespace
