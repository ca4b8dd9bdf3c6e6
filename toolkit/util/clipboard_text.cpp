// Copying text to the clipboard.
#include <cstring>

#include "lpx/files_system.h"
#include "pm/base.h"
#include "util/clipboard_put.h"

extern "C" int16_t L_Copy_Text2Scrap(int32_t length, const char* text) {
  if (!text || length < 0) return -1;
  // The clipboard text ends at its first NUL anyway; stopping there keeps a length larger
  // than the caller's text from reading beyond it.
  const std::size_t n = strnlen(text, static_cast<std::size_t>(length));
  void* block = nullptr;
  // One byte more than the text, zero-filled: the terminator.
  if (pm::DosAllocSharedMem(&block, nullptr, static_cast<pm::ULONG>(n + 1),
                            pm::PAG_READ | pm::PAG_WRITE | pm::PAG_COMMIT | pm::OBJ_GIVEABLE) !=
      pm::NO_ERROR)
    return -1;
  std::memset(block, 0, n + 1);
  std::memcpy(block, text, n);
  if (!Lpx_Put_On_Clipboard(reinterpret_cast<pm::CLIPDATA>(block), pm::CF_TEXT, pm::CFI_POINTER)) {
    pm::DosFreeMem(block);
    return -1;
  }
  return 0;
}
