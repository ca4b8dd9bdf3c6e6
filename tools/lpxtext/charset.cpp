/*
 * Turns stored text bytes into a quoted UTF-8 literal and back. Both directions select a row of
 * kTables through Table and pair its columns with kLetters by index, so a letter keeps one
 * position in both arrays. QuoteBytes falls back to hex escapes and has no failure path, while
 * UnquoteText stops at the first thing it cannot turn into a byte.
 */
#include "charset.h"

#include <cstdio>

namespace lpxtext {
namespace {

// ä Ä ö Ö ü Ü ß in UTF-8 and in the four designer character sets, in the toolkit's order.
constexpr std::string_view kLetters[7] = {"\xC3\xA4", "\xC3\x84", "\xC3\xB6", "\xC3\x96",
                                          "\xC3\xBC", "\xC3\x9C", "\xC3\x9F"};
// Column i of each row is the byte for kLetters[i]. All entries are 0x80 or above, so a mapped
// letter cannot collide with ASCII.
constexpr std::uint8_t kTables[4][7] = {
    {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0x9E},  // 1 Atari ST
    {0x8A, 0x80, 0x9A, 0x85, 0x9F, 0x86, 0xA7},  // 2 Macintosh
    {0xE4, 0xC4, 0xF6, 0xD6, 0xFC, 0xDC, 0xDF},  // 3 Windows
    {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1},  // 4 code page 850
};

// Null for a number outside 1 to 4. QuoteBytes then hex-escapes every high byte, and UnquoteText
// rejects every unescaped non-ASCII character.
const std::uint8_t* Table(int charset) {
  return charset >= 1 && charset <= 4 ? kTables[charset - 1] : nullptr;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string QuoteBytes(const std::vector<std::uint8_t>& bytes, int charset) {
  const std::uint8_t* table = Table(charset);
  std::string out = "\"";
  for (std::uint8_t b : bytes) {
    int letter = -1;
    for (int i = 0; table && i < 7; ++i)
      if (table[i] == b) letter = i;
    if (letter >= 0) {
      out += kLetters[letter];
    } else if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
    } else {
      char hex[5];
      // Four characters and the NUL fill hex exactly; byte 0x07 becomes \x07.
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out + "\"";
}

std::optional<std::vector<std::uint8_t>> UnquoteText(std::string_view s, int charset,
                                                     std::string& error) {
  const std::uint8_t* table = Table(charset);
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < s.size();) {
    // Unsigned, so that bytes from 0x80 up fail the ASCII test below even where char is signed.
    unsigned char c = s[i];
    if (c == '\\') {
      if (i + 1 >= s.size()) {
        error = "text ends in a lone backslash";
        return std::nullopt;
      }
      char e = s[i + 1];
      if (e == 'x') {
        // A digit beyond the end counts as invalid, so a truncated escape gets the same message.
        // For \x9E, hi is 9 and lo is 14, giving 158.
        int hi = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        int lo = i + 3 < s.size() ? HexDigit(s[i + 3]) : -1;
        if (hi < 0 || lo < 0) {
          error = "\\x needs two hex digits";
          return std::nullopt;
        }
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        i += 4;
        continue;
      }
      if (e == '"' || e == '\\') out.push_back(static_cast<std::uint8_t>(e));
      else if (e == 'n') out.push_back('\n');
      else if (e == 't') out.push_back('\t');
      else {
        error = std::string("unknown escape \\") + e;
        return std::nullopt;
      }
      i += 2;
      continue;
    }
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int letter = -1;
    for (int k = 0; k < 7; ++k)
      if (s.substr(i, 2) == kLetters[k]) letter = k;
    if (letter < 0 || !table) {
      // Collects the UTF-8 continuation bytes (10xxxxxx), so the message quotes the whole
      // character instead of a fragment.
      std::size_t n = 1;
      while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
      error = "character '" + std::string(s.substr(i, n)) + "' has no byte in character set " +
              std::to_string(charset) + " (write it as \\xHH)";
      return std::nullopt;
    }
    out.push_back(table[letter]);
    // Each entry of kLetters is two bytes long in UTF-8.
    i += 2;
  }
  return out;
}

}  // namespace lpxtext
