#include "tables/table_grid.h"

#include <algorithm>

#include "tables/table_model.h"

namespace {

template <class Part, class Parent>
void inherit(Part& part, const Parent& parent) {
    if (part.align == 0) part.align = parent.align;
    if (part.valign == 0) part.valign = parent.valign;
    if (part.charCode == kCharUnset) part.charCode = parent.charCode;
    if (part.charOff == kCharOffUnset) part.charOff = parent.charOff;
}

// The rows of the table in their order of painting: head, bodies, foot; rows without cells are
// left out.
std::vector<LCTableRow*> gridRows(LCTable& t) {
    std::vector<LCTableRow*> rows;
    auto take = [&rows](LCTableGroup& g) {
        for (LCTableRow& r : g.rows) {
            inherit(r, g);
            if (!r.cells.empty()) rows.push_back(&r);
        }
    };
    if (t.head) take(*t.head);
    for (auto& body : t.bodies) take(*body);
    if (t.foot) take(*t.foot);
    return rows;
}

}  // namespace

void buildGrid(LCTable& table, int64_t otherSlots) {
    LSTableGrid& g = table.grid;
    g.cells.clear();
    g.columns = 0;
    std::vector<LCTableRow*> rows = gridRows(table);
    const int32_t rowCount = int32_t(rows.size());
    g.rows = rowCount;
    // Per grid row: the index into cells of each column's cell, -1 free. Only the placing
    // needs it, so it is not kept with the grid.
    std::vector<std::vector<int32_t>> slots(static_cast<size_t>(rowCount));
    size_t cellCount = 0;
    for (const LCTableRow* row : rows) cellCount += row->cells.size();
    g.cells.reserve(cellCount);
    const int64_t budget = std::min(kGridSlotBudget, std::max<int64_t>(kDocumentSlotBudget - otherSlots, 0));
    int64_t used = 0;
    for (int32_t r = 0; r < rowCount; ++r) {
        std::vector<int32_t>& row = slots[size_t(r)];
        int32_t column = 0;
        for (LCTableCell& cell : rows[size_t(r)]->cells) {
            inherit(cell.props, *rows[size_t(r)]);
            cell.measure.rowColour = rows[size_t(r)]->bgcolor.index();
            while (column < int32_t(row.size()) && row[size_t(column)] != -1) ++column;
            int32_t colspan = std::clamp(cell.props.colspan, 1, kMaxColspan);
            int32_t rowspan = std::clamp(cell.props.rowspan, 1, rowCount - r);
            // Slots the spans add to the grid at most; over the budget the cell spans one.
            if (used + int64_t(colspan) * rowspan + column > budget) colspan = rowspan = 1;
            const int32_t index = int32_t(g.cells.size());
            g.cells.push_back(&cell);
            for (int32_t rr = r; rr < r + rowspan; ++rr) {
                std::vector<int32_t>& below = slots[size_t(rr)];
                if (int32_t(below.size()) < column + colspan) {
                    used += column + colspan - int32_t(below.size());
                    below.resize(size_t(column + colspan), -1);
                }
                std::fill(below.begin() + column, below.begin() + column + colspan, index);
            }
            LSCellMeasure& m = cell.measure;
            m.gridColumn = column;
            m.gridRow = r;
            m.lastColumn = column + colspan - 1;
            m.lastRow = r + rowspan - 1;
            column += colspan;
        }
    }
    g.slotCount = used;
    for (const auto& row : slots) g.columns = std::max(g.columns, int32_t(row.size()));
}
