// Message box layout: the buttons of each style, the default and Esc buttons, line breaking.
#include <gtest/gtest.h>

#include "dialogs/msgbox_layout.h"

using namespace pm;
using namespace pm::detail;

namespace {

std::vector<ULONG> Ids(ULONG style) {
  std::vector<ULONG> ids;
  for (const MsgBoxButton& b : MsgBoxButtons(style)) ids.push_back(b.id);
  return ids;
}

// Every character 8 pixels wide.
LONG Fixed8(std::string_view s) { return static_cast<LONG>(s.size()) * 8; }

}  // namespace

TEST(MessageBoxLayout, ButtonsDefaultAndCancelByStyle) {
  struct Case {
    ULONG style;
    std::vector<ULONG> ids;
    ULONG def;
    ULONG cancel;
  } cases[] = {
      {MB_OK, {MBID_OK}, MBID_OK, MBID_OK},
      {MB_OK | MB_ICONHAND, {MBID_OK}, MBID_OK, MBID_OK},  // style 0x40: OK and the stop icon
      {MB_OKCANCEL | MB_DEFBUTTON2, {MBID_OK, MBID_CANCEL}, MBID_CANCEL, MBID_CANCEL},
      {MB_RETRYCANCEL, {MBID_RETRY, MBID_CANCEL}, MBID_RETRY, MBID_CANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {MBID_ABORT, MBID_RETRY, MBID_IGNORE}, MBID_IGNORE, 0},
      {MB_YESNO | MB_ICONQUESTION, {MBID_YES, MBID_NO}, MBID_YES, 0},
      {MB_YESNO | MB_DEFBUTTON3, {MBID_YES, MBID_NO}, MBID_NO, 0},  // fewer buttons: the last
      {MB_YESNOCANCEL | MB_DEFBUTTON2, {MBID_YES, MBID_NO, MBID_CANCEL}, MBID_NO, MBID_CANCEL},
      {MB_CANCEL, {MBID_CANCEL}, MBID_CANCEL, MBID_CANCEL},
      {MB_ENTER, {MBID_ENTER}, MBID_ENTER, MBID_ENTER},
      {MB_ENTERCANCEL, {MBID_ENTER, MBID_CANCEL}, MBID_ENTER, MBID_CANCEL},
      {MB_OK | MB_HELP, {MBID_OK, MBID_HELP}, MBID_OK, MBID_OK},
      {0x000F, {MBID_OK}, MBID_OK, MBID_OK},  // an unknown button style shows OK
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ids(c.style), c.ids) << std::hex << c.style;
    EXPECT_EQ(MsgBoxDefaultId(c.style), c.def) << std::hex << c.style;
    EXPECT_EQ(MsgBoxCancelId(c.style), c.cancel) << std::hex << c.style;
  }
}

TEST(MessageBoxLayout, TextBreaksAtLineFeedsAndBetweenWords) {
  struct Case {
    const char* text;
    LONG max;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 80, {""}},
      {"eins", 80, {"eins"}},
      {"eins\nzwei\r\ndrei", 80, {"eins", "zwei", "drei"}},
      {"a\n\nb", 80, {"a", "", "b"}},
      {"Datei nicht gefunden", 80, {"Datei", "nicht", "gefunden"}},
      {"Datei nicht gefunden", 87, {"Datei", "nicht", "gefunden"}},
      {"Datei nicht gefunden", 88, {"Datei nicht", "gefunden"}},
      {"abcdefghijklmnop", 64, {"abcdefgh", "ijklmnop"}},  // a word too long breaks where it must
      {"ab abcdefghijkl", 64, {"ab", "abcdefgh", "ijkl"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapMessageText(c.text, c.max, Fixed8), c.lines) << c.text << " / " << c.max;
}

TEST(MessageBoxLayout, TooManyLinesAreCutVisibly) {
  std::vector<std::string> lines = {"a", "b", "c", "d"};
  LimitMessageLines(&lines, 4);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  LimitMessageLines(&lines, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b..."}));
  LimitMessageLines(&lines, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"a..."}));
}

TEST(MessageBoxLayout, GeometryHoldsTextIconAndButtons) {
  MsgBoxMetrics m;
  m.border = 4;
  m.titleHeight = 20;
  m.lineHeight = 16;
  m.iconSize = 32;
  const MsgBoxLayout l = LayoutMessageBox(m, 200, 3, {72, 72});
  ASSERT_EQ(l.buttons.size(), 2u);
  // Three lines are higher than the icon; the icon, a gap and the text fit across.
  EXPECT_EQ(l.text.yTop - l.text.yBottom, 48);
  EXPECT_EQ(l.text.xRight - l.text.xLeft, 32 + kMsgBoxMargin + 200);
  EXPECT_EQ(l.cx, 2 * 4 + 2 * kMsgBoxMargin + 32 + kMsgBoxMargin + 200);
  EXPECT_EQ(l.cy, 2 * 4 + 20 + 3 * kMsgBoxMargin + 48 + 26);
  // Buttons below the text, side by side with a gap, centred.
  EXPECT_LT(l.buttons[0].yTop, l.text.yBottom);
  EXPECT_EQ(l.buttons[1].xLeft - l.buttons[0].xRight, 8);
  EXPECT_EQ(l.buttons[0].xLeft - l.text.xLeft, l.text.xRight - l.buttons[1].xRight);
  // A short text without an icon still gets a box wide enough for its buttons.
  m.iconSize = 0;
  const MsgBoxLayout s = LayoutMessageBox(m, 10, 1, {72, 72, 72});
  EXPECT_GE(s.buttons[0].xLeft, 4 + kMsgBoxMargin);
  EXPECT_LE(s.buttons[2].xRight, s.cx - 4 - kMsgBoxMargin);
}
