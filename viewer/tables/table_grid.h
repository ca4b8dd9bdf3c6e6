// The logical grid of a table: every cell in the first free column of its row, its spans
// reserving the columns to its right and the same columns in the rows below.
#pragma once

#include <cstdint>

class LCTable;

// Most slots of one table's grid, and of the grids of all tables of a document together; a
// cell whose spans would pass them spans one slot only (its own slot is always made).
inline constexpr int64_t kGridSlotBudget = int64_t(1) << 20;
inline constexpr int64_t kDocumentSlotBudget = int64_t(1) << 21;
inline constexpr int32_t kMaxColspan = 1000;

// Fills table.grid.cells, rows and columns and each cell's first and last slot; rows without
// cells make no grid row. Cells take ALIGN and VALIGN from their row, rows from their group,
// where they have none.
// `otherSlots` are the slots the document's other tables hold.
void buildGrid(LCTable& table, int64_t otherSlots = 0);
