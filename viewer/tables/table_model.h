// The tables of a document as the table element handlers build them: each table with its
// caption, head, body and foot groups, rows, cells, column groups and columns. The text of the
// cells stays in the output stream; every part records where its content begins. The layout
// (table_layout.h) keeps its results in the same objects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/context.h"
#include "layout/records.h"
#include "layout/rgb_color.h"
#include "layout/text_style.h"
#include "parser/values.h"

class LCTable;
class LCTableRow;

inline constexpr int32_t kMaxTables = 64;
inline constexpr int32_t kCharUnset = 255;  // CHAR absent
inline constexpr int32_t kCharOffUnset = -1;

// Kinds of table parts in OUT_CELLEND records.
enum LETablePart : int32_t {
    PART_CAPTION = 1,
    PART_COLGROUP = 2,
    PART_COL = 3,
    PART_THEAD = 4,
    PART_TFOOT = 5,
    PART_TBODY = 6,
    PART_TR = 7,
    PART_CELL = 9,
};

// Where new rows go.
enum LETableSection : int32_t { SECTION_NONE = 0, SECTION_HEAD = 1, SECTION_FOOT = 2, SECTION_BODY = 3 };

// The attributes of a TABLE.
struct LSTableProps {
    int32_t startPosition = 0;  // behind the table's OUT_TABLE command
    int32_t endPosition = 0;    // behind the end marks of its end tag
    int32_t align = kAlignLeft;
    LCRGBColor bgcolor;
    int32_t border = -1;       // -1 absent, 1 given without a number
    int32_t frame = 0;
    int32_t cellspacing = -1;  // -1 absent
    int32_t cellpadding = -1;  // -1 absent
    LSClear clear;
    int32_t cols = -1;
    std::vector<LSColSpec> colspec;
    int32_t dp = 0;
    int32_t rules = 0;
    int32_t units = UNIT_NONE;
    int32_t width = 0;
    int32_t widthUnit = WIDTH_UNSET;
    int32_t nowrap = 0;
    int32_t noflow = 0;
};

// The attributes of a TD or TH. Flags and alignments are kept in the bits they need: a page
// of tables holds hundreds of cells.
struct LSTableCellProps {
    LCRGBColor bgcolor;
    uint16_t align = 0;   // kAlign flags
    uint16_t valign = 0;
    uint8_t header = 0;   // 1 for TH
    uint8_t charCode = kCharUnset;
    int32_t charOff = kCharOffUnset;
    int32_t colspan = -1;  // -1 absent
    int32_t rowspan = -1;
    int32_t width = 0;
    int32_t widthUnit = WIDTH_UNSET;
};

// The layout results of a cell or caption (filled by the table layout). Its box follows from
// the grid's columns and rows (cellBox, table_sizes.h).
struct LSCellMeasure {
    int32_t minWidth = 0;      // widest word (or nested table minimum) plus the padding
    int32_t maxWidth = 0;      // widest line plus the padding
    int32_t naturalHeight = 0; // content height at the natural width plus the padding
    int32_t height = 0;        // content height at the final width plus the padding
    int32_t measuredWidth = -1;  // content width of the last wrapped measure (-1: none)
    int32_t gridColumn = 0, gridRow = 0;  // first slot
    int32_t lastColumn = 0, lastRow = 0;  // last slot
    uint8_t fixedWidth = 0;    // its WIDTH fixed its width: a wider table widens other columns
    uint8_t paintAlways = 1;   // the full pass runs it even outside the update band: it holds
                               // links, controls, floats or tables that get their places there
    int16_t rowColour = -1;    // its row's BGCOLOR (a colour number), taken when the grid is built
};

// The margin blocks of a cell: its floats and nested tables. Most cells hold none, so a store
// is kept only while it holds blocks: a run without one adds to a store of its own, which the
// cell then takes over.
class LCCellBlocks {
public:
    using Entry = std::unique_ptr<LSMarginBlock>;
    // The store kept, or `scratch` (empty) when there is none.
    LCMarginStore& storeOr(LCMarginStore& scratch) { return store_ ? *store_ : scratch; }
    // After a run: takes the blocks a run added to `scratch`, gives back a store left empty.
    void settle(LCMarginStore& scratch) {
        if (!scratch.empty()) store_ = std::make_unique<LCMarginStore>(std::move(scratch));
        else if (store_ && store_->empty()) store_.reset();
    }
    size_t size() const { return store_ ? store_->size() : 0; }
    bool empty() const { return size() == 0; }
    const Entry& operator[](size_t i) const { return (*store_)[i]; }
    const Entry* begin() const { return store_ ? store_->data() : nullptr; }
    const Entry* end() const { return store_ ? store_->data() + store_->size() : nullptr; }

private:
    std::unique_ptr<LCMarginStore> store_;
};

// A TD, TH or the caption: its content lies in the stream from contentPosition to the next end
// mark. Its floats and nested tables are margin blocks of its own (its content area, entry 0
// of its margin list while it runs, is made for each run).
class LCTableCell {
public:
    int32_t contentPosition = 0;
    LSTableCellProps props;
    LSCellMeasure measure;
    LCCellBlocks blocks;  // its floats and nested tables
};

// What a TR, THEAD, TBODY or TFOOT gives the cells it holds that leave it open: its alignments
// and CHAR (table_grid.cpp), and where its content begins.
struct LSTablePartAttrs {
    int32_t position = 0;
    uint16_t align = 0;
    uint16_t valign = 0;
    uint8_t charCode = kCharUnset;
    int32_t charOff = kCharOffUnset;
};

// A TR. Rows and their cells are kept by value; cells stay where they are once their table is
// complete (LCTable::complete), before any layout takes their addresses.
class LCTableRow : public LSTablePartAttrs {
public:
    std::vector<LCTableCell> cells;
    LCRGBColor bgcolor;
};

// A THEAD, TBODY or TFOOT.
class LCTableGroup : public LSTablePartAttrs {
public:
    std::vector<LCTableRow> rows;
};

// A COL.
struct LSTableColumn {
    int32_t span = -1;
    int32_t width = 0;
    int32_t widthUnit = WIDTH_UNSET;
    int32_t align = 0;
    int32_t valign = 0;
    int32_t charCode = kCharUnset;
    int32_t charOff = kCharOffUnset;
};

// A COLGROUP.
class LCTableColgroup {
public:
    int32_t position = 0;
    std::vector<LSTableColumn> columns;
    int32_t span = -1;
    int32_t width = 0;
    int32_t widthUnit = WIDTH_UNSET;
    int32_t valign = 0;
    int32_t charCode = kCharUnset;
    int32_t charOff = kCharOffUnset;
};

// The logical grid and sizes of a laid-out table (table_layout.h fills it).
// The part of a table printed on one page: the grid rows it holds and the stretch of the
// table's block it shows (offsets from the block's top), with the window y that stretch starts
// at on its page. A part that begins on a new page ends the page before it. A band of rows
// taller than a whole page is shown in several parts of the same rows, cut between lines.
struct LSTablePagePart {
    int32_t firstRow = 0, lastRow = -1;
    int32_t top = 0, bottom = 0;
    int32_t pageY = 0;
    bool newPage = false;
};

// A column of a grid: its narrowest and natural width, the width it was fitted to, its offset
// from the table block's left, and whether a cell of its own fixed its width.
struct LSGridColumn {
    int32_t min = 0, max = 0, width = 0, x = 0;
    uint8_t fixed = 0;
};

// A row of a grid: its height and its offset from the table block's top.
struct LSGridRow {
    int32_t height = 0, y = 0;
};

struct LSTableGrid {
    std::vector<LCTableCell*> cells;         // every cell in iteration order
    std::vector<LSGridColumn> columnSizes;   // one per column
    std::vector<LSGridRow> rowSizes;         // one per grid row
    int32_t columns = 0;
    int32_t rows = 0;        // grid rows (rows with cells)
    int64_t slotCount = 0;   // slots the grid holds
    int32_t border = 0, spacing = 0, padding = 0;  // after the defaults
    int32_t minWidth = 0;    // narrowest the table can be
    int32_t naturalWidth = 0;
    int32_t width = 0, height = 0;  // the grid's box
    int32_t captionHeight = 0;      // the caption above (or below) the grid
    int32_t available = -1;         // the width the sizes were fitted to
    // On printed pages, the parts of a table outside cells (empty: painted whole).
    std::vector<LSTablePagePart> pageParts;
};

class LCTable {
public:
    LCTable();

    // The caption cell, the head group and the foot group, made when first asked for.
    LCTableCell& makeCaption();
    LCTableGroup& headGroup();
    LCTableGroup& footGroup();
    // A new TBODY group; the current section becomes the body.
    LCTableGroup* newBodyGroup();
    LCTableColgroup* newColgroup();
    // A column in the last column group (one is made when there is none).
    LSTableColumn* newColumn();
    // A row in the group of the current section (a body group is made when needed).
    LCTableRow* newRow();
    // A cell in the last row of that group (a row is made when needed); null beyond the budget
    // of cells of a document.
    LCTableCell* newCell();
    // The table's end tag (or the end of the input) came: the rows give back the room they
    // kept for more cells.
    void complete();

    int32_t number = 0;  // index in the document's tables
    LSTableProps props;
    // The caption, the head and the foot are made when their tags come (most tables have
    // none of them), by makeCaption, headGroup and footGroup.
    std::unique_ptr<LCTableCell> caption;  // there when the table has a CAPTION
    int32_t captionAlign = kAlignTop;
    std::unique_ptr<LCTableGroup> head, foot;
    std::vector<std::unique_ptr<LCTableGroup>> bodies;
    std::vector<std::unique_ptr<LCTableColgroup>> colgroups;
    int32_t section = SECTION_NONE;
    int32_t* cellBudget = nullptr;  // cells the document may still make
    LSTableGrid grid;

private:
    LCTableGroup* currentGroup();
};

// The tables of one document, at most 64.
class LCTables {
public:
    // A new empty table, or null when the document has 64.
    LCTable* newTable();
    // Destroys every table (a new document starts).
    void clear();
    LCTable* get(int32_t number) const {
        return number >= 0 && number < int32_t(tables_.size()) ? tables_[size_t(number)].get() : nullptr;
    }
    int32_t count() const { return int32_t(tables_.size()); }
    // The grid slots the tables other than `except` hold.
    int64_t slotsBesides(const LCTable* except) const;

private:
    std::vector<std::unique_ptr<LCTable>> tables_;
    int32_t cellBudget_ = 0;
};

// The cells a document may hold in all its tables together (each costs its measures and its
// margin blocks; the stream's size allows about 45000).
inline constexpr int32_t kDocumentCellLimit = 1 << 16;

// The records of the stream commands: OUT_TABLE names a table by its number in the document's
// tables, OUT_CELLEND a part by its kind and table.
struct LSTableRef {
    int32_t table = -1;
};
struct LSTablePartRef {
    int32_t kind = 0;
    int32_t table = -1;
};
template <> struct LSRecordType<LSTableRef> { static constexpr uint32_t id = 11; };
template <> struct LSRecordType<LSTablePartRef> { static constexpr uint32_t id = 12; };
