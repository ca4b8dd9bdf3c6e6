/*
 * Checks the conversion between code page 850, Unicode and UTF-8 in both directions, first
 * character by character and then for strings. A character without an equivalent gives -1 in the
 * single lookup and a replacement character in the string conversion.
 */
#include <gtest/gtest.h>

#include "base/codepage.h"

namespace {

TEST(Codepage850, AsciiAndControlCodesStayThemselves) {
  for (int c = 0; c < 0x80; ++c) {
    EXPECT_EQ(pm::Cp850ToUnicode(static_cast<unsigned char>(c)), static_cast<char32_t>(c));
    EXPECT_EQ(pm::UnicodeToCp850(static_cast<char32_t>(c)), c);
  }
}

TEST(Codepage850, KnownCharacters) {
  struct Case {
    unsigned char byte;
    char32_t cp;
  };
  // The soft hyphen and the no-break space are given as numbers because they would be hard to see
  // in source text.
  const Case cases[] = {{0x81, U'ü'}, {0x84, U'ä'}, {0x8E, U'Ä'}, {0x94, U'ö'}, {0x99, U'Ö'}, {0x9A, U'Ü'},
                        {0xE1, U'ß'}, {0x82, U'é'}, {0x9C, U'£'}, {0xC4, U'─'}, {0xDB, U'█'}, {0xD5, U'ı'},
                        {0xF0, 0x00AD}, {0xFF, 0x00A0}, {0xFE, U'■'}};
  for (const Case& c : cases) {
    EXPECT_EQ(pm::Cp850ToUnicode(c.byte), c.cp) << std::hex << int(c.byte);
    EXPECT_EQ(pm::UnicodeToCp850(c.cp), c.byte);
  }
}

TEST(Codepage850, EveryByteRoundTripsAndIsDistinct) {
  // A full round trip also proves that no two bytes share a character.
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(pm::UnicodeToCp850(pm::Cp850ToUnicode(static_cast<unsigned char>(c))), c);
  }
  EXPECT_EQ(pm::UnicodeToCp850(U'€'), -1);
  EXPECT_EQ(pm::UnicodeToCp850(0x110000), -1);
}

TEST(Codepage850, Utf8Conversions) {
  // The literal is split because \xE1e would be read as one longer hex escape.
  const std::string cp = "Gr\x81\xE1" "e \x84";  // "Grüße ä"
  EXPECT_EQ(pm::Cp850ToUtf8(cp), "Grüße ä");
  EXPECT_EQ(pm::Utf8ToCp850("Grüße ä"), cp);
  EXPECT_EQ(pm::Cp850ToUtf32("\x8E"), U"Ä");
  EXPECT_EQ(pm::Utf8ToCp850("a€b"), "a?b");
  EXPECT_EQ(pm::Utf8ToCp850("a€b", '_'), "a_b");
}

TEST(Codepage850, MalformedUtf8BecomesReplacement) {
  // A lone continuation byte, a truncated sequence, an overlong '/', a surrogate and a value
  // beyond U+10FFFF each become one replacement; decoding goes on after them.
  EXPECT_EQ(pm::Utf8ToCp850("a\x80z"), "a?z");
  EXPECT_EQ(pm::Utf8ToCp850("a\xC3"), "a?");
  // The marks go by bytes here: C0 AF gives two, the surrogate three and the last sequence four.
  EXPECT_EQ(pm::Utf8ToCp850("\xC0\xAF"), "??");
  EXPECT_EQ(pm::Utf8ToCp850("\xED\xA0\x80x"), "???x");
  EXPECT_EQ(pm::Utf8ToCp850("\xF4\x90\x80\x80"), "????");
}

}  // namespace
