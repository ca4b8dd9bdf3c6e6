// The alert box on the screen: the box where its layout puts it, the icon, the lines and the
// buttons painted inside it, read while the box waits for its answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "alerts/alert_fixture.h"
#include "lpx/messages.h"

namespace alerttest {
namespace {

using namespace pm;

constexpr ULONG kFace = 0xCCCCCC;  // the dialog face colour
constexpr ULONG kScreen = 0x000000;  // the main frame, which paints nothing

// Screen pixel at (x, y) from the top left.
ULONG At(int x, int y) { return pm::testing::ScreenPixel(x, kScreenH - 1 - y); }

bool Dark(ULONG c) { return ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80; }

// The bounding box of the dark pixels inside the rectangle (x, y, w, h) from the top left;
// w = 0 when there are none.
LpxAlertRect DarkIn(int x0, int y0, int w, int h) {
  int minX = x0 + w, minY = y0 + h, maxX = -1, maxY = -1;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      if (!Dark(At(x, y))) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {static_cast<int16_t>(minX), static_cast<int16_t>(minY), static_cast<int16_t>(maxX - minX + 1),
          static_cast<int16_t>(maxY - minY + 1)};
}
LpxAlertRect DarkIn(const LpxAlertLayout& l, const LpxAlertRect& r) {
  return DarkIn(l.box.x + r.x, l.box.y + r.y, r.w, r.h);
}

// Runs `look` once from the modal loop's timer function while the alert is open.
std::function<void()> g_look;
void LookOnce() {
  if (g_look) g_look();
  g_look = nullptr;
}

class AlertScreen : public AlertTest {
 protected:
  // Shows the alert, calls look() while it is on the screen, then presses Enter.
  int16_t ShowAndLook(const std::string& text, int16_t defaultButton, std::function<void()> look) {
    g_look = std::move(look);
    instance_->record().timerFunc = LookOnce;
    EXPECT_NE(WinStartTimer(session_.hab(), mainFrame_, 1, 50), 0u);
    Script("wait 120\nkey enter\n");
    const int16_t answer = Li_Message(instance_->number(), defaultButton, text.c_str());
    WinStopTimer(session_.hab(), mainFrame_, 1);
    EXPECT_FALSE(g_look) << "the alert was not on the screen while the timer ran";
    return answer;
  }
};

// The box's face fills the laid-out rectangle and its 4-pixel frame, and nothing beyond.
void ExpectBoxAt(const LpxAlertLayout& l) {
  const LpxAlertRect& b = l.box;
  EXPECT_EQ(At(b.x + 2, b.y + 2), kFace);
  EXPECT_EQ(At(b.x + b.w - 3, b.y + b.h - 3), kFace);
  EXPECT_NE(At(b.x - 3, b.y + b.h / 2), kScreen);
  EXPECT_EQ(At(b.x - 6, b.y + b.h / 2), kScreen);
  EXPECT_EQ(At(b.x + b.w + 6, b.y + b.h / 2), kScreen);
  EXPECT_EQ(At(b.x + b.w / 2, b.y - 6), kScreen);
  EXPECT_EQ(At(b.x + b.w / 2, b.y + b.h + 6), kScreen);
}

// The ink of a centred text lies around the middle of its rectangle.
void ExpectCentredInk(const LpxAlertLayout& l, const LpxAlertRect& r) {
  const LpxAlertRect ink = DarkIn(l, r);
  ASSERT_GT(ink.w, 0);
  const int middle = l.box.x + r.x + r.w / 2;
  EXPECT_NEAR(ink.x + ink.w / 2, middle, 4);
}

TEST_F(AlertScreen, StopSignWithAnEmptyFirstLineAndOneCentredButton) {
  const std::string text = "[3][ | Realloc: Ungueltiger Pointer][Ok]";
  const LpxAlertLayout l = LayoutOf(text, 1);
  // 38 cells wide, 8 rows high, in the middle of the screen.
  ASSERT_EQ(l.box.w, 38 * kCw);
  ASSERT_EQ(l.box.h, 8 * kCh);
  ASSERT_EQ(l.box.x, (kScreenW - 38 * kCw) / 2);
  ASSERT_EQ(l.buttonRects[0].x, ((38 - 4) / 2) * kCw);
  EXPECT_EQ(ShowAndLook(text, 1, [&] {
              ExpectBoxAt(l);
              // The stop sign: a black octagon with its bar of the dialog's face, 32 x 32 at
              // (10, 2 cells) of the box.
              const LpxAlertRect icon = DarkIn(l, {0, 0, static_cast<int16_t>(7 * kCw), l.box.h});
              EXPECT_EQ(icon.x, l.box.x + 10);
              EXPECT_EQ(icon.y, l.box.y + 2 * kCh);
              EXPECT_EQ(icon.w, 32);
              EXPECT_EQ(icon.h, 32);
              EXPECT_EQ(At(l.box.x + 10 + 16, l.box.y + 2 * kCh + 16), kFace);
              // The first line is empty, the second holds the text, centred.
              EXPECT_EQ(DarkIn(l, l.lineRects[0]).w, 0);
              ExpectCentredInk(l, l.lineRects[1]);
              EXPECT_GT(DarkIn(l, l.lineRects[1]).w, 20 * kCw);
              // One button with a frame around the whole object and its text in the middle.
              const LpxAlertRect& b = l.buttonRects[0];
              const LpxAlertRect button = DarkIn(l, b);
              EXPECT_EQ(button.x, l.box.x + b.x);
              EXPECT_EQ(button.y, l.box.y + b.y);
              EXPECT_EQ(button.w, b.w);
              EXPECT_EQ(button.h, b.h);
              const LpxAlertRect label =
                  DarkIn(l, {static_cast<int16_t>(b.x + 3), static_cast<int16_t>(b.y + 3),
                             static_cast<int16_t>(b.w - 6), static_cast<int16_t>(b.h - 6)});
              EXPECT_GT(label.w, 0);
              EXPECT_NEAR(label.x + label.w / 2, l.box.x + b.x + b.w / 2, 3);
              // Nothing else is drawn on the button row.
              EXPECT_EQ(DarkIn(l.box.x, l.box.y + b.y, b.x - 2, b.h).w, 0);
            }),
            1);
}

TEST_F(AlertScreen, WithoutIconTheTextStartsOneCellInAndTheBoxIsFourRowsHigh) {
  const std::string text = "[0][Keine GIF-Datei!][OK]";
  const LpxAlertLayout l = LayoutOf(text, 1);
  ASSERT_EQ(l.box.h, 4 * kCh);
  ASSERT_EQ(l.lineRects[0].x, kCw);
  ASSERT_EQ(l.buttonRects[0].y, 2 * kCh);
  EXPECT_EQ(ShowAndLook(text, 1, [&] {
              ExpectBoxAt(l);
              // No picture left of the text, the text centred in its line.
              EXPECT_EQ(DarkIn(l.box.x, l.box.y, kCw, l.box.h).w, 0);
              ExpectCentredInk(l, l.lineRects[0]);
              const LpxAlertRect& b = l.buttonRects[0];
              EXPECT_EQ(DarkIn(l, b).h, b.h);
            }),
            1);
}

TEST_F(AlertScreen, ThreeButtonsStandEvenlySpacedWithTheirTexts) {
  const std::string text = "[1][Wirklich beenden?][Ja|Nein|Abbruch]";
  const LpxAlertLayout l = LayoutOf(text, 2);
  EXPECT_EQ(ShowAndLook(text, 2, [&] {
              ExpectBoxAt(l);
              int previousRight = 0;
              for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                const LpxAlertRect& b = l.buttonRects[i];
                const LpxAlertRect button = DarkIn(l, b);
                // The buttons that are not the default have a light left edge.
                EXPECT_NEAR(button.x, l.box.x + b.x, i == 1 ? 0 : 1);
                EXPECT_NEAR(button.w, b.w, i == 1 ? 0 : 1);
                // Equal gaps: before the first, between, and after the last.
                const int gap = (l.box.w - 3 * b.w) / 4;
                EXPECT_NEAR(b.x - previousRight, gap, 1);
                previousRight = b.x + b.w;
              }
              EXPECT_NEAR(l.box.w - previousRight, (l.box.w - 3 * l.buttonRects[0].w) / 4, 4);
            }),
            2);
}

}  // namespace
}  // namespace alerttest
