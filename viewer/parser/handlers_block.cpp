// Paragraphs, headings, ADDRESS, BLOCKQUOTE, NOTE, preformatted text and the title.
#include <cstring>

#include "layout/output.h"
#include "layout/style_sheet.h"
#include "layout/toolkit_calls.h"
#include "parser/elements.h"
#include "parser/handlers.h"
#include "parser/input.h"
#include "parser/parser.h"
#include "parser/values.h"

int32_t handleParagraph(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSClear clear;
    parseClear(p.attrValue("CLEAR"), &clear);
    int32_t align = parseAlign(p.attrValue("ALIGN"));
    // 0 stands for no usable ALIGN. The order sets the priority: a forced alignment beats the
    // attribute, which beats the style sheet.
    if (align == 0) align = p.sheetStyle(STYLE_DEFAULT).alignment;
    if (p.forcedAlignment != -1) align = p.forcedAlignment;
    p.currentStyle.alignment = align;
    p.currentStyle.firstLineOffset = 0;
    p.emitStyle();
    p.env.output->putParaBreak();
    p.emitClear(clear);
    return 0;
}

int32_t handleBlock(LCParser& p, int32_t element) {
    p.readAttributes(element);
    int32_t style = kElements[elementRow(element)].style;
    LSTextStyle record = p.sheetStyle(style);
    // The style comes before the paragraph break, so the break's next line starts at the
    // block's margin. A quotation's first line keeps the same indent as its wrapped lines:
    // its first-line offset would indent that line a second time.
    if (style == STYLE_BLOCKQUOTE) record.firstLineOffset = 0;
    p.saveAndMerge(record);
    return 0;
}

int32_t handleBlockEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    p.restore(true);
    return 0;
}

int32_t handleHeading(LCParser& p, int32_t element) {
    p.readAttributes(element);
    int32_t level = kElements[elementRow(element)].style;  // H1 ... H7 use styles 1 ... 7
    LSTextStyle record = p.sheetStyle(level);
    int32_t seqnum = p.attrInt("SEQNUM");
    int32_t skip = p.attrInt("SKIP");
    record.alignment = parseAlign(p.attrValue("ALIGN"));
    // When the style could not be saved, the heading gets no number and the counters stay as they
    // are.
    if (!p.saveAndMerge(record)) return 0;
    int32_t format = p.currentStyle.listMarker;
    if (format == 0) return 0;
    int32_t* counters = p.headingCounters;
    // SKIP advances the counter by more than one, and SEQNUM then overrides the result. With
    // counters 1, 2, 0 a plain H3 makes them 1, 2, 1 and writes all three numbers.
    counters[level - 1] += skip >= 1 ? skip : 1;
    if (seqnum >= 1) counters[level - 1] = seqnum;
    // Deeper levels start again below the new heading.
    for (int i = level; i < kHeadingLevels; ++i) counters[i] = 0;
    for (int i = 0; i < level; ++i) {
        bool last = i == level - 1;
        // The flag is false only for the last number of H2 and deeper; the single number of an H1
        // gets true.
        p.env.output->putNumber(counters[i], format, !(last && level > 1));
    }
    p.env.output->clearAfterBreak();
    p.env.output->putChar(' ');
    return 0;
}

int32_t handleHeadingEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    // The same alignment a paragraph without ALIGN would get, so text behind the heading does not
    // inherit the heading's own.
    int32_t align = p.forcedAlignment != -1 ? p.forcedAlignment : p.sheetStyle(STYLE_DEFAULT).alignment;
    p.restore(true, align);
    return 0;
}

int32_t handlePre(LCParser& p, int32_t element) {
    p.readAttributes(element);
    // The style is saved before anything changes, so a failed push leaves preformatting off and
    // the current style untouched.
    if (p.styleStack.pushStyle(p.currentStyle) != 0) return 0;
    LSTextStyle record = p.sheetStyle(STYLE_PRE);
    mergeStyle(p.currentStyle, record, p.forcedAlignment);
    p.inPre = 1;
    // Input and output each keep their own space setting; both are switched together here and
    // switched back in handlePreEnd.
    p.env.input->setKeepSpaces(1);
    p.env.output->setKeepSpaces(1);
    p.emitStyle();
    if (record.breakBefore == 1) p.env.output->putParaBreak();
    p.env.output->putCommand(OUT_PRE, 1);
    return 0;
}

int32_t handlePreEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    // Read before the pop, because the saved style replaces currentStyle below.
    bool wantsBreak = p.currentStyle.breakAfter == 1;
    const LSTextStyle* saved = p.styleStack.popStyle();
    if (saved == nullptr) return 0;  // preformatting stays on
    p.currentStyle = *saved;
    p.inPre = 0;
    p.env.input->setKeepSpaces(0);
    p.env.output->setKeepSpaces(0);
    p.emitStyle();
    p.env.output->putCommand(OUT_PRE, 0);
    if (wantsBreak) p.env.output->putLineBreak();
    return 0;
}

int32_t handleTitle(LCParser& p, int32_t element) {
    LSPageInfo* page = p.env.page;
    char scratch[kTitleSize];
    // Without page facts the title goes to a local buffer, so its text is still consumed and can
    // still name the window.
    char* title = page ? page->title : scratch;
    title[0] = 0;
    // kTitleSize must have room for these 21 characters and the terminator. They count towards the
    // limit below, so they shorten the space left for the title's own text.
    if (p.env.ownsWindow) std::strcpy(title, "Lemora HTML-Viewer - ");
    size_t n = std::strlen(title);
    p.consumeTag(element);
    LCInput& in = *p.env.input;
    // Decoding is on only while the title is read and is switched off again on both ways out of
    // the loop.
    in.setDecodeEntities(1);
    bool ended = false;
    while (n < kTitleSize - 2) {
        uint8_t c = in.nextChar();
        if (c == 0) {
            ended = true;
            break;
        }
        // A '<' that stands in the text itself starts the tag that ends the title; one that
        // was written as a reference is part of the title.
        if (c == '<' && in.data()[in.position() - 1] == '<') break;
        title[n++] = char(c);
    }
    title[n] = 0;
    // If the input ran out inside the title, the text stays in the buffer but the window is not
    // renamed and there is no end tag to skip.
    if (!ended) {
        if (toolkitCalls().setWindowName) toolkitCalls().setWindowName(p.env.window, title);
        in.skipTag();
    }
    in.setDecodeEntities(0);
    return 0;
}
