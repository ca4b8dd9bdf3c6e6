/*
 * Moves text between the program and the system clipboard as zero-ended CF_TEXT in shared memory.
 * Each function opens the clipboard and closes it again before returning.
 */
#include "controls/control_clipboard.h"

#include <cstring>

#include "pm/base.h"
#include "pm/resources.h"
#include "pm/win.h"

namespace pm::detail {

bool PutClipboardText(HWND hwnd, std::string_view text) {
  const HAB hab = WinQueryAnchorBlock(hwnd);
  if (!WinOpenClipbrd(hab)) return false;
  void* mem = nullptr;
  bool done = false;
  if (DosAllocSharedMem(&mem, nullptr, static_cast<ULONG>(text.size() + 1), OBJ_GIVEABLE) == NO_ERROR) {
    std::memcpy(mem, text.data(), text.size());
    static_cast<char*>(mem)[text.size()] = 0;
    WinEmptyClipbrd(hab);
    done = WinSetClipbrdData(hab, reinterpret_cast<CLIPDATA>(mem), CF_TEXT, CFI_POINTER) != FALSE;
    // After a successful set the memory belongs to the clipboard, so it is freed here only on
    // failure.
    if (!done) DosFreeMem(mem);
  }
  WinCloseClipbrd(hab);
  return done;
}

std::string ClipboardText(HWND hwnd) {
  const HAB hab = WinQueryAnchorBlock(hwnd);
  if (!WinOpenClipbrd(hab)) return {};
  std::string text;
  if (const char* p = reinterpret_cast<const char*>(WinQueryClipbrdData(hab, CF_TEXT))) {
    for (; *p; ++p) {
      if (*p == '\r') {
        text += '\n';
        // Skips the second half of a pair: "a\r\nb" gives "a\nb", not two breaks.
        if (p[1] == '\n') ++p;
      } else {
        text += *p;
      }
    }
  }
  WinCloseClipbrd(hab);
  return text;
}

}  // namespace pm::detail
