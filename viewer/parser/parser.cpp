#include "parser/parser.h"

#include <algorithm>
#include <cstring>

#include "layout/output.h"
#include "layout/style_sheet.h"
#include "layout/toolkit_calls.h"
#include "forms/form.h"
#include "layout/view_colors.h"
#include "tables/table_model.h"
#include "parser/elements.h"
#include "parser/handlers.h"
#include "parser/input.h"

LCParser::LCParser(const LSParseEnv& environment)
    : env(environment), attributes(environment.input), idAttributes(environment.input) {
    currentStyle = newStyle();
}

void LCParser::startDocument() {
    inPre = 0;
    itemOpen = 0;
    forcedAlignment = -1;
    openAnchor = nullptr;
    openAnchorNumber = 0;
    std::memset(frameSets, 0, sizeof frameSets);
    frameSetDepth = 0;
    std::memset(openTables, 0, sizeof openTables);
    tableDepth = 0;
    ignoredTables = 0;
    fontDepth = 0;
    ignoredFonts = 0;
    if (env.tables) env.tables->clear();
    std::memset(headingCounters, 0, sizeof headingCounters);
    std::memset(listCounters, 0, sizeof listCounters);
    listDepth = 0;

    env.styles->resetStyles();
    env.styles->getStyle(STYLE_DEFAULT, &currentStyle);
    if (env.view) env.view->reset();
    if (env.forms) env.forms->clear();
    if (env.onDocumentStart) env.onDocumentStart(env.documentOwner);
    // The stream owns every record its commands refer to (anchors included), so emptying it
    // releases the previous document's records.
    env.output->reset();
    // The stream of a page is about as long as its text (tags become commands of six bytes, text
    // stays as it is): a quarter more is room to spare.
    env.output->reserve(int32_t(std::min<int64_t>(int64_t(env.input->length()) * 5 / 4 + 4096, kOutputCapacity)));
    styleStack.clear();
    if (toolkitCalls().deleteUsercolors && !keepsUserColors) toolkitCalls().deleteUsercolors(env.instance);
}

int32_t LCParser::parse() {
    startDocument();
    LCInput& in = *env.input;
    for (;;) {
        // Runs of plain text go to the stream as they stand; nextChar takes the rest.
        const uint8_t* text = nullptr;
        if (int32_t n = in.plainText(&text)) {
            env.output->putText(text, n);
            in.skipText(n);
        }
        const uint8_t c = in.nextChar();
        if (c == 0) break;
        if (c == '<') dispatchTag();
        else env.output->putChar(c);
    }
    closeOpenTables(*this);
    env.output->putLineBreak();
    if (env.onDocumentEnd) env.onDocumentEnd(env.documentOwner);
    // Nothing more is written: the room kept for a longer document is given back.
    env.output->trim();
    return 0;
}

void LCParser::dispatchTag() {
    char name[32];
    env.input->readTagName(name, sizeof name);
    bool endTag = name[0] == '/';
    // Whatever follows "<!--" is a comment, also when no space separates it from the opening
    // (the name is then "!--x" or longer).
    if (std::strncmp(name, "!--", 3) == 0) {
        handleComment(*this, 1);
        return;
    }
    int32_t row = findElement(endTag ? name + 1 : name);
    // A start tag's ID names a place, like A NAME (A itself writes its own).
    char id[kUrlSize] = {};
    if (!endTag && name[0] != '!' && row != kAnchorRow) findId(id);
    LFElementHandler handler = nullptr;
    if (row > 0) handler = endTag ? kElements[row].end : kElements[row].start;
    if (handler) handler(*this, row);
    else kElements[0].start(*this, 0);
    if (id[0]) putNamedPlace(id);
}

void LCParser::findId(char* id) {
    // Most tags have no ID: look for the letters first, then read the attributes from a copy of
    // the tag, leaving the input where the handler expects it.
    LCInput& in = *env.input;
    const uint8_t* start = in.data() + in.position();
    size_t left = size_t(in.length() - in.position());
    const void* close = std::memchr(start, '>', left);
    size_t length = close ? size_t(static_cast<const uint8_t*>(close) - start) : left;
    bool letters = false;
    for (size_t i = 0; i + 1 < length && !letters; ++i) {
        letters = (start[i] | 0x20) == 'i' && (start[i + 1] | 0x20) == 'd';
    }
    if (!letters) return;
    int32_t position = in.position();
    idAttributes.parseAttributes();
    idAttributes.getAttrString("ID", id, kUrlSize);
    in.setPosition(position);
}

void LCParser::putNamedPlace(const char* name) {
    char cut[kUrlSize] = {};
    std::strncpy(cut, name, kUrlSize - 1);
    LSAnchor place;
    place.href = env.output->keepText(cut);
    place.nameOnly = 1;
    env.output->putRecord(OUT_ANCHOR, place);
}

void LCParser::readAttributes(int32_t elementIndex) {
    // A nested call has no tag of its own, so it must not see the attributes of the calling
    // element.
    if (elementIndex >= 0) attributes.parseAttributes();
    else attributes.clear();
}

void LCParser::consumeTag(int32_t elementIndex) {
    // Skipping a second time would swallow the text up to the next '>'.
    if (elementIndex >= 0) env.input->skipTag();
}

void LCParser::emitStyle() { env.output->putStyle(currentStyle); }

void LCParser::emitClear(const LSClear& clear) {
    if (clear.side != 0) env.output->putRecord(OUT_CLEAR, clear);
}

LSTextStyle LCParser::sheetStyle(int32_t id) const {
    LSTextStyle s;
    env.styles->getStyle(id, &s);
    return s;
}

bool LCParser::saveAndMerge(const LSTextStyle& record) {
    if (styleStack.pushStyle(currentStyle) != 0) return false;
    mergeStyle(currentStyle, record, forcedAlignment);
    // The element's own style decides: elements that inherit the break setting (phrases) must
    // not break because the paragraph style around them does.
    bool wantsBreak = record.breakBefore == 1;
    emitStyle();
    if (wantsBreak) env.output->putParaBreak();
    return true;
}

bool LCParser::restore(bool breakAfter, int32_t alignment) {
    // The break setting belongs to the style being left and must be read before currentStyle is
    // overwritten.
    bool wantsBreak = breakAfter && currentStyle.breakAfter == 1;
    const LSTextStyle* saved = styleStack.popStyle();
    if (saved == nullptr) return false;
    currentStyle = *saved;
    if (alignment != -1) currentStyle.alignment = alignment;
    emitStyle();
    if (wantsBreak) env.output->putParaBreak();
    return true;
}

void LCParser::putBullet(int32_t kind) {
    LSBullet bullet;
    bullet.kind = kind;
    env.output->putRecord(OUT_BULLET, bullet);
    env.output->putChar(kOutTab);
}

const char* LCParser::attrValue(const char* name) const {
    const char* value = nullptr;
    attributes.getAttrPointer(name, &value);
    return value;
}

int32_t LCParser::attrInt(const char* name) const {
    int32_t value = -1;
    attributes.getAttrInt(name, &value);
    return value;
}
