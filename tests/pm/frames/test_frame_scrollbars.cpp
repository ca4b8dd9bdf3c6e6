// Scroll bars added to a frame on demand, and the scroll bar itself: arrows, shaft, thumb
// dragging, keys and the SBM_ messages.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

// Checks scroll bars by the two traces they leave: the layout of the frame's parts, and the
// WM_HSCROLL and WM_VSCROLL messages that arrive at the client. SetUp makes a frame without bars;
// a test then adds them with AddBars, or in the last test creates one itself, and sets range and
// position by message. Input follows as mouse, wheel or WM_CHAR, and Notes turns the fixture's
// message log into comparable triples. The log is shared by a whole test, so ClearLog has to come
// before the input whose notes are compared. The client does not move a bar in answer, which is
// why step notes keep repeating the position set at the start.
class FrameScrollBars : public FrameTest {
 protected:
  void SetUp() override {
    frame = MakeFrame(FCF_TITLEBAR | FCF_SIZEBORDER, 100, 100, 300, 200, &client);
  }
  // Works on the living frame and may be called again with just the new flag: bars added earlier
  // stay, as the first test shows by adding the horizontal and then the vertical one.
  void AddBars(ULONG fcf) {
    FRAMECDATA fcd;
    fcd.flCreateFlags = fcf;
    ASSERT_TRUE(WinCreateFrameControls(frame, &fcd, nullptr));
    Pump();
  }
  // Scroll notifications the client got: (bar id, position, code).
  struct Note {
    int id, pos, code;
    // Memberwise equality lets EXPECT_EQ compare whole vectors, so order and number of the notes
    // count too.
    bool operator==(const Note&) const = default;
  };
  // The id is cast to USHORT so that one with its top bit set stays positive and equals its FID_
  // constant; the position stays signed.
  std::vector<Note> Notes(ULONG msg) {
    std::vector<Note> out;
    for (const Msg& m : Got(msg, client))
      out.push_back(
          Note{static_cast<USHORT>(SHORT1FROMMP(m.mp1)), SHORT1FROMMP(m.mp2), SHORT2FROMMP(m.mp2)});
    return out;
  }
  HWND frame = 0, client = 0;
};

}  // namespace

TEST_F(FrameScrollBars, BarsAddedOnDemandShrinkTheClientAndGoAgain) {
  // The frame is 300 wide with a border of 4 on either side: 300 - 8 = 292.
  EXPECT_EQ(Pos(client).cx, 292);
  EXPECT_EQ(Pos(client).cy, 172);
  // What the toolkit asks for; the border flag given along does not change the frame's border.
  AddBars(FCF_HORZSCROLL | FCF_BORDER | FCF_NOBYTEALIGN);
  HWND h = WinWindowFromID(frame, FID_HORZSCROLL);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(WinQueryWindowULong(frame, QWL_STYLE) & (FCF_BORDER | FCF_HORZSCROLL), 0u);
  // The horizontal bar is 16 high but costs the client 17, one row more than the bar itself; the
  // vertical bar below costs exactly its 16 columns.
  EXPECT_EQ(Pos(client).cy, 172 - 17);
  EXPECT_EQ(Pos(client).y, 4 + 17);
  AddBars(FCF_VERTSCROLL);
  HWND v = WinWindowFromID(frame, FID_VERTSCROLL);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(Pos(client).cx, 292 - 16);
  // 4 + 276 = 280 puts the bar directly at the client's right edge, and 280 + 16 = 296 ends it at
  // the frame's border.
  EXPECT_EQ(Pos(v).x, 4 + 276);
  EXPECT_EQ(Pos(v).cy, Pos(client).cy);
  EXPECT_EQ(Pos(h).cx, Pos(client).cx);
  EXPECT_EQ(Pos(h).cy, 16);
  WinDestroyWindow(v);
  // The frame is told that its controls changed, so that it lays them out again and the client
  // gets the 16 columns back.
  WinSendMsg(frame, WM_UPDATEFRAME, MPFROMLONG(FCF_VERTSCROLL), 0);
  EXPECT_EQ(Pos(client).cx, 292);
}

TEST_F(FrameScrollBars, ArrowPressStepsRepeatsWhileHeldAndEnds) {
  AddBars(FCF_VERTSCROLL);
  HWND v = WinWindowFromID(frame, FID_VERTSCROLL);
  WinSendMsg(v, SBM_SETSCROLLBAR, MPFROMSHORT(10), MPFROM2SHORT(0, 100));
  const RECTL r = ScreenRect(v);
  ClearLog();
  pm::testing::MousePress(1, r.xLeft + 8, r.yBottom + 8);  // the down arrow at the bottom
  Pump();
  EXPECT_EQ(Notes(WM_VSCROLL), (std::vector<Note>{{FID_VERTSCROLL, 10, SB_LINEDOWN}}));
  pm::testing::AdvanceClock(299);
  EXPECT_EQ(Notes(WM_VSCROLL).size(), 1u);
  // The clock now stands at 299 + 91 = 390 ms, short of a third repeat at 420: the press and two
  // repeats make three notes.
  pm::testing::AdvanceClock(1 + 60 + 30);  // repeats at 300 and 360 ms
  EXPECT_EQ(Notes(WM_VSCROLL).size(), 3u);
  pm::testing::MouseRelease(1, r.xLeft + 8, r.yBottom + 8);
  Pump();
  auto notes = Notes(WM_VSCROLL);
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().code, SB_ENDSCROLL);
  ClearLog();
  ClickAt(POINTL{r.xLeft + 8, r.yTop - 8});  // the up arrow
  EXPECT_EQ(Notes(WM_VSCROLL).front(), (Note{FID_VERTSCROLL, 10, SB_LINEUP}));
}

TEST_F(FrameScrollBars, ShaftPressesPageAndTheThumbDragsToTheEnd) {
  AddBars(FCF_HORZSCROLL);
  HWND h = WinWindowFromID(frame, FID_HORZSCROLL);
  WinSendMsg(h, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  // With 20 of 120 visible the thumb fills about a sixth of the shaft, so 5 pixels past the left
  // arrow is on it and 30 pixels from the right end is well clear of it.
  WinSendMsg(h, SBM_SETTHUMBSIZE, MPFROM2SHORT(20, 120), 0);
  Pump();
  const RECTL r = ScreenRect(h);
  const LONG y = (r.yBottom + r.yTop) / 2;
  ClearLog();
  ClickAt(POINTL{r.xRight - 30, y});  // shaft right of the thumb
  EXPECT_EQ(Notes(WM_HSCROLL).front(), (Note{FID_HORZSCROLL, 0, SB_PAGERIGHT}));
  ClearLog();
  // The thumb starts right after the left arrow.
  Drag(POINTL{r.xLeft + 16 + 5, y}, POINTL{r.xRight + 50, y});
  auto notes = Notes(WM_HSCROLL);
  // At least one track note, the final position and the end of the scroll; how many track notes
  // come before them is left open.
  ASSERT_GE(notes.size(), 3u);
  EXPECT_EQ(notes.front().code, SB_SLIDERTRACK);
  EXPECT_GT(notes.front().pos, 0);
  // The pointer ends 50 pixels beyond the bar, yet the position stops at 100, the end of the
  // range.
  EXPECT_EQ(notes[notes.size() - 2], (Note{FID_HORZSCROLL, 100, SB_SLIDERPOSITION}));
  EXPECT_EQ(notes.back().code, SB_ENDSCROLL);
  // The bar does not move itself: the owner does that.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, SBM_QUERYPOS, 0, 0)), 0);
}

TEST_F(FrameScrollBars, PositionIsClampedToTheRange) {
  AddBars(FCF_VERTSCROLL);
  HWND v = WinWindowFromID(frame, FID_VERTSCROLL);
  // Both ways of setting the position clamp: 500 becomes 60 here, and -3 becomes 10 through
  // SBM_SETPOS.
  WinSendMsg(v, SBM_SETSCROLLBAR, MPFROMSHORT(500), MPFROM2SHORT(10, 60));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(v, SBM_QUERYPOS, 0, 0)), 60);
  WinSendMsg(v, SBM_SETPOS, MPFROMSHORT(-3), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(v, SBM_QUERYPOS, 0, 0)), 10);
  const MRESULT range = WinSendMsg(v, SBM_QUERYRANGE, 0, 0);
  EXPECT_EQ(SHORT1FROMMR(range), 10);
  EXPECT_EQ(SHORT2FROMMR(range), 60);
}

TEST_F(FrameScrollBars, KeysGivenToTheBarBecomeSteps) {
  AddBars(FCF_VERTSCROLL);
  HWND v = WinWindowFromID(frame, FID_VERTSCROLL);
  WinSendMsg(v, SBM_SETSCROLLBAR, MPFROMSHORT(5), MPFROM2SHORT(0, 40));
  ClearLog();
  for (USHORT vk : {VK_PAGEDOWN, VK_UP, VK_END}) {
    CHARMSG cm;
    cm.fs = KC_VIRTUALKEY;
    cm.vkey = vk;
    EXPECT_TRUE(WinSendMsg(v, WM_CHAR, CharMsgMp1(cm), CharMsgMp2(cm)));
  }
  // Page and line steps carry the unchanged position 5 and leave the arithmetic to the owner; End
  // names its target, 40, as a final slider position.
  EXPECT_EQ(Notes(WM_VSCROLL), (std::vector<Note>{{FID_VERTSCROLL, 5, SB_PAGEDOWN},
                                                  {FID_VERTSCROLL, 5, SB_LINEUP},
                                                  {FID_VERTSCROLL, 40, SB_SLIDERPOSITION}}));
}

TEST_F(FrameScrollBars, TheWheelStepsTheBarsOfTheWindowUnderThePointer) {
  AddBars(FCF_VERTSCROLL | FCF_HORZSCROLL);
  HWND v = WinWindowFromID(frame, FID_VERTSCROLL);
  HWND h = WinWindowFromID(frame, FID_HORZSCROLL);
  WinSendMsg(v, SBM_SETSCROLLBAR, MPFROMSHORT(5), MPFROM2SHORT(0, 40));
  WinSendMsg(h, SBM_SETSCROLLBAR, MPFROMSHORT(2), MPFROM2SHORT(0, 40));
  const POINTL inClient = Center(ScreenRect(client));
  const Note down{FID_VERTSCROLL, 5, SB_LINEDOWN}, up{FID_VERTSCROLL, 5, SB_LINEUP},
      vEnd{FID_VERTSCROLL, 5, SB_ENDSCROLL};
  // Positive counts are notches down or right, negative ones up: -2 gives 2 x 3 = 6 line steps but
  // a single SB_ENDSCROLL.
  const struct {
    POINTL at;
    int down, right;
    std::vector<Note> vertical, horizontal;
  } cases[] = {
      // Three lines a notch, then the end of the scroll, as a press on an arrow reports.
      {inClient, 1, 0, {down, down, down, vEnd}, {}},
      {inClient, -2, 0, {up, up, up, up, up, up, vEnd}, {}},
      {inClient, 0, 1, {}, {{FID_HORZSCROLL, 2, SB_LINERIGHT}, {FID_HORZSCROLL, 2, SB_LINERIGHT},
                            {FID_HORZSCROLL, 2, SB_LINERIGHT}, {FID_HORZSCROLL, 2, SB_ENDSCROLL}}},
      // Over the bar itself.
      {Center(ScreenRect(v)), 1, 0, {down, down, down, vEnd}, {}},
      // Outside the frame there is no bar to move.
      {POINTL{20, 20}, 1, 0, {}, {}},
  };
  for (const auto& c : cases) {
    ClearLog();
    pm::testing::Wheel(c.at.x, c.at.y, c.down, c.right);
    Pump();
    // Both bars are checked in each case, so a wheel turn that also moved the other bar would
    // show.
    EXPECT_EQ(Notes(WM_VSCROLL), c.vertical) << c.at.x << "," << c.at.y << " " << c.down;
    EXPECT_EQ(Notes(WM_HSCROLL), c.horizontal) << c.at.x << "," << c.at.y << " " << c.right;
  }
  // A bar with nothing to scroll takes no wheel.
  WinSendMsg(v, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 0));
  ClearLog();
  pm::testing::Wheel(inClient.x, inClient.y, 1);
  Pump();
  EXPECT_TRUE(Notes(WM_VSCROLL).empty());
}

TEST_F(FrameScrollBars, OwnerMayDestroyTheBarInAnswerToANotification) {
  AddBars(FCF_HORZSCROLL);
  HWND h = WinWindowFromID(frame, FID_HORZSCROLL);
  WinSendMsg(h, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 100));
  WinSendMsg(h, SBM_SETTHUMBSIZE, MPFROM2SHORT(20, 120), 0);
  // As a program does whose document became small enough: the bar goes at the final position.
  Hook() = [](HWND, ULONG msg, MPARAM, MPARAM mp2, MRESULT*) {
    // The focus is in the client, whose parent is the frame, and the frame finds the bar by its
    // id. Returning false leaves the message to the default processing.
    if (msg == WM_HSCROLL && SHORT2FROMMP(mp2) == SB_SLIDERPOSITION)
      WinDestroyWindow(WinWindowFromID(WinQueryWindow(WinQueryFocus(HWND_DESKTOP), QW_PARENT), FID_HORZSCROLL));
    return false;
  };
  // The rectangle is taken before the drag, since the window is gone afterwards.
  const RECTL r = ScreenRect(h);
  const LONG y = (r.yBottom + r.yTop) / 2;
  Drag(POINTL{r.xLeft + 16 + 5, y}, POINTL{r.xLeft + 60, y});
  EXPECT_FALSE(WinIsWindow(0, h));
  auto notes = Notes(WM_HSCROLL);
  ASSERT_FALSE(notes.empty());
  // No SB_ENDSCROLL follows once the bar is destroyed, and the mouse capture held for the drag
  // must be released.
  EXPECT_EQ(notes.back().code, SB_SLIDERPOSITION);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
}

TEST_F(FrameScrollBars, BarsMadeByTheProgramAreLaidOutAfterAFrameUpdate) {
  // Created with no size at all: the frame recognises the bar by its FID_ id and places it at the
  // update. The frame is also its owner, yet the note at the end is found at the client, so the
  // frame passes it on.
  HWND v = WinCreateWindow(frame, WC_SCROLLBAR, nullptr, WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, frame,
                           HWND_TOP, FID_VERTSCROLL, nullptr, nullptr);
  ASSERT_NE(v, 0u);
  WinSendMsg(frame, WM_UPDATEFRAME, MPFROMLONG(FCF_VERTSCROLL), 0);
  EXPECT_EQ(Pos(client).cx, 292 - 16);
  EXPECT_EQ(Pos(v).cx, 16);
  WinSendMsg(v, SBM_SETSCROLLBAR, MPFROMSHORT(3), MPFROM2SHORT(0, 9));
  ClearLog();
  CHARMSG cm;
  cm.fs = KC_VIRTUALKEY;
  cm.vkey = VK_DOWN;
  WinSendMsg(v, WM_CHAR, CharMsgMp1(cm), CharMsgMp2(cm));
  EXPECT_EQ(Notes(WM_VSCROLL), (std::vector<Note>{{FID_VERTSCROLL, 3, SB_LINEDOWN}}));
}
