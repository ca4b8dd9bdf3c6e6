// Entry fields driven by the keyboard and by messages: typing, moving and selecting, deleting,
// the clipboard keys, limits, password and read-only fields, and the notifications.
#include "control_fixture.h"
#include "pm/entryfield.h"

using namespace pm;
using namespace ctltest;

namespace {

class EntryField : public ControlTest {
 protected:
  // Gives the new field id 9 and the focus, then empties the log so that the focus notification
  // does not show up in the codes a test counts.
  HWND Field(const char* text, ULONG style = ES_AUTOSCROLL, LONG cx = 200) {
    HWND f = Make(WC_ENTRYFIELD, text, style, 20, 100, cx, 20, 9);
    WinSetFocus(HWND_DESKTOP, f);
    Pump();
    ClearNotes();
    return f;
  }
  // The first offset is the anchor and the second the cursor; equal values only place the cursor.
  // Both travel as 16-bit values.
  static void SetSel(HWND f, int a, int b) {
    WinSendMsg(f, EM_SETSEL, MPFROM2SHORT(static_cast<SHORT>(a), static_cast<SHORT>(b)), 0);
  }
};

}  // namespace

TEST_F(EntryField, TypingInsertsAtTheCursorAndNotifiesEachChange) {
  HWND f = Field("");
  Type("Hallo");
  EXPECT_EQ(Text(f), "Hallo");
  EXPECT_EQ(Sel(f), std::make_pair(5, 5));
  EXPECT_EQ(Codes(9), std::vector<int>(5, EN_CHANGE));
  Key("left");
  Key("left");
  // Two steps left from 5 put the cursor at 3, between "Hal" and "lo".
  Type("-");
  EXPECT_EQ(Text(f), "Hal-lo");
  EXPECT_TRUE(WinSendMsg(f, EM_QUERYCHANGED, 0, 0));
  // The first query also resets the changed flag, so a second one without an edit in between is
  // false.
  EXPECT_FALSE(WinSendMsg(f, EM_QUERYCHANGED, 0, 0));
}

TEST_F(EntryField, ShiftKeysSelectAndTypingReplacesTheSelection) {
  HWND f = Field("Hallo Welt");
  Key("home");
  for (int i = 0; i < 3; ++i) Key("shift+right");
  EXPECT_EQ(Sel(f), std::make_pair(0, 3));
  Type("X");
  EXPECT_EQ(Text(f), "Xlo Welt");
  Key("end");
  Key("shift+home");
  EXPECT_EQ(Sel(f), std::make_pair(0, 8));
  // Without Shift a selection collapses to its end; Ctrl moves by words.
  Key("right");
  EXPECT_EQ(Sel(f), std::make_pair(8, 8));
  // "Xlo Welt" has 8 characters and its last word starts at 4, so the cursor goes from 8 to 4. The
  // next word step, with Shift, keeps 4 as the anchor and reaches 0.
  Key("ctrl+left");
  EXPECT_EQ(Sel(f), std::make_pair(4, 4));
  Key("ctrl+shift+left");
  EXPECT_EQ(Sel(f), std::make_pair(0, 4));
  Key("ctrl+a");
  EXPECT_EQ(Sel(f), std::make_pair(0, 8));
}

TEST_F(EntryField, BackspaceAndDelete) {
  HWND f = Field("abcdef");
  SetSel(f, 3, 3);
  Key("backspace");
  EXPECT_EQ(Text(f), "abdef");
  Key("delete");
  EXPECT_EQ(Text(f), "abef");
  SetSel(f, 1, 3);
  Key("delete");
  EXPECT_EQ(Text(f), "af");
  Key("home");
  Key("backspace");  // nothing before the start
  EXPECT_EQ(Text(f), "af");
  // Four deleting keys were pressed, but the last one found nothing to delete and must not notify.
  EXPECT_EQ(Codes(9), std::vector<int>(3, EN_CHANGE));
}

TEST_F(EntryField, ClipboardKeys) {
  HWND f = Field("Hallo Welt");
  SetSel(f, 6, 10);
  Key("ctrl+c");
  Key("end");
  Key("ctrl+v");
  EXPECT_EQ(Text(f), "Hallo WeltWelt");
  // Offsets 0 to 6 take in the blank after "Hallo", which is why the pasted text ends in one.
  SetSel(f, 0, 6);
  Key("ctrl+x");
  EXPECT_EQ(Text(f), "WeltWelt");
  Key("end");
  Key("shift+insert");
  EXPECT_EQ(Text(f), "WeltWeltHallo ");
  SetSel(f, 0, 4);
  // Cuts the first "Welt", leaving "WeltHallo "; pasting it at the start restores the text only if
  // the empty copy in between left the clipboard alone.
  Key("shift+delete");
  Key("home");
  Key("ctrl+insert");  // nothing selected: the clipboard keeps "Welt"
  Key("ctrl+v");
  EXPECT_EQ(Text(f), "WeltWeltHallo ");
  // Only the first line of a clipboard text goes into a field.
  SetSel(f, 0, 0);
  // With an empty selection this removes nothing, as the final text shows.
  WinSendMsg(f, EM_CLEAR, 0, 0);
  HWND m = Make(WC_ENTRYFIELD, "eins\r\nzwei", 0, 20, 20, 100, 20, 3);
  // The end lies past the 10 characters of the text and is clamped, so both lines are selected.
  SetSel(m, 0, 20);
  WinSendMsg(m, EM_COPY, 0, 0);
  SetSel(f, 0, 0);
  WinSendMsg(f, EM_PASTE, 0, 0);
  EXPECT_EQ(Text(f), "einsWeltWeltHallo ");
}

TEST_F(EntryField, TextLimitCutsAndOverflowIsReported) {
  HWND f = Field("");
  WinSendMsg(f, EM_SETTEXTLIMIT, MPFROMSHORT(5), 0);
  Type("abcdefg");
  EXPECT_EQ(Text(f), "abcde");
  const std::vector<int> codes = Codes(9);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 5);
  // "a" to "e" fill the limit of 5; "f" and "g" are refused and each reports an overflow.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_OVERFLOW), 2);
  WinSetWindowText(f, "0123456789");
  EXPECT_EQ(Text(f), "01234");
  // Lowering the limit also cuts text that is already in the field.
  WinSendMsg(f, EM_SETTEXTLIMIT, MPFROMSHORT(3), 0);
  EXPECT_EQ(Text(f), "012");
}

TEST_F(EntryField, DefaultLimitIs32767) {
  HWND f = Field("");
  const std::string hundred(100, 'x');
  WinSetWindowText(f, hundred.c_str());
  EXPECT_EQ(Text(f), hundred);
  const std::string huge(40000, 'y');
  WinSetWindowText(f, huge.c_str());
  EXPECT_EQ(WinQueryWindowTextLength(f), 32767);
  SetSel(f, 0, 255);
  EXPECT_EQ(Sel(f), std::make_pair(0, 255));
}

TEST_F(EntryField, SetSelIsClampedToTheText) {
  HWND f = Field("0123456789");
  SetSel(f, 0, 255);
  EXPECT_EQ(Sel(f), std::make_pair(0, 10));
  SetSel(f, 7, 2);  // the cursor before the anchor
  EXPECT_EQ(Sel(f), std::make_pair(2, 7));
  // Typing replaces offsets 2 up to 7, the characters "23456", whichever end the cursor is on.
  Type("#");
  EXPECT_EQ(Text(f), "01#789");
}

TEST_F(EntryField, PasswordIsQueriedInClearButNeverCopied) {
  HWND f = Field("geheim", ES_UNREADABLE);
  EXPECT_EQ(Text(f), "geheim");
  // Puts a known text on the clipboard first, so the paste at the end shows that the refused copy
  // and cut did not touch it. Make sets no focus, so the keys still go to f.
  HWND plain = Make(WC_ENTRYFIELD, "offen", 0, 20, 20, 100, 20, 3);
  SetSel(plain, 0, 5);
  WinSendMsg(plain, EM_COPY, 0, 0);
  SetSel(f, 0, 6);
  Key("ctrl+c");
  Key("ctrl+x");  // refused: the text stays
  EXPECT_EQ(Text(f), "geheim");
  Key("end");
  Key("ctrl+v");
  EXPECT_EQ(Text(f), "geheimoffen");
}

TEST_F(EntryField, ReadOnlyFieldSelectsAndCopiesButDoesNotChange) {
  HWND f = Field("fest", ES_READONLY);
  Type("xy");
  Key("backspace");
  Key("ctrl+x");
  EXPECT_EQ(Text(f), "fest");
  Key("shift+home");
  // The refused typing did not move the cursor from 0, so there is nothing to select towards the
  // start.
  EXPECT_EQ(Sel(f), std::make_pair(0, 0));
  Key("shift+end");
  Key("ctrl+c");
  HWND other = Make(WC_ENTRYFIELD, "", 0, 20, 20, 100, 20, 3);
  WinSendMsg(other, EM_PASTE, 0, 0);
  EXPECT_EQ(Text(other), "fest");
  EXPECT_TRUE(WinSendMsg(f, EM_QUERYREADONLY, 0, 0));
  WinSendMsg(f, EM_SETREADONLY, MPFROMSHORT(FALSE), 0);
  WinSetFocus(HWND_DESKTOP, f);
  Key("end");
  Type("!");
  EXPECT_EQ(Text(f), "fest!");
}

TEST_F(EntryField, KeysItDoesNotUseGoToTheOwner) {
  Field("abc");
  for (const char* k : {"tab", "enter", "esc", "up", "down", "alt+a"}) Key(k);
  // Alt+a counts as two key-downs, the Alt key itself and then the letter.
  EXPECT_EQ(KeysAtOwner(), (std::vector<USHORT>{VK_TAB, VK_NEWLINE, VK_ESC, VK_UP, VK_DOWN, VK_ALT, 'a'}));
}

TEST_F(EntryField, FocusNotifications) {
  // Uses Make instead of Field, because Field would move the focus itself and clear the
  // notifications checked here.
  HWND a = Make(WC_ENTRYFIELD, "a", 0, 20, 100, 100, 20, 1);
  HWND b = Make(WC_ENTRYFIELD, "b", 0, 20, 50, 100, 20, 2);
  ClickCenter(a);
  ClickCenter(b);
  // The field losing the focus must report before the one gaining it.
  EXPECT_EQ(Notes(), (std::vector<Note>{{WM_CONTROL, 1, EN_SETFOCUS},
                                        {WM_CONTROL, 1, EN_KILLFOCUS},
                                        {WM_CONTROL, 2, EN_SETFOCUS}}));
  for (int code : {EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE, EN_SCROLL, EN_OVERFLOW})
    EXPECT_TRUE(code != 1 && code != 5 && code != 6) << code;
  EXPECT_EQ(WinSendMsg(a, WM_QUERYDLGCODE, 0, 0), DLGC_ENTRYFIELD);
}

TEST_F(EntryField, OverwriteModeReplacesCharacters) {
  HWND f = Field("abcd");
  Key("home");
  Key("insert");
  Type("XY");
  EXPECT_EQ(Text(f), "XYcd");
  // At the end there is no character to replace, so overwrite mode appends.
  Key("end");
  Type("Z");
  EXPECT_EQ(Text(f), "XYcdZ");
}

TEST_F(EntryField, TinyFieldsTakeTextAndKeysSafely) {
  std::string text;
  // Starts at 1 because a zero byte would end the C string passed to Make.
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  for (LONG size : {0, 1, 4}) {
    HWND f = Make(WC_ENTRYFIELD, text.c_str(), ES_MARGIN | ES_CENTER, 20, 20, size, size, 5);
    WinSetFocus(HWND_DESKTOP, f);
    // These keys only move, select or copy, so all 255 characters must still be there afterwards.
    for (const char* k : {"end", "shift+home", "ctrl+c", "left", "ctrl+right", "home"}) Key(k);
    ClickAt(f, 0, 0);
    EXPECT_EQ(Text(f), text);
    WinDestroyWindow(f);
  }
}
