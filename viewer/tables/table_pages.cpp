#include "tables/table_pages.h"

#include <algorithm>
#include <vector>

#include "tables/table_model.h"

namespace {

// The last row tied to `first` by cells spanning down from it or from rows tied to it.
int32_t bandEnd(const std::vector<int32_t>& reach, int32_t first) {
    int32_t last = first, r = reach[size_t(first)];
    while (last < r) r = std::max(r, reach[size_t(++last)]);
    return last;
}

}  // namespace

int32_t planPages(LSTableGrid& g, int32_t height, const LSPageRoom& room, const LFBandCut& cut) {
    g.pageParts.clear();
    const int32_t rows = int32_t(g.rowSizes.size());
    if (rows == 0 || room.bottom <= room.firstLineY) return room.top + height;
    std::vector<int32_t> reach(static_cast<size_t>(rows));
    for (int32_t j = 0; j < rows; ++j) reach[size_t(j)] = j;
    for (const LCTableCell* cell : g.cells) {
        const LSCellMeasure& m = cell->measure;
        reach[size_t(m.gridRow)] = std::max(reach[size_t(m.gridRow)], std::min(m.lastRow, rows - 1));
    }
    // Every part is closed by the spacing and the border below its last row, and the next one
    // opens with them above its first row.
    const int32_t edge = g.spacing + g.border;
    auto rowBottom = [&](int32_t j) { return g.rowSizes[size_t(j)].y + g.rowSizes[size_t(j)].height + edge; };
    auto fits = [&](const LSTablePagePart& p, int32_t end) { return int64_t(p.pageY) + end - p.top <= room.bottom; };

    LSTablePagePart part;
    part.pageY = room.top;
    for (int32_t first = 0; first < rows;) {
        const int32_t last = bandEnd(reach, first);
        const int32_t end = last == rows - 1 ? height : rowBottom(last);
        if (fits(part, end)) {
            part.lastRow = last;
            first = last + 1;
            continue;
        }
        const int32_t bandTop = first == 0 ? 0 : g.rowSizes[size_t(first)].y - edge;
        const bool holdsRows = part.lastRow >= part.firstRow;
        if (holdsRows || (!part.newPage && part.pageY > room.firstLineY)) {
            // Down the page: a band that fits a page of its own starts the next one; a taller
            // one starts here when a line of it fits.
            bool move = int64_t(room.firstLineY) + end - bandTop <= room.bottom;
            if (!move) {
                const int32_t limit = part.top + (room.bottom - part.pageY);
                const int32_t at = cut ? cut(first, last, part.top, limit) : -1;
                move = !(at > bandTop && at <= limit);
            }
            if (move) {
                if (holdsRows) {
                    part.bottom = rowBottom(part.lastRow);
                    g.pageParts.push_back(part);
                    part = LSTablePagePart{.firstRow = first, .top = bandTop, .pageY = room.firstLineY, .newPage = true};
                } else {
                    // Not even the table's first rows fit below its place: it starts on the
                    // next page.
                    part.pageY = room.firstLineY;
                    part.newPage = true;
                }
                continue;
            }
        }
        // The band is taller than a page: every page shows as much of it as fits, cut between
        // lines where the cells allow it, else at the page's bottom.
        while (!fits(part, end)) {
            const int32_t limit = part.top + (room.bottom - part.pageY);
            int32_t at = cut ? cut(first, last, part.top, limit) : -1;
            if (at <= part.top || at > limit) at = limit;
            part.lastRow = last;
            part.bottom = at;
            g.pageParts.push_back(part);
            part = LSTablePagePart{.firstRow = first, .lastRow = last, .top = at, .pageY = room.firstLineY, .newPage = true};
        }
        first = last + 1;
    }
    part.bottom = height;
    g.pageParts.push_back(part);
    return part.pageY + height - part.top;
}
