// The rectangles of frame sets: one table of ROWS and COLS values at several window
// sizes, hostile values included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frames/frame_layout.h"
#include "parser/values.h"

namespace {

struct LayoutCase {
    const char* rows;  // null: no ROWS attribute
    const char* cols;
    int32_t width, height;
    std::vector<LSFrameRect> expected;
};

std::string describe(const LSFrameRect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d %dx%d)", r.x, r.y, r.width, r.height);
    return text;
}

std::string describe(const std::vector<LSFrameRect>& rects) {
    std::string s;
    for (const LSFrameRect& r : rects) s += describe(r);
    return s;
}

std::vector<LSFrameRect> layout(const char* rows, const char* cols, int32_t width, int32_t height,
                                int32_t capacity = 64) {
    LSLength rowList[kMaxLengths], colList[kMaxLengths];
    const int32_t rowCount = parseLengthList(rows, rowList);
    const int32_t colCount = parseLengthList(cols, colList);
    std::vector<LSFrameRect> rects(size_t(capacity) + 1);
    const int32_t n = layoutFrames(rowList, rowCount, colList, colCount, width, height, rects.data(), capacity);
    rects.resize(size_t(n));
    return rects;
}

const LayoutCase kCases[] = {
    // A pixel column and the rest: 600 - 6 - 100 = 494, reaching the right edge.
    {nullptr, "100,*", 600, 400, {{0, 0, 100, 400}, {106, 0, 494, 400}}},
    {nullptr, "100,*", 300, 200, {{0, 0, 100, 200}, {106, 0, 194, 200}}},
    // Percentages of the width less the gap: a quarter of 594 is 148; the last reaches the edge.
    {nullptr, "25%,75%", 600, 400, {{0, 0, 148, 400}, {154, 0, 446, 400}}},
    {nullptr, "25%,75%", 406, 100, {{0, 0, 100, 100}, {106, 0, 300, 100}}},
    // Percentages that do not add up to 100 are scaled to 100 when nothing is relative.
    {nullptr, "10%,40%", 506, 50, {{0, 0, 100, 50}, {106, 0, 400, 50}}},
    // Pixels first; the percentages share what is left.
    {nullptr, "100,50%,50%", 612, 50, {{0, 0, 100, 50}, {106, 0, 250, 50}, {362, 0, 250, 50}}},
    // Relative lengths: twice as wide.
    {nullptr, "2*,*", 600, 400, {{0, 0, 396, 400}, {402, 0, 198, 400}}},
    // Rows: 30 % of 388, then two equal shares of the rest; the last row reaches the bottom.
    {"30%,*,*", nullptr, 600, 400, {{0, 0, 600, 116}, {0, 122, 600, 136}, {0, 264, 600, 136}}},
    {"30%,*,*", nullptr, 500, 233, {{0, 0, 500, 66}, {0, 72, 500, 77}, {0, 155, 500, 78}}},
    // A grid, row-major.
    {"50%,*", "100,*", 400, 306,
     {{0, 0, 100, 150}, {106, 0, 294, 150}, {0, 156, 100, 150}, {106, 156, 294, 150}}},
    // No sizes given: one frame over the whole area; zero and negative values count as 1*.
    {nullptr, nullptr, 320, 240, {{0, 0, 320, 240}}},
    {nullptr, "0,-5", 206, 10, {{0, 0, 100, 10}, {106, 0, 100, 10}}},
    // Hostile values: huge relative values share the width, nothing divides by zero.
    {nullptr, "2147483647*,2147483647*,2*", 600, 100, {{0, 0, 293, 100}, {299, 0, 293, 100}, {598, 0, 2, 100}}},
    // Pixel lengths far beyond the window: the first takes what there is, the rest nothing.
    {nullptr, "100000,2147483647", 600, 100, {{0, 0, 594, 100}, {600, 0, 0, 100}}},
    {nullptr, "2147483647%,1%", 600, 100, {{0, 0, 588, 100}, {594, 0, 6, 100}}},
    // A window narrower than the gaps: sizes stay at 0 and positions inside the window.
    {nullptr, "*,*,*", 10, 10, {{0, 0, 0, 10}, {6, 0, 0, 10}, {10, 0, 0, 10}}},
    {nullptr, "*,*", 0, 0, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
};

TEST(FrameLayout, RectanglesFollowRowsAndColsAtEachSize) {
    for (const LayoutCase& c : kCases) {
        const std::vector<LSFrameRect> got = layout(c.rows, c.cols, c.width, c.height);
        EXPECT_EQ(describe(got), describe(c.expected))
            << "ROWS=" << (c.rows ? c.rows : "-") << " COLS=" << (c.cols ? c.cols : "-") << " at " << c.width
            << "x" << c.height;
    }
}

TEST(FrameLayout, NoFrameLeavesTheWindowOrHasANegativeSize) {
    const char* const specs[] = {"1,1,1,1,1,1,1,1,1,1", "99%,99%,99%", "5000,*,5000", "*,100,*,100,*", "0%,0%"};
    for (const char* rows : specs) {
        for (const char* cols : specs) {
            for (int32_t size : {0, 7, 61, 600, 32767}) {
                for (const LSFrameRect& r : layout(rows, cols, size, size / 2 + 1)) {
                    EXPECT_GE(r.width, 0);
                    EXPECT_GE(r.height, 0);
                    EXPECT_GE(r.x, 0);
                    EXPECT_GE(r.y, 0);
                    EXPECT_LE(r.x + r.width, size) << rows << " / " << cols << " at " << size;
                    EXPECT_LE(r.y + r.height, size / 2 + 1) << rows << " / " << cols << " at " << size;
                }
            }
        }
    }
}

TEST(FrameLayout, OnlyAsManyRectanglesAsTheCapacityAreWritten) {
    const std::string ten = "*,*,*,*,*,*,*,*,*,*";
    const std::vector<LSFrameRect> rects = layout(ten.c_str(), ten.c_str(), 1000, 1000, 64);
    ASSERT_EQ(rects.size(), 64u);
    // Row-major: the 64th rectangle is column 4 of row 7 (both counted from 1).
    EXPECT_EQ(rects[63].x, rects[3].x);
    EXPECT_EQ(rects[63].y, rects[60].y);
    EXPECT_GT(rects[63].y, rects[59].y);
    EXPECT_EQ(layout(ten.c_str(), ten.c_str(), 1000, 1000, 5).size(), 5u);
    // Sixty-four entries a side at most are read; a longer list gives no more.
    std::string long_list;
    for (int i = 0; i < 80; ++i) long_list += i ? ",*" : "*";
    EXPECT_EQ(layout(nullptr, long_list.c_str(), 2000, 10, 100).size(), 64u);
}

}  // namespace
