// Standard windows: which frame controls exist, where formatting puts them, the style word,
// the title text, and the frame passing messages on to its client.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

// Checks how a standard window is put together from its creation flags and how it behaves as a
// parent of its controls. Most tests make a frame, change its size, style, text or menu, then look
// up the controls by their FID_ ids and compare positions relative to the frame's bottom-left
// corner. The client gets whatever the borders, title bar and menu leave over, so its size shows
// whether formatting ran. Changes to the style word need a WM_UPDATEFRAME before the controls
// follow.
class FrameWindows : public FrameTest {};

struct Box {
  LONG x, y, cx, cy;
};

// Positions are relative to the parent frame. The ASSERT leaves only this helper when the control
// is missing, so the caller goes on with its next check.
void ExpectAt(HWND frame, USHORT id, Box want, const char* what) {
  SCOPED_TRACE(what);
  HWND h = WinWindowFromID(frame, id);
  ASSERT_NE(h, 0u);
  SWP s = FrameTest::Pos(h);
  EXPECT_EQ(s.x, want.x);
  EXPECT_EQ(s.y, want.y);
  EXPECT_EQ(s.cx, want.cx);
  EXPECT_EQ(s.cy, want.cy);
}

}  // namespace

// Measures: sizing and dialog borders 4, thin border 1, title bar and menu 20 high.
TEST_F(FrameWindows, LayoutForEachCreationFlagSet) {
  struct Case {
    const char* name;
    ULONG fcf;
    Box client;
    Box title;   // cx 0: no title bar
    Box minmax;  // cx 0: no buttons
  };
  const ULONG tsb = FCF_TITLEBAR | FCF_SYSMENU;
  // Worked through for the first case: the title bar starts after border and system menu at 4 + 20
  // = 24, and is 300 - 8 - 20 - 40 = 232 wide, which puts the buttons at 256. Its y is 200 - 4 -
  // 20 = 176, and the client below it is 176 - 4 = 172 high. A single button takes 20 instead of
  // 40, and a menu takes another 20 from the client's height.
  const Case cases[] = {
      {"all buttons",
       tsb | FCF_SIZEBORDER | FCF_MINMAX,
       {4, 4, 292, 172},
       {24, 176, 232, 20},
       {256, 176, 40, 20}},
      {"dialog border", FCF_TITLEBAR | FCF_DLGBORDER, {4, 4, 292, 172}, {4, 176, 292, 20}, {}},
      {"thin border only", FCF_BORDER, {1, 1, 298, 198}, {}, {}},
      {"menu",
       tsb | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MENU,
       {4, 4, 292, 152},
       {24, 176, 252, 20},
       {276, 176, 20, 20}},
      {"max only",
       FCF_TITLEBAR | FCF_MAXBUTTON | FCF_BORDER,
       {1, 1, 298, 178},
       {1, 179, 278, 20},
       {279, 179, 20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND frame = MakeFrame(c.fcf, 50, 50, 300, 200);
    // The creation flags stay readable in the style word, which is what lets a program change them
    // later.
    EXPECT_EQ(WinQueryWindowULong(frame, QWL_STYLE) & FS_FCFMASK, c.fcf);
    ExpectAt(frame, FID_CLIENT, c.client, "client");
    if (c.title.cx)
      ExpectAt(frame, FID_TITLEBAR, c.title, "title");
    else
      EXPECT_EQ(WinWindowFromID(frame, FID_TITLEBAR), 0u);
    if (c.minmax.cx)
      ExpectAt(frame, FID_MINMAX, c.minmax, "minmax");
    else
      EXPECT_EQ(WinWindowFromID(frame, FID_MINMAX), 0u);
    // Comparing two booleans checks both directions: the control exists if its flag was given and
    // is absent if not.
    EXPECT_EQ(WinWindowFromID(frame, FID_SYSMENU) != 0, (c.fcf & FCF_SYSMENU) != 0);
    EXPECT_EQ(WinWindowFromID(frame, FID_MENU) != 0, (c.fcf & FCF_MENU) != 0);
    WinDestroyWindow(frame);
  }
}

TEST_F(FrameWindows, ClientGetsSizeOfTheAreaLeftAtEveryFrameResize) {
  HWND client = 0;
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_SIZEBORDER, 10, 10, 300, 200, &client);
  ClearLog();
  // SWP_SIZE alone makes the zero position and the zero sibling irrelevant. The client should get
  // 400 - 8 = 392 by 250 - 28 = 222, and hear of it just once.
  WinSetWindowPos(frame, 0, 0, 0, 400, 250, SWP_SIZE);
  auto sizes = Got(WM_SIZE, client);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(sizes[0].mp2), 392);
  EXPECT_EQ(SHORT2FROMMP(sizes[0].mp2), 222);
}

TEST_F(FrameWindows, FormatFrameAnswersWithTheControlPositions) {
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, 10, 10, 300, 200);
  SWP swps[8];
  // A rectangle different from the frame's real size shows that the answer is worked out from the
  // argument: 200 - 8 = 192 and 100 - 28 = 72.
  RECTL r{0, 0, 200, 100};
  const auto n = WinSendMsg(frame, WM_FORMATFRAME, MPFROMP(swps), MPFROMP(&r));
  ASSERT_EQ(n, 3u);  // system menu, title bar, client
  EXPECT_EQ(swps[2].hwnd, WinWindowFromID(frame, FID_CLIENT));
  EXPECT_EQ(swps[2].cx, 192);
  EXPECT_EQ(swps[2].cy, 72);
  EXPECT_EQ(swps[1].hwnd, WinWindowFromID(frame, FID_TITLEBAR));
  EXPECT_EQ(swps[1].x, 24);
  // Only answered, not applied.
  EXPECT_EQ(Pos(WinWindowFromID(frame, FID_CLIENT)).cx, 292);
}

TEST_F(FrameWindows, MenuBarAddedLaterShrinksClientAndItsDestructionGrowsItBack) {
  HWND client = 0;
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_BORDER, 10, 10, 300, 200, &client);
  // Two thin borders and the title bar leave 200 - 2 - 20 = 178.
  EXPECT_EQ(Pos(client).cy, 178);
  HWND bar = WinCreateMenu(frame, nullptr);
  ASSERT_NE(bar, 0u);
  EXPECT_EQ(WinQueryWindowUShort(bar, QWS_ID), FID_MENU);
  EXPECT_EQ(Pos(client).cy, 158);
  // The bar sits directly on top of the client: 1 + 158 = 159.
  EXPECT_EQ(Pos(bar).y, 159);
  WinDestroyWindow(bar);
  // Messages are handled before the height is read again, so growing back need not happen inside
  // WinDestroyWindow.
  Pump();
  EXPECT_EQ(Pos(client).cy, 178);
}

TEST_F(FrameWindows, StyleWordChangesTakeEffectAtTheNextFormatting) {
  HWND client = 0;
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_DLGBORDER, 10, 10, 300, 200, &client);
  EXPECT_EQ(WinWindowFromID(frame, FID_MINMAX), 0u);
  // As a program rewrites a frame's kind: a sizing border and both buttons.
  ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  // The frame flags share the style word with other style bits, so the old value is edited, not
  // replaced.
  WinSetWindowULong(frame, QWL_STYLE, (style & ~FCF_DLGBORDER) | FCF_SIZEBORDER | FCF_MINMAX);
  // Setting the word alone creates no control; this message makes the frame build the missing
  // buttons and format itself again.
  WinSendMsg(frame, WM_UPDATEFRAME, 0, 0);
  HWND mm = WinWindowFromID(frame, FID_MINMAX);
  ASSERT_NE(mm, 0u);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(mm, MM_QUERYITEMCOUNT, 0, 0)), 2);
  // Two buttons of 20 end at the right border: 300 - 4 - 40 = 256. The client's x stays 4 because
  // both border kinds are equally thick.
  EXPECT_EQ(Pos(mm).x, 256);
  EXPECT_EQ(Pos(client).x, 4);
}

TEST_F(FrameWindows, SystemMenuOffersWhatTheButtonsOffer) {
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 10, 10, 300, 200);
  MENUITEM mi;
  // The system menu is itself a menu window with one known item, SC_SYSMENU, whose submenu is the
  // list that drops down.
  WinSendMsg(WinWindowFromID(frame, FID_SYSMENU), MM_QUERYITEM,
             MPFROM2SHORT(static_cast<SHORT>(SC_SYSMENU), FALSE), MPFROMP(&mi));
  HWND popup = mi.hwndSubMenu;
  // Asks the popup anew at each call. The cast to USHORT matters because SC_ ids lie above 32767
  // and would come out negative as SHORT.
  auto ids = [&] {
    std::vector<int> out;
    int n = SHORT1FROMMR(WinSendMsg(popup, MM_QUERYITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
      out.push_back(static_cast<USHORT>(SHORT1FROMMR(
          WinSendMsg(popup, MM_ITEMIDFROMPOSITION, MPFROMSHORT(static_cast<SHORT>(i)), 0))));
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{SC_MOVE, SC_CLOSE}));
  WinSetWindowULong(frame, QWL_STYLE,
                    WinQueryWindowULong(frame, QWL_STYLE) | FCF_MAXBUTTON | FCF_SIZEBORDER);
  WinSendMsg(frame, WM_UPDATEFRAME, 0, 0);
  // The handle fetched before the update is used again, so the popup has to be changed in place.
  // No minimise button was added, so SC_MINIMIZE stays out.
  EXPECT_EQ(ids(), (std::vector<int>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MAXIMIZE, 0, SC_CLOSE}));
}

TEST_F(FrameWindows, TitleBarShowsTheFrameTextActiveOrNot) {
  // The empty text gives a title bar without letters, so white pixels counted later can only come
  // from the text.
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_BORDER, 10, 10, 300, 200, nullptr, "");
  const RECTL title = ScreenRect(WinWindowFromID(frame, FID_TITLEBAR));
  // Counts over the whole title bar, which makes the check independent of where the text is drawn.
  auto count = [&](ULONG color) {
    int n = 0;
    for (LONG y = title.yBottom; y < title.yTop; ++y)
      for (LONG x = title.xLeft; x < title.xRight; ++x)
        n += pm::testing::ScreenPixel(x, y) == color;
    return n;
  };
  EXPECT_TRUE(WinSendMsg(WinWindowFromID(frame, FID_TITLEBAR), TBM_QUERYHILITE, 0, 0));
  EXPECT_EQ(count(kWhite), 0);
  EXPECT_GT(count(kDarkBlue), 0);
  WinSetWindowText(frame, "Hallo Welt");
  Pump();
  const int letters = count(kWhite);
  EXPECT_GT(letters, 30);
  // Inactive: the same text, black on pale grey.
  WinSendMsg(frame, WM_ACTIVATE, FALSE, MPFROMHWND(frame));
  Pump();
  EXPECT_EQ(count(kDarkBlue), 0);
  // An equal count means that each white letter pixel has turned black and the text was drawn in
  // the same form.
  EXPECT_EQ(count(kBlack), letters);
}

TEST_F(FrameWindows, FramePassesCommandsScrollsCloseAndActivationToTheClient) {
  HWND client = 0;
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_BORDER, 10, 10, 300, 200, &client);
  // Creating the frame can already have sent messages such as WM_ACTIVATE to the client, which
  // would spoil the count of one.
  ClearLog();
  for (ULONG msg : {WM_COMMAND, WM_CONTROL, WM_VSCROLL, WM_HSCROLL, WM_CLOSE, WM_ACTIVATE}) {
    // The parameters are arbitrary marks; they must arrive unchanged, whatever the message
    // normally carries in them.
    WinSendMsg(frame, msg, MPFROMSHORT(7), MPFROM2SHORT(1, 2));
    auto got = Got(msg, client);
    ASSERT_EQ(got.size(), 1u) << msg;
    EXPECT_EQ(got[0].mp1, MPFROMSHORT(7));
    EXPECT_EQ(got[0].mp2, MPFROM2SHORT(1, 2));
  }
}

TEST_F(FrameWindows, ShellPositionCascadesVisibleFrames) {
  ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_SHELLPOSITION;
  HWND c1 = 0, c2 = 0;
  HWND f1 = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "FrameTestClient", "A", WS_VISIBLE,
                               0, 1, &c1);
  HWND f2 = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "FrameTestClient", "B", WS_VISIBLE,
                               0, 2, &c2);
  ASSERT_TRUE(f1 && f2 && c1 && c2);
  // The size is three quarters of the 640 by 480 screen. The second frame is placed further right
  // and, as y grows upwards, lower.
  SWP a = Pos(f1), b = Pos(f2);
  EXPECT_EQ(a.cx, 480);
  EXPECT_EQ(a.cy, 360);
  EXPECT_GT(b.x, a.x);
  EXPECT_LT(b.y, a.y);
  EXPECT_GT(Pos(c1).cx, 0);
  EXPECT_TRUE(WinIsWindowVisible(f2));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), f2);
}

TEST_F(FrameWindows, FailedClientLeavesNoFrameBehind) {
  ULONG fcf = FCF_TITLEBAR;
  // The value 123 shows that failure writes zero to the result instead of leaving it alone.
  HWND client = 123;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "NoSuchClass", "X", 0, 0, 0, &client);
  EXPECT_EQ(frame, 0u);
  EXPECT_EQ(client, 0u);
  // The frame is made before its client can fail, so it has to be destroyed again; the desktop
  // must end up without children.
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), 0u);
}

TEST_F(FrameWindows, BordersHaveTheClassicRings) {
  struct Case {
    const char* name;
    ULONG fcf;
    std::vector<ULONG> leftRings;    // from the outside in, at mid height on the left edge
    std::vector<ULONG> bottomRings;  // from the outside in, at mid width on the bottom edge
  };
  // Both lists of a case need the same length, since one index runs through both. The thin border
  // is 1 wide, so its second entry already samples the client.
  const Case cases[] = {
      {"sizing",
       FCF_SIZEBORDER,
       {kWhite, kPaleGray, kPaleGray, 0x808080},
       {kBlack, 0x808080, kPaleGray, kWhite}},
      {"dialog",
       FCF_DLGBORDER,
       {kBlack, kWhite, kPaleGray, kPaleGray},
       {kBlack, 0x808080, kPaleGray, kPaleGray}},
      {"thin", FCF_BORDER, {kBlack, kWhite}, {kBlack, kWhite}},  // then the white client
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND frame = MakeFrame(c.fcf | FCF_TITLEBAR, 100, 100, 300, 200);
    for (std::size_t i = 0; i < c.leftRings.size(); ++i) {
      // Walks inwards from the frame's corner coordinates: along y 200 from the left, along x 250
      // from the bottom.
      EXPECT_EQ(pm::testing::ScreenPixel(100 + static_cast<LONG>(i), 200), c.leftRings[i])
          << "left " << i;
      EXPECT_EQ(pm::testing::ScreenPixel(250, 100 + static_cast<LONG>(i)), c.bottomRings[i])
          << "bottom " << i;
    }
    WinDestroyWindow(frame);
    Pump();
  }
}

TEST_F(FrameWindows, NarrowFrameWrapsItsMenuBarOntoMoreRows) {
  HWND client = 0;
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_SIZEBORDER, 10, 10, 400, 300, &client);
  HWND bar = MakeMenuBar(frame);
  EXPECT_EQ(Pos(bar).cy, 20);
  const LONG wide = Pos(client).cy;
  RECTL datei = ItemScreenRect(bar, 100), hilfe = ItemScreenRect(bar, 200);
  EXPECT_EQ(hilfe.yTop, datei.yTop);
  // Only one item fits a row now: the bar takes two rows, the client gives them up.
  WinSetWindowPos(frame, 0, 0, 0, datei.xRight - datei.xLeft + 20, 300, SWP_SIZE);
  Pump();
  EXPECT_EQ(Pos(bar).cy, 40);
  EXPECT_EQ(Pos(client).cy, wide - 20);
  datei = ItemScreenRect(bar, 100);
  hilfe = ItemScreenRect(bar, 200);
  // With y growing upwards, a top equal to the first item's bottom means directly below it.
  EXPECT_EQ(hilfe.yTop, datei.yBottom);
  EXPECT_EQ(hilfe.xLeft, datei.xLeft);
  // And the second row works like the first.
  ClickAt(Center(hilfe));
  MENUITEM mi;
  WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(200, FALSE), MPFROMP(&mi));
  EXPECT_TRUE(WinIsWindowVisible(mi.hwndSubMenu));
}
