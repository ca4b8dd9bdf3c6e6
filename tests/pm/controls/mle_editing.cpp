// Multi-line edits: text with line breaks, word wrap, keyboard editing and navigation,
// selections and their text, limits, read-only, scroll bars and the notifications.
#include "control_fixture.h"
#include "pm/frame.h"
#include "pm/mle.h"

using namespace pm;
using namespace ctltest;

namespace {

// Exercises the multi-line edit through messages and typed keys and checks its text, selection,
// line count and notifications. Edit makes a focused control with id 9 and an empty log, so keys
// reach it at once and Codes(9) holds what the test caused. Offsets count a line break as one
// character, whatever form it was given in. The line count includes lines made by word wrap.
class Mle : public ControlTest {
 protected:
  HWND Edit(const char* text, ULONG style = MLS_WORDWRAP | MLS_BORDER, LONG cx = 200, LONG cy = 100) {
    HWND m = Make(WC_MLE, text, style, 20, 100, cx, cy, 9);
    WinSetFocus(HWND_DESKTOP, m);
    Pump();
    ClearNotes();
    return m;
  }
  // The casts let -1 through as the cursor, which selects up to the end of the text.
  static void SetSel(HWND m, LONG anchor, LONG cursor) {
    WinSendMsg(m, MLM_SETSEL, MPFROMLONG(static_cast<ULONG>(anchor)), MPFROMLONG(static_cast<ULONG>(cursor)));
  }
  static std::string SelText(HWND m) {
    // Without a buffer the message returns just the length. The second call gets one byte more for
    // the terminator, and the ? filling shows that the control writes it.
    const auto n = static_cast<std::size_t>(WinSendMsg(m, MLM_QUERYSELTEXT, 0, 0));
    std::string buf(n + 1, '?');
    EXPECT_EQ(static_cast<std::size_t>(WinSendMsg(m, MLM_QUERYSELTEXT, MPFROMP(buf.data()), 0)), n);
    EXPECT_EQ(buf[n], '\0');
    buf.resize(n);
    return buf;
  }
  static int Lines(HWND m) { return static_cast<int>(WinSendMsg(m, MLM_QUERYLINECOUNT, 0, 0)); }
};

}  // namespace

TEST_F(Mle, LineBreaksOfEveryKindComeBackAsNewlines) {
  HWND m = Edit("");
  WinSetWindowText(m, "eins\r\nzwei\ndrei\rvier");
  EXPECT_EQ(Text(m), "eins\nzwei\ndrei\nvier");
  // Four words of four letters and three breaks make 19; the pair \r\n counts once.
  EXPECT_EQ(WinQueryWindowTextLength(m), 19);
  EXPECT_EQ(Lines(m), 4);
  EXPECT_EQ(Codes(9), (std::vector<int>{MLN_CHANGE}));
  HWND created = Make(WC_MLE, "a\r\nb", MLS_BORDER, 20, 20, 100, 60, 3);
  EXPECT_EQ(Text(created), "a\nb");
}

TEST_F(Mle, WordWrapBreaksLinesAtSpacesWithoutChangingTheText) {
  const char* text = "eins zwei drei vier fuenf";
  HWND wrap = Edit(text, MLS_WORDWRAP | MLS_BORDER, 70, 100);
  HWND plain = Make(WC_MLE, text, MLS_BORDER, 120, 100, 70, 100, 3);
  EXPECT_GE(Lines(wrap), 3);
  EXPECT_EQ(Lines(plain), 1);
  EXPECT_EQ(Text(wrap), text);
  // The wrapped text reaches down into the lower rows of the edit.
  EXPECT_GT(CountDark(wrap, 3, 40, 67, 66), 10);
  // With 16 pixels a line, the area starts below the second one, so the unwrapped text leaves it
  // empty.
  EXPECT_EQ(CountDark(plain, 3, 40, 67, 66), 0);
  // A word wider than the edit is broken inside.
  HWND longWord = Make(WC_MLE, "abcdefghijklmnopqrstuvwxyz", MLS_WORDWRAP, 200, 100, 40, 100, 4);
  EXPECT_GE(Lines(longWord), 3);
}

TEST_F(Mle, TypingEnterAndBackspaceAcrossLines) {
  HWND m = Edit("");
  Type("ab");
  Key("enter");
  Type("cd");
  EXPECT_EQ(Text(m), "ab\ncd");
  EXPECT_EQ(Codes(9), std::vector<int>(5, MLN_CHANGE));
  // Home goes to the start of cd, so Backspace removes the break and joins the lines.
  Key("home");
  Key("backspace");
  EXPECT_EQ(Text(m), "abcd");
  EXPECT_TRUE(WinSendMsg(m, MLM_QUERYCHANGED, 0, 0));
  // The query clears the flag it reports, so a second one finds no change.
  EXPECT_FALSE(WinSendMsg(m, MLM_QUERYCHANGED, 0, 0));
}

TEST_F(Mle, UpAndDownKeepTheColumn) {
  HWND m = Edit("abcdef\nxy\nabcdefghij");
  // The lines start at 0, 7 and 10, so column 5 is offset 5 in the first and 15 in the third. The
  // short line between puts the cursor at 9 but does not replace the remembered column.
  SetSel(m, 5, 5);
  Key("down");
  EXPECT_EQ(Sel(m), std::make_pair(9, 9));  // the end of "xy"
  Key("down");
  EXPECT_EQ(Sel(m), std::make_pair(15, 15));  // back in the column of offset 5 (same letters)
  Key("up");
  Key("up");
  EXPECT_EQ(Sel(m), std::make_pair(5, 5));
  Key("end");
  EXPECT_EQ(Sel(m), std::make_pair(6, 6));
  Key("ctrl+end");
  EXPECT_EQ(Sel(m), std::make_pair(20, 20));
  Key("ctrl+home");
  Key("shift+down");
  EXPECT_EQ(Sel(m), std::make_pair(0, 7));
}

TEST_F(Mle, SelectionTextCountsALineBreakAsOneCharacter) {
  HWND m = Edit("abcdef\nxy");
  SetSel(m, 2, 8);
  EXPECT_EQ(Sel(m), std::make_pair(2, 8));
  EXPECT_EQ(SelText(m), "cdef\nx");
  SetSel(m, 8, 2);  // the cursor before the anchor
  EXPECT_EQ(static_cast<LONG>(WinSendMsg(m, MLM_QUERYSEL, MPFROMLONG(MLFQS_ANCHORSEL), 0)), 8);
  EXPECT_EQ(static_cast<LONG>(WinSendMsg(m, MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL), 0)), 2);
  SetSel(m, 0, -1);
  EXPECT_EQ(SelText(m), "abcdef\nxy");
  SetSel(m, 3, 3);
  EXPECT_EQ(SelText(m), "");
}

TEST_F(Mle, TextLimitCutsAndOverflowIsReported) {
  HWND m = Edit("");
  EXPECT_EQ(static_cast<LONG>(WinSendMsg(m, MLM_QUERYTEXTLIMIT, 0, 0)), -1);
  const std::string big(70000, 'x');
  WinSetWindowText(m, big.c_str());
  EXPECT_EQ(WinQueryWindowTextLength(m), 70000);  // no limit unless one is set
  WinSendMsg(m, MLM_SETTEXTLIMIT, MPFROMLONG(6), 0);
  EXPECT_EQ(WinQueryWindowTextLength(m), 6);
  WinSetWindowText(m, "ab\r\ncdefgh");
  // The break counts as one: a, b, break, c, d, e make the six allowed.
  EXPECT_EQ(Text(m), "ab\ncde");
  ClearNotes();
  Key("ctrl+end");
  Type("z");
  EXPECT_EQ(Text(m), "ab\ncde");
  EXPECT_EQ(Codes(9), (std::vector<int>{MLN_OVERFLOW}));
}

TEST_F(Mle, ReadOnlyAndKeysForTheOwner) {
  HWND m = Edit("fest", MLS_WORDWRAP | MLS_BORDER | MLS_READONLY);
  Type("x");
  Key("enter");
  Key("backspace");
  EXPECT_EQ(Text(m), "fest");
  Key("tab");
  Key("esc");
  // Enter and Backspace do nothing in read-only text, yet they are not handed on to the owner.
  EXPECT_EQ(KeysAtOwner(), (std::vector<USHORT>{VK_TAB, VK_ESC}));
  WinSendMsg(m, MLM_SETREADONLY, MPFROMLONG(FALSE), 0);
  Key("ctrl+end");
  Type("!");
  EXPECT_EQ(Text(m), "fest!");
}

TEST_F(Mle, FocusNotificationsUseTheEntryFieldCodes) {
  // Made without Edit, which would set the focus itself and clear the notification the test is
  // after.
  HWND m = Make(WC_MLE, "", MLS_BORDER, 20, 100, 100, 60, 4);
  ClickCenter(m);
  WinSetFocus(HWND_DESKTOP, owner);
  EXPECT_EQ(Codes(4), (std::vector<int>{EN_SETFOCUS, EN_KILLFOCUS}));
  EXPECT_EQ(WinSendMsg(m, WM_QUERYDLGCODE, 0, 0), DLGC_MLE);
}

TEST_F(Mle, ClipboardAndInsert) {
  HWND m = Edit("eins\nzwei");
  SetSel(m, 2, 7);
  Key("ctrl+c");
  Key("ctrl+end");
  Key("ctrl+v");
  // The copied part is offsets 2 to 7: ns, the break and zw, pasted behind zwei.
  EXPECT_EQ(Text(m), "eins\nzweins\nzw");
  SetSel(m, 0, 4);
  WinSendMsg(m, MLM_INSERT, MPFROMP("A\r\nB"), 0);
  EXPECT_EQ(Text(m), "A\nB\nzweins\nzw");
  SetSel(m, 0, 2);
  Key("ctrl+x");
  EXPECT_EQ(Text(m), "B\nzweins\nzw");
}

TEST_F(Mle, TinyAndEmptyEditsTakeTextAndKeysSafely) {
  // Zero size, one pixel, and code page 850 bytes of every kind, wrapped and not.
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  text += std::string(300, ' ') + "x";
  for (ULONG style : {ULONG{MLS_WORDWRAP}, ULONG{MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL}})
    for (LONG size : {0, 1, 3}) {
      HWND m = Make(WC_MLE, "", style, 20, 20, size, size, 5);
      WinSetWindowText(m, text.c_str());
      // 255 single bytes, 300 spaces and the x make 556.
      EXPECT_EQ(WinQueryWindowTextLength(m), 556);  // the lone "\r" became "\n"
      WinSetFocus(HWND_DESKTOP, m);
      for (const char* k : {"ctrl+end", "up", "pgup", "home", "shift+pgdn", "delete", "enter"}) Key(k);
      ClickAt(m, 0, 0);
      // Delete and Enter may have changed the length by now, so no exact value is asked for.
      EXPECT_GT(WinQueryWindowTextLength(m), 0);
      WinDestroyWindow(m);
    }
}
