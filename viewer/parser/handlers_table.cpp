// TABLE and its parts. The handlers fill the document's table model and mark the stream: the
// TABLE start tag writes OUT_TABLE (the page layout lays the table out there and goes on behind
// its end), every part start writes an end mark and OUT_CELLEND, and the content of a cell or
// caption runs from there to the next end mark.
#include <algorithm>
#include <cstring>

#include "layout/output.h"
#include "layout/style_sheet.h"
#include "parser/elements.h"
#include "parser/handlers.h"
#include "parser/parser.h"
#include "parser/values.h"
#include "tables/table_model.h"

namespace {

// Numbers of attributes kept in the ranges the layout works with.
int32_t clampAttr(int32_t value, int32_t high) { return value < 0 ? -1 : std::min(value, high); }

LCTable* innermost(const LCParser& p) {
    if (p.ignoredTables > 0 || p.tableDepth < 1) return nullptr;
    return p.openTables[p.tableDepth - 1];
}

int32_t attrChar(const LCParser& p, const char* name) { return p.attrInt(name) & 0xFF; }

int32_t attrAlign(const LCParser& p, const char* name) { return parseAlign(p.attrValue(name)); }

void readTableProps(LCParser& p, LSTableProps& t) {
    t.align = attrAlign(p, "ALIGN");
    if (t.align == 0) t.align = kAlignLeft;
    parseColor(p.attrValue("BGCOLOR"), &t.bgcolor, p.env.instance);
    int32_t present = 0;
    p.attributes.hasAttr("BORDER", &present);
    t.border = clampAttr(p.attrInt("BORDER"), 100);
    if (present && t.border < 0) t.border = 1;
    t.cellspacing = clampAttr(p.attrInt("CELLSPACING"), 1000);
    t.cellpadding = clampAttr(p.attrInt("CELLPADDING"), 1000);
    t.cols = p.attrInt("COLS");
    parseClear(p.attrValue("CLEAR"), &t.clear);
    t.colspec = parseColSpec(p.attrValue("COLSPEC"));
    t.dp = p.attrInt("DP") & 0xFF;
    t.frame = parseFrameSides(p.attrValue("FRAME"));
    t.rules = parseRules(p.attrValue("Rules"));
    parseWidth(p.attrValue("WIDTH"), &t.width, &t.widthUnit);
    t.units = parseUnitKeyword(p.attrValue("UNITS"));
    p.attributes.hasAttr("NOFLOW", &t.noflow);
    p.attributes.hasAttr("NOWRAP", &t.nowrap);
}

template <class Part>
void readAlignment(const LCParser& p, Part& part) {
    part.align = attrAlign(p, "ALIGN");
    part.valign = attrAlign(p, "VALIGN");
    part.charCode = attrChar(p, "CHAR");
    part.charOff = p.attrInt("CHAROFF");
}

void readCellProps(const LCParser& p, LSTableCellProps& c, bool header) {
    c.header = header ? 1 : 0;
    parseColor(p.attrValue("BGCOLOR"), &c.bgcolor, p.env.instance);
    c.align = attrAlign(p, "ALIGN");
    if (header && c.align == 0) c.align = kAlignCenter;
    c.valign = attrAlign(p, "VALIGN");
    c.rowspan = p.attrInt("ROWSPAN");
    c.colspan = p.attrInt("COLSPAN");
    c.charCode = attrChar(p, "CHAR");
    c.charOff = p.attrInt("CHAROFF");
    parseWidth(p.attrValue("WIDTH"), &c.width, &c.widthUnit);
}

// The style a cell's content starts with: the document's default, aligned as the cell and bold
// in a TH (the layout starts the cell the same way; styles written inside the cell build on it).
LSTextStyle cellStyle(const LCParser& p, const LSTableCellProps& c) {
    LSTextStyle style = p.sheetStyle(STYLE_DEFAULT);
    if (c.align == kAlignLeft || c.align == kAlignRight || c.align == kAlignCenter || c.align == kAlignJustify) {
        style.alignment = c.align;
    }
    if (c.header) style.fontFlags |= kFontBold;
    return style;
}

int32_t partKind(const char* name) {
    struct Kind {
        const char* name;
        int32_t kind;
    };
    static const Kind kKinds[] = {
        {"CAPTION", PART_CAPTION}, {"COLGROUP", PART_COLGROUP}, {"COL", PART_COL}, {"THEAD", PART_THEAD},
        {"TFOOT", PART_TFOOT},     {"TBODY", PART_TBODY},       {"TR", PART_TR},   {"TH", PART_CELL},
        {"TD", PART_CELL},
    };
    for (const Kind& k : kKinds) {
        if (std::strcmp(k.name, name) == 0) return k.kind;
    }
    return 0;
}

// Creates the part for the tag, reads its attributes into it and returns where its content
// position is to be stored (null when the part could not be made).
int32_t* makePart(LCParser& p, LCTable& t, int32_t kind, bool header) {
    switch (kind) {
    case PART_CAPTION: {
        LCTableCell& caption = t.makeCaption();
        t.captionAlign = attrAlign(p, "ALIGN");
        if (t.captionAlign == 0) t.captionAlign = kAlignTop;
        caption.props = LSTableCellProps{};
        caption.props.align = kAlignCenter;
        return &caption.contentPosition;
    }
    case PART_COLGROUP: {
        LCTableColgroup* g = t.newColgroup();
        g->valign = attrAlign(p, "VALIGN");
        g->charCode = attrChar(p, "CHAR");
        g->charOff = p.attrInt("CHAROFF");
        g->span = p.attrInt("SPAN");
        parseWidth(p.attrValue("WIDTH"), &g->width, &g->widthUnit);
        return &g->position;
    }
    case PART_COL: {
        LSTableColumn* c = t.newColumn();
        c->span = p.attrInt("SPAN");
        parseWidth(p.attrValue("WIDTH"), &c->width, &c->widthUnit);
        readAlignment(p, *c);
        // A column takes what it leaves open from its group.
        const LCTableColgroup& g = *t.colgroups.back();
        if (c->valign == 0) c->valign = g.valign;
        if (c->charCode == kCharUnset) c->charCode = g.charCode;
        if (c->charOff == kCharOffUnset) c->charOff = g.charOff;
        return nullptr;
    }
    case PART_THEAD:
    case PART_TFOOT: {
        LCTableGroup& g = kind == PART_THEAD ? t.headGroup() : t.footGroup();
        t.section = kind == PART_THEAD ? SECTION_HEAD : SECTION_FOOT;
        readAlignment(p, g);
        return &g.position;
    }
    case PART_TBODY: {
        LCTableGroup* g = t.newBodyGroup();
        readAlignment(p, *g);
        return &g->position;
    }
    case PART_TR: {
        LCTableRow* r = t.newRow();
        parseColor(p.attrValue("BGCOLOR"), &r->bgcolor, p.env.instance);
        readAlignment(p, *r);
        return &r->position;
    }
    case PART_CELL: {
        LCTableCell* c = t.newCell();
        if (c == nullptr) return nullptr;
        readCellProps(p, c->props, header);
        p.currentStyle = cellStyle(p, c->props);
        return &c->contentPosition;
    }
    default: return nullptr;
    }
}

void closeTable(LCParser& p) {
    LCTable* t = p.openTables[p.tableDepth - 1];
    // Its own end mark, and that of the part it ends.
    p.env.output->putEndMark();
    p.env.output->putEndMark();
    t->props.endPosition = p.env.output->length();
    t->complete();
    p.openTables[--p.tableDepth] = nullptr;
    p.currentStyle = p.openTableStyles[p.tableDepth];
}

}  // namespace

int32_t handleTable(LCParser& p, int32_t element) {
    // Tables inside an ignored one, beyond eight levels or beyond the document's 64 are ignored
    // with all their parts; their end tags are counted so that they close nothing else.
    LCTable* t = nullptr;
    if (p.ignoredTables == 0 && p.tableDepth < kTableDepth && p.env.tables) t = p.env.tables->newTable();
    if (t == nullptr) {
        ++p.ignoredTables;
        p.consumeTag(element);
        return -1;
    }
    p.readAttributes(element);
    readTableProps(p, t->props);
    const LSTextStyle styleAtStart = p.currentStyle;
    // Text before the table ends its line there: that line is then drawn (and replayed) above
    // the table, and the table's own line starts at it.
    if (p.env.output->textOnLine()) p.env.output->putLineBreak();
    p.emitClear(t->props.clear);
    LSTableRef ref;
    ref.table = t->number;
    if (p.env.output->putRecord(OUT_TABLE, ref) != 0) {
        // No room for the command: nothing would skip the content, so the table is not opened.
        ++p.ignoredTables;
        return -1;
    }
    t->props.startPosition = p.env.output->length();
    p.openTableStyles[p.tableDepth] = styleAtStart;
    std::fill(std::begin(p.openTableParts[p.tableDepth]), std::end(p.openTableParts[p.tableDepth]), LCOutput::kNoRecord);
    p.openTables[p.tableDepth++] = t;
    return 0;
}

int32_t handleTableEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    if (p.ignoredTables > 0) {
        --p.ignoredTables;
        return 0;
    }
    if (p.tableDepth < 1) return 0;
    closeTable(p);
    return 0;
}

int32_t handleTablePart(LCParser& p, int32_t element) {
    LCTable* t = innermost(p);
    if (t == nullptr) {
        p.consumeTag(element);
        return -1;
    }
    const char* name = kElements[element].name;
    int32_t kind = partKind(name);
    p.readAttributes(element);
    p.env.output->putEndMark();
    int32_t* position = makePart(p, *t, kind, std::strcmp(name, "TH") == 0);
    if (position == nullptr && kind != PART_COL) return -1;
    // The record of this kind of part of this table, made for its first such part.
    uint32_t& record = p.openTableParts[p.tableDepth - 1][kind];
    if (record == LCOutput::kNoRecord) {
        LSTablePartRef ref;
        ref.kind = kind;
        ref.table = t->number;
        record = p.env.output->adopt(ref);
    }
    if (record != LCOutput::kNoRecord) p.env.output->putCommand(OUT_CELLEND, record);
    p.env.output->startRun();
    if (position) *position = p.env.output->length();
    return 0;
}

int32_t handleTablePartEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    if (innermost(p) == nullptr) return -1;
    p.env.output->putEndMark();
    return 0;
}

void closeOpenTables(LCParser& p) {
    p.ignoredTables = 0;
    while (p.tableDepth > 0) closeTable(p);
}
