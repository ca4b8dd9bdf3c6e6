// Code page 850 and Unicode. Every text of the toolkit and the viewer is code page 850 bytes;
// pm converts where text meets the outside: drawing with Unicode fonts, the clipboard, and the
// SDL backend's keyboard text. Bytes 0x00 ... 0x7F are ASCII (control codes stay control
// codes); 0x80 ... 0xFF are the Western European letters, symbols and box-drawing characters.
#pragma once

#include <string>
#include <string_view>

namespace pm {

// The Unicode code point of a code page 850 byte.
char32_t Cp850ToUnicode(unsigned char c);
// The code page 850 byte of a code point, or -1 when the code page has no such character.
int UnicodeToCp850(char32_t cp);

// A code page 850 text as UTF-32 / UTF-8.
std::u32string Cp850ToUtf32(std::string_view text);
std::string Cp850ToUtf8(std::string_view text);
// A UTF-8 text as code page 850; characters the code page lacks and malformed UTF-8 sequences
// become `replacement`.
std::string Utf8ToCp850(std::string_view text, char replacement = '?');

}  // namespace pm
