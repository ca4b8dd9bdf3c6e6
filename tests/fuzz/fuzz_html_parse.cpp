// Parses arbitrary bytes as an HTML page into the output stream, then reads the stream back the
// way the layout does (characters, commands and their records).
#include <cstddef>
#include <cstdint>

#include "forms/form.h"
#include "layout/records.h"
#include "parser/document.h"
#include "tables/table_model.h"

namespace {

int32_t loadNothing(void*, const char*, const char* source, LSPicture* picture) {
    // Alternate between the three outcomes of a real loader so every path is taken.
    switch (source[0] % 3) {
    case 0: return -1;
    case 1: picture->width = 12; picture->height = 16; return 1;
    default: picture->width = 30; picture->height = 20; return 0;
    }
}

LCDocument* newDocument() {
    static LCForms forms;
    LSDocumentPlace place;
    place.forms = &forms;
    place.loadImage = loadNothing;
    return new LCDocument(place);
}

// Inputs beyond a large page are left out: they find nothing a smaller one would not.
constexpr size_t kLargestInput = 0x50000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LCDocument* viewer = newDocument();
    if (size == 0 || size > kLargestInput) return 0;
    viewer->showImages = data[0] & 1;
    viewer->parseBuffer(reinterpret_cast<const char*>(data), int32_t(size));

    // Every command the parser wrote must name a record of the type its code stands for.
    LCOutput& out = viewer->output;
    out.setReadPosition(0);
    for (uint8_t c = out.readChar(); c != 0; c = out.readChar()) {
        if (c != kOutCommand) continue;
        uint8_t code = 0;
        uint32_t value = 0;
        if (out.readCommand(&code, &value) != 0) __builtin_trap();
        bool valid = false;
        switch (code) {
        case OUT_STYLE: valid = out.record<LSTextStyle>(value) != nullptr; break;
        case OUT_ANCHOR: valid = out.record<LSAnchor>(value) != nullptr; break;
        case OUT_IMAGE: valid = out.record<LSImage>(value) != nullptr; break;
        case OUT_FIGURE: valid = out.record<LSFigure>(value) != nullptr; break;
        case OUT_RULE: valid = out.record<LSRule>(value) != nullptr; break;
        case OUT_CLEAR: valid = out.record<LSClear>(value) != nullptr; break;
        case OUT_BULLET: valid = out.record<LSBullet>(value) != nullptr; break;
        case OUT_PRE: valid = value <= 1; break;
        case OUT_CONTROL: {
            const LSControlRecord* r = out.record<LSControlRecord>(value);
            valid = r && r->form && r->control && r->control->form == r->form;
            break;
        }
        case OUT_TABLE: {
            const LSTableRef* r = out.record<LSTableRef>(value);
            valid = r && viewer->tables.get(r->table) != nullptr;
            break;
        }
        case OUT_CELLEND: {
            const LSTablePartRef* r = out.record<LSTablePartRef>(value);
            valid = r && viewer->tables.get(r->table) != nullptr && r->kind >= PART_CAPTION && r->kind <= PART_CELL;
            break;
        }
        default: break;  // the parser writes no other commands
        }
        if (!valid) __builtin_trap();
    }
    // Every table was closed: its content lies between its start and its end, inside the stream.
    for (int32_t i = 0; i < viewer->tables.count(); ++i) {
        const LSTableProps& p = viewer->tables.get(i)->props;
        if (p.startPosition < 0 || p.endPosition < p.startPosition || p.endPosition > out.length()) __builtin_trap();
    }
    if (viewer->parser.tableDepth != 0) __builtin_trap();
    return 0;
}
