// A laid-out table divided into the parts printed on successive pages: it breaks between its
// rows where no cell spans the break, a part starts on a new page below its header, and a band
// of rows taller than a whole page is cut between lines and continued on the next pages.
#pragma once

#include <cstdint>
#include <functional>

struct LSTableGrid;

// The room on the pages, in window y: where the table's block starts on the current page,
// where rows carried to a new page start, and the y no row reaches below.
struct LSPageRoom {
    int32_t top = 0;
    int32_t firstLineY = 0;
    int32_t bottom = 0;
};

// Where the band of grid rows first ... last may be cut: the lowest offset from the block's top
// above `from` and not below `limit` where no line of a cell's content is cut in two, or -1.
using LFBandCut = std::function<int32_t(int32_t first, int32_t last, int32_t from, int32_t limit)>;

// Fills g.pageParts for a block `height` tall (caption included) starting at room.top. Returns
// the window y below the table's last part on its page (where the text after it goes on).
int32_t planPages(LSTableGrid& g, int32_t height, const LSPageRoom& room, const LFBandCut& cut);
