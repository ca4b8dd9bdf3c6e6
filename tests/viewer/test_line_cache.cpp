/*
 * Checks that a line cache hands back, by index, what was put into it line by line. measuredLine()
 * computes a snapshot from nothing but its index, so a test can store thousands of lines and later
 * rebuild the expected one instead of keeping it. store() appends, restore() fills a snapshot of
 * the caller's, and line() and band() look at the same stored line directly. The cases cover
 * counts past 4096, reset() together with the replaying flag, and values at the ends of their
 * ranges read in mixed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "layout/context.h"

namespace {

// A snapshot as a measured line leaves it, different for every i.
LSLineSnapshot measuredLine(int i) {
    LSLineSnapshot s;
    // x comes round every 7 lines, but y and streamPosition differ for each index, so a line
    // returned under a wrong index cannot match. At index 12292 streamPosition is 491680, more
    // than 16 bits hold.
    s.lineStart.x = 10 + i % 7;
    s.lineStart.y = i * 15;
    s.lineStart.streamPosition = i * 40;
    s.lineStart.keepSpaces = i % 5 == 0;
    s.lineStart.style.size = 10 + i % 3;  // three styles in turn
    std::strcpy(s.lineStart.style.face, "Helv");
    // The copies go from lineStart to current to saved, each taken before the target's own
    // changes, so saved.y is still the line's y: 105 for i = 7.
    s.current = s.lineStart;
    s.current.x = 300 + i;
    s.current.lineHeight = 14 + i % 4;
    s.current.raise = i % 2;
    s.current.textHeight = 13;
    s.current.ascent = 10 + i % 3;
    s.current.descent = 3;
    s.current.style.size = 99;  // the style reached at the end is not the line's
    s.saved = s.current;
    s.saved.lineHeight = 12;
    s.paragraph = i % 2;
    s.lineBreak = i % 3 == 0;
    s.ended = 0;
    // The count runs from 0 to kLineWords inclusive, so both an empty and a full line can occur,
    // and the loop stays below index kLineWords.
    s.wordCount = uint16_t(i % (kLineWords + 1));
    for (int w = 0; w < s.wordCount; ++w) s.advances[w] = uint16_t(i + w);
    s.marginCount = 1 + i % 4;
    return s;
}

}  // namespace

TEST(LineCache, GivesBackWhatAReplayNeedsOfEveryLineWithoutALimit) {
    auto cache = std::make_unique<LCLineCache>();
    const int lines = 3 * 4096 + 5;  // far beyond the old limit of 4096
    for (int i = 0; i < lines; ++i) ASSERT_EQ(cache->store(measuredLine(i)), 0) << i;
    EXPECT_EQ(cache->count(), lines);
    // Indexes end at count() - 1, so 12293 is the first one refused.
    EXPECT_EQ(cache->line(lines), nullptr);
    LSLineSnapshot s;
    EXPECT_FALSE(cache->restore(lines, &s));
    // The margin list itself is the caller's: restoring sets only the count.
    LSMarginBlock block;
    for (auto& m : s.margins) m = &block;
    for (int i : {0, 1, 2, 4095, 4096, 4097, lines - 1}) {
        SCOPED_TRACE(i);
        const LSLineSnapshot want = measuredLine(i);
        // The same s serves each index in turn, so a field that restore() left untouched would
        // still show the line before.
        ASSERT_TRUE(cache->restore(i, &s));
        EXPECT_EQ(s.lineStart.x, want.lineStart.x);
        EXPECT_EQ(s.lineStart.y, want.lineStart.y);
        EXPECT_EQ(s.lineStart.streamPosition, want.lineStart.streamPosition);
        EXPECT_EQ(s.lineStart.keepSpaces, want.lineStart.keepSpaces);
        // The comparison takes in all bytes of the style, whose size must be 10 to 12 here and not
        // the 99 put into current.
        EXPECT_EQ(std::memcmp(&s.lineStart.style, &want.lineStart.style, sizeof want.lineStart.style), 0);
        EXPECT_EQ(s.current.x, want.current.x);
        EXPECT_EQ(s.current.lineHeight, want.current.lineHeight);
        EXPECT_EQ(s.current.raise, want.current.raise);
        EXPECT_EQ(s.current.textHeight, want.current.textHeight);
        EXPECT_EQ(s.current.ascent, want.current.ascent);
        EXPECT_EQ(s.current.descent, want.current.descent);
        EXPECT_EQ(s.saved.y, want.saved.y);
        EXPECT_EQ(s.saved.lineHeight, want.saved.lineHeight);
        EXPECT_EQ(s.paragraph, want.paragraph);
        EXPECT_EQ(s.lineBreak, want.lineBreak);
        EXPECT_EQ(s.ended, 0);
        ASSERT_EQ(s.wordCount, want.wordCount);
        for (int w = 0; w < want.wordCount; ++w) ASSERT_EQ(s.advances[w], want.advances[w]) << w;
        EXPECT_EQ(s.marginCount, want.marginCount);
        // marginCount is at most 4, so this slot lies past the count and must still hold the
        // caller's pointer.
        EXPECT_EQ(s.margins[5], &block);
        EXPECT_EQ(cache->line(i)->savedY, want.saved.y);
    }
}

TEST(LineCache, ResetForgetsTheLinesAndReplayingEndsWithAStore) {
    LCLineCache cache;
    LSLineSnapshot last = measuredLine(7);
    last.ended = 1;
    ASSERT_EQ(cache.store(measuredLine(3)), 0);
    ASSERT_EQ(cache.store(last), 0);
    LSLineSnapshot s;
    ASSERT_TRUE(cache.restore(1, &s));
    EXPECT_EQ(s.ended, 1);
    // The ended value is kept as one bit among the line's flags.
    EXPECT_NE(cache.line(1)->flags & kLineEnded, 0);
    cache.reset();
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.line(0), nullptr);
    cache.replaying = true;
    ASSERT_EQ(cache.store(measuredLine(5)), 0);
    EXPECT_FALSE(cache.replaying);
    ASSERT_TRUE(cache.restore(0, &s));
    EXPECT_EQ(s.lineStart.y, 5 * 15);
    EXPECT_EQ(s.wordCount, 5);
}

TEST(LineCache, ExtremeValuesAndAnyOrderOfReadingComeBackExactly) {
    // Lines far apart in every value (positions at the ends of 32 bits, heights cut to 16 bits,
    // full lines of the widest advances) between ordinary ones, read back in and out of order.
    auto extreme = [](int i) {
        LSLineSnapshot s = measuredLine(i);
        if (i % 3 == 1) {
            s.lineStart.x = i % 2 ? INT32_MIN : INT32_MAX;
            s.lineStart.y = i % 2 ? INT32_MAX : INT32_MIN;
            s.lineStart.streamPosition = i % 2 ? 0 : INT32_MAX;
            s.current.x = i % 2 ? INT32_MAX : INT32_MIN;
            s.saved.y = i % 2 ? INT32_MIN : INT32_MAX;
            s.current.lineHeight = 40000;  // kept as 32767
            s.current.raise = -40000;      // kept as -32768
            s.saved.lineHeight = -5;
            s.wordCount = kLineWords;
            for (int w = 0; w < kLineWords; ++w) s.advances[w] = uint16_t(w % 2 ? 65535 : 0);
        }
        return s;
    };
    LCLineCache cache;
    const int lines = 700;
    for (int i = 0; i < lines; ++i) ASSERT_EQ(cache.store(extreme(i)), 0) << i;
    std::vector<int> order;
    for (int i = lines - 1; i >= 0; i -= 7) order.push_back(i);  // backwards, across blocks
    for (int i = 0; i < lines; ++i) order.push_back(i);          // then forwards, as a replay reads
    // These jumps go back and forth around 16 and 32 and between both ends, so no read can depend
    // on the line read before it.
    order.insert(order.end(), {16, 15, 17, 0, 699, 1, 32, 31});
    LSLineSnapshot s;
    for (int i : order) {
        SCOPED_TRACE(i);
        const LSLineSnapshot want = extreme(i);
        ASSERT_TRUE(cache.restore(i, &s));
        EXPECT_EQ(s.lineStart.x, want.lineStart.x);
        EXPECT_EQ(s.lineStart.y, want.lineStart.y);
        EXPECT_EQ(s.lineStart.streamPosition, want.lineStart.streamPosition);
        EXPECT_EQ(s.current.x, want.current.x);
        EXPECT_EQ(s.saved.y, want.saved.y);
        // 40000 comes back as 32767 and -40000 as -32768, while the ordinary heights of 14 to 17
        // pass through the clamp unchanged.
        EXPECT_EQ(s.current.lineHeight, std::clamp(want.current.lineHeight, -32768, 32767));
        EXPECT_EQ(s.current.raise, std::clamp(want.current.raise, -32768, 32767));
        EXPECT_EQ(s.saved.lineHeight, want.saved.lineHeight);
        EXPECT_EQ(std::memcmp(&s.lineStart.style, &want.lineStart.style, sizeof want.lineStart.style), 0);
        ASSERT_EQ(s.wordCount, want.wordCount);
        for (int w = 0; w < want.wordCount; ++w) ASSERT_EQ(s.advances[w], want.advances[w]) << w;
        const LSCachedLine* line = cache.line(i);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->savedY, want.saved.y);
        // The mask is needed because other flags share the field.
        EXPECT_EQ(line->flags & kLineBreak, want.lineBreak ? kLineBreak : 0);
        // A band repeats the saved position, saved height and flags of its line, so the two must
        // agree for the same index.
        const LSLineBand* band = cache.band(i);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->savedY, want.saved.y);
        EXPECT_EQ(band->savedLineHeight, std::clamp(want.saved.lineHeight, -32768, 32767));
        EXPECT_EQ(band->flags, line->flags);
    }
    EXPECT_EQ(cache.band(lines), nullptr);
    EXPECT_EQ(cache.band(-1), nullptr);
}
