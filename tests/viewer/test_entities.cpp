/*
 * Checks how character references, by name or by number, become code page 850 text, first one at a
 * time and then inside a longer string. The single lookups go through one helper that turns a
 * failure into a marker string, so that a known reference with empty text is not mistaken for an
 * unknown one. The later tests call decodeReference and copyDecoded directly, because they also
 * check the result code or the exact bytes left in the buffer.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "parser/entities.h"

namespace {

// The code page 850 text of a reference name, or "<unknown>".
std::string lookup(const char* name) {
    LSCp850Text text;
    // The return value alone tells unknown from known: shy succeeds with length 0 and must come
    // back as an empty string.
    if (!lookupEntity(name, &text)) return "<unknown>";
    return std::string(reinterpret_cast<const char*>(text.bytes), text.length);
}

}  // namespace

TEST(Entities, TableKeepsTheOriginalRowsFirstAndHoldsEveryHtml4Name) {
    int rows = 0;
    while (kEntityTable[rows].name[0]) ++rows;
    EXPECT_EQ(rows, 253);  // the 252 names of HTML 4.01 and apos
    EXPECT_STREQ(kEntityTable[0].name, "lt");
    EXPECT_STREQ(kEntityTable[67].name, "yuml");
    // Compares each pair of rows once. The comparison respects case, since names such as Eacute
    // and eacute are separate rows.
    for (int i = 0; i < rows; ++i) {
        for (int j = i + 1; j < rows; ++j) EXPECT_STRNE(kEntityTable[i].name, kEntityTable[j].name);
    }
}

TEST(Entities, NamesGiveCodePage850Text) {
    // Case matters here: amp is a name and AMP is not. A text may hold several bytes, as EUR does,
    // or none.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        // Rows that gave ISO 8859-1 bytes, which the fonts drew as other letters.
        {"eacute", "\x82"}, {"aacute", "\xA0"}, {"copy", "\xB8"},   {"Eacute", "\x90"},
        {"agrave", "\x85"}, {"ccedil", "\x87"}, {"ntilde", "\xA4"}, {"oslash", "\x9B"},
        {"Aring", "\x8F"},  {"yuml", "\x98"},   {"ETH", "\xD1"},    {"thorn", "\xE7"},
        // Rows that were right stay so.
        {"Auml", "\x8E"}, {"auml", "\x84"}, {"Ouml", "\x99"}, {"uuml", "\x81"}, {"szlig", "\xE1"},
        {"lt", "<"}, {"amp", "&"}, {"quot", "\""}, {"nbsp", " "},
        // New names: code page 850 letters and signs, and fallbacks.
        {"reg", "\xA9"},    {"laquo", "\xAE"}, {"raquo", "\xAF"},  {"middot", "\xFA"},
        {"times", "\x9E"},  {"deg", "\xF8"},   {"pound", "\x9C"},  {"micro", "\xE6"},
        {"sect", "\xF5"},   {"frac12", "\xAB"}, {"fnof", "\x9F"},  {"apos", "'"},
        {"mdash", "-"},     {"ndash", "-"},    {"hellip", "..."},  {"euro", "EUR"},
        {"lsquo", "'"},     {"rsquo", "'"},    {"ldquo", "\""},    {"bdquo", "\""},
        {"trade", "TM"},    {"OElig", "OE"},   {"Scaron", "S"},    {"bull", "\xFA"},
        {"thinsp", " "},    {"emsp", " "},     {"shy", ""},        {"zwnj", ""},
        {"alpha", "?"},     {"hearts", "?"},
        // Unknown names.
        {"AMP", "<unknown>"}, {"unknown", "<unknown>"}, {"", "<unknown>"}, {"x41", "<unknown>"},
    };
    for (const Case& c : cases) EXPECT_EQ(lookup(c.name), c.text) << c.name;
}

TEST(Entities, NumbersAreUnicodeCodePoints) {
    // The # may be missing before decimal digits but not before x41. 4294967361 is 2 to the power
    // of 32 plus 65, so a value that wrapped at 32 bits would wrongly give A instead of the
    // question mark.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"#65", "A"},        {"65", "A"},          {"#x41", "A"},      {"#X41", "A"},
        {"#228", "\x84"},    {"#xE4", "\x84"},     {"#169", "\xB8"},   {"#8364", "EUR"},
        {"#x2026", "..."},   {"#8212", "-"},       {"#256", "A"},      {"#300", "I"},
        {"#150", "-"},       {"#x93", "\""},       {"#129", "?"},      // 0x80-0x9F as Windows-1252
        {"#9", " "},         {"#1", " "},          {"#127", " "},      // controls become spaces
        {"#xD800", "?"},     {"#x110000", "?"},    {"#99999999", "?"}, {"#xFFFFFFFFF", "?"},
        {"4294967361", "?"}, {"#x1F600", "?"},     {"#x2009", " "},    {"#173", ""},
        {"#0", "<unknown>"}, {"#", "<unknown>"},   {"#x", "<unknown>"}, {"#xG1", "<unknown>"},
        {"x41", "<unknown>"}, {"#12a", "<unknown>"},
    };
    for (const Case& c : cases) EXPECT_EQ(lookup(c.name), c.text) << c.name;
}

TEST(Entities, DecodeReferenceNeverYieldsAControlByte) {
    // Steps of 7 from 1 sample the range and pass over 38 and 60, the code points of & and <
    // themselves, which the checks below would reject.
    for (uint32_t value = 1; value < 0x30000; value += 7) {
        char name[16];
        // The text starts behind the &, and the x leaves a byte after the semicolon. The longest,
        // #196603;x, fits with its terminator.
        std::snprintf(name, sizeof name, "#%u;x", value);
        LSCp850Text text;
        size_t consumed = 0;
        int result = decodeReference(reinterpret_cast<const uint8_t*>(name), std::strlen(name), &consumed, &text);
        ASSERT_EQ(result, kReferenceDecoded) << value;
        for (uint8_t i = 0; i < text.length; ++i) {
            EXPECT_GE(text.bytes[i], 0x20) << value;
            EXPECT_NE(text.bytes[i], '<') << value;
            EXPECT_NE(text.bytes[i], '&') << value;
        }
    }
}

TEST(Entities, CopyDecodedAttributeValues) {
    struct Case {
        const char* source;
        const char* expected;
    } cases[] = {
        {"a&amp;b", "a&b"},
        {"&lt;tag&gt;", "<tag>"},
        {"&bogus;x", "&bogus;x"},
        {"&amp", "&amp"},                    // not closed by ';'
        {"&abcdefghijkl;", "&abcdefghijkl;"},  // 12-byte name can never match
        {"&#65;&#66;", "AB"},
        {"a&hellip;b&euro;", "a...bEUR"},
        {"&shy;x&eacute;", "x\x82"},
        {"&#x41;", "A"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        // The X filling makes a missing terminator show up as extra letters, and the 0 set in the
        // last byte keeps the comparison inside the array even then.
        std::memset(out, 'X', sizeof out);
        copyDecoded(out, c.source, sizeof out);
        out[sizeof out - 1] = 0;
        EXPECT_STREQ(out, c.expected) << c.source;
    }
}

TEST(Entities, CopyDecodedStopsAtSize) {
    char out[5];
    std::memset(out, 'X', sizeof out);
    // Size 4 is used up by abcd, so no terminator is written and the fifth byte keeps its X. A
    // caller whose source may fill the buffer has to set the final 0 itself.
    copyDecoded(out, "abcdefgh", 4);
    EXPECT_EQ(std::string(out, 5), "abcdX");
}
