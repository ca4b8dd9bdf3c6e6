// The clipboard: ownership of text memory and bitmaps, open/close rules.
#include <cstring>

#include "pm/base.h"
#include "pm/bitmaps.h"
#include "pm/gpi.h"
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;

namespace {

class Clipboard : public WinTest {
 protected:
  // The block belongs to the caller until WinSetClipbrdData succeeds without CFI_OWNERFREE; after
  // that it must not be freed by the test.
  void* Text(const char* s) {
    void* p = nullptr;
    EXPECT_EQ(DosAllocSharedMem(&p, nullptr, static_cast<ULONG>(std::strlen(s) + 1), OBJ_GIVEABLE),
              NO_ERROR);
    std::memcpy(p, s, std::strlen(s) + 1);
    return p;
  }
};

TEST_F(Clipboard, TextIsOwnedByTheClipboardOnceSet) {
  void* first = Text("erster");
  void* second = Text("zweiter");
  // Setting data needs an open clipboard. The refused call does not take the block, which is why
  // the same pointer can be set successfully below.
  EXPECT_FALSE(WinSetClipbrdData(hab(), reinterpret_cast<CLIPDATA>(first), CF_TEXT, CFI_POINTER));
  ASSERT_TRUE(WinOpenClipbrd(hab()));
  // A second open is refused even for the same anchor block.
  EXPECT_FALSE(WinOpenClipbrd(hab()));
  ASSERT_TRUE(WinEmptyClipbrd(hab()));
  ASSERT_TRUE(WinSetClipbrdData(hab(), reinterpret_cast<CLIPDATA>(first), CF_TEXT, CFI_POINTER));
  EXPECT_STREQ(reinterpret_cast<const char*>(WinQueryClipbrdData(hab(), CF_TEXT)), "erster");
  // Replacing the text frees the old block.
  ASSERT_TRUE(WinSetClipbrdData(hab(), reinterpret_cast<CLIPDATA>(second), CF_TEXT, CFI_POINTER));
  // The error shows that the clipboard has already freed the block; the caller's pointer is stale
  // from here on.
  EXPECT_EQ(DosFreeMem(first), ERROR_INVALID_ADDRESS);
  ULONG info = 0;
  EXPECT_TRUE(WinQueryClipbrdFmtInfo(hab(), CF_TEXT, &info));
  EXPECT_EQ(info, CFI_POINTER);
  ASSERT_TRUE(WinCloseClipbrd(hab()));
  // The text is still there, as the query after the next open shows, but it can be read only while
  // the clipboard is open.
  EXPECT_EQ(WinQueryClipbrdData(hab(), CF_TEXT), 0u);  // closed
  ASSERT_TRUE(WinOpenClipbrd(hab()));
  EXPECT_STREQ(reinterpret_cast<const char*>(WinQueryClipbrdData(hab(), CF_TEXT)), "zweiter");
  ASSERT_TRUE(WinEmptyClipbrd(hab()));
  // Emptying frees the current text just as replacing it did.
  EXPECT_EQ(DosFreeMem(second), ERROR_INVALID_ADDRESS);
  EXPECT_EQ(WinQueryClipbrdData(hab(), CF_TEXT), 0u);
  EXPECT_FALSE(WinQueryClipbrdFmtInfo(hab(), CF_TEXT, &info));
  WinCloseClipbrd(hab());
}

// Covers the two ways of ownership side by side: memory set with CFI_OWNERFREE stays with the
// program, while a bitmap set with CFI_HANDLE alone goes to the clipboard.
TEST_F(Clipboard, OwnerFreedDataAndBitmaps) {
  void* mine = Text("meins");
  HPS hps = WinGetPS(HWND_DESKTOP);
  BITMAPINFOHEADER2 bmp;
  bmp.cx = 4;
  bmp.cy = 4;
  bmp.cBitCount = 24;
  HBITMAP hbm = GpiCreateBitmap(hps, &bmp, 0, nullptr, nullptr);
  // The bitmap does not depend on the presentation space it was created with, so the space can be
  // released first.
  WinReleasePS(hps);
  ASSERT_NE(hbm, 0u);
  ASSERT_TRUE(WinOpenClipbrd(hab()));
  WinEmptyClipbrd(hab());
  WinSetClipbrdData(hab(), reinterpret_cast<CLIPDATA>(mine), CF_TEXT, CFI_POINTER | CFI_OWNERFREE);
  WinSetClipbrdData(hab(), hbm, CF_BITMAP, CFI_HANDLE);
  EXPECT_EQ(WinQueryClipbrdData(hab(), CF_BITMAP), CLIPDATA(hbm));
  EXPECT_FALSE(WinSetClipbrdData(hab(), 1, 77, 0));  // no such format
  // One call empties both formats but frees only what the clipboard owns, which the two checks at
  // the end tell apart.
  WinEmptyClipbrd(hab());
  WinCloseClipbrd(hab());
  EXPECT_EQ(DosFreeMem(mine), NO_ERROR);   // still ours
  EXPECT_FALSE(GpiDeleteBitmap(hbm));      // the clipboard deleted it
}

}  // namespace
