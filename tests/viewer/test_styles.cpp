/*
 * Checks the built-in style table, the sheets filled from it, the merging of style records and the
 * mapping of RGB values to colour numbers. setDefaultStyle changes a table shared by the whole
 * process, and an LCStyleSheet takes its copy when it is built or reset, so the order of these
 * calls decides what a test reads. The colour tests use FakeToolkit, whose user array shows which
 * colours were allocated.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_toolkit.h"
#include "layout/rgb_color.h"
#include "layout/style_sheet.h"

namespace {

// TearDown runs even after a failed ASSERT, so a changed default such as "Helv" for CODE can't
// leak into the next test.
struct StyleTest : ::testing::Test {
    void TearDown() override { restoreBuiltinStyles(); }
};

}  // namespace

TEST_F(StyleTest, DefaultTableHoldsEveryIdOnce) {
    const LSStyleEntry* table = defaultStyles();
    bool seen[kStyleCount] = {};
    // The range checks must stop the test before the id is used as an index into seen. With
    // kStyleCount entries, all in range and none repeated, no id can be missing.
    for (int i = 0; i < kStyleCount; ++i) {
        ASSERT_GE(table[i].id, 0);
        ASSERT_LT(table[i].id, kStyleCount);
        EXPECT_FALSE(seen[table[i].id]);
        seen[table[i].id] = true;
    }
    EXPECT_EQ(table[10].id, 11);  // ids 10 and 11 are stored swapped
    LCStyleSheet sheet;
    LSTextStyle s;
    ASSERT_EQ(sheet.getStyle(STYLE_DEFAULT, &s), 0);
    EXPECT_STREQ(s.face, "Tms Rmn");
    EXPECT_EQ(s.size, 12);
    EXPECT_EQ(s.colour, 1);
    EXPECT_EQ(s.spaceBefore, 7);
    ASSERT_EQ(sheet.getStyle(STYLE_LI, &s), 0);
    EXPECT_EQ(s.firstLineOffset, -20);
    EXPECT_EQ(s.breakBefore, 1);
    ASSERT_EQ(sheet.getStyle(STYLE_PRE, &s), 0);
    EXPECT_STREQ(s.face, "Courier");
    EXPECT_EQ(s.tabs[0], 0);
    // An unknown id returns -1 but still fills the style, so a caller that ignores the result
    // works with the default.
    EXPECT_EQ(sheet.getStyle(99, &s), -1);
    EXPECT_EQ(s.size, 12);  // entry 0
}

TEST_F(StyleTest, SetDefaultStyleDropsFaceAndSizeForSomeIds) {
    setDefaultStyle(14, "Helv", 30, 5, 2);     // EM: only colour and flags
    setDefaultStyle(17, "Helv", 30, 5, 2);     // CODE: all four
    setDefaultStyle(22, "Helv", 30, 5, 2);     // AU: no size
    setDefaultStyle(99, "Unknown", -1, -1, -1);  // unknown id: entry 0
    setDefaultStyle(3, "", -1, -1, 7);         // empty face and -1 keep values
    setDefaultStyle(28, std::string(40, 'F').c_str(), -1, -1, -1);
    LCStyleSheet sheet;  // a new sheet copies the changed defaults
    LSTextStyle s;
    sheet.getStyle(14, &s);
    // An empty face and a size of -1 mean "not set"; merging such a style leaves the current face
    // and size alone.
    EXPECT_STREQ(s.face, "");
    EXPECT_EQ(s.size, -1);
    EXPECT_EQ(s.fontFlags, 5);
    EXPECT_EQ(s.colour, 2);
    sheet.getStyle(17, &s);
    EXPECT_STREQ(s.face, "Helv");
    EXPECT_EQ(s.size, 30);
    sheet.getStyle(22, &s);
    EXPECT_STREQ(s.face, "Helv");
    EXPECT_EQ(s.size, -1);
    sheet.getStyle(0, &s);
    // The call for id 99 landed in entry 0 and changed the face alone, since its other arguments
    // were -1.
    EXPECT_STREQ(s.face, "Unknown");
    EXPECT_EQ(s.size, 12);
    sheet.getStyle(3, &s);
    EXPECT_STREQ(s.face, "Tms Rmn");
    EXPECT_EQ(s.size, 18);
    EXPECT_EQ(s.colour, 7);
    // The 40 characters are cut to 31.
    sheet.getStyle(28, &s);
    EXPECT_EQ(std::string(s.face), std::string(31, 'F'));
}

// The sheet must exist before the default changes; one built afterwards would already hold "Helv".
TEST_F(StyleTest, ExistingSheetChangesOnlyWhenReset) {
    LCStyleSheet sheet;
    setDefaultStyle(17, "Helv", -1, -1, -1);
    EXPECT_STREQ(sheet.findStyle(17)->face, "Courier");
    sheet.resetStyles();
    EXPECT_STREQ(sheet.findStyle(17)->face, "Helv");
}

TEST(TextStyle, MergeTakesOnlySetFields) {
    LSTextStyle current = defaultStyles()[0].style;
    // newStyle() starts with its fields unset, so the two assignments below are all that the first
    // merge may change.
    LSTextStyle record = newStyle();
    record.fontFlags = 4;
    record.leftIndent = 40;
    mergeStyle(current, record);
    EXPECT_STREQ(current.face, "Tms Rmn");
    EXPECT_EQ(current.size, 12);
    EXPECT_EQ(current.fontFlags, 4);
    EXPECT_EQ(current.leftIndent, 40);
    EXPECT_EQ(current.tabs[0], 0);
    record.tabs[0] = 100;
    record.tabs[1] = kNoTab;
    // The third argument sets the alignment although the record leaves it unset.
    mergeStyle(current, record, kAlignCenter);
    EXPECT_EQ(current.tabs[0], 100);
    EXPECT_EQ(current.tabs[1], kNoTab);
    EXPECT_EQ(current.alignment, kAlignCenter);
}

TEST(RGBColor, MapsToFixedThenUserColoursAndShades) {
    FakeToolkit tk;
    LCRGBColor c;
    EXPECT_EQ(c.index(), -1);
    EXPECT_EQ(c.red(), -1);
    EXPECT_EQ(c.lighter(), -1);
    EXPECT_EQ(c.set(255, 255, 255, 0), 0);
    EXPECT_EQ(c.lighter(), 0);                     // (255, 255, 255)
    EXPECT_EQ(c.darker(), 16);                     // (205, 205, 205) becomes a user colour
    EXPECT_EQ(tk.user[0], (std::array<int16_t, 3>{205, 205, 205}));
    EXPECT_EQ(c.set(0, 0, 0, 0), 1);
    // Black can't get darker: a channel below 50 goes up by 50 instead, so both shades are the
    // same user colour and take one slot.
    EXPECT_EQ(c.lighter(), c.darker());            // both (50, 50, 50)
    EXPECT_EQ(tk.user[1], (std::array<int16_t, 3>{50, 50, 50}));
    EXPECT_EQ(c.set(10, 20, 30, 0), 18);
    EXPECT_EQ(c.set(10, 20, 30, 0), 18);           // found again, not allocated twice
    // White's shade, black's shade and (10, 20, 30) hold three user slots; these 13 colours fill
    // the rest, 3 + 13 = 16.
    for (int i = 0; i < 13; ++i) c.set(int16_t(100 + i), 1, 1, 0);
    EXPECT_EQ(c.set(99, 99, 99, 0), -1);           // all sixteen in use
    // A set that finds no slot still keeps its channels.
    EXPECT_EQ(c.red(), 99);
    c.reset();
    EXPECT_EQ(c.red(), -1);
    EXPECT_EQ(c.instance(), -1);
}

TEST(RGBColor, ShadeChannels) {
    EXPECT_EQ(lighterChannel(0), 50);
    // 230 + 50 = 280 is capped at 255.
    EXPECT_EQ(lighterChannel(230), 255);
    EXPECT_EQ(darkerChannel(255), 205);
    EXPECT_EQ(darkerChannel(30), 80);
    // 50 is the lowest channel that still goes down, to 0; 30 above it in this list went up to 80.
    EXPECT_EQ(darkerChannel(50), 0);
}
