// Lines, boxes and ellipses on a window of the headless screen: placement, colour numbers,
// fills and outlines, write modes.
#include <cstring>

#include "lpx/colours.h"
#include "lpx/draw.h"
#include "window_test_support.h"

namespace imagetest {
namespace {

// Each test stores line, fill or write mode settings for a window, draws with them, and reads the
// screen back through workPixel as 0xRRGGBB. Settings stay in force until they are set again, so
// they must come before the drawing call they are meant for. Coordinates start at the top left of
// the work area. A rectangle leaves out its right and bottom edge, while a line includes both end
// points. These constants are screen values, not the colour numbers that the settings take.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0, kRed = 0xFF0000, kBlue = 0x0000FF;

class DrawShapes : public WindowTest {
 protected:
  // Paints the whole work area in the colour number.
  void clear(int16_t color) {
    // This replaces the window's fill settings and draws in its current write mode. Tests
    // therefore call clear() before they choose their own fill, and before they switch to mode 3
    // or 4.
    L_Fill_Settings(window_, color, 0, 0, 0);
    LpxRect all{0, 0, kWinW, kWinH};
    L_Rect(window_, &all);
  }
};

TEST_F(DrawShapes, RectangleOutlinesItsColumnsAndRows) {
  clear(0);
  L_Line_Settings(window_, 1, 0, 0, 0, 0);
  // The order is left, top, right, bottom, with the last two excluded: the outline lies on columns
  // 10 and 29 and on rows 20 and 39.
  LpxRect r{10, 20, 30, 40};
  L_Rectangle(window_, &r);
  for (auto [x, y] : {std::pair{10, 20}, std::pair{29, 20}, std::pair{10, 39}, std::pair{29, 39}, std::pair{20, 20},
                      std::pair{10, 30}, std::pair{29, 30}, std::pair{20, 39}}) {
    EXPECT_EQ(workPixel(x, y), kBlack) << x << "," << y;
  }
  // Four points lie one pixel outside the edges, and the fifth is inside, where an outline must
  // not fill.
  for (auto [x, y] : {std::pair{9, 20}, std::pair{30, 20}, std::pair{10, 19}, std::pair{10, 40}, std::pair{20, 30}}) {
    EXPECT_EQ(workPixel(x, y), kWhite) << x << "," << y;
  }
}

TEST_F(DrawShapes, LineFromTheTopLeftPixel) {
  clear(0);
  L_Line_Settings(window_, 2, 0, 0, 0, 0);
  L_Line(window_, 0, 0, 5, 0);
  L_Line(window_, 0, 3, 0, 6);
  for (int x = 0; x <= 5; ++x) EXPECT_EQ(workPixel(x, 0), kRed) << x;
  EXPECT_EQ(workPixel(6, 0), kWhite);
  for (int y = 3; y <= 6; ++y) EXPECT_EQ(workPixel(0, y), kRed) << y;
  EXPECT_EQ(workPixel(0, 7), kWhite);
  EXPECT_EQ(workPixel(0, 2), kWhite);
}

TEST_F(DrawShapes, ColourNumbers) {
  Li_Set_Usercolor(instance_, 16, 10, 20, 30);
  Li_Set_Usercolor(instance_, 31, 200, 100, 50);
  // Drawing does not use the numbering of the RGB lookup: 4 draws 0x000080 and 12 draws 0x0000FF,
  // while Li_Get_Usercolor answers 4 for 0, 0, 255. User numbers draw their stored values, so 10,
  // 20, 30 becomes 0x0A141E. Numbers outside 0 ... 31 draw black.
  const std::pair<int16_t, uint32_t> cases[] = {
      {0, 0xFFFFFF},  {1, 0x000000},  {2, 0xFF0000},  {3, 0x00FF00},  {4, 0x000080},  {5, 0x00FFFF},
      {6, 0xFFFF00},  {7, 0x800080},  {8, 0xCCCCCC},  {9, 0x808080},  {10, 0xFF00FF}, {11, 0x000000},
      {12, 0x0000FF}, {13, 0x000000}, {14, 0x000000}, {15, 0x000000}, {16, 0x0A141E}, {31, 0xC86432},
      {32, 0x000000}, {-4, 0x000000},
  };
  int x = 0;
  for (auto [number, rgb] : cases) {
    L_Fill_Settings(window_, number, 0, 0, 0);
    // Squares 4 wide at steps of 5 never overlap, so each sample sees only its own colour. The
    // twenty cases need 99 columns.
    LpxRect r{static_cast<int16_t>(x), 0, static_cast<int16_t>(x + 4), 4};
    L_Rect(window_, &r);
    EXPECT_EQ(workPixel(x + 1, 1), rgb) << "colour " << number;
    x += 5;
  }
}

TEST_F(DrawShapes, UntouchedWindowDrawsWhite) {
  clear(1);
  // A second window over the first, whose settings were never set.
  const int16_t fresh = openWindow(kWinX, kWinY, 0);
  pm::testing::PumpUntilIdle();
  // Black is laid down again after the second window has opened, so white at 3, 3 can only come
  // from the rectangle drawn through it.
  clear(1);
  LpxRect r{2, 2, 6, 6};
  L_Rect(fresh, &r);
  EXPECT_EQ(workPixel(3, 3), kWhite);
  EXPECT_EQ(workPixel(8, 8), kBlack);
}

TEST_F(DrawShapes, FillPerimeterDecidesTheOutline) {
  clear(0);
  L_Line_Settings(window_, 1, 0, 0, 0, 0);
  L_Fill_Settings(window_, 12, 0, 0, 0);
  LpxRect plain{0, 0, 10, 10};
  L_Rect(window_, &plain);
  EXPECT_EQ(workPixel(0, 0), kBlue);
  EXPECT_EQ(workPixel(9, 9), kBlue);
  EXPECT_EQ(workPixel(10, 10), kWhite);
  // The last argument turns on an outline in the line colour. With 0, as above, the fill itself
  // reaches the edge pixels.
  L_Fill_Settings(window_, 12, 0, 0, 1);
  LpxRect outlined{20, 0, 30, 10};
  L_Rect(window_, &outlined);
  EXPECT_EQ(workPixel(20, 0), kBlack);
  EXPECT_EQ(workPixel(29, 9), kBlack);
  EXPECT_EQ(workPixel(25, 5), kBlue);
}

TEST_F(DrawShapes, UserColourFillKeepsAFixedOutlineColour) {
  clear(0);
  Li_Set_Usercolor(instance_, 20, 0, 200, 0);
  L_Line_Settings(window_, 2, 0, 0, 0, 0);
  L_Fill_Settings(window_, 20, 0, 0, 1);
  LpxRect r{0, 0, 10, 10};
  L_Rect(window_, &r);
  EXPECT_EQ(workPixel(0, 5), kRed);
  EXPECT_EQ(workPixel(5, 5), 0x00C800u);
}

TEST_F(DrawShapes, EllipseIsInscribed) {
  clear(0);
  L_Fill_Settings(window_, 1, 0, 0, 0);
  // The odd size gives an exact middle pixel: columns 10 ... 30 and rows 10 ... 20 meet at 20, 15.
  LpxRect r{10, 10, 31, 21};  // 21 x 11 pixels
  L_Ellipse(window_, &r);
  EXPECT_EQ(workPixel(20, 15), kBlack);  // centre
  EXPECT_EQ(workPixel(10, 15), kBlack);  // left and right ends
  EXPECT_EQ(workPixel(30, 15), kBlack);
  EXPECT_EQ(workPixel(20, 10), kBlack);  // top and bottom
  EXPECT_EQ(workPixel(20, 20), kBlack);
  EXPECT_EQ(workPixel(10, 10), kWhite);  // corners stay
  EXPECT_EQ(workPixel(30, 20), kWhite);
  EXPECT_EQ(workPixel(9, 15), kWhite);
}

TEST_F(DrawShapes, InvertDrawnTwiceRestoresThePicture) {
  clear(0);
  L_Fill_Settings(window_, 2, 0, 0, 0);
  LpxRect red{0, 0, 8, 8};
  L_Rect(window_, &red);
  // Mode 3 inverts what is already on the screen, so the red square has to be drawn before the
  // switch.
  L_Set_Writemode(window_, 3);
  L_Line_Settings(window_, 1, 0, 0, 0, 0);
  // The box covers part of the red square and part of the white ground, so one call tests both:
  // 0xFF0000 turns into 0x00FFFF and white into black.
  LpxRect box{4, 4, 12, 12};
  L_Fill_Settings(window_, 1, 0, 0, 0);
  L_Rect(window_, &box);
  EXPECT_EQ(workPixel(5, 5), 0x00FFFFu);  // red inverted
  EXPECT_EQ(workPixel(10, 10), kBlack);   // white inverted
  EXPECT_EQ(workPixel(2, 2), kRed);
  L_Rect(window_, &box);
  EXPECT_EQ(workPixel(5, 5), kRed);
  EXPECT_EQ(workPixel(10, 10), kWhite);
  L_Line(window_, 0, 20, 9, 20);
  EXPECT_EQ(workPixel(3, 20), kBlack);
  L_Line(window_, 0, 20, 9, 20);
  EXPECT_EQ(workPixel(3, 20), kWhite);
}

TEST_F(DrawShapes, LeaveAloneModeDrawsNothing) {
  clear(0);
  L_Set_Writemode(window_, 4);
  // The outline is switched on so that fill, outline and line are all shown to be suppressed.
  L_Fill_Settings(window_, 1, 0, 0, 1);
  L_Line_Settings(window_, 2, 0, 0, 0, 0);
  LpxRect r{0, 0, 10, 10};
  L_Rect(window_, &r);
  L_Line(window_, 0, 12, 9, 12);
  EXPECT_EQ(workPixel(5, 5), kWhite);
  EXPECT_EQ(workPixel(0, 0), kWhite);
  EXPECT_EQ(workPixel(5, 12), kWhite);
}

TEST_F(DrawShapes, DottedLinesLeaveGaps) {
  clear(0);
  L_Line_Settings(window_, 1, 3, 0, 0, 0);
  L_Line(window_, 0, 5, 39, 5);
  int black = 0;
  for (int x = 0; x < 40; ++x) black += workPixel(x, 5) == kBlack;
  // The limits are wide on purpose: they ask for both ink and gaps without fixing the dash
  // pattern.
  EXPECT_GT(black, 5);
  EXPECT_LT(black, 35);
  L_Line_Settings(window_, 1, 1, 0, 0, 0);  // type 1: solid
  L_Line(window_, 0, 7, 39, 7);
  for (int x = 0; x < 40; ++x) ASSERT_EQ(workPixel(x, 7), kBlack) << x;
}

TEST_F(DrawShapes, DockedDialogMovesTheOrigin) {
  const int16_t docked = openWindow(kWinX, kWinY, 10);
  pm::testing::PumpUntilIdle();
  L_Line_Settings(docked, 2, 0, 0, 0, 0);
  L_Line(docked, 0, 0, 3, 0);
  EXPECT_EQ(workPixel(1, 0, 10), kRed);
}

TEST_F(DrawShapes, SettersReturnTheirLastArgument) {
  EXPECT_EQ(L_Set_Writemode(window_, 3), 3);
  EXPECT_EQ(L_Line_Settings(window_, 1, 2, 3, 4, 5), 5);
  EXPECT_EQ(L_Fill_Settings(window_, 1, 2, 3, 9), 9);
  // The result here is the sixth argument, 0x10, not the last one.
  EXPECT_EQ(L_Text_Settings(window_, "Helv", 1, 12, 0, 0x10, 1, 3), 0x10);
  EXPECT_EQ(L_Set_Text_Width(window_, 7), 7);
  EXPECT_EQ(L_Set_Text_Modus(window_, 1), 1);
  // The pointer leads to the window's live settings, so later setter calls show through it without
  // another lookup.
  LpxSettings* s = L_get_setting_field(window_);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->window, window_);
  EXPECT_EQ(s->lineWidth, 3);
  EXPECT_EQ(s->lineValue4, 4);
  EXPECT_EQ(s->fillStyle, 3);
  EXPECT_STREQ(s->faceName, "Helv");
  EXPECT_EQ(s->textWidth, 7);
  EXPECT_EQ(s->textApplied, 0);
  // Set by hand, the flag shows which call clears it: L_Set_Text_Modus leaves it at 1, and only
  // Li_reset_settingsflags brings it back to 0.
  s->textApplied = 1;
  L_Set_Text_Modus(window_, 0);
  EXPECT_EQ(s->textApplied, 1);  // the mode waits for the next reset
  EXPECT_EQ(Li_reset_settingsflags(window_), s);
  EXPECT_EQ(s->textApplied, 0);

  // A 40-character face is cut to 31.
  L_Text_Settings(window_, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", 1, 10, 0, 0, 0, 0);
  EXPECT_EQ(std::strlen(s->faceName), 31u);
}

TEST_F(DrawShapes, WindowNumbersWithoutSettings) {
  // As a 16-bit signed value this is -32767. For such a number the setters return 0 instead of an
  // argument, which a caller cannot tell from a setting whose returned argument is 0.
  const int16_t bad = static_cast<int16_t>(0x8001);
  EXPECT_EQ(L_get_setting_field(bad), nullptr);
  EXPECT_EQ(L_Set_Writemode(bad, 3), 0);
  EXPECT_EQ(L_Line_Settings(bad, 1, 2, 3, 4, 5), 0);
  EXPECT_EQ(L_Fill_Settings(bad, 1, 2, 3, 4), 0);
  EXPECT_EQ(L_Text_Settings(bad, "Helv", 1, 2, 3, 4, 5, 6), 0);
  LpxRect r{0, 0, 4, 4};
  L_Rect(bad, &r);  // draws nothing, no crash
  L_Line(bad, 0, 0, 3, 3);
}

}  // namespace
}  // namespace imagetest
