// Ordered, unordered and definition lists and their items, with item numbers and bullets.
#include <algorithm>
#include <cstdint>

#include "layout/output.h"
#include "layout/style_sheet.h"
#include "parser/elements.h"
#include "parser/handlers.h"
#include "parser/parser.h"
#include "parser/values.h"

namespace {

// The counter of a list level (1 ...). Lists may nest deeper than there are counters (end tags
// of other elements can empty the style stack under an open list), so the deepest levels share
// the last counter.
int32_t& counterOf(LCParser& p, int32_t level) {
    return p.listCounters[std::clamp(level, 1, kListLevels) - 1];
}

// Every list start and end first closes the item left open.
void closeOpenItem(LCParser& p, int32_t element) {
    if (!p.itemOpen) return;
    handleItemEnd(p, -elementRow(element));
    p.itemOpen = 0;
}

// Saves the list's style with its indent added to the one in force; the list level grows when
// the style was saved. Counters start again from the new level plus `resetOffset` on.
bool startList(LCParser& p, LSTextStyle record, int32_t resetOffset, int32_t seqnum) {
    record.leftIndent += p.currentStyle.leftIndent;
    if (!p.saveAndMerge(record)) return false;
    ++p.listDepth;
    for (int32_t level = p.listDepth + resetOffset; level <= kListLevels; ++level) counterOf(p, level) = 0;
    if (seqnum >= 1) counterOf(p, p.listDepth) = seqnum - 1;
    return true;
}

// Opens an item (LI, DT, DD): inside a list the open item is closed first. False outside lists.
bool openItem(LCParser& p, int32_t element) {
    p.readAttributes(element);
    if (p.listDepth < 1) return false;
    closeOpenItem(p, element);
    p.itemOpen = 1;
    return true;
}

}  // namespace

int32_t handleOrderedList(LCParser& p, int32_t element) {
    p.readAttributes(element);
    closeOpenItem(p, element);
    startList(p, p.sheetStyle(STYLE_OL), 0, p.attrInt("SEQNUM"));
    return 0;
}

int32_t handleUnorderedList(LCParser& p, int32_t element) {
    p.readAttributes(element);
    closeOpenItem(p, element);
    LSTextStyle record = p.sheetStyle(STYLE_UL);
    const char* type = nullptr;
    p.attributes.getAttrPointer("TYPE", &type);
    record.listMarker = parseBulletType(type);
    startList(p, record, 0, -1);
    return 0;
}

int32_t handleDefinitionList(LCParser& p, int32_t element) {
    p.readAttributes(element);
    closeOpenItem(p, element);
    startList(p, p.sheetStyle(STYLE_DL), 1, -1);
    return 0;
}

int32_t handleListEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    closeOpenItem(p, element);
    p.restore(true);
    if (p.listDepth > 0) --p.listDepth;
    return 0;
}

int32_t handleListItem(LCParser& p, int32_t element) {
    if (!openItem(p, element)) return 0;
    int32_t skip = p.attrInt("SKIP");
    LSTextStyle record = p.sheetStyle(STYLE_LI);
    record.tabs[0] = 0;
    if (!p.saveAndMerge(record)) return 0;
    int32_t marker = p.currentStyle.listMarker;
    if (marker >= 1) {
        int32_t& counter = counterOf(p, p.listDepth);
        // SKIP comes from the page: the counter saturates instead of overflowing.
        const int32_t step = skip >= 1 ? skip : 1;
        counter = counter > INT32_MAX - step ? INT32_MAX : counter + step;
        p.env.output->putNumber(counter, marker, true);
        p.env.output->putChar(kOutTab);
    } else {
        p.putBullet(marker);
    }
    return 0;
}

int32_t handleDefinitionItem(LCParser& p, int32_t element) {
    if (!openItem(p, element)) return 0;
    LSTextStyle record = p.sheetStyle(kElements[elementRow(element)].style);
    record.tabs[0] = 0;
    record.leftIndent += p.currentStyle.leftIndent;
    p.saveAndMerge(record);
    return 0;
}

// An item end tag with no item open (its item was closed when a nested list started, as in
// "<LI>a<UL>...</UL></LI>") is an extra end tag and changes nothing: restoring there would end
// the list around it.
int32_t handleItemEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    if (!p.itemOpen) return 0;
    if (p.restore(true)) p.itemOpen = 0;
    return 0;
}
