#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "layout/pass_fonts.h"

namespace {

LSFontKey font(const char* face, int32_t size, int32_t flags = 0, int16_t window = 1) {
    LSFontKey key;
    std::strncpy(key.face, face, kFaceSize - 1);
    key.size = size;
    key.flags = flags;
    key.window = window;
    return key;
}

// The width stored for a word, or -1; a word not found is left without one.
int32_t found(LCPassFonts& fonts, int32_t number, const std::string& word) {
    return fonts.width(number, word.data(), int32_t(word.size()));
}

// Looks the word up and stores its width when it was not found, as the layout does.
void store(LCPassFonts& fonts, int32_t number, const std::string& word, int32_t width) {
    if (fonts.width(number, word.data(), int32_t(word.size())) < 0) fonts.storeWidth(width);
}

}  // namespace

TEST(PassFonts, NumbersEachFontOnceByFaceSizeFlagsAndWindow) {
    LCPassFonts fonts;
    const int32_t helv = fonts.number(font("Helv", 10));
    struct Case {
        LSFontKey key;
        bool same;
    } cases[] = {
        {font("Helv", 10), true},        {font("Helv", 12), false},    {font("Helv", 10, 1), false},
        {font("Helv", 10, 0, 2), false}, {font("Tms Rmn", 10), false},
    };
    for (const Case& c : cases) {
        const int32_t n = fonts.number(c.key);
        EXPECT_EQ(n == helv, c.same) << c.key.face << " " << c.key.size << " " << c.key.flags << " " << c.key.window;
        EXPECT_EQ(fonts.number(c.key), n) << "asked again";
    }
}

TEST(PassFonts, FindsAWidthOnlyForItsFontAndItsBytes) {
    LCPassFonts fonts;
    const int32_t plain = fonts.number(font("Helv", 10));
    const int32_t bold = fonts.number(font("Helv", 10, 1));
    store(fonts, plain, "word ", 31);
    store(fonts, bold, "word ", 35);
    EXPECT_EQ(found(fonts, plain, "word "), 31);
    EXPECT_EQ(found(fonts, bold, "word "), 35);
    for (const char* other : {"word", "Word ", "words", "word  ", "wo"}) EXPECT_EQ(found(fonts, plain, other), -1) << other;
    EXPECT_EQ(found(fonts, -1, "word "), -1) << "no font applied in this pass";
    store(fonts, -1, "x", 7);
    EXPECT_EQ(found(fonts, -1, "x"), -1);
}

TEST(PassFonts, KeepsShortWordsOnlyAndForgetsThemWithThePass) {
    LCPassFonts fonts;
    int32_t n = fonts.number(font("Courier", 10));
    const std::string longest(LCPassFonts::kWordBytes, 'm'), tooLong(LCPassFonts::kWordBytes + 1, 'm');
    store(fonts, n, longest, 200);
    store(fonts, n, tooLong, 210);
    EXPECT_EQ(found(fonts, n, longest), 200);
    EXPECT_EQ(found(fonts, n, tooLong), -1);
    fonts.storeHeight(n, {9, 3});
    ASSERT_NE(fonts.height(n), nullptr);
    EXPECT_EQ(fonts.height(n)->ascent, 9);

    fonts.clear();
    n = fonts.number(font("Courier", 10));
    EXPECT_EQ(found(fonts, n, longest), -1) << "a width of the last pass";
    EXPECT_EQ(fonts.height(n), nullptr) << "a height of the last pass";
}

TEST(PassFonts, AReleasedTableForgetsAllAndServesTheNextPass) {
    LCPassFonts fonts;
    int32_t n = fonts.number(font("Helv", 10));
    store(fonts, n, "eins ", 25);
    fonts.storeHeight(n, {9, 3});
    EXPECT_EQ(found(fonts, n, "noch "), -1);
    fonts.release();
    fonts.storeWidth(40);  // what was missed before is gone with the table
    EXPECT_EQ(fonts.count(), 0);
    n = fonts.number(font("Helv", 10));
    EXPECT_EQ(found(fonts, n, "eins "), -1);
    EXPECT_EQ(found(fonts, n, "noch "), -1);
    EXPECT_EQ(fonts.height(n), nullptr);
    store(fonts, n, "eins ", 26);
    EXPECT_EQ(found(fonts, n, "eins "), 26);
}

TEST(PassFonts, AWordWaitingForItsWidthIsNotFound) {
    LCPassFonts fonts;
    const int32_t n = fonts.number(font("Helv", 10));
    EXPECT_EQ(found(fonts, n, "neu "), -1);
    EXPECT_EQ(found(fonts, n, "neu "), -1) << "looked up, never measured";
    fonts.storeWidth(20);
    EXPECT_EQ(found(fonts, n, "neu "), 20);
    fonts.storeWidth(30);  // nothing was missed since
    EXPECT_EQ(found(fonts, n, "neu "), 20);
    EXPECT_EQ(found(fonts, n, "alt "), -1);
    fonts.clear();
    fonts.storeWidth(40);  // the pass is over
    EXPECT_EQ(found(fonts, fonts.number(font("Helv", 10)), "alt "), -1);
}

TEST(PassFonts, ALaterWordInTheSameSlotReplacesTheEarlierOneWithoutMixingThemUp) {
    LCPassFonts fonts;
    const int32_t n = fonts.number(font("Helv", 10));
    // Far more words than slots: every word found gives its own width.
    for (int i = 0; i < 5000; ++i) {
        const std::string word = std::to_string(i) + " ";
        store(fonts, n, word, i % 1000);
    }
    // Newest first: a word not found takes its slot, which then holds no older word that is
    // still to be asked for.
    int kept = 0;
    for (int i = 4999; i >= 0; --i) {
        const int32_t width = found(fonts, n, std::to_string(i) + " ");
        if (width < 0) continue;
        EXPECT_EQ(width, i % 1000) << i;
        ++kept;
    }
    // The words spread over the slots: nearly every slot keeps one.
    EXPECT_GT(kept, 900);
    EXPECT_LE(kept, 1024);
}

TEST(PassFonts, APassWithMoreFontsThanTheTableHoldsStartsAgain) {
    LCPassFonts fonts;
    const int32_t first = fonts.number(font("Helv", 1));
    store(fonts, first, "a", 5);
    fonts.storeHeight(first, {4, 1});
    int32_t last = first;
    for (int32_t size = 2; size <= 300; ++size) {
        last = fonts.number(font("Helv", size));
        ASSERT_GE(last, 0);
        ASSERT_LT(last, 255);
    }
    // The table was started again on the way: what was said of the first font is gone, and
    // the number it had now belongs to another font.
    EXPECT_LT(last, 299);
    EXPECT_EQ(found(fonts, first, "a"), -1);
    const int32_t again = fonts.number(font("Helv", 1));
    EXPECT_EQ(fonts.height(again), nullptr);
    EXPECT_EQ(found(fonts, again, "a"), -1);
}
