/*
 * Converts between code page 850 bytes and Unicode through one table for the upper 128 bytes; the
 * lower 128 are the same in both. Text going out is looked up byte by byte and, for UTF-8, encoded
 * by AppendUtf8. Text coming in passes through DecodeUtf8 and then a reverse search of the table,
 * where a malformed sequence and a character the code page lacks end in the same replacement.
 */
#include "base/codepage.h"

#include <array>
#include <cstdint>

namespace pm {
namespace {

// Unicode code points of the bytes 0x80 ... 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// The lead byte carries the length and the top bits, each further byte six more bits: 0xFC becomes
// C3 BC, 0x2500 becomes E2 94 80. The table ends at 0x25A0, so the conversions here need three
// bytes at most.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns U+FFFFFFFF for a malformed
// sequence (overlong forms, surrogates and values above U+10FFFF included), after which i
// points past the first byte only, so decoding resynchronises at the next byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  constexpr char32_t kBad = 0xFFFFFFFF;
  // The caller must ensure i < text.size(). Stepping past the first byte before any check means
  // that even a failure makes progress, so the loop in Utf8ToCp850 ends.
  const auto b0 = static_cast<unsigned char>(text[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  // The smallest value that needs this length; anything lower is an overlong form, such as C0 80
  // for zero.
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte in lead position, or 0xF8 and above.
    return kBad;
  }
  // Checked before the loop so that a sequence cut off by the end of the text is not read past it.
  if (i + extra > text.size()) return kBad;
  for (int k = 0; k < extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return kBad;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
  // The further bytes are consumed only on success; after a failure they are decoded again as
  // possible lead bytes.
  i += extra;
  return cp;
}

}  // namespace

char32_t Cp850ToUnicode(unsigned char c) {
  // The parameter must be unsigned: a negative char would pass the comparison and be returned as a
  // huge code point.
  return c < 0x80 ? static_cast<char32_t>(c) : static_cast<char32_t>(kHighHalf[c - 0x80]);
}

int UnicodeToCp850(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // A linear search of 128 entries; 0xFC is found at index 1 and gives 0x81. The decoder's
  // 0xFFFFFFFF matches no entry and so gives -1.
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::u32string Cp850ToUtf32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // One code point for each byte, so positions in the result match those in the text.
  for (char c : text) out += Cp850ToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::string Cp850ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp850ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp850(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Each byte of a broken sequence can yield its own replacement: a lone E2 94 at the end gives
    // two.
    const int b = UnicodeToCp850(DecodeUtf8(text, i));
    out += b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

}  // namespace pm
