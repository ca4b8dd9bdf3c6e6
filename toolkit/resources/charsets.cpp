// Conversion of resource texts between the designer's character sets. Only the German
// special characters and the mnemonic marker differ in practice, so only those are mapped.
#include "lpx/texts.h"

namespace {

constexpr int kLetters = 7;  // ä Ä ö Ö ü Ü ß; the eighth character is the mnemonic marker

constexpr unsigned char kTables[4][8] = {
    {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0x9E, '['},  // 1 Atari ST
    {0x8A, 0x80, 0x9A, 0x85, 0x9F, 0x86, 0xA7, '['},  // 2 Macintosh
    {0xE4, 0xC4, 0xF6, 0xD6, 0xFC, 0xDC, 0xDF, '&'},  // 3 Windows
    {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1, '~'},  // 4 code page 850
};

// Toolkit-wide: both start as code page 850, so conversion changes nothing until a source is
// selected.
const unsigned char* g_source = kTables[3];
const unsigned char* g_target = kTables[3];

void Convert(char* destination, const char* source, int characters) {
  if (!destination || !source) return;
  for (;; ++source, ++destination) {
    unsigned char c = static_cast<unsigned char>(*source);
    for (int i = 0; i < characters; ++i) {
      if (g_source[i] == c) {
        c = g_target[i];
        break;
      }
    }
    *destination = static_cast<char>(c);
    if (c == 0) break;
  }
}

}  // namespace

extern "C" {

void Li_set_lpxquelle(int16_t charset) {
  if (charset >= 1 && charset <= 4) g_source = kTables[charset - 1];
}

void Li_set_lpxziel(int16_t charset) {
  if (charset >= 1 && charset <= 4) g_target = kTables[charset - 1];
}

void Li_reset_convert_tabelle(void) { g_source = g_target = kTables[3]; }

void Li_convert_lpx_string(char* destination, const char* source) {
  Convert(destination, source, kLetters + 1);
}

void L_Convert_Window_String(char* destination, const char* source) {
  g_source = kTables[LPX_CHARSET_WINDOWS - 1];
  Convert(destination, source, kLetters);
  Li_reset_convert_tabelle();
}

}  // extern "C"
