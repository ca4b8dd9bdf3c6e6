/*
 * Checks the entity table, the lookup of a single name and the decoding of whole attribute values,
 * including how each treats names it does not know.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/entities.h"

// The table ends at a row with an empty name.
TEST(Entities, TableHasSixtyEightNamedRowsAndEndsEmpty) {
    int rows = 0;
    while (kEntityTable[rows].name[0]) ++rows;
    EXPECT_EQ(rows, 68);
    EXPECT_STREQ(kEntityTable[0].name, "lt");
    EXPECT_STREQ(kEntityTable[67].name, "yuml");
}

// Names depend on case, and 0 means not found. Numbers work with or without '#' and keep only
// their low byte: 300 - 256 is 44, the comma, and 256 gives 0.
TEST(Entities, LookupByNameAndNumber) {
    struct Case {
        const char* name;
        int value;
    } cases[] = {
        {"lt", 0x3C},  {"amp", 0x26},   {"nbsp", 0x20}, {"Auml", 0x8E}, {"auml", 0x84},
        {"Ouml", 0x99}, {"uuml", 0x81}, {"szlig", 0xE1}, {"copy", 0xA9}, {"yuml", 0xFF},
        {"AMP", 0},    {"#65", 'A'},    {"65", 'A'},     {"#169", 0xA9}, {"#256", 0},
        {"#300", ','}, {"#", 0},        {"", 0},         {"#x41", 0},    {"unknown", 0},
        {"#0", 0},     {"4294967361", 'A'},
    };
    for (const Case& c : cases) EXPECT_EQ(lookupEntity(c.name), c.value) << c.name;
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
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        std::memset(out, 'X', sizeof out);
        copyDecoded(out, c.source, sizeof out);
        // copyDecoded adds no closing zero when the text fills the size, so the last byte is set
        // here.
        out[sizeof out - 1] = 0;
        EXPECT_STREQ(out, c.expected) << c.source;
    }
}

TEST(Entities, CopyDecodedStopsAtSize) {
    char out[5];
    std::memset(out, 'X', sizeof out);
    copyDecoded(out, "abcdefgh", 4);
    // Compared by length, as four characters fill the size and the fifth byte must stay untouched.
    EXPECT_EQ(std::string(out, 5), "abcdX");
}
