// Skipped tags, comments, style sheets and scripts, phrase elements (saving a style) and font-style elements (changing the
// style in place).
#include <string_view>

#include "layout/output.h"
#include "parser/elements.h"
#include "parser/handlers.h"
#include "parser/input.h"
#include "parser/parser.h"

int32_t handleSkip(LCParser& p, int32_t element) {
    p.consumeTag(element);
    return 0;
}

int32_t handleComment(LCParser& p, int32_t element) {
    if (element < 0) return 0;
    LCInput& in = *p.env.input;
    // A comment ends at the first '>' that follows "--", with whitespace allowed in between;
    // '>' and tags inside it do not end it.
    while (const uint8_t* behind = in.skipTag()) {
        const uint8_t* start = in.data();
        const uint8_t* q = behind - 1;  // the '>'
        while (q > start && q[-1] <= 0x20) --q;
        if (q - start >= 2 && q[-1] == '-' && q[-2] == '-') break;
    }
    return 0;
}

int32_t handleRawText(LCParser& p, int32_t element) {
    p.consumeTag(element);
    if (element < 0) return 0;
    // Style sheets and scripts are not page text: everything up to the end tag is passed over
    // unread, so a '<' in a script starts no tag. Without an end tag the rest of the input goes.
    LCInput& in = *p.env.input;
    if (in.skipToEndTag(kElements[element].name)) in.skipTag();
    return 0;
}

int32_t handlePhrase(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSTextStyle record = p.sheetStyle(kElements[elementRow(element)].style);
    // Nested emphasis adds up: the element's flags join the flags in force.
    record.fontFlags |= p.currentStyle.fontFlags;
    p.saveAndMerge(record);
    return 0;
}

int32_t handlePhraseEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    p.restore(false);
    return 0;
}

namespace {

enum class FontChange { Start, End };

void changeFont(LCParser& p, int32_t element, FontChange change) {
    p.consumeTag(element);
    const char* name = kElements[elementRow(element)].name;
    const LSTextStyle& now = p.currentStyle;
    LSTextStyle record = newStyle();
    bool start = change == FontChange::Start;
    auto flag = [&](int32_t bit) { record.fontFlags = start ? (now.fontFlags | bit) : (now.fontFlags & ~bit); };
    std::string_view n(name);
    if (n == "B") flag(kFontBold);
    else if (n == "I") flag(kFontItalic);
    else if (n == "U") flag(kFontUnderline);
    else if (n == "S") flag(kFontStrikeout);
    else if (n == "BIG") record.size = now.size + (start ? 2 : -2);
    else if (n == "SMALL") record.size = now.size + (start ? -2 : 2);
    else if (n == "SUP" || n == "SUB") record.size = now.size;
    bool center = n == "CENTER";
    if (center) {
        if (start) {
            p.forcedAlignment = kAlignCenter;
        } else {
            p.forcedAlignment = -1;
            record.alignment = p.sheetStyle(0).alignment;
        }
    }
    mergeStyle(p.currentStyle, record, p.forcedAlignment);
    p.emitStyle();
    if (center) p.env.output->putSoftBreak();
}

}  // namespace

int32_t handleFontStyle(LCParser& p, int32_t element) {
    changeFont(p, element, FontChange::Start);
    return 0;
}

int32_t handleFontStyleEnd(LCParser& p, int32_t element) {
    changeFont(p, element, FontChange::End);
    return 0;
}
