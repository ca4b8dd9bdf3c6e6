// Alert strings read and laid out on the 8 x 16 character cell of a 1024 x 768 screen: tables
// of well-formed strings with their texts and geometry, and of malformed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpx/alerts.h"

namespace {

constexpr int16_t kCw = 8, kCh = 16, kScreenW = 1024, kScreenH = 768;

LpxAlertLayout layOut(const std::string& text, int16_t defaultButton = 0, int16_t previous = 1) {
  LpxAlertLayout l{};
  EXPECT_EQ(Lpx_Alert_Layout(text.c_str(), defaultButton, kCw, kCh, kScreenW, kScreenH, previous, &l), 1)
      << text;
  return l;
}

std::vector<std::string> linesOf(const LpxAlertLayout& l) {
  return std::vector<std::string>(l.lines, l.lines + l.lineCount);
}
std::vector<std::string> buttonsOf(const LpxAlertLayout& l) {
  return std::vector<std::string>(l.buttons, l.buttons + l.buttonCount);
}

struct TextCase {
  std::string text;
  int16_t iconImage;
  std::vector<std::string> lines;
  std::vector<std::string> buttons;
};

TEST(AlertParse, TextsOfWellFormedStrings) {
  const std::string fifty(50, 'x');
  const std::string words = "Die Datei konnte nicht gelesen werden weil sie fehlt";  // 52
  const TextCase cases[] = {
      {"[3][ | Realloc: Ungueltiger Pointer][Ok]", 3, {"", "Realloc: Ungueltiger Pointer"}, {"Ok"}},
      {"[0][Keine GIF-Datei!][OK]", 0, {"Keine GIF-Datei!"}, {"OK"}},
      {"[1][  eins  |zwei ][Ja|Nein|Abbruch]", 1, {"eins", "zwei"}, {"Ja", "Nein", "Abbruch"}},
      {"[2][a|b|c|d|e|f][A|B|C|D]", 2, {"a", "b", "c", "d", "e"}, {"A", "B", "C"}},
      {"[0][" + fifty + "][Ok]", 0, {std::string(40, 'x'), std::string(9, 'x')}, {"Ok"}},
      {"[0][" + words + "][Ok]", 0,
       {"Die Datei konnte nicht gelesen werden", "weil sie fehlt"}, {"Ok"}},
      // Pieces of a broken line count toward the five lines.
      {"[0][a|b|c|" + fifty + "|d][Ok]", 0, {"a", "b", "c", std::string(40, 'x'), std::string(9, 'x')},
       {"Ok"}},
      {"[][x][]", 0, {"x"}, {""}},
      {"[abc][x][Ok||Nein]", 0, {"x"}, {"Ok", "", "Nein"}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    const LpxAlertLayout l = layOut(c.text);
    EXPECT_EQ(l.iconImage, c.iconImage);
    EXPECT_EQ(linesOf(l), c.lines);
    EXPECT_EQ(buttonsOf(l), c.buttons);
  }
}

TEST(AlertParse, OtherIconNumbersShowTheImageUsedLast) {
  struct Case {
    std::string icon;
    int16_t previous;
    int16_t number, image;
  };
  const Case cases[] = {
      {"7", 2, 7, 2}, {"-1", 3, -1, 3}, {" 2x", 1, 2, 2}, {"x2", 3, 0, 0},
      {"99999999999", 2, 32767, 2}, {"4", 0, 4, 1},  // before any alert: the first icon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    const LpxAlertLayout l = layOut("[" + c.icon + "][x][Ok]", 0, c.previous);
    EXPECT_EQ(l.iconNumber, c.number);
    EXPECT_EQ(l.iconImage, c.image);
  }
}

TEST(AlertParse, MalformedStringsGiveNoLayout) {
  const std::string tooLong = "[1][" + std::string(260, 'a') + "][Ok]";
  const char* cases[] = {
      "",
      "kein Alert",
      "[",
      "[1",
      "[1][x]",        // no button part
      "[1][x][Ok",     // button part without its closing bracket
      "[1][x",
      "[1][x][Ok|]",   // nothing after the bar
      "[1][x][Ok|Nein|]",
      "[1][x][A|B|C|]",  // also among the ignored buttons
      "]1[[x][Ok]",
  };
  LpxAlertLayout l{};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Lpx_Alert_Layout(text, 1, kCw, kCh, kScreenW, kScreenH, 1, &l), 0);
  }
  // The string is cut to 255 characters, which loses the button part here.
  EXPECT_EQ(Lpx_Alert_Layout(tooLong.c_str(), 1, kCw, kCh, kScreenW, kScreenH, 1, &l), 0);
  EXPECT_EQ(Lpx_Alert_Layout(nullptr, 1, kCw, kCh, kScreenW, kScreenH, 1, &l), 0);
  EXPECT_EQ(Lpx_Alert_Layout("[1][x][Ok]", 1, kCw, kCh, kScreenW, kScreenH, 1, nullptr), 0);
}

TEST(AlertParse, LongFieldsAreCutToTheirSize) {
  const std::string button(100, 'b');
  const LpxAlertLayout l = layOut("[   " + std::string(90, '0') + "3][x][" + button + "]");
  EXPECT_EQ(l.iconNumber, 0);  // the digit 3 lies beyond the icon field's 79 characters
  ASSERT_EQ(l.buttonCount, 1);
  EXPECT_EQ(std::string(l.buttons[0]), std::string(79, 'b'));
  EXPECT_EQ(l.longestButton, 79);
}

struct GeometryCase {
  std::string text;
  int16_t rows;         // row of the buttons
  int16_t widthCells;   // box width
  int16_t buttonCells;  // button width
  std::vector<int16_t> buttonX;
  int16_t lineX;
};

TEST(AlertLayout, GeometryOnTheCharacterCell) {
  const GeometryCase cases[] = {
      // No icon: lines from one cell, the button in row 2, the box 4 rows high.
      {"[0][Keine GIF-Datei!][OK]", 2, 21, 4, {64}, 8},
      // With an icon the buttons stand in row 6 whatever the number of lines.
      {"[3][ | Realloc: Ungueltiger Pointer][Ok]", 6, 38, 4, {136}, 56},
      {"[1][a|b|c|d|e][Ok]", 6, 11, 4, {24}, 56},
      // The buttons decide the width: 3 x (11 + 2) + 1 = 40 cells; g = ((40 - 33) * 8) / 4.
      {"[0][x][Ja|Nein|Abbrechen]", 2, 40, 11, {14, 2 * 14 + 88, 3 * 14 + 2 * 88}, 8},
      // Two buttons: g = ((W - 2 bw) cw) / 3 = ((24 - 12) * 8) / 3 = 32.
      {"[0][" + std::string(19, 'z') + "][Ja|Nein]", 2, 24, 6, {32, 2 * 32 + 48}, 8},
      // Integer division of the gap: ((25 - 12) * 8) / 3 = 34.
      {"[0][" + std::string(20, 'z') + "][Ja|Nein]", 2, 25, 6, {34, 2 * 34 + 48}, 8},
      {"[0][a|b|c|d|e|f][Ok]", 6, 7, 4, {8}, 8},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.text);
    const LpxAlertLayout l = layOut(c.text);
    EXPECT_EQ(l.rows, c.rows);
    EXPECT_EQ(l.widthCells, c.widthCells);
    EXPECT_EQ(l.buttonCells, c.buttonCells);
    EXPECT_EQ(l.box.w, c.widthCells * kCw);
    EXPECT_EQ(l.box.h, (c.rows + 2) * kCh);
    EXPECT_EQ(l.box.x, (kScreenW - l.box.w) / 2);
    EXPECT_EQ(l.box.y, (kScreenH - l.box.h) / 2);
    ASSERT_EQ(l.buttonCount, static_cast<int16_t>(c.buttonX.size()));
    for (int i = 0; i < l.buttonCount; ++i) {
      EXPECT_EQ(l.buttonRects[i].x, c.buttonX[i]) << "button " << i + 1;
      EXPECT_EQ(l.buttonRects[i].y, c.rows * kCh);
      EXPECT_EQ(l.buttonRects[i].w, c.buttonCells * kCw);
      EXPECT_EQ(l.buttonRects[i].h, kCh + 8);
    }
    const int e = l.iconImage ? 6 : 1;
    for (int i = 0; i < l.lineCount; ++i) {
      EXPECT_EQ(l.lineRects[i].x, c.lineX);
      EXPECT_EQ(l.lineRects[i].y, i * kCh + 2);
      EXPECT_EQ(l.lineRects[i].w, (c.widthCells - e - 2) * kCw);
      EXPECT_EQ(l.lineRects[i].h, kCh);
    }
  }
}

TEST(AlertLayout, IconPictureOnlyWithAnIcon) {
  const LpxAlertLayout with = layOut("[2][x][Ok]");
  EXPECT_EQ(with.icon.x, 10);
  EXPECT_EQ(with.icon.y, 2 * kCh);
  EXPECT_EQ(with.icon.w, 4 * kCw);
  EXPECT_EQ(with.icon.h, 2 * kCh);
  const LpxAlertLayout without = layOut("[0][x][Ok]");
  EXPECT_EQ(without.iconImage, 0);
  EXPECT_EQ(without.icon.w, 0);
}

TEST(AlertLayout, DefaultButtonOnlyWhenThereIsOne) {
  struct Case {
    int16_t asked, marked;
  };
  const Case cases[] = {{1, 1}, {2, 2}, {3, 0}, {0, 0}, {4, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(layOut("[1][x][Ja|Nein]", c.asked).defaultButton, c.marked);
  }
  EXPECT_EQ(layOut("[1][x][A|B|C]", 3).defaultButton, 3);
}

}  // namespace

namespace {

// Every string of up to six characters over the alert alphabet: each is either refused or
// laid out within the box's limits.
TEST(AlertParse, EveryShortStringIsRefusedOrWithinTheLimits) {
  const char alphabet[] = {'[', ']', '|', ' ', '7', 'x'};
  std::string text;
  int accepted = 0;
  for (int length = 0; length <= 6; ++length) {
    long total = 1;
    for (int i = 0; i < length; ++i) total *= 6;
    text.assign(static_cast<size_t>(length), ' ');
    for (long n = 0; n < total; ++n) {
      for (long i = 0, v = n; i < length; ++i, v /= 6) text[static_cast<size_t>(i)] = alphabet[v % 6];
      LpxAlertLayout l{};
      if (Lpx_Alert_Layout(text.c_str(), 2, kCw, kCh, kScreenW, kScreenH, 1, &l) == 0) continue;
      ++accepted;
      ASSERT_GE(l.lineCount, 1) << text;
      ASSERT_LE(l.lineCount, LPX_ALERT_MAX_LINES) << text;
      ASSERT_GE(l.buttonCount, 1) << text;
      ASSERT_LE(l.buttonCount, LPX_ALERT_MAX_BUTTONS) << text;
      ASSERT_GE(l.rows, 2) << text;
      ASSERT_LE(l.rows, 6) << text;
      ASSERT_GE(l.widthCells, l.buttonCount * (l.buttonCells + 2) + 1) << text;
      for (int i = 0; i < l.buttonCount; ++i) {
        ASSERT_GE(l.buttonRects[i].x, 0) << text;
        ASSERT_LE(l.buttonRects[i].x + l.buttonRects[i].w, l.box.w) << text;
      }
    }
  }
  EXPECT_GT(accepted, 0);
}

}  // namespace
