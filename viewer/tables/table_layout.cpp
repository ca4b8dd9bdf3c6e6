#include "tables/table_layout.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "layout/clamped_math.h"
#include "layout/output.h"
#include "tables/cell_run.h"
#include "tables/table_grid.h"
#include "tables/table_model.h"
#include "tables/table_pages.h"
#include "tables/table_paint.h"
#include "tables/table_sizes.h"

namespace {

// Room for a table that is measured inside a cell at its natural width: it is not narrowed.
// Four million pixels are wider than any page and keep sums of positions within 32 bits.
constexpr int32_t kUnbounded = 1 << 22;

// Screen pixels per device unit: on printed pages table sizes given in pixels are enlarged
// like pictures, by the printer's resolution over the screen's.
int32_t pixelScale(const LCViewer& viewer) { return viewer.printing ? std::max(viewer.pages.scaleX, 1) : 1; }

// BORDER, CELLSPACING and CELLPADDING after the defaults: no BORDER gives 1, no CELLPADDING 1,
// a CELLSPACING below 1 gives 2; each times the pixel scale.
void applyDefaults(const LSTableProps& p, LSTableGrid& g, int32_t scale) {
    g.border = (p.border < 0 ? 1 : std::min(p.border, 100)) * scale;
    g.padding = (p.cellpadding < 0 ? 1 : std::min(p.cellpadding, 1000)) * scale;
    g.spacing = (p.cellspacing < 1 ? 2 : std::min(p.cellspacing, 1000)) * scale;
}

// The cell's width asked for by its WIDTH attribute: pixels (times the pixel scale), or percent
// of the room the table's columns have (`room`, unknown inside a cell measured at its natural
// width); -1 for none. `rowPercent` is what the percentages of the cell's row add up to: when
// they ask for more than the whole room, each gets its share of it.
int32_t preferredWidth(const LCTableCell& cell, int64_t room, int32_t scale, int64_t rowPercent) {
    const LSTableCellProps& p = cell.props;
    if (p.width < 1) return -1;
    if (p.widthUnit == WIDTH_PIXELS) return std::min(scaledLength(p.width, scale), kUnbounded);
    if (p.widthUnit == WIDTH_PERCENT && room < kUnbounded) {
        const int64_t total = std::max<int64_t>(rowPercent, 100);
        return int32_t(std::min<int64_t>(std::max<int64_t>(room, 0) * std::min(p.width, 100) / total, kUnbounded));
    }
    return -1;
}

// What the WIDTH percentages of the cells starting in each grid row add up to.
std::vector<int64_t> rowPercents(const LSTableGrid& g) {
    std::vector<int64_t> sums(size_t(g.rows), 0);
    for (const LCTableCell* cell : g.cells) {
        const LSTableCellProps& p = cell->props;
        const size_t row = size_t(cell->measure.gridRow);
        if (p.widthUnit == WIDTH_PERCENT && p.width >= 1 && row < sums.size()) sums[row] += std::min(p.width, 100);
    }
    return sums;
}

// The table's own width at a place `available` pixels wide, or -1 when it has none.
int64_t tableWidth(const LSTableProps& p, int32_t available, int32_t scale) {
    if (p.width < 1) return -1;
    if (p.widthUnit == WIDTH_PERCENT) {
        // Inside a cell measured at its natural width there is nothing to take a share of.
        if (available >= kUnbounded) return -1;
        return int64_t(std::max(available, 0)) * std::min(p.width, 100000) / 100;
    }
    if (p.widthUnit == WIDTH_PIXELS) return int64_t(p.width) * scale;
    return -1;
}

// Whether the stream from `from` to `to` holds a link or a form control (their places are made
// when the full pass paints them). Text never holds the byte 27: it always starts a command.
bool holdsPlacedObjects(const LCOutput& output, int32_t from, int32_t to) {
    const uint8_t* d = output.data();
    to = std::min(to, output.length());
    for (int32_t i = std::max(from, 0); i < to; ++i) {
        if (d[i] != kOutCommand || i + 1 >= to) continue;
        if (d[i + 1] == OUT_ANCHOR || d[i + 1] == OUT_CONTROL) return true;
        i += 5;
    }
    return false;
}

bool hasBlock(const LCViewer& viewer, uint32_t record) {
    const LSLineSnapshot& s = viewer.context.line;
    for (int32_t i = 1; i < s.marginCount; ++i) {
        if (s.margins[i]->side == kMarginText && uint32_t(s.margins[i]->owner) == record) return true;
    }
    return false;
}

}  // namespace

// The lines of the cells of one band of rows, as offsets from the block's top: every cell's
// line tops and its content's end, and all the tops together, highest offset first.
struct LSBandLines {
    int32_t first = -1, last = -1;
    std::vector<std::vector<int32_t>> cells;
    std::vector<int32_t> tops;
};

LCTableLayout::LCTableLayout(LCTables& tables, const LCOutput& output, const LCStyleSheet& styles)
    : tables_(tables), output_(output), styles_(styles) {}

void LCTableLayout::install(LCViewer& viewer) {
    LSLayoutHooks& h = viewer.hooks;
    h.owner = this;
    h.layoutTable = [](void* owner, LCViewer& v, uint32_t table, int32_t x, int32_t y, LSTablePlace* place) {
        return static_cast<LCTableLayout*>(owner)->layout(v, table, x, y, place);
    };
    h.paintTable = [](void* owner, LCViewer& v, uint32_t table, const LSMarginBlock& block) {
        static_cast<LCTableLayout*>(owner)->paint(v, table, block);
    };
    h.tableEnd = [](void* owner, uint32_t table) -> int32_t {
        const LCTable* t = static_cast<LCTableLayout*>(owner)->tableOf(table);
        return t ? t->props.endPosition : -1;
    };
}

LCTable* LCTableLayout::tableOf(uint32_t record) const {
    const LSTableRef* ref = output_.record<LSTableRef>(record);
    return ref ? tables_.get(ref->table) : nullptr;
}

int32_t LCTableLayout::layout(LCViewer& viewer, uint32_t record, int32_t x, int32_t y, LSTablePlace* place) {
    LCTable* table = tableOf(record);
    if (table == nullptr) return -1;
    const LSTableProps& p = table->props;
    const bool aligned = p.align == kAlignLeft || p.align == kAlignRight || p.align == kAlignCenter;
    int32_t available = viewer.rightEdgeAt(y) - (aligned ? viewer.leftEdgeAt(y) : x);
    // Measured at its natural width inside a cell, a table keeps its natural width too.
    if (viewer.measuring == kMeasuringCell) available = kUnbounded;
    if (!hasBlock(viewer, record)) {
        buildGrid(*table, tables_.slotsBesides(table));
        applyDefaults(p, table->grid, pixelScale(viewer));
        measureNatural(viewer, *table, std::min(available, kUnbounded));
        table->grid.available = -1;
    }
    if (table->grid.available != available) fit(viewer, *table, available);
    place->width = table->grid.width;
    place->height = table->grid.height + table->grid.captionHeight;
    place->align = p.align;
    place->endPosition = p.endPosition;
    table->grid.pageParts.clear();
    // On printed pages a table of the page (not one inside a cell) breaks across pages.
    if (viewer.paged() && viewer.blockStore == nullptr) {
        const LSPageRoom room{y, viewer.pages.firstLineY, viewer.pages.pageBottom};
        LSBandLines band;
        const int32_t end = planPages(table->grid, place->height, room,
                                      [&](int32_t first, int32_t last, int32_t from, int32_t limit) {
                                          return bandCut(viewer, *table, band, first, last, from, limit);
                                      });
        place->height = end - y;
    }
    return 0;
}

int32_t LCTableLayout::bandCut(LCViewer& viewer, LCTable& table, LSBandLines& band, int32_t first, int32_t last,
                               int32_t from, int32_t limit) {
    const LSTableGrid& g = table.grid;
    if (band.first != first || band.last != last) {
        band = LSBandLines{first, last, {}, {}};
        for (LCTableCell* cell : g.cells) {
            const LSCellMeasure& m = cell->measure;
            if (m.gridRow < first || m.gridRow > last) continue;
            std::vector<int32_t> lines;
            const LSCellBox box = cellBox(g, m);
            runCell(viewer, styles_, *cell, 0, 0, std::max(box.width - 2 * g.padding, 0), RUN_WRAPPED, &lines);
            const int32_t top = box.y + g.padding + contentOffset(*cell, box.height);
            for (int32_t& t : lines) t += top;
            band.tops.insert(band.tops.end(), lines.begin(), lines.end());
            band.cells.push_back(std::move(lines));
        }
        std::sort(band.tops.begin(), band.tops.end(), std::greater<>());
        band.tops.erase(std::unique(band.tops.begin(), band.tops.end()), band.tops.end());
    }
    // A cut may fall on the top of a line or outside a cell's content, never inside a line;
    // the lowest such place on the page is taken.
    auto at = std::lower_bound(band.tops.begin(), band.tops.end(), limit, std::greater<>());
    for (; at != band.tops.end() && *at > from; ++at) {
        const int32_t y = *at;
        const bool between = std::all_of(band.cells.begin(), band.cells.end(), [y](const std::vector<int32_t>& lines) {
            auto next = std::upper_bound(lines.begin(), lines.end(), y);
            return next == lines.begin() || next == lines.end() || *(next - 1) == y;
        });
        if (between) return y;
    }
    return -1;
}

void LCTableLayout::measureNatural(LCViewer& viewer, LCTable& table, int32_t roomWidth) {
    LSTableGrid& g = table.grid;
    const int32_t pad = g.padding;
    // The room the cells' content has when nothing else is known (for widths in percent).
    const int32_t room = std::max(roomWidth - gridOverhead(g, g.columns) - 2 * pad * std::max(g.columns, 1), 0);
    // What the columns together have at the table's place (their spacing and borders taken off).
    const int64_t columnsRoom = roomWidth >= kUnbounded ? kUnbounded : int64_t(roomWidth) - gridOverhead(g, g.columns);
    const std::vector<int64_t> percents = rowPercents(g);
    for (LCTableCell* cell : g.cells) {
        LSCellMeasure& m = cell->measure;
        LSCellExtent e = runCell(viewer, styles_, *cell, 0, 0, room, RUN_NATURAL);
        m.minWidth = e.widestWord + 2 * pad;
        m.maxWidth = std::max(e.widestLine + 2 * pad, m.minWidth);
        // A WIDTH (pixels, or percent of the columns' room) is kept as long as the content
        // allows (the table then rather gets wider than the window).
        const size_t row = size_t(m.gridRow);
        int32_t preferred = preferredWidth(*cell, columnsRoom, pixelScale(viewer), row < percents.size() ? percents[row] : 0);
        m.fixedWidth = preferred >= 0 ? 1 : 0;
        if (preferred >= 0) m.minWidth = m.maxWidth = std::max(m.minWidth, preferred);
        m.naturalHeight = m.height = e.height + 2 * pad;
        m.measuredWidth = -1;
        m.paintAlways = !cell->blocks.empty() || holdsPlacedObjects(output_, cell->contentPosition, e.end);
        // The narrowest a nested table can be bounds the cell's minimum.
        for (const auto& block : cell->blocks) {
            const LSMarginBlock& b = *block;
            if (b.side != kMarginText) continue;
            if (const LCTable* nested = tableOf(uint32_t(b.owner))) {
                m.minWidth = std::max(m.minWidth, nested->grid.minWidth + 2 * pad);
            }
        }
        m.maxWidth = std::max(m.maxWidth, m.minWidth);
    }
    columnBounds(g);
    if (table.caption) {
        LSCellExtent e = runCell(viewer, styles_, *table.caption, 0, 0, room, RUN_NATURAL);
        table.caption->measure.maxWidth = e.widestLine;
        table.caption->measure.naturalHeight = e.height;
    }
}

void LCTableLayout::fit(LCViewer& viewer, LCTable& table, int32_t available) {
    LSTableGrid& g = table.grid;
    const int64_t wanted = tableWidth(table.props, available, pixelScale(viewer));
    int64_t target = wanted >= 0 ? std::max<int64_t>(wanted, g.minWidth) : std::min<int64_t>(g.naturalWidth, available);
    fitColumns(g, target, wanted >= 0);
    // Cells narrower than their natural width wrap their lines: measured again at that width.
    const int32_t pad = g.padding;
    for (LCTableCell* cell : g.cells) {
        LSCellMeasure& m = cell->measure;
        int32_t width = spannedWidth(g, m.gridColumn, m.lastColumn);
        int32_t content = std::max(width - 2 * pad, 0);
        if (width >= m.maxWidth) {
            m.height = m.naturalHeight;
            m.measuredWidth = -1;
        } else if (m.measuredWidth != content) {
            m.height = runCell(viewer, styles_, *cell, 0, 0, content, RUN_WRAPPED).height + 2 * pad;
            m.measuredWidth = content;
        }
    }
    // The grid's width first (its rows hang below the caption, whose height follows the width).
    placeCells(g, 0);
    g.captionHeight = 0;
    if (table.caption) {
        LSCellMeasure& m = table.caption->measure;
        m.height = m.naturalHeight;
        if (m.maxWidth > g.width) m.height = runCell(viewer, styles_, *table.caption, 0, 0, g.width, RUN_WRAPPED).height;
        g.captionHeight = m.height;
    }
    if (g.captionHeight > 0 && !(table.captionAlign & kAlignBottom)) placeCells(g, g.captionHeight);
    g.available = available;
}

void LCTableLayout::paint(LCViewer& viewer, uint32_t record, const LSMarginBlock& block) {
    LCTable* table = tableOf(record);
    if (table == nullptr) return;
    paintTable(viewer, styles_, *table, block);
}
