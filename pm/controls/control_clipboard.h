// Clipboard text for the edit controls' copy, cut and paste.
#pragma once

#include <string>
#include <string_view>

#include "pm/types.h"

namespace pm::detail {

// Puts code page 850 text on the clipboard in place of what was there. False when the
// clipboard could not be opened or the memory not had.
bool PutClipboardText(HWND hwnd, std::string_view text);
// The clipboard's text ("" when there is none), with "\r\n" and "\r" turned into "\n".
std::string ClipboardText(HWND hwnd);

}  // namespace pm::detail
