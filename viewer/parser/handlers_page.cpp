// Document-wide settings (BODY, FONT), line breaks and horizontal rules.
#include <cstring>

#include "layout/output.h"
#include "layout/rgb_color.h"
#include "layout/style_sheet.h"
#include "layout/toolkit_calls.h"
#include "layout/view_colors.h"
#include "parser/handlers.h"
#include "parser/parser.h"
#include "parser/values.h"

namespace {

// The toolkit colour of a colour attribute, or -1 (missing or not mappable).
int32_t colourAttr(const LCParser& p, const char* name, LCRGBColor* colour) {
    return parseColor(p.attrValue(name), colour, p.env.instance);
}

}  // namespace

// Colours go to three places: BGCOLOR to the view, TEXT to the style in force, LINK to the style
// sheet. Each attribute is handled on its own, so a missing or unmappable one leaves its target
// unchanged.
int32_t handleBody(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSViewColors* view = p.env.view;
    char background[kUrlSize];
    // A missing or empty BACKGROUND, pictures switched off, no view or no loader all leave the
    // view's background fields as they were.
    if (p.attributes.getAttrString("BACKGROUND", background, kUrlSize) == 0 && background[0] && p.imagesShown() &&
        view && p.env.loadImage) {
        LSPicture picture;
        int32_t result = p.env.loadImage(p.env.imageOwner, p.env.page ? p.env.page->baseDir : "", background, &picture);
        // A negative result keeps the previous background. Zero stores the bitmap, marks it
        // present and erases the window; a positive result stores it as shown but not yet present,
        // without erasing.
        if (result >= 0) {
            view->backgroundBitmap = picture.bitmap;
            view->backgroundShown = 1;
            view->backgroundPresent = result == 0 ? 1 : 0;
            if (result == 0 && toolkitCalls().eraseBackground) toolkitCalls().eraseBackground(p.env.window, 0);
        }
    }
    LCRGBColor colour;
    // The view is tested last because it may be null; TEXT and LINK below work without one.
    if (colourAttr(p, "BGCOLOR", &colour) != -1 && view) {
        view->background = colour.index();
        // A shade that finds no free colour keeps the one in force.
        int16_t light = colour.lighter();
        int16_t dark = colour.darker();
        if (light != -1) view->light = light;
        if (dark != -1) view->dark = dark;
    }
    if (colourAttr(p, "TEXT", &colour) != -1) p.currentStyle.colour = colour.index();
    // This changes the sheet's link style itself, not the style in force, so the body text keeps
    // its colour.
    if (colourAttr(p, "LINK", &colour) != -1) p.env.styles->findStyle(STYLE_LINK)->colour = colour.index();
    return 0;
}

int32_t handleFont(LCParser& p, int32_t element) {
    p.readAttributes(element);
    // The stack of saved fonts is bounded. A FONT beyond kFontDepth still changes the style but
    // saves nothing; it is only counted, so that its end tag can be matched.
    if (p.fontDepth < LCParser::kFontDepth) {
        LCParser::LSFontChange& saved = p.openFonts[p.fontDepth++];
        std::memcpy(saved.face, p.currentStyle.face, kFaceSize);
        saved.colour = p.currentStyle.colour;
    } else {
        ++p.ignoredFonts;
    }
    LSTextStyle record = newStyle();
    char face[kFaceSize];
    p.attributes.getAttrString("FACE", face, kFaceSize);
    copyFace(record.face, face);
    LCRGBColor colour;
    int32_t index = colourAttr(p, "COLOR", &colour);
    // Only a mappable COLOR is put into the record; otherwise the field keeps the value newStyle
    // gave it.
    if (index != -1) record.colour = index;
    mergeStyle(p.currentStyle, record, p.forcedAlignment);
    p.emitStyle();
    return 0;
}

// The end of a FONT gives back the face and colour that were in force at its start, so its
// colour does not run on over the rest of the page.
int32_t handleFontEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    // The ignored fonts are the innermost ones, so their end tags come first. With two FONTs
    // beyond the limit, the next two end tags only count down to 0 and the third restores a saved
    // entry.
    if (p.ignoredFonts > 0) {
        --p.ignoredFonts;
        return 0;
    }
    if (p.fontDepth < 1) return 0;
    // The entry is already off the stack here, but its slot stays intact until the next FONT
    // start, so the reference holds for this function.
    const LCParser::LSFontChange& saved = p.openFonts[--p.fontDepth];
    LSTextStyle record = newStyle();
    copyFace(record.face, saved.face);
    record.colour = saved.colour;
    mergeStyle(p.currentStyle, record, p.forcedAlignment);
    p.emitStyle();
    return 0;
}

int32_t handleLineBreak(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSClear clear;
    parseClear(p.attrValue("CLEAR"), &clear);
    // The break ends the current line before the clear is emitted; handleRule uses the opposite
    // order.
    p.env.output->putLineBreak();
    p.emitClear(clear);
    return 0;
}

int32_t handleRule(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LSRule rule;
    const LCAttributes& a = p.attributes;
    LCOutput& out = *p.env.output;
    char id[kIdSize] = {};
    a.getAttrString("ID", id, kIdSize);
    rule.id = out.keepText(id);
    a.getAttrInt("SIZE", &rule.size);
    a.hasAttr("NOSHADE", &rule.noshade);
    parseClear(p.attrValue("CLEAR"), &rule.clear);
    const char* align = p.attrValue("ALIGN");
    // A rule without ALIGN is centred; parseAlign decides only when the attribute is there.
    rule.align = align ? parseAlign(align) : kAlignCenter;
    parseWidth(p.attrValue("WIDTH"), &rule.width, &rule.widthUnit);
    out.putSoftBreak();
    // The clear must come out ahead of the rule's record to act on the rule itself, and the line
    // break after it is written only in this case.
    if (rule.clear.side != 0) {
        p.emitClear(rule.clear);
        out.putLineBreak();
    }
    // The record stands between two soft breaks, which keep the rule apart from the text on either
    // side.
    out.putRecord(OUT_RULE, rule);
    out.putSoftBreak();
    return 0;
}
