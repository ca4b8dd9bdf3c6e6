// A laid-out table divided into the parts printed on successive pages (planPages), on grids
// made by hand: where it breaks, which rows stay together, where a band taller than a page is
// cut, and where the text after the table goes on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tables/table_model.h"
#include "tables/table_pages.h"

namespace {

// A cell spanning grid rows first ... last.
struct Span {
    int32_t first, last;
};

// A grid of rows of the given heights (BORDER 1, CELLSPACING 2), a single-row cell in every row
// and the spanning cells given. Its offsets are those of the table layout (no caption).
class Grid {
public:
    Grid(const std::vector<int32_t>& heights, const std::vector<Span>& spans = {}) {
        g.border = 1;
        g.spacing = 2;
        int32_t y = g.border + g.spacing;
        for (int32_t h : heights) {
            g.rowSizes.push_back({h, y});
            y += h + g.spacing;
        }
        g.rows = int32_t(heights.size());
        g.height = y + g.border;
        for (int32_t j = 0; j < int32_t(heights.size()); ++j) add(j, j);
        for (const Span& s : spans) add(s.first, s.last);
    }
    LSTableGrid g;

private:
    void add(int32_t first, int32_t last) {
        cells_.push_back(std::make_unique<LCTableCell>());
        cells_.back()->measure.gridRow = first;
        cells_.back()->measure.lastRow = last;
        g.cells.push_back(cells_.back().get());
    }
    std::vector<std::unique_ptr<LCTableCell>> cells_;
};

// What every division keeps to: the parts follow one another, none reaches below the room,
// every part after the first starts a new page at its first line, and the text after the
// table goes on below the last part.
void ExpectSound(const LSTableGrid& g, const LSPageRoom& room, int32_t end) {
    ASSERT_FALSE(g.pageParts.empty());
    const LSTablePagePart* before = nullptr;
    for (const LSTablePagePart& p : g.pageParts) {
        EXPECT_LE(p.pageY + p.bottom - p.top, room.bottom);
        EXPECT_LT(p.top, p.bottom);
        if (before) {
            EXPECT_TRUE(p.newPage);
            EXPECT_EQ(p.pageY, room.firstLineY);
            // Either the next rows, or the rest of the same band after a cut.
            EXPECT_TRUE(p.firstRow == before->lastRow + 1 || (p.top == before->bottom && p.firstRow <= before->lastRow));
        }
        before = &p;
    }
    EXPECT_EQ(g.pageParts.front().firstRow, 0);
    EXPECT_EQ(g.pageParts.front().top, 0);
    EXPECT_EQ(g.pageParts.back().lastRow, int32_t(g.rowSizes.size()) - 1);
    EXPECT_EQ(g.pageParts.back().bottom, g.height);
    EXPECT_EQ(end, g.pageParts.back().pageY + g.height - g.pageParts.back().top);
}

TEST(TablePages, TableThatFitsIsOnePartAtItsPlace) {
    Grid grid({20, 20, 20});
    const LSPageRoom room{100, 10, 1000};
    const int32_t end = planPages(grid.g, grid.g.height, room, nullptr);
    ExpectSound(grid.g, room, end);
    ASSERT_EQ(grid.g.pageParts.size(), 1u);
    EXPECT_FALSE(grid.g.pageParts[0].newPage);
    EXPECT_EQ(grid.g.pageParts[0].pageY, 100);
    EXPECT_EQ(end, 100 + grid.g.height);
}

TEST(TablePages, LongTableBreaksBetweenRowsThatNoCellSpans) {
    struct Case {
        const char* name;
        std::vector<Span> spans;
    };
    const Case cases[] = {{"no spans", {}}, {"rows 3 to 6 tied", {{3, 6}}}, {"chained spans", {{1, 3}, {3, 5}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid(std::vector<int32_t>(30, 20), c.spans);
        const LSPageRoom room{50, 10, 200};
        const int32_t end = planPages(grid.g, grid.g.height, room, nullptr);
        ExpectSound(grid.g, room, end);
        EXPECT_GT(grid.g.pageParts.size(), 3u);
        for (const LSTablePagePart& p : grid.g.pageParts) {
            // A part ends after a whole row, closed by the spacing and the border.
            if (&p != &grid.g.pageParts.back()) {
                EXPECT_EQ(p.bottom, grid.g.rowSizes[size_t(p.lastRow)].y + 20 + 3);
            }
            for (const Span& s : c.spans) EXPECT_FALSE(p.firstRow > s.first && p.firstRow <= s.last) << p.firstRow;
        }
        // Pages are filled: without spans, the row after the first part would not have fitted.
        const LSTablePagePart& first = grid.g.pageParts[0];
        if (c.spans.empty()) {
            EXPECT_GT(50 + grid.g.rowSizes[size_t(first.lastRow) + 1].y + 20 + 3, 200);
        }
    }
}

TEST(TablePages, TableWhoseFirstRowsDoNotFitBelowItsPlaceStartsOnTheNextPage) {
    Grid grid({40, 40, 40}, {{0, 1}});
    const LSPageRoom room{150, 10, 200};
    const int32_t end = planPages(grid.g, grid.g.height, room, nullptr);
    ExpectSound(grid.g, room, end);
    ASSERT_EQ(grid.g.pageParts.size(), 1u);
    EXPECT_TRUE(grid.g.pageParts[0].newPage);
    EXPECT_EQ(grid.g.pageParts[0].pageY, 10);
    EXPECT_EQ(end, 10 + grid.g.height);
}

TEST(TablePages, BandTallerThanAPageIsCutWhereTheCellsAllowAndElseAtTheBottom) {
    // One row of 500 below a short one; the room is 100 high on new pages, 50 where the table
    // starts.
    const LSPageRoom room{60, 10, 110};
    struct Case {
        const char* name;
        int32_t step;      // the cut finder's places lie on multiples of it (0: it finds none)
        bool startsHere;   // the tall row starts on the table's first page
    };
    for (const Case& c : {Case{"between lines", 30, true}, Case{"no place found", 0, false}}) {
        SCOPED_TRACE(c.name);
        Grid grid({20, 500, 20});
        const LFBandCut cut = [&](int32_t first, int32_t last, int32_t from, int32_t limit) -> int32_t {
            EXPECT_EQ(first, 1);
            EXPECT_EQ(last, 1);
            if (c.step == 0) return -1;
            const int32_t at = limit / c.step * c.step;
            return at > from ? at : -1;
        };
        const int32_t end = planPages(grid.g, grid.g.height, room, cut);
        ExpectSound(grid.g, room, end);
        const std::vector<LSTablePagePart>& parts = grid.g.pageParts;
        EXPECT_GE(parts.size(), 6u);
        EXPECT_FALSE(parts[0].newPage);
        // Where no line of the tall row fits below the first one, the page ends after it.
        EXPECT_EQ(parts[0].lastRow, c.startsHere ? 1 : 0);
        for (size_t i = c.startsHere ? 0 : 1; i + 1 < parts.size(); ++i) {
            const LSTablePagePart& p = parts[i];
            const int32_t limit = p.top + room.bottom - p.pageY;
            EXPECT_EQ(p.lastRow, 1);
            EXPECT_EQ(p.bottom, c.step == 0 ? limit : limit / c.step * c.step) << i;
        }
    }
}

TEST(TablePages, TableWithoutRowsIsPaintedWhole) {
    Grid grid({});
    const LSPageRoom room{150, 10, 200};
    EXPECT_EQ(planPages(grid.g, 80, room, nullptr), 230);
    EXPECT_TRUE(grid.g.pageParts.empty());
}

}  // namespace
