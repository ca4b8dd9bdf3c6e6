// The small-text and line classes on the pixels.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "class_fixture.h"

namespace classtest {
namespace {

using namespace pm;

// A text block with its text behind it, as the loader lays it out.
struct TextBlock {
  // The text is cut to 63 characters and a terminator, and length counts that terminator, so "Wx"
  // gives 3. block.text points into this same object, so a copy would still refer to the
  // original's array, and the object has to outlive the control that shows it.
  explicit TextBlock(const char* s, uint16_t flags) {
    std::snprintf(text, sizeof text, "%s", s);
    block.flags = flags;
    block.length = static_cast<int16_t>(std::strlen(text) + 1);
    block.text = text;
  }
  LpxTextBlock block{};
  char text[64];
};

// Columns and rows of the control holding any pixel that is neither white nor the colour of
// the dialog: the ink of the text.
struct Ink {
  // The start values are reversed so that the first ink pixel replaces all four bounds. Without
  // ink, right stays -1 and left stays above it.
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, black = 0, grey = 0;
};

Ink inkOf(const ClassTest& t, int w, int h, uint32_t (ClassTest::*at)(int, int) const) {
  Ink ink;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = (t.*at)(x, y);
      // Only white is skipped, so dialog green would widen the box too; the placement test
      // therefore first checks that no green is left.
      if (c == kWhite) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      // Shades between the text colour and white widen the box but count as neither black nor
      // grey.
      ink.black += c == kBlack;
      ink.grey += c == kDarkGrey;
    }
  }
  return ink;
}

class SmallText : public ClassTest {
 protected:
  Ink ink() const { return inkOf(*this, kCtlW, kCtlH, &ClassTest::at); }
};

TEST_F(SmallText, WhiteBoxWithBlackTextPlacedByItsFlags) {
  struct Case {
    uint16_t flags;
    const char* name;
  };
  const Case cases[] = {{0, "left"}, {LPX_TF_SMALL | LPX_TF_RIGHT, "right"},
                        {LPX_TF_SMALL | LPX_TF_CENTER, "centre"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBlock text("Wx", c.flags);
    const HWND hwnd = create(LPX_CLASS_SMALLTEXT, LPX_OBJ_TEXT, 0, &text.block);
    EXPECT_EQ(count(kGreen, 0, 0, kCtlW, kCtlH), 0);  // the whole control is painted
    const Ink i = ink();
    ASSERT_GT(i.black, 0);
    EXPECT_EQ(i.grey, 0);
    // Vertically centred, in the small font (a cap height of about 8 pixels).
    EXPECT_NEAR((i.top + i.bottom) / 2.0, kCtlH / 2.0, 3.0);
    // The difference is one less than the number of rows, so 5 to 12 accepts ink 6 to 13 rows
    // high.
    EXPECT_LE(i.bottom - i.top, 12);
    EXPECT_GE(i.bottom - i.top, 5);
    if (c.flags & LPX_TF_RIGHT) {
      // The ink must end within the last four columns and lie wholly in the right half, so centred
      // text fails here.
      EXPECT_GE(i.right, kCtlW - 4);
      EXPECT_GT(i.left, kCtlW / 2);
    } else if (c.flags & LPX_TF_CENTER) {
      EXPECT_NEAR((i.left + i.right) / 2.0, kCtlW / 2.0, 3.0);
    } else {
      EXPECT_LE(i.left, 3);
      EXPECT_LT(i.right, kCtlW / 2);
    }
    // The control goes while the block it was given is still alive; text ends with this pass of
    // the loop.
    WinDestroyWindow(hwnd);
  }
}

TEST_F(SmallText, DisabledTextIsDarkGrey) {
  TextBlock text("Wx", LPX_TF_SMALL);
  create(LPX_CLASS_SMALLTEXT, LPX_OBJ_TEXT, LPX_OF_DISABLED, &text.block);
  const Ink i = ink();
  EXPECT_GT(i.grey, 0);
  EXPECT_EQ(i.black, 0);
}

TEST_F(SmallText, WithoutTextOnlyWhite) {
  TextBlock text("", LPX_TF_SMALL);
  create(LPX_CLASS_SMALLTEXT, LPX_OBJ_TEXT, 0, &text.block);
  EXPECT_EQ(count(kWhite, 0, 0, kCtlW, kCtlH), kCtlW * kCtlH);
}

TEST_F(SmallText, NewWindowTextShowsTheTreesText) {
  TextBlock text("", LPX_TF_SMALL);
  const HWND hwnd = create(LPX_CLASS_SMALLTEXT, LPX_OBJ_TEXT, 0, &text.block);
  ASSERT_EQ(ink().black, 0);
  // The block's buffer changes before the window text, so both hold "Neu" when the repaint runs.
  // block.length keeps the 1 of the empty string.
  std::snprintf(text.text, sizeof text.text, "%s", "Neu");
  WinSetWindowText(hwnd, "Neu");
  pm::testing::PumpUntilIdle();
  EXPECT_GT(ink().black, 0);
}

TEST_F(SmallText, PressOnAnExitTextSelectsIt) {
  struct Case {
    uint16_t flags;
    bool selects;
  };
  // The exit flag alone makes the text selectable; adding LPX_OF_NOBUTTON takes that away again.
  const Case cases[] = {{LPX_OF_EXIT, true}, {LPX_OF_EXIT | LPX_OF_NOBUTTON, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    TextBlock text("Ok", LPX_TF_SMALL);
    const HWND hwnd = create(LPX_CLASS_SMALLTEXT, LPX_OBJ_TEXT, c.flags, &text.block);
    pm::testing::MousePress(1, screenX(10), screenY(10));
    pm::testing::MouseRelease(1, screenX(10), screenY(10));
    // The queue is pumped only after the release, so the selection has to outlast the whole click,
    // and no command may come of it.
    pm::testing::PumpUntilIdle();
    EXPECT_EQ((object().flags & LPX_OF_SELECTED) != 0, c.selects);
    EXPECT_TRUE(commands().empty());
    WinDestroyWindow(hwnd);
  }
}

TEST_F(ClassTest, LineIsEtchedThroughTheMiddle) {
  create(LPX_CLASS_LINE, LPX_OBJ_LINE, 0, nullptr);
  const int mid = kCtlH / 2;
  // The upper bounds of count are exclusive, so this covers the single row mid; the dark row lies
  // directly below it.
  EXPECT_EQ(count(kWhite, 0, mid, kCtlW, mid + 1), kCtlW);
  EXPECT_EQ(count(kDarkGrey, 0, mid + 1, kCtlW, mid + 2), kCtlW);
  // Nothing else is drawn: the dialog shows through.
  EXPECT_EQ(count(kGreen, 0, 0, kCtlW, kCtlH), kCtlW * (kCtlH - 2));
}

TEST_F(ClassTest, SelectedLineIsVertical) {
  create(LPX_CLASS_LINE, LPX_OBJ_LINE, LPX_OF_SELECTED, nullptr);
  const int mid = kCtlW / 2;
  // LPX_OF_SELECTED turns the line: white fills column mid and dark grey the column to its right,
  // which leaves kCtlW - 2 green columns.
  EXPECT_EQ(count(kWhite, mid, 0, mid + 1, kCtlH), kCtlH);
  EXPECT_EQ(count(kDarkGrey, mid + 1, 0, mid + 2, kCtlH), kCtlH);
  EXPECT_EQ(count(kGreen, 0, 0, kCtlW, kCtlH), (kCtlW - 2) * kCtlH);
}

}  // namespace
}  // namespace classtest
