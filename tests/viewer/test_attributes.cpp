/*
 * Checks how the text of a tag becomes attributes and how attribute values become numbers. The
 * Attributes tests send a whole tag through LCInput and LCAttributes by way of one helper and then
 * ask for values by name; the Values tests call the parse functions directly on plain strings.
 * Several results are set to an odd value before a call, so that the test can tell a result that
 * was written from one that was left alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_toolkit.h"
#include "layout/rgb_color.h"
#include "parser/attributes.h"
#include "parser/input.h"
#include "parser/values.h"

namespace {

// Loads "<TAG ...>" text, reads the tag name and parses the attributes behind it.
struct Tag {
    // Must stay before attributes, which is initialized with its address; members are built in the
    // order of declaration.
    LCInput input;
    LCAttributes attributes{&input};
    // The first nextChar takes the '<', the name is read next, and parseAttributes goes on from
    // there. The order matters because all three move the same input position.
    explicit Tag(const std::string& text) {
        input.loadBuffer(text.data(), int32_t(text.size()));
        input.nextChar();
        char name[32];
        input.readTagName(name, 32);
        attributes.parseAttributes();
    }
    // The size includes the closing zero and may be at most 512, the length of the local buffer.
    std::string str(const char* name, int32_t size = 128) {
        char buffer[512];
        attributes.getAttrString(name, buffer, size);
        return buffer;
    }
};

}  // namespace

TEST(Attributes, NamesValuesAndQuotes) {
    Tag t("<A HREF=\"x y.htm\" target='main' Width = 40 noshade Name=a;b ALT=\"&lt;b&gt;\">text");
    // "b" (behind the ';') and the closing '>' count as attributes without values.
    EXPECT_EQ(t.attributes.count(), 8);
    // Counting from 0: HREF, target, Width, noshade, Name, b, ALT, '>'.
    EXPECT_STREQ(t.attributes.name(5), "b");
    EXPECT_STREQ(t.attributes.name(7), ">");
    EXPECT_EQ(t.str("href"), "x y.htm");
    EXPECT_EQ(t.str("TARGET"), "main");
    int32_t w = 0;
    EXPECT_EQ(t.attributes.getAttrInt("width", &w), 0);
    EXPECT_EQ(w, 40);
    int32_t flag = 0;
    EXPECT_EQ(t.attributes.hasAttr("NOSHADE", &flag), 0);
    EXPECT_EQ(flag, 1);
    // The return value says whether the attribute exists, the number whether it has a value:
    // NOSHADE gives 0 and -1, while a missing attribute gives -1 for both.
    EXPECT_EQ(t.attributes.getAttrInt("NOSHADE", &w), 0);
    EXPECT_EQ(w, -1);  // present without a value
    EXPECT_EQ(t.str("NAME"), "a");  // ';' ends an unquoted value
    EXPECT_EQ(t.str("ALT"), "<b>");
    const char* raw = nullptr;
    EXPECT_EQ(t.attributes.getAttrPointer("ALT", &raw), 0);
    EXPECT_STREQ(raw, "&lt;b&gt;");
    EXPECT_EQ(t.input.nextChar(), 't');  // the tag was consumed
}

TEST(Attributes, MissingRepeatedAndCut) {
    Tag t("<IMG SRC=a.gif src=b.gif SIZE=-12px>");
    EXPECT_EQ(t.str("SRC"), "a.gif");  // the first one counts
    int32_t v = 0;
    EXPECT_EQ(t.attributes.getAttrInt("SIZE", &v), 0);
    EXPECT_EQ(v, -12);
    EXPECT_EQ(t.attributes.getAttrInt("HEIGHT", &v), -1);
    EXPECT_EQ(v, -1);
    // Filled beforehand, so that the empty string below proves that a missing attribute still
    // clears the buffer.
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(t.attributes.getAttrString("ALT", buffer, 8), -1);
    EXPECT_STREQ(buffer, "");
    const char* raw = "x";
    EXPECT_EQ(t.attributes.getAttrPointer("ALT", &raw), -1);
    EXPECT_EQ(raw, nullptr);
    // Three bytes hold two characters and the closing zero.
    EXPECT_EQ(t.str("SRC", 3), "a.");
}

TEST(Attributes, NoAttributesAndBrokenTags) {
    EXPECT_EQ(Tag("<BR>").attributes.count(), 0);
    // Without the closing '>' the attribute already read is dropped as well.
    EXPECT_EQ(Tag("<BR CLEAR=ALL").attributes.count(), 0);  // no '>'
    Tag open("<A HREF=\"never closed>x");
    EXPECT_EQ(open.str("HREF"), "never closed> ");
    Tag odd("<X =v \"q\" 'r' a==b>");
    EXPECT_GE(odd.attributes.count(), 1);
}

// Both limits cut without an error. Of A0 to A69 the first 64 remain, so A63 is found and A64 is
// not. The 6000 letters of ALT go past the byte limit, so SRC behind them is lost, yet the input
// still moves on to the end of the tag.
TEST(Attributes, LimitsOf64AttributesAnd5118Bytes) {
    std::string many = "<P";
    for (int i = 0; i < 70; ++i) many += " A" + std::to_string(i) + "=" + std::to_string(i);
    many += ">";
    Tag t(many);
    EXPECT_EQ(t.attributes.count(), 64);
    int32_t flag = 0;
    EXPECT_EQ(t.attributes.hasAttr("A63", &flag), 0);
    EXPECT_EQ(t.attributes.hasAttr("A64", &flag), -1);

    std::string huge = "<IMG ALT=\"" + std::string(6000, 'a') + "\" SRC=x.gif>after";
    Tag h(huge);
    EXPECT_EQ(h.attributes.hasAttr("SRC", &flag), -1);  // lost behind the cut
    EXPECT_EQ(h.str("ALT", 512).size(), 511u);
    EXPECT_EQ(h.input.nextChar(), 'a');
    // "after" has five letters and one has been read, which leaves four.
    EXPECT_EQ(h.input.position(), int32_t(huge.size()) - 4);
}

// Keywords match in any case but only as a whole: "center" gives 4, "CENTER TOP" gives 0. A null
// value gives the default of each function, which need not be 0: a bullet without a type is the
// same as "square".
TEST(Values, AlignClearAndKeywords) {
    EXPECT_EQ(parseAlign("center"), 4);
    EXPECT_EQ(parseAlign("CENTER TOP"), 0);
    EXPECT_EQ(parseAlign("bleedright"), 2);
    EXPECT_EQ(parseAlign("Middle"), 0x200);
    EXPECT_EQ(parseAlign(nullptr), 0);
    LSClear c;
    parseClear(nullptr, &c);
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.side, 0);
    parseClear("all", &c);
    EXPECT_EQ(c.side, kClearAll);
    parseClear("Left", &c);
    EXPECT_EQ(c.side, kClearLeft);
    // A value no side has, to show that a clear given as a distance sets kind, distance and unit
    // but not side.
    c.side = 77;
    parseClear("12 pt", &c);
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.distance, 12);
    EXPECT_EQ(c.unit, UNIT_PT);
    EXPECT_EQ(c.side, 77);  // left as it was
    EXPECT_EQ(parseFrameSides("vsides"), 12);
    EXPECT_EQ(parseFrameSides("border"), 15);
    EXPECT_EQ(parseRules("all"), 6);
    EXPECT_EQ(parseBulletType("circle"), -4);
    EXPECT_EQ(parseBulletType("square"), -3);
    EXPECT_EQ(parseBulletType(nullptr), -3);
    EXPECT_EQ(parseYesNo("no"), 0);
    EXPECT_EQ(parseYesNo("auto"), 3);
    EXPECT_EQ(parseInputType("password"), 8);
    EXPECT_EQ(parseInputType(nullptr), 7);
}

TEST(Values, LengthsAndWidths) {
    struct Case {
        const char* value;
        int number, unit;
    } units[] = {{"10pt", 10, 1}, {"3 IN", 3, 3}, {"5mm", 5, 5}, {"2en", 2, 6}, {"7px", 7, 0}, {"9", 9, 0}};
    for (const Case& c : units) {
        int32_t n, u;
        // A space before the unit and capital letters are accepted; a bare number counts as
        // pixels, so "9" and "7px" both have unit 0.
        parseUnitLength(c.value, &n, &u);
        EXPECT_EQ(n, c.number) << c.value;
        EXPECT_EQ(u, c.unit) << c.value;
    }
    // Here the unit tells percent (2), share (3) and plain number (1) apart. An empty value is
    // still a plain 0 with unit 1, whereas null below gives unit 0.
    struct Case widths[] = {{"50%", 50, 2}, {"3*", 3, 3}, {"120", 120, 1}, {"120px", 120, 1}, {"", 0, 1}};
    for (const Case& c : widths) {
        int32_t n, u;
        parseWidth(c.value, &n, &u);
        EXPECT_EQ(n, c.number) << c.value;
        EXPECT_EQ(u, c.unit) << c.value;
    }
    int32_t n = 9, u = 9;
    parseWidth(nullptr, &n, &u);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(u, 0);
    // Too many digits stop at the largest value instead of wrapping round.
    EXPECT_EQ(leadingInt("99999999999999"), INT32_MAX);
}

TEST(Values, LengthListsAndColumnSpecs) {
    LSLength lengths[kMaxLengths];
    // Blanks around the commas are ignored, and a '*' without a number has number 0 and unit 3.
    ASSERT_EQ(parseLengthList(" 20%, *, 100 ,3*", lengths), 4);
    EXPECT_EQ(lengths[0].number, 20);
    EXPECT_EQ(lengths[0].unit, 2);
    EXPECT_EQ(lengths[1].number, 0);
    EXPECT_EQ(lengths[1].unit, 3);
    EXPECT_EQ(lengths[2].number, 100);
    EXPECT_EQ(lengths[2].unit, 1);
    EXPECT_EQ(lengths[3].unit, 3);
    std::string many;
    for (int i = 0; i < 80; ++i) many += "1,";
    // Entries beyond the 64th are dropped and the count says 64, not 80.
    EXPECT_EQ(parseLengthList(many.c_str(), lengths), 64);
    EXPECT_EQ(parseLengthList(nullptr, lengths), 0);

    // The letter sets the alignment and the digits the width. A bare number has alignment 0, and
    // an unknown letter does not stop the width behind it from being read: "x9" gives 9.
    auto specs = parseColSpec("L20,C30,R5,J1,D7,40,x9");
    ASSERT_EQ(specs.size(), 7u);
    EXPECT_EQ(specs[0].align, 1);
    EXPECT_EQ(specs[0].width, 20);
    EXPECT_EQ(specs[1].align, 4);
    EXPECT_EQ(specs[2].align, 2);
    EXPECT_EQ(specs[3].align, 8);
    EXPECT_EQ(specs[4].align, 16);
    EXPECT_EQ(specs[5].align, 0);
    EXPECT_EQ(specs[5].width, 40);
    EXPECT_EQ(specs[6].width, 9);
    EXPECT_TRUE(parseColSpec(nullptr).empty());
}

// Hexadecimal digits are read in pairs, with or without '#', and missing ones count as 0. So
// "#FFF" is FF, F0, 00, which is 255, 240, 0 and not white, and "#12" is 18, 0, 0. Names match in
// any case.
TEST(Values, ColourNamesAndHexadecimal) {
    struct Case {
        const char* value;
        int r, g, b;
    } cases[] = {
        {"#00ff00", 0, 255, 0},  {"Navy", 0, 0, 128},      {"transparent", 160, 0, 160},
        {"FF0000", 255, 0, 0},   {"#FFF", 255, 240, 0},    {"crimson", 220, 20, 60},
        {"", 0, 0, 0},           {"#12", 18, 0, 0},        {"cornflowerBLUE", 100, 149, 237},
    };
    for (const Case& c : cases) {
        int16_t r, g, b;
        colorValue(c.value, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.value;
        EXPECT_EQ(g, c.g) << c.value;
        EXPECT_EQ(b, c.b) << c.value;
    }
    int rows = 0;
    while (kNamedColors[rows].name[0]) ++rows;
    // A row with an empty name ends the table, so a new colour changes this count and must go
    // before that row.
    EXPECT_EQ(rows, 34);
}

TEST(Values, ParseColorMapsOrResets) {
    FakeToolkit tk;
    LCRGBColor c;
    EXPECT_EQ(parseColor("red", &c, 0), 2);
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(parseColor("#102030", &c, 0), 16);
    // Null also resets the colour, so nothing of #102030 from the call before remains.
    EXPECT_EQ(parseColor(nullptr, &c, 0), -1);
    EXPECT_EQ(c.red(), -1);
    EXPECT_EQ(c.index(), -1);
}
