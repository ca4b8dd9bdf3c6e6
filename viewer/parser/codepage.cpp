/*
 * Converts single characters between Unicode and code page 850 with tables fixed at compile time.
 * From bytes to Unicode a table is indexed directly. The other way, toCp850 tries its cases in a
 * fixed order: ASCII, invisible characters, spaces, Latin-1 through a reverse table, Latin
 * Extended-A through base letters, then searches of the code page and of the fallback list, with
 * '?' last. The early cases must stay early, because some of their characters have bytes of their
 * own further down.
 */
#include "parser/codepage.h"

#include <array>

namespace {

// Unicode code points of the code page 850 bytes 0x80 ... 0xFF.
constexpr uint16_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Windows-1252 bytes 0x80 ... 0x9F (0xFFFD where the code page defines nothing).
constexpr uint16_t kWindows1252C1[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Code page 850 bytes of U+0080 ... U+00FF (0 for none: U+0080 ... U+009F).
constexpr std::array<uint8_t, 128> latin1Bytes() {
    std::array<uint8_t, 128> table{};
    for (int i = 0; i < 128; ++i) {
        // The reverse of kCp850High: 0x00C7 at index 0 puts byte 0x80 into table[0x47]. Entries
        // above 0xFF, such as 0x2591, are left out because they would index past the table.
        if (kCp850High[i] >= 0x80 && kCp850High[i] <= 0xFF) table[kCp850High[i] - 0x80] = uint8_t(0x80 + i);
    }
    return table;
}
constexpr std::array<uint8_t, 128> kLatin1Bytes = latin1Bytes();

// Base letters of U+0100 ... U+017F (Latin Extended-A); '*' marks the entries handled apart
// (the dotless i, which code page 850 has, and the ligatures IJ, ij, OE, oe).
constexpr char kLatinExtendedBase[] =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "I***JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "Oo**RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

LSCp850Text one(uint8_t b) {
    LSCp850Text t;
    t.length = 1;
    t.bytes[0] = b;
    return t;
}

LSCp850Text text(const char* s) {
    LSCp850Text t;
    // Stops at three bytes, the size of the array, so a longer fallback string would be cut.
    while (s[t.length] && t.length < 3) {
        t.bytes[t.length] = uint8_t(s[t.length]);
        ++t.length;
    }
    return t;
}

// Fallbacks for characters outside Latin-1 and Latin Extended-A.
struct Fallback {
    uint32_t codePoint;
    const char* text;
};
// The strings are code page 850 bytes, not UTF-8: "\xFA" is its middle dot, U+00B7.
constexpr Fallback kFallbacks[] = {
    {0x02C6, "^"},   {0x02DC, "~"},   {0x2002, " "},   {0x2003, " "},  {0x2009, " "},
    {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},   {0x2013, "-"},  {0x2014, "-"},
    {0x2015, "-"},   {0x2018, "'"},   {0x2019, "'"},   {0x201A, "'"},  {0x201B, "'"},
    {0x201C, "\""},  {0x201D, "\""},  {0x201E, "\""},  {0x201F, "\""}, {0x2022, "\xFA"},
    {0x2026, "..."}, {0x2032, "'"},   {0x2033, "\""},  {0x2039, "'"},  {0x203A, "'"},
    {0x2044, "/"},   {0x20AC, "EUR"}, {0x2122, "TM"},  {0x2192, "->"}, {0x2212, "-"},
    {0x2217, "*"},   {0x223C, "~"},   {0x2260, "!="},   {0x2265, ">="},
    {0x22C5, "\xFA"},
};

// The soft hyphen U+00AD has a byte in the code page (0xF0), so this test must come before the
// Latin-1 lookup or the hyphen would show.
bool invisible(uint32_t c) {
    return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF;
}

// The no-break space also has a byte (0xFF), but becomes an ordinary 0x20 because this is asked
// first.
bool space(uint32_t c) {
    return c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

uint32_t cp850ToUnicode(uint8_t byte) { return byte < 0x80 ? byte : kCp850High[byte - 0x80]; }

uint32_t windows1252ToUnicode(uint8_t byte) {
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252C1[byte - 0x80] : byte;
}

uint32_t latin9ToUnicode(uint8_t byte) {
    switch (byte) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return byte;
    }
}

LSCp850Text toCp850(uint32_t c) {
    if (c < 0x80) return one(uint8_t(c));
    if (invisible(c)) return LSCp850Text{};
    if (space(c)) return one(' ');
    if (c <= 0xFF) {
        // ASCII has returned already, so the index is 0 to 127. A zero entry, as for U+0085, gives
        // '?'.
        uint8_t b = kLatin1Bytes[c - 0x80];
        return b ? one(b) : one('?');
    }
    if (c >= 0x100 && c <= 0x17F) {
        switch (c) {
        case 0x0131: return one(0xD5);
        case 0x0132: return text("IJ");
        case 0x0133: return text("ij");
        case 0x0152: return text("OE");
        case 0x0153: return text("oe");
        // One letter for each code point: U+0161 reads index 0x61, an 's'. The cases above catch
        // the five '*' entries, so no '*' comes out.
        default: return one(uint8_t(kLatinExtendedBase[c - 0x100]));
        }
    }
    // Reaches the characters of the code page above Latin-1, mainly line drawing: U+2592 stands at
    // index 49 and gives 0xB1.
    for (uint8_t i = 0; i < 128; ++i) {
        if (kCp850High[i] == c) return one(uint8_t(0x80 + i));
    }
    for (const Fallback& f : kFallbacks) {
        if (f.codePoint == c) return text(f.text);
    }
    return one('?');
}
