// Copying text to the clipboard.
#include <cstring>

#include "clipboard_fixture.h"
#include "lpx/files_system.h"
#include "pm/base.h"
#include "pm/bitmaps.h"

namespace files2test {
namespace {

using TextClipboard = ClipboardTest;

TEST_F(TextClipboard, PutsTheGivenBytesTerminated) {
  const struct {
    int32_t length;
    const char* text;
    const char* expected;
  } cases[] = {
      {5, "Hallo Welt", "Hallo"},
      {10, "Hallo Welt", "Hallo Welt"},
      {0, "Hallo", ""},
      {3, "\x84\x94\x81 (code page 850)", "\x84\x94\x81"},
      // a length beyond the text stops at its terminator
      {50, "kurz", "kurz"},
      {8, "ab\0cdefg", "ab"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(L_Copy_Text2Scrap(c.length, c.text), 0) << c.text;
    EXPECT_EQ(clipboardText(), std::string(c.expected)) << c.text;
  }
}

TEST_F(TextClipboard, TheBlockIsOneByteLongerAndEndsInNul) {
  // An unterminated source: exactly length bytes are taken and a NUL follows them.
  char source[4] = {'a', 'b', 'c', 'd'};
  ASSERT_EQ(L_Copy_Text2Scrap(4, source), 0);
  ASSERT_TRUE(pm::WinOpenClipbrd(session_.hab()));
  const auto* block = reinterpret_cast<const char*>(pm::WinQueryClipbrdData(session_.hab(), pm::CF_TEXT));
  ASSERT_NE(block, nullptr);
  EXPECT_NE(block, source);  // a copy, owned by the clipboard
  EXPECT_EQ(std::memcmp(block, "abcd", 5), 0);
  pm::ULONG info = 0;
  EXPECT_TRUE(pm::WinQueryClipbrdFmtInfo(session_.hab(), pm::CF_TEXT, &info));
  EXPECT_TRUE(info & pm::CFI_POINTER);
  pm::WinCloseClipbrd(session_.hab());
}

TEST_F(TextClipboard, ReplacesEverythingOnTheClipboard) {
  // A bitmap put there before goes: the clipboard is emptied first.
  pm::BITMAPINFOHEADER2 hdr;
  hdr.cx = hdr.cy = 4;
  hdr.cBitCount = 24;
  const pm::HBITMAP old = pm::GpiCreateBitmap(pm::NULLHANDLE, &hdr, 0, nullptr, nullptr);
  ASSERT_NE(old, pm::NULLHANDLE);
  ASSERT_TRUE(pm::WinOpenClipbrd(session_.hab()));
  ASSERT_TRUE(pm::WinSetClipbrdData(session_.hab(), old, pm::CF_BITMAP, pm::CFI_HANDLE));
  pm::WinCloseClipbrd(session_.hab());

  ASSERT_EQ(L_Copy_Text2Scrap(3, "neu"), 0);
  EXPECT_EQ(clipboardText(), std::string("neu"));
  EXPECT_EQ(clipboardBitmap(), pm::NULLHANDLE);
  ASSERT_EQ(L_Copy_Text2Scrap(5, "zweit"), 0);
  EXPECT_EQ(clipboardText(), std::string("zweit"));
}

TEST_F(TextClipboard, Failures) {
  ASSERT_EQ(L_Copy_Text2Scrap(3, "alt"), 0);
  EXPECT_EQ(L_Copy_Text2Scrap(3, nullptr), -1);
  EXPECT_EQ(L_Copy_Text2Scrap(-1, "neu"), -1);
  // Someone else holds the clipboard open.
  ASSERT_TRUE(pm::WinOpenClipbrd(session_.hab()));
  EXPECT_EQ(L_Copy_Text2Scrap(3, "neu"), -1);
  pm::WinCloseClipbrd(session_.hab());
  EXPECT_EQ(clipboardText(), std::string("alt"));
  EXPECT_TRUE(messages_.messages().empty());
}

}  // namespace
}  // namespace files2test
