// Column widths and row heights of a table's grid from its cells' measures: the narrowest and
// the natural width of every column, widths fitted to the room the table has, row heights,
// and the offsets of columns, rows and cells.
#pragma once

#include <cstdint>

struct LSCellMeasure;
struct LSTableGrid;

// A cell's box: its offset from the table block's top left, the width of its columns and the
// height of its rows, with the spacing between them.
struct LSCellBox {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// Pixels a table adds around and between its columns (or rows) besides their sizes.
int32_t gridOverhead(const LSTableGrid& g, int32_t count);

// The columns' min and max from the cells: single-span cells first, then each spanning cell widens the
// columns it spans evenly by what it still lacks. Sets minWidth and naturalWidth.
void columnBounds(LSTableGrid& g);

// Column widths for a table `target` pixels wide (the whole table): between the columns'
// minima and maxima in proportion to what is left over; never below the minima. With stretch
// a target beyond the natural width widens the columns in proportion to their maxima.
void fitColumns(LSTableGrid& g, int64_t target, bool stretch);

// The width a cell gets from its columns (plus the spacing between them).
int32_t spannedWidth(const LSTableGrid& g, int32_t first, int32_t last);

// The box of a cell placed by placeCells.
LSCellBox cellBox(const LSTableGrid& g, const LSCellMeasure& m);

// Row heights from the cells' heights (spanning cells after single-row ones, as for columns),
// then the offsets of columns and rows and the grid's width and height.
void placeCells(LSTableGrid& g, int32_t top);
