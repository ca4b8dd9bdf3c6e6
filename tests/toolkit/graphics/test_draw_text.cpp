// Text primitives on a window of the headless screen: placement by alignment, measured size
// against drawn ink, tabs, centring in a box, sizes and modes, and scrolling.
#include "graphics/draw_text.h"
#include "lpx/draw.h"
#include "lpx/instance.h"
#include "pm/win.h"
#include "window_test_support.h"

namespace imagetest {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000;

struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;  // ink columns x1 ... x2, rows y1 ... y2
  bool empty() const { return x2 < 0; }
};

class DrawText : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    clear();
  }
  void clear() {
    L_Set_Writemode(window_, 1);
    L_Fill_Settings(window_, 0, 0, 0, 0);
    LpxRect all{0, 0, kWinW, kWinH};
    L_Rect(window_, &all);
  }
  // The ink (pixels that are not white) in a part of the work area.
  static Box ink(int x, int y, int w, int h) {
    Box b;
    for (int r = y; r < y + h; ++r) {
      for (int c = x; c < x + w; ++c) {
        if (workPixel(c, r) == kWhite) continue;
        b.x1 = std::min(b.x1, c);
        b.y1 = std::min(b.y1, r);
        b.x2 = std::max(b.x2, c);
        b.y2 = std::max(b.y2, r);
      }
    }
    return b;
  }
  static std::vector<uint32_t> row(int y, int x, int w) {
    std::vector<uint32_t> out;
    for (int c = x; c < x + w; ++c) out.push_back(workPixel(c, y));
    return out;
  }
  // Text settings: Helv, black, the height, top alignment unless given.
  void helv(int16_t height, int16_t hAlign = 0, int16_t vAlign = 1, int16_t color = 1) {
    L_Text_Settings(window_, "Helv", color, height, 0, 0, hAlign, vAlign);
  }
  std::pair<int, int> size(const char* text) {
    int16_t w = 0, h = 0;
    L_Get_Text_Size(window_, text, &w, &h);
    return {w, h};
  }
};

TEST_F(DrawText, TopAlignedTextLiesBelowItsPointWithinItsMeasuredSize) {
  helv(12);
  const auto [w, h] = size("Hxg");
  EXPECT_GT(w, 10);
  EXPECT_GT(h, 10);
  L_Text(window_, 10, 20, "Hxg");
  const Box b = ink(0, 0, kWinW, kWinH);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.x1, 10);
  EXPECT_LE(b.x2, 10 + w);
  EXPECT_GE(b.y1, 20);
  EXPECT_LE(b.y2, 20 + h);
  EXPECT_GT(b.x2 - b.x1, w / 2);  // the ink spans most of the measured width
}

TEST_F(DrawText, BaselineAndBottomAlignment) {
  helv(12, 0, 0);
  L_Text(window_, 10, 40, "H");  // baseline: the H stands on row 39
  Box b = ink(0, 0, 60, kWinH);
  ASSERT_FALSE(b.empty());
  EXPECT_LE(b.y2, 40);
  EXPECT_GE(b.y2, 38);
  clear();
  helv(12, 0, 3);
  L_Text(window_, 10, 40, "H");  // bottom: the whole line box ends above row 40
  b = ink(0, 0, 60, kWinH);
  EXPECT_LT(b.y2, 40);
  EXPECT_GT(b.y1, 40 - size("H").second);
}

TEST_F(DrawText, HorizontalAlignment) {
  helv(12, 2);
  const int w = size("WWW").first;
  L_Text(window_, 80, 10, "WWW");
  Box right = ink(0, 0, kWinW, 40);
  EXPECT_LE(right.x2, 80);
  EXPECT_GE(right.x1, 80 - w);
  clear();
  helv(12, 1);
  L_Text(window_, 60, 10, "WWW");
  Box centred = ink(0, 0, kWinW, 40);
  EXPECT_NEAR((centred.x1 + centred.x2) / 2.0, 60, 2.5);
}

TEST_F(DrawText, TextColourNumber) {
  helv(12, 0, 1, 2);
  L_Text(window_, 5, 5, "M");
  const Box b = ink(0, 0, 30, 30);
  ASSERT_FALSE(b.empty());
  bool red = false;
  for (int y = b.y1; y <= b.y2; ++y) {
    for (int x = b.x1; x <= b.x2; ++x) red = red || workPixel(x, y) == kRed;
  }
  EXPECT_TRUE(red);
}

TEST_F(DrawText, HeightZeroIsTenPointsAndWidthZeroTheHeight) {
  helv(10);
  const auto ten = size("Sample");
  helv(0);
  EXPECT_EQ(size("Sample"), ten);
  helv(20);
  const auto twenty = size("Sample");
  EXPECT_GT(twenty.first, ten.first * 3 / 2);
  EXPECT_GT(twenty.second, ten.second * 3 / 2);
  helv(10);
  L_Set_Text_Width(window_, 20);  // twice as wide, same height
  const auto wide = size("Sample");
  EXPECT_GT(wide.first, ten.first * 3 / 2);
  EXPECT_EQ(wide.second, ten.second);
}

TEST_F(DrawText, HundredthsOfAPointInTextMode) {
  helv(10);
  const auto ten = size("Sample");
  helv(1000);
  L_Set_Text_Modus(window_, 1);
  Li_reset_settingsflags(window_);
  EXPECT_EQ(size("Sample"), ten);
}

TEST_F(DrawText, TextModeWaitsForTheNextResetOnTheSamePresentationSpace) {
  // While a paint space is current all drawing goes to it and the flags stay.
  LpxWindow* w = L_get_wind_ptr(window_);
  record_.paintPs = pm::WinGetPS(w->client);
  record_.paintWindow = window_;
  helv(10);
  const auto ten = size("Sample");
  L_Set_Text_Modus(window_, 1);  // 10 hundredths of a point, once applied
  EXPECT_EQ(size("Sample"), ten);
  Li_reset_settingsflags(window_);
  EXPECT_LT(size("Sample").first, ten.first / 4);
  pm::WinReleasePS(record_.paintPs);
  record_.paintPs = 0;
}

TEST_F(DrawText, FontsSwitchedToAndFroInOnePaintSpaceKeepTheirSizes) {
  // More fonts than a space keeps logical fonts for, each measured alone (a new space each
  // time) and then in turn in one paint space, where fonts made earlier are selected again.
  struct Font {
    const char* face;
    int16_t height, effects;
  };
  std::vector<Font> fonts;
  for (const char* face : {"Helv", "Tms Rmn", "Courier", "System"}) {
    for (int16_t height : {8, 10, 12, 18, 24}) fonts.push_back({face, height, int16_t(height == 12 ? 1 : 0)});
  }
  fonts.push_back({"Helv", 12, 4});  // italic
  auto sizeIn = [&](const Font& f) {
    L_Text_Settings(window_, f.face, 1, f.height, 0, f.effects, 0, 1);
    return size("Sample Wg");
  };
  std::vector<std::pair<int, int>> alone;
  for (const Font& f : fonts) alone.push_back(sizeIn(f));
  LpxWindow* w = L_get_wind_ptr(window_);
  const pm::HPS hps = pm::WinGetPS(w->client);
  record_.paintPs = hps;
  record_.paintWindow = window_;
  Li_reset_settingsflags(window_);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      // Forwards, backwards, then every other font.
      const std::size_t k = round == 0 ? i : round == 1 ? fonts.size() - 1 - i : (i * 2) % fonts.size();
      SCOPED_TRACE(testing::Message() << fonts[k].face << " " << fonts[k].height << " round " << round);
      EXPECT_EQ(sizeIn(fonts[k]), alone[k]);
    }
    // A reset of the space deletes its logical fonts (and whoever resets it clears the
    // flags): they are made again when asked for.
    if (round == 1) {
      pm::GpiDeleteSetId(hps, pm::LCID_ALL);
      Li_reset_settingsflags(window_);
    }
  }
  // Giving the font back leaves the space with none of the fonts made for the text.
  Lpx_Release_Font(hps);
  EXPECT_EQ(pm::GpiQueryCharSet(hps), pm::LCID_DEFAULT);
  for (pm::LONG id = 1; id <= 254; ++id) EXPECT_FALSE(pm::GpiSetCharSet(hps, id)) << id;
  record_.paintPs = 0;
  pm::WinReleasePS(hps);
}

TEST_F(DrawText, FormatTextPutsPiecesOnTabStops) {
  helv(12);
  const int tab = size("        ").first;
  const int a = size("a").first;
  ASSERT_GT(tab, 0);
  L_Format_Text(window_, 5, 10, "a\tb");
  // The same pieces drawn one by one a line further down.
  L_Text(window_, 5, 40, "a");
  L_Text(window_, static_cast<int16_t>(((5 + a) / tab + 1) * tab), 40, "b");
  for (int r = 0; r < 25; ++r) ASSERT_EQ(row(10 + r, 0, kWinW), row(40 + r, 0, kWinW)) << "row " << r;
  EXPECT_FALSE(ink(0, 10, kWinW, 25).empty());
}

TEST_F(DrawText, FormatTextPieceEndingOnAStopGoesToTheNext) {
  helv(12);
  const int tab = size("        ").first;
  L_Format_Text(window_, 0, 10, "        \tb");  // the first piece ends exactly on stop 1
  L_Text(window_, static_cast<int16_t>(2 * tab), 40, "b");
  for (int r = 0; r < 25; ++r) ASSERT_EQ(row(10 + r, 0, kWinW), row(40 + r, 0, kWinW)) << "row " << r;
}

TEST_F(DrawText, TextRectCentres) {
  helv(12);
  LpxRect box{20, 10, 100, 50};
  L_Text_Rect(window_, &box, "Mid", 0);
  const Box b = ink(0, 0, kWinW, kWinH);
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR((b.x1 + b.x2) / 2.0, 60, 3);
  EXPECT_NEAR((b.y1 + b.y2) / 2.0, 30, 4);
}

TEST_F(DrawText, ReplaceModePaintsTheTextBackgroundTransparentModeDoesNot) {
  for (int16_t mode : {1, 2}) {
    L_Set_Writemode(window_, 1);
    L_Fill_Settings(window_, 2, 0, 0, 0);
    LpxRect all{0, 0, kWinW, kWinH};
    L_Rect(window_, &all);
    L_Set_Writemode(window_, mode);
    helv(14);
    L_Text(window_, 10, 10, "ii");
    int white = 0, red = 0;
    const auto [w, h] = size("ii");
    for (int y = 10; y < 10 + h; ++y) {
      for (int x = 10; x < 10 + w; ++x) {
        white += workPixel(x, y) == kWhite;
        red += workPixel(x, y) == kRed;
      }
    }
    if (mode == 1) {
      EXPECT_GT(white, red) << "the text box is painted white";
    } else {
      EXPECT_EQ(white, 0);
      EXPECT_GT(red, 0);
    }
  }
}

TEST_F(DrawText, FaceNamesChooseTheFont) {
  L_Text_Settings(window_, "Courier", 1, 12, 0, 0, 0, 1);
  EXPECT_EQ(size("iiii").first, size("WWWW").first);  // monospaced
  L_Text_Settings(window_, "Helv", 1, 12, 0, 0, 0, 1);
  EXPECT_LT(size("iiii").first, size("WWWW").first);
  // "System" at another height than 10 becomes "Helv".
  L_Text_Settings(window_, "System", 1, 14, 0, 0, 0, 1);
  const auto system14 = size("Sample text");
  L_Text_Settings(window_, "Helv", 1, 14, 0, 0, 0, 1);
  EXPECT_EQ(size("Sample text"), system14);
}

TEST_F(DrawText, EffectsBoldAndUnderscore) {
  helv(14);
  L_Text(window_, 5, 5, "Bold");
  int plainInk = 0;
  for (int y = 0; y < 35; ++y) {
    for (int x = 0; x < kWinW; ++x) plainInk += workPixel(x, y) != kWhite;
  }
  clear();
  L_Text_Settings(window_, "Helv", 1, 14, 0, 0x01, 0, 1);  // bold
  L_Text(window_, 5, 5, "Bold");
  int boldInk = 0;
  for (int y = 0; y < 35; ++y) {
    for (int x = 0; x < kWinW; ++x) boldInk += workPixel(x, y) != kWhite;
  }
  EXPECT_GT(boldInk, plainInk * 11 / 10);
  clear();
  L_Text_Settings(window_, "Helv", 1, 14, 0, 0x08, 0, 1);  // underscore
  L_Text(window_, 5, 5, "ooo");
  const Box underlined = ink(0, 0, kWinW, 35);
  clear();
  helv(14);
  L_Text(window_, 5, 5, "ooo");
  const Box letters = ink(0, 0, kWinW, 35);
  EXPECT_GT(underlined.y2, letters.y2);  // a line below the letters
}

TEST_F(DrawText, EffectStrikeoutDrawsALineThroughTheLetters) {
  // A row inked from the first letter column to the last: "ooo" has gaps between its
  // letters on every row, so only a line drawn through them fills one.
  auto fullRow = [](const Box& b) {
    for (int y = b.y1; y <= b.y2; ++y) {
      bool full = true;
      for (int x = b.x1; x <= b.x2 && full; ++x) full = workPixel(x, y) != kWhite;
      if (full) return y;
    }
    return -1;
  };
  helv(14);
  L_Text(window_, 5, 5, "ooo");
  const Box letters = ink(0, 0, kWinW, 35);
  ASSERT_FALSE(letters.empty());
  EXPECT_EQ(fullRow(letters), -1);
  clear();
  L_Text_Settings(window_, "Helv", 1, 14, 0, 0x10, 0, 1);  // strikeout
  L_Text(window_, 5, 5, "ooo");
  const Box struck = ink(0, 0, kWinW, 35);
  const int line = fullRow(struck);
  // Through the letters, not below them as an underscore.
  EXPECT_GT(line, letters.y1);
  EXPECT_LT(line, letters.y2);
  EXPECT_EQ(struck.y2, letters.y2);
  // Combined with the underscore, both lines are drawn.
  clear();
  L_Text_Settings(window_, "Helv", 1, 14, 0, 0x18, 0, 1);
  L_Text(window_, 5, 5, "ooo");
  const Box both = ink(0, 0, kWinW, 35);
  EXPECT_GE(fullRow(both), 0);
  EXPECT_LT(fullRow(both), letters.y2);
  EXPECT_GT(both.y2, letters.y2);
}

TEST_F(DrawText, FontHeightSplitsTheTextHeightAtTheBaseline) {
  for (auto [face, height] : {std::pair{"Helv", 12}, {"Courier", 10}, {"Tms Rmn", 24}}) {
    SCOPED_TRACE(face);
    L_Text_Settings(window_, face, 1, int16_t(height), 0, 0, 0, 1);
    int16_t ascent = -1, descent = -1;
    L_Get_Font_Height(window_, &ascent, &descent);
    EXPECT_GT(ascent, descent);
    EXPECT_GT(descent, 0);
    EXPECT_EQ(ascent + descent, size("x").second);
    // Drawn top-aligned at y, an x (no descender) ends just above y + ascent.
    clear();
    L_Text(window_, 5, 10, "xxx");
    const Box letters = ink(0, 0, kWinW, 80);
    EXPECT_EQ(letters.y2, 10 + ascent - 1);
  }
  L_Get_Font_Height(window_, nullptr, nullptr);  // nothing to write: no harm
}

TEST_F(DrawText, FontCatalogueOfTheDisplay) {
  const pm::HPS screen = pm::WinGetScreenPS(pm::HWND_DESKTOP);
  EXPECT_EQ(EzfQueryFonts(screen), 1);
  pm::WinReleasePS(screen);
  // The display has scalable fonts only: text is still drawn, by name.
  helv(12);
  EXPECT_GT(size("x").first, 0);
}

TEST_F(DrawText, ScrollRectMovesThePixels) {
  L_Line_Settings(window_, 2, 0, 0, 0, 0);
  L_Line(window_, 10, 10, 10, 10);
  LpxRect r{0, 0, 40, 40};
  L_Scroll_Rect(window_, &r, 5, 3, 0);  // 5 right, 3 up
  EXPECT_EQ(workPixel(15, 7), kRed);
  EXPECT_EQ(workPixel(10, 10), kWhite);
  L_Scroll_Rect(-1, &r, 5, 3, 0);  // nothing
  EXPECT_EQ(workPixel(15, 7), kRed);
}

}  // namespace
}  // namespace imagetest
