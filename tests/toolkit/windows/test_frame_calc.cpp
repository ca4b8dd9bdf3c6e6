// Frame and work-area calculations and the frame flags of window kinds.
#include "pm/frame.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

using FrameCalc = WindowsTest;

// pm's system values: title bar 20 (SV_CYTITLEBAR), sizing border 4, dialog frame 4, scroll
// bars 16 (the sliders reserve 16 - 2).
struct CalcCase {
  // The two rectangles describe one window from both sides, so each row serves both directions of
  // the calculation.
  uint16_t kind;
  int16_t work[4];   // x, y, w, h
  int16_t frame[4];
};

// TEST_P needs the parameter interface beside the toolkit fixture, which supplies the running
// session.
class WindCalc : public FrameCalc, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(WindCalc, BothDirections) {
  const CalcCase& c = GetParam();
  const LONG title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  ASSERT_EQ(title, 20) << "the table assumes pm's title bar height";
  int16_t f[4];
  // A first argument of 0 goes from work area to frame, and 1 goes back. With a title bar, y is
  // 100 - 4 - 20 = 76 and the height 100 + 8 + 20 = 128.
  L_Wind_Calc(0, c.kind, c.work[0], c.work[1], c.work[2], c.work[3], &f[0], &f[1], &f[2], &f[3]);
  EXPECT_EQ(std::vector<int16_t>(f, f + 4), std::vector<int16_t>(c.frame, c.frame + 4));
  int16_t w[4];
  L_Wind_Calc(1, c.kind, c.frame[0], c.frame[1], c.frame[2], c.frame[3], &w[0], &w[1], &w[2],
              &w[3]);
  EXPECT_EQ(std::vector<int16_t>(w, w + 4), std::vector<int16_t>(c.work, c.work + 4));
}

// A slider adds 14 on its side: 200 + 8 + 14 = 222 wide. The last row adds everything up: 300 + 8
// + 14 = 322 wide and 200 + 8 + 20 + 14 = 242 high. Its x of -4 shows that the calculation itself
// does not limit positions to the screen.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WindCalc,
    ::testing::Values(
        // No elements: the dialog frame all round.
        CalcCase{0, {100, 100, 200, 100}, {96, 96, 208, 108}},
        CalcCase{LPX_WKIND_TITLEBAR, {100, 100, 200, 100}, {96, 76, 208, 128}},
        CalcCase{LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER, {100, 100, 200, 100},
                 {96, 76, 208, 128}},
        CalcCase{LPX_WKIND_DLGBORDER | LPX_WKIND_SYSMENU, {50, 60, 100, 80}, {46, 56, 108, 88}},
        // Sliders reserve room at the right and the bottom only.
        CalcCase{LPX_WKIND_VSLIDER, {100, 100, 200, 100}, {96, 96, 222, 108}},
        CalcCase{LPX_WKIND_HSLIDER, {100, 100, 200, 100}, {96, 96, 208, 122}},
        CalcCase{LPX_WKIND_TITLEBAR | LPX_WKIND_VSLIDER | LPX_WKIND_HSLIDER,
                 {0, 30, 300, 200},
                 {-4, 6, 322, 242}}));

TEST_F(FrameCalc, PositionModes) {
  const uint16_t kind = LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER;
  // A desktop origin other than zero is set so that the desktop mode makes a visible difference.
  record_.deskX = 10;
  record_.deskY = 40;
  struct ModeCase {
    uint16_t mode;
    int16_t expected[4];
  };
  // The work-size mode enlarges only the size and keeps the position as the frame's. The desktop
  // mode shifts by (10, 40), and combined modes add up: 100 - 4 + 10 = 106 and 100 - 24 + 40 =
  // 116.
  const ModeCase cases[] = {
      {0, {100, 100, 200, 100}},
      {LPX_WPOS_WORK_AREA, {96, 76, 208, 128}},
      {LPX_WPOS_WORK_SIZE, {100, 100, 208, 128}},
      {LPX_WPOS_DESKTOP, {110, 140, 200, 100}},
      {LPX_WPOS_WORK_AREA | LPX_WPOS_DESKTOP, {106, 116, 208, 128}},
  };
  for (const ModeCase& c : cases) {
    int16_t x = 100, y = 100, w = 200, h = 100;
    Li_Calc_Frame_Rect(instance_, kind, c.mode, &x, &y, &w, &h);
    EXPECT_EQ(std::vector<int16_t>({x, y, w, h}),
              std::vector<int16_t>(c.expected, c.expected + 4))
        << "mode " << c.mode;
    // Works on the result of the call before it, in the same variables, and must restore the
    // starting rectangle in each mode.
    Li_Calc_Window_Rect(instance_, kind, c.mode, &x, &y, &w, &h);
    EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({100, 100, 200, 100}))
        << "back, mode " << c.mode;
  }
}

TEST_F(FrameCalc, KindToFrameFlags) {
  struct FlagCase {
    uint16_t kind;
    ULONG flags;
  };
  const ULONG always = FCF_ICON | FCF_NOBYTEALIGN;
  // Exactly one border flag comes out of each kind: the sizing border wins over the dialog border,
  // and a kind with neither gets the plain border.
  const FlagCase cases[] = {
      {0, always | FCF_BORDER},
      {LPX_WKIND_TITLEBAR | LPX_WKIND_SYSMENU, always | FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER},
      {LPX_WKIND_SIZEBORDER | LPX_WKIND_MAXBUTTON | LPX_WKIND_MINBUTTON,
       always | FCF_SIZEBORDER | FCF_MAXBUTTON | FCF_MINBUTTON},
      {LPX_WKIND_DLGBORDER, always | FCF_DLGBORDER},
      {LPX_WKIND_DLGBORDER | LPX_WKIND_SIZEBORDER, always | FCF_SIZEBORDER},
      // Sliders are never made with the frame.
      {LPX_WKIND_VSLIDER | LPX_WKIND_HSLIDER, always | FCF_BORDER},
  };
  for (const FlagCase& c : cases) {
    EXPECT_EQ(Li_kind_to_frame_flags(c.kind), c.flags) << "kind " << c.kind;
  }
  // The way back is no exact inverse: it does report scroll bars as sliders, and the icon flag has
  // no counterpart in the kind.
  EXPECT_EQ(Li_frame_flags_to_kind(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON |
                                   FCF_VERTSCROLL | FCF_HORZSCROLL | FCF_ICON),
            LPX_WKIND_TITLEBAR | LPX_WKIND_SYSMENU | LPX_WKIND_SIZEBORDER | LPX_WKIND_MINBUTTON |
                LPX_WKIND_VSLIDER | LPX_WKIND_HSLIDER);
}

TEST_F(FrameCalc, SetWindPosPlacesTheFrameByTheMode) {
  const int16_t window = OpenPlain(10, 10, 200, 100);
  // The rectangle given is the work area, so the frame starts 4 further left and 24 higher.
  // L_Window_Size below has no mode and takes the frame's rectangle as it is.
  ASSERT_EQ(L_Set_Wind_Pos(window, LPX_WPOS_WORK_AREA, 100, 100, 200, 100), 0);
  int16_t x, y, w, h;
  L_Get_Wind_Pos(window, 0, &x, &y, &w, &h);
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({96, 76, 208, 128}));
  // The work area follows the frame.
  L_Get_Wind_Work(window, &x, &y, &w, &h);
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({100, 100, 200, 100}));
  ASSERT_EQ(L_Window_Size(window, 5, 6, 150, 90), 0);
  L_Get_Wind_Pos(window, 0, &x, &y, &w, &h);
  EXPECT_EQ(std::vector<int16_t>({x, y, w, h}), std::vector<int16_t>({5, 6, 150, 90}));
  // No window is open under 140, so the call fails.
  EXPECT_EQ(L_Set_Wind_Pos(140, 0, 0, 0, 10, 10), -1);
}

}  // namespace
}  // namespace wintest
