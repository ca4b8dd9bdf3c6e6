// Text edges between floating blocks, and the vertical placement of inline objects.
#include <algorithm>

#include "layout/viewer.h"

namespace {

// Both ends count: a block at y 10 with height 20 still narrows a line at y 30.
bool spans(const LSMarginBlock& b, int32_t y) { return y >= b.y && y <= b.y + b.height; }

}  // namespace

// Starts from the text area and lets left floats crossing y push the edge right. The furthest one
// wins; their widths do not add up.
int32_t LCViewer::leftEdgeAt(int32_t y) const {
    const LSLineSnapshot& s = context.line;
    if (s.marginCount < 1) return 0;
    int32_t edge = s.margins[0]->x;
    for (int32_t i = 1; i < s.marginCount; ++i) {
        const LSMarginBlock& b = *s.margins[i];
        if (b.side == kMarginLeft && spans(b, y)) edge = std::max(edge, b.x + b.width);
    }
    // Added to whichever edge won, so indented text keeps its distance from a float as well; zero
    // and negative indents change nothing.
    int32_t indent = s.current.style.leftIndent;
    return indent >= 1 ? edge + indent : edge;
}

int32_t LCViewer::rightEdgeAt(int32_t y) const {
    const LSLineSnapshot& s = context.line;
    if (s.marginCount < 1) return 0;
    int32_t edge = s.margins[0]->x + s.margins[0]->width;
    for (int32_t i = 1; i < s.marginCount; ++i) {
        const LSMarginBlock& b = *s.margins[i];
        if (b.side == kMarginRight && spans(b, y)) edge = std::min(edge, b.x);
    }
    int32_t indent = s.current.style.rightIndent;
    return indent >= 1 ? edge - indent : edge;
}

int32_t LCViewer::placeInline(int32_t h, int32_t flags, bool draw) {
    LSLinePos& c = context.line.current;
    const bool measure = !draw;
    // An object taller than the text whose top would lie above the line top pushes the text
    // of the line down (the raise grows) and keeps what lay below the text.
    auto lowered = [&](int32_t offset) {
        if (offset < 0) {
            if (measure) {
                // With raise 0, text height 16, line height 20 and a bottom-aligned object of 40,
                // the offset is -24. The raise becomes 24 and the line height 24 + 16 + 4 = 44,
                // where 4 is the space that was below the text.
                int32_t oldH = c.lineHeight, oldA = c.raise;
                c.raise += -offset;
                c.lineHeight = std::max(c.lineHeight, c.raise + c.textHeight + (oldH - oldA - c.textHeight));
            }
            offset = 0;
        }
        if (measure) c.lineHeight = std::max(c.lineHeight, offset + h);
        return offset;
    };
    // Without an alignment flag the object sits at the line top and the line height stays as it
    // is.
    int32_t offset = 0;
    if (flags & kAlignTop) {
        offset = c.raise;
        if (measure) c.lineHeight = std::max(c.lineHeight, c.raise + h);
    }
    if (flags & kAlignBottom) {
        // Only an object taller than the text can need the text pushed down, so a smaller one
        // skips the height changes.
        offset = c.textHeight < h ? lowered(c.raise + c.textHeight - h) : c.raise + c.textHeight - h;
    }
    if (flags & kAlignMiddle) {
        offset = c.textHeight < h ? lowered(c.raise - (h - c.textHeight) / 2) : c.raise + (c.textHeight - h) / 2;
    }
    return offset;
}

LSMarginBlock* LCViewer::addBlock(int32_t side, int32_t x, int32_t y, int32_t width, int32_t height) {
    LSLineSnapshot& s = context.line;
    if (s.marginCount >= kMarginBlocks) return nullptr;
    // A table cell's blocks are its own; the page has 128.
    if (blockStore == nullptr && blockCount_ >= kMarginBlocks) return nullptr;
    if (blockStore) blockStore->push_back(std::make_unique<LSMarginBlock>());
    LSMarginBlock& b = blockStore ? *blockStore->back() : blocks_[blockCount_++];
    b = LSMarginBlock{};
    b.owner = context.line.current.owner;
    b.side = side;
    b.x = x;
    b.y = y;
    b.width = width;
    b.height = height;
    s.margins[s.marginCount++] = &b;
    return &b;
}

LSMarginBlock* LCViewer::findTableBlock(uint32_t table) const {
    // Only the blocks of the current context: a page's or a cell's.
    const LSLineSnapshot& s = context.line;
    for (int32_t i = 1; i < s.marginCount; ++i) {
        LSMarginBlock* b = s.margins[i];
        if (b->side == kMarginText && uint32_t(b->owner) == table) return b;
    }
    return nullptr;
}
