// Links and named places (A) and the document's BASE.
#include <cstring>

#include "layout/output.h"
#include "layout/style_sheet.h"
#include "parser/handlers.h"
#include "parser/parser.h"

// Without HREF the tag only names a place: one record goes out, no style is saved and openAnchor
// stays as it was. With HREF the link style is saved and merged, and the link stays open until
// handleAnchorEnd.
int32_t handleAnchor(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSAnchor anchor;
    const LCAttributes& a = p.attributes;
    LCOutput& out = *p.env.output;
    char href[kUrlSize] = {}, target[kUrlSize] = {};
    bool isLink = a.getAttrString("HREF", href, kUrlSize) == 0;
    a.getAttrString("TARGET", target, kUrlSize);
    anchor.target = out.keepText(target);
    if (!isLink) {
        a.getAttrString("NAME", href, kUrlSize);
        // NAME wins; ID serves only when NAME is missing or empty.
        if (href[0] == 0) a.getAttrString("ID", href, kUrlSize);
        anchor.href = out.keepText(href);
        anchor.nameOnly = 1;
        out.putRecord(OUT_ANCHOR, anchor);
        return 0;
    }
    anchor.href = out.keepText(href);
    // A link can be a target too.
    char id[kUrlSize];
    if (a.getAttrString("ID", id, kUrlSize) == 0 && id[0]) p.putNamedPlace(id);
    // The same record marks the start and, at the end tag, the end of the link's hot area.
    uint32_t number = out.adopt(anchor);
    // openAnchor is set only after both the record and the saved style exist, so the end tag never
    // pops a style that this start did not push.
    if (number == LCOutput::kNoRecord || !p.saveAndMerge(p.sheetStyle(STYLE_LINK))) return 0;
    p.openAnchor = out.record<LSAnchor>(number);
    p.openAnchorNumber = number;
    out.putCommand(OUT_ANCHOR, number);
    return 0;
}

int32_t handleAnchorEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    // An end tag with no link open, such as that of a name-only anchor, must leave the style stack
    // alone.
    if (p.openAnchor == nullptr) return 0;
    const LSTextStyle* saved = p.styleStack.popStyle();
    if (saved == nullptr) return 0;
    p.currentStyle = *saved;
    // The start's record number is written again, and before the style change, so the hot area
    // ends ahead of the text that follows.
    p.env.output->putCommand(OUT_ANCHOR, p.openAnchorNumber);
    p.openAnchor = nullptr;
    p.emitStyle();
    return 0;
}

int32_t handleBase(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSPageInfo* page = p.env.page;
    if (page == nullptr) return 0;
    p.attributes.getAttrString("TARGET", page->secondName, kUrlSize);
    char href[kUrlSize];
    // baseDir is replaced only when HREF is present. handleBody hands it to the image loader, so a
    // BASE read after BODY no longer affects the background picture.
    if (p.attributes.getAttrString("HREF", href, kUrlSize) == 0) std::memcpy(page->baseDir, href, kUrlSize);
    return 0;
}
