#include "tables/table_model.h"

LCTable::LCTable() = default;

LCTableCell& LCTable::makeCaption() {
    if (!caption) {
        caption = std::make_unique<LCTableCell>();
    }
    return *caption;
}

namespace {

LCTableGroup& groupOf(std::unique_ptr<LCTableGroup>& group) {
    if (!group) group = std::make_unique<LCTableGroup>();
    return *group;
}

}  // namespace

LCTableGroup& LCTable::headGroup() { return groupOf(head); }
LCTableGroup& LCTable::footGroup() { return groupOf(foot); }

LCTableGroup* LCTable::newBodyGroup() {
    auto group = std::make_unique<LCTableGroup>();
    bodies.push_back(std::move(group));
    section = SECTION_BODY;
    return bodies.back().get();
}

LCTableColgroup* LCTable::newColgroup() {
    auto group = std::make_unique<LCTableColgroup>();
    colgroups.push_back(std::move(group));
    return colgroups.back().get();
}

LSTableColumn* LCTable::newColumn() {
    LCTableColgroup* group = colgroups.empty() ? newColgroup() : colgroups.back().get();
    group->columns.emplace_back();
    return &group->columns.back();
}

LCTableGroup* LCTable::currentGroup() {
    if (section == SECTION_HEAD) return &headGroup();
    if (section == SECTION_FOOT) return &footGroup();
    if (bodies.empty()) {
        // Rows outside any group go into a body group; the section stays as it was.
        int32_t kept = section;
        newBodyGroup();
        section = kept;
    }
    return bodies.back().get();
}

LCTableRow* LCTable::newRow() {
    LCTableGroup* group = currentGroup();
    return &group->rows.emplace_back();
}

LCTableCell* LCTable::newCell() {
    if (cellBudget && *cellBudget <= 0) return nullptr;
    LCTableGroup* group = currentGroup();
    LCTableRow* row = group->rows.empty() ? newRow() : &group->rows.back();
    LCTableCell& cell = row->cells.emplace_back();
    if (cellBudget) --*cellBudget;
    return &cell;
}

void LCTable::complete() {
    auto fit = [](LCTableGroup& g) {
        for (LCTableRow& row : g.rows) row.cells.shrink_to_fit();
        g.rows.shrink_to_fit();
    };
    if (head) fit(*head);
    for (auto& body : bodies) fit(*body);
    if (foot) fit(*foot);
}

LCTable* LCTables::newTable() {
    if (count() >= kMaxTables) return nullptr;
    if (tables_.empty()) cellBudget_ = kDocumentCellLimit;
    auto table = std::make_unique<LCTable>();
    table->number = count();
    table->cellBudget = &cellBudget_;
    tables_.push_back(std::move(table));
    return tables_.back().get();
}

void LCTables::clear() {
    tables_.clear();
    cellBudget_ = kDocumentCellLimit;
}

int64_t LCTables::slotsBesides(const LCTable* except) const {
    int64_t slots = 0;
    for (const auto& t : tables_) {
        if (t.get() != except) slots += t->grid.slotCount;
    }
    return slots;
}
