// Inline images (IMG) and floating figures (FIG), or their ALT text when images are off.
#include "layout/output.h"
#include "parser/handlers.h"
#include "parser/parser.h"
#include "parser/values.h"

namespace {

// " [text] " as text.
void writeBracketed(LCParser& p, const char* text) {
    LCOutput& out = *p.env.output;
    out.putChar(' ');
    out.putChar('[');
    for (const char* c = text; *c; ++c) out.putChar(uint8_t(*c));
    out.putChar(']');
    out.putChar(' ');
}

// " [ALT] " as text, "Grafik" standing in for an empty ALT.
void writeAltText(LCParser& p) {
    char alt[kUrlSize];
    p.attributes.getAttrString("ALT", alt, kUrlSize);
    writeBracketed(p, alt[0] ? alt : "Grafik");
}

// The attribute's text, kept by the stream for the record.
const char* keptAttribute(const LCParser& p, const char* name, int32_t size) {
    char text[kUrlSize] = {};
    p.attributes.getAttrString(name, text, size);
    return p.env.output->keepText(text);
}

// Fields that images and figures share.
void readPictureAttributes(const LCParser& p, LSPictureRecord& r) {
    r.id = keptAttribute(p, "ID", kIdSize);
    r.src = keptAttribute(p, "SRC", kUrlSize);
    r.hspace = p.attrInt("HSPACE");
    r.vspace = p.attrInt("VSPACE");
    parseWidth(p.attrValue("WIDTH"), &r.width, &r.widthUnit);
    parseWidth(p.attrValue("HEIGHT"), &r.height, &r.heightUnit);
    r.units = parseUnitKeyword(p.attrValue("UNITS"));
}

// Loads the picture: the loader's result (0 the picture, 1 the placeholder), or -1 when the
// record is to be dropped (no source, a failed load).
int32_t loadPicture(const LCParser& p, LSPictureRecord& r) {
    if (r.src[0] == 0) return -1;
    int32_t result = 0;
    if (p.env.loadImage) {
        const char* base = p.env.page ? p.env.page->baseDir : "";
        result = p.env.loadImage(p.env.imageOwner, base, r.src, &r.picture);
        if (result < 0) return result;
    }
    if (r.width == -1) r.width = r.picture.width;
    if (r.height == -1) r.height = r.picture.height;
    return result;
}

// Reads the tag; with images off writes the ALT text instead and returns false.
bool startPicture(LCParser& p, int32_t element, LSPictureRecord& r) {
    p.readAttributes(element);
    if (!p.imagesShown()) {
        writeAltText(p);
        return false;
    }
    readPictureAttributes(p, r);
    return true;
}

}  // namespace

int32_t handleImage(LCParser& p, int32_t element) {
    LSImage image;
    if (!startPicture(p, element, image)) return 0;
    image.alt = keptAttribute(p, "ALT", kUrlSize);
    p.attributes.hasAttr("ISMAP", &image.ismap);
    int32_t align = parseAlign(p.attrValue("ALIGN"));
    if (align == kAlignCenter) align = kAlignMiddle;
    if (align == 0) align = kAlignBottom;
    image.align = align;
    int32_t loaded = loadPicture(p, image);
    if (loaded < 0) return 0;
    p.env.output->putRecord(OUT_IMAGE, image);
    // The placeholder says that a picture is missing; its ALT text says which.
    if (loaded == 1 && image.alt[0]) writeBracketed(p, image.alt);
    return 0;
}

int32_t handleFigure(LCParser& p, int32_t element) {
    LSFigure figure;
    if (!startPicture(p, element, figure)) return 0;
    int32_t align = parseAlign(p.attrValue("ALIGN"));
    // A figure floats: the vertical placements and no ALIGN put it on the left.
    if (align == 0 || align == kAlignTop || align == kAlignMiddle || align == kAlignBottom) align = kAlignLeft;
    figure.align = align;
    if (loadPicture(p, figure) < 0) return 0;
    p.env.output->putRecord(OUT_FIGURE, figure);
    return 0;
}

int32_t handleFigureEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    return 0;
}
