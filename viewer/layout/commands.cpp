// The output commands as the layout carries them out: styles, anchors, inline and floating
// pictures, rules, clears, preformatted text, form controls, tables, cell ends and bullets.
#include <algorithm>
#include <cstring>

#include "layout/clamped_math.h"
#include "layout/output.h"
#include "layout/viewer.h"
#include "lpx/bitmap.h"

void LCViewer::doCommand(bool draw) {
    uint8_t code = 0;
    uint32_t value = 0;
    if (output_.readCommand(&code, &value) != 0) return;
    switch (code) {
    case OUT_FONT: styleCommand(value, false); break;
    case OUT_STYLE: styleCommand(value, true); break;
    case OUT_ANCHOR:
        // Anchors are made by the full pass only (not while a cell is measured); a replay
        // leaves their rectangles alone.
        if (draw && !repainting && measuring == 0) {
            if (const LSAnchor* a = output_.record<LSAnchor>(value)) anchorCommand(a);
        }
        break;
    case OUT_IMAGE:
        if (LSImage* image = output_.record<LSImage>(value)) imageCommand(*image, draw);
        break;
    case OUT_FIGURE:
        if (LSFigure* figure = output_.record<LSFigure>(value)) figureCommand(*figure, draw);
        break;
    case OUT_RULE:
        if (draw) {
            if (const LSRule* rule = output_.record<LSRule>(value)) ruleCommand(*rule);
        }
        break;
    case OUT_CLEAR:
        if (const LSClear* clear = output_.record<LSClear>(value)) clearCommand(*clear, draw);
        break;
    case OUT_PRE: context.line.current.keepSpaces = value != 0 ? 1 : 0; break;
    case OUT_CONTROL: controlCommand(value, draw); break;
    case OUT_TABLE: tableCommand(value, draw); break;
    case OUT_CELLEND: context.line.ended = 1; break;
    case OUT_BULLET:
        if (LSBullet* bullet = output_.record<LSBullet>(value)) bulletCommand(*bullet, draw);
        break;
    default: break;
    }
}

void LCViewer::styleCommand(uint32_t value, bool wholeStyle) {
    const LSTextStyle* style = output_.record<LSTextStyle>(value);
    if (style == nullptr) return;
    LSTextStyle& current = context.line.current.style;
    if (wholeStyle) {
        current = *style;
    } else {
        std::memcpy(current.face, style->face, sizeof current.face);
        current.face[kFaceSize - 1] = 0;
        current.size = style->size;
        current.colour = style->colour;
        current.fontFlags = style->fontFlags;
    }
    chooseFont(current);
}

void LCViewer::anchorCommand(const LSAnchor* anchor) {
    const LSLinePos& c = context.line.current;
    if (LSHotArea* a = anchors_.get(anchor->listedAt); a != nullptr && a->anchor == anchor) {
        // The second command of an anchor ends it: its last line gets a rectangle of its own.
        if (openAnchor_ == anchor->listedAt) openAnchor_ = -1;
        if (a->rectCount == 2) {
            a->rects[2].left = a->rects[1].left;
            a->rects[1].bottom = c.y;
            a->rectCount = 3;
        }
        if (a->rectCount < 1) return;
        LSHotRect& last = a->rects[a->rectCount - 1];
        last.right = c.x;
        last.top = c.y;
        last.bottom = c.y + c.lineHeight;
        return;
    }
    if (anchors_.count() >= kAnchorLimit) return;
    LSHotArea area;
    area.anchor = anchor;
    area.rectCount = 1;
    area.rects[0] = {c.x, c.y, c.x, c.y + c.lineHeight};
    area.streamPosition = c.streamPosition;
    int32_t index = anchors_.append(area);
    anchor->listedAt = index;
    if (!anchor->nameOnly) openAnchor_ = index;
}

namespace {

// The size and spacing of a picture from its attributes and its bitmap.
struct LSPictureSize {
    int32_t width, height, hspace, vspace;
};

LSPictureSize pictureSize(const LSPictureRecord& r, int32_t available) {
    LSPictureSize p;
    p.width = r.width >= 1 ? r.width : r.picture.width;
    if (r.width >= 1 && r.widthUnit == WIDTH_PERCENT) p.width = percentOf(available, r.width);
    p.height = r.height >= 1 ? r.height : r.picture.height;
    p.hspace = r.hspace >= 1 ? r.hspace : 2;
    p.vspace = r.vspace >= 1 ? r.vspace : 0;
    // Pictures are drawn through 16-bit toolkit calls: sizes and spaces beyond those only
    // overflow the positions they are added to.
    p.width = std::clamp(p.width, 0, 32767);
    p.height = std::clamp(p.height, 0, 32767);
    p.hspace = std::min(p.hspace, 32767);
    p.vspace = std::min(p.vspace, 32767);
    return p;
}

// On printed pages pictures are enlarged by the printer's resolution over the screen's;
// widths given in percent of the line already are the page's.
LSPictureSize printedSize(LSPictureSize p, const LSPictureRecord& r, const LSPageLayout& pages) {
    if (!(r.width >= 1 && r.widthUnit == WIDTH_PERCENT)) p.width = scaledLength(p.width, pages.scaleX);
    p.height = scaledLength(p.height, pages.scaleY);
    return p;
}

// Tests align as bits, left first, so left wins if both are set.
int32_t floatSide(int32_t align) {
    if (align & kAlignLeft) return kMarginLeft;
    if (align & kAlignRight) return kMarginRight;
    return kMarginText;
}

}  // namespace

void LCViewer::imageCommand(LSImage& image, bool draw) {
    LSLinePos& c = context.line.current;
    LSPictureSize p = pictureSize(image, rightEdgeAt(c.y) - leftEdgeAt(c.y));
    if (printing) p = printedSize(p, image, pages);
    int32_t side = floatSide(image.align);
    if (side == kMarginText) {
        int32_t offset = placeInline(p.height + 2 * p.vspace, image.align, draw);
        if (draw) drawBitmap(image.picture.bitmap, {c.x + p.hspace, c.y + p.vspace + offset, p.width, p.height}, 3);
        // Advances in both passes, by the picture and the space on its two sides: width 100 with
        // hspace 2 moves x by 104. A floating picture leaves x alone.
        c.x += p.width + 2 * p.hspace;
        return;
    }
    if (draw && !repainting) {
        image.marginBlock = placeFloat(image.picture.bitmap, p.width, p.height, p.hspace, p.vspace, side, 0);
    }
}

void LCViewer::figureCommand(LSFigure& figure, bool draw) {
    if (!draw || repainting) return;
    const LSLinePos& c = context.line.current;
    LSPictureSize p = pictureSize(figure, rightEdgeAt(c.y) - leftEdgeAt(c.y));
    if (printing) p = printedSize(p, figure, pages);
    int32_t side = floatSide(figure.align);
    if (side != kMarginText) {
        figure.marginBlock = placeFloat(figure.picture.bitmap, p.width, p.height, p.hspace, p.vspace, side, p.vspace);
    }
}

// Hangs a float below the current line, paints it and records a margin block for it. At y 100 with
// line height 20, vspace 5 and picture height 50, the block starts at 125 and is 60 high. An image
// passes pictureDy 0 and is drawn at 125; a figure passes vspace and is drawn at 130.
LSMarginBlock* LCViewer::placeFloat(c_bitmap* bitmap, int32_t width, int32_t height, int32_t hspace, int32_t vspace,
                          int32_t side, int32_t pictureDy) {
    const LSLinePos& c = context.line.current;
    int32_t blockWidth = width + 2 * hspace, blockHeight = height + 2 * vspace;
    int32_t blockY = c.y + c.lineHeight + vspace;
    // The edges are taken at the block's own y, not the line's, because other floats may narrow
    // the two differently.
    int32_t blockX = side == kMarginLeft ? leftEdgeAt(blockY) : rightEdgeAt(blockY) - blockWidth;
    LSBox picture{blockX + hspace, blockY + pictureDy, width, height};
    drawBitmap(bitmap, picture, 3);
    // A float beyond the 128 blocks is drawn but does not narrow the text.
    LSMarginBlock* b = addBlock(side, blockX, blockY, blockWidth, blockHeight);
    if (b) {
        b->bitmap = bitmap;
        b->pictureX = picture.x;
        b->pictureY = picture.y;
        b->pictureWidth = picture.width;
        b->pictureHeight = picture.height;
    }
    growDocument(blockY + blockHeight);
    return b;
}

void LCViewer::ruleCommand(const LSRule& rule) {
    const LSLinePos& c = context.line.current;
    int32_t left = leftEdgeAt(c.y), right = rightEdgeAt(c.y);
    int32_t width = right - left;
    if (rule.width >= 1) width = rule.widthUnit == WIDTH_PERCENT ? percentOf(right - left, rule.width) : rule.width;
    int32_t x = left;
    if (width != right - left) {
        if (rule.align == kAlignRight) x = clampToInt32(int64_t(right) - width);
        else if (rule.align != kAlignLeft) x = clampToInt32(left + (int64_t(right) - left - width) / 2);
    }
    LSBox box{x, c.y + c.lineHeight / 2 - c.style.lineGap / 10, width, rule.size >= 2 ? rule.size : 2};
    if (rule.noshade) fillRect(box, colors_.dark);
    else drawFrame3D(box, false, 1);
    chooseFont(c.style);
}

// Clearing is done by giving the line an inline item tall enough to reach below the floats, not by
// moving y directly. Only blocks that cross the current y count, and a side without any keeps the
// current y as its end.
void LCViewer::clearCommand(const LSClear& clear, bool draw) {
    LSLinePos& c = context.line.current;
    int32_t target = 0;
    if (clear.kind == kClearToSide) {
        int32_t left = c.y, right = c.y;
        const LSLineSnapshot& s = context.line;
        for (int32_t i = 1; i < s.marginCount; ++i) {
            const LSMarginBlock& b = *s.margins[i];
            if (c.y < b.y || c.y > b.y + b.height) continue;
            if (b.side == kMarginLeft) left = std::max(left, b.y + b.height);
            if (b.side == kMarginRight) right = std::max(right, b.y + b.height);
        }
        if (clear.side == kClearLeft) target = left;
        else if (clear.side == kClearRight) target = right;
        else if (clear.side == kClearAll) target = std::max(left, right);
        // Turns the end position into a height: at y 100 with line height 20 and a float ending at
        // 180, the item is 100 high.
        if (target >= 1) target = target - c.y + c.lineHeight;
    } else {
        target = clear.distance;
    }
    placeInline(target, kAlignBottom, draw);
    // The left edge may differ below the cleared floats, so x is taken again from there; a plain
    // distance keeps x.
    if (clear.kind == kClearToSide) c.x = leftEdgeAt(c.y + target + c.lineHeight) + c.style.firstLineOffset;
}

void LCViewer::bulletCommand(LSBullet& bullet, bool draw) {
    LSLinePos& c = context.line.current;
    if (!draw) bullet.size = c.textHeight / 2;
    else drawFrame3D({c.x, c.y + bullet.size / 2, bullet.size, bullet.size}, bullet.kind == kBulletDisc, 1);
    c.x += bullet.size;
    chooseFont(c.style);
}

void LCViewer::controlCommand(uint32_t control, bool draw) {
    if (printing || hooks.measureControl == nullptr) return;
    LSLinePos& c = context.line.current;
    int32_t width = 0, height = 0, align = 0;
    if (hooks.measureControl(hooks.controlsOwner, control, &width, &height, &align) != 0) return;
    // The control measured its text in a font of its own.
    sentText_.valid = false;
    chooseFont(c.style);
    int32_t offset = placeInline(height + 6, align, draw);
    if (draw && !repainting && measuring == 0 && hooks.moveControl) {
        hooks.moveControl(hooks.controlsOwner, control, c.x - view.scrollX, c.y - view.scrollY + offset);
    }
    c.x += width;
}

void LCViewer::tableCommand(uint32_t table, bool draw) {
    LSLinePos& c = context.line.current;
    LSMarginBlock* block = findTableBlock(table);
    // The measure pass of a full layout (or of a cell) lays the table out for its place and
    // (re)places its block there; a table met again is only moved.
    if (!draw && !repainting && hooks.layoutTable) {
        LSTablePlace place;
        // Below what the line holds already; a table that starts its line starts at its top.
        const bool lineEmpty = c.x == context.line.lineStart.x;
        int32_t blockY = lineEmpty ? c.y : c.y + c.lineHeight;
        if (hooks.layoutTable(hooks.owner, *this, table, c.x, blockY, &place) == 0) {
            int32_t x = c.x;
            int32_t left = leftEdgeAt(blockY), right = rightEdgeAt(blockY);
            if (place.align == kAlignLeft) x = left;
            else if (place.align == kAlignRight) x = right - place.width - 4;
            else if (place.align == kAlignCenter) x = std::max(left, left + (right - left - place.width) / 2);
            if (block == nullptr) block = addBlock(kMarginText, x, blockY, place.width, place.height);
            if (block) {
                block->owner = int32_t(table);
                block->x = x;
                block->y = blockY;
                block->width = place.width;
                block->height = place.height;
                block->endPosition = place.endPosition;
            }
            growDocument(blockY + place.height);
        }
    }
    int32_t endPosition = block ? block->endPosition : hooks.tableEnd ? hooks.tableEnd(hooks.owner, table) : -1;
    // A table without a place is still skipped, so its cells' end marks are never read as the
    // end of the page; the read position only ever moves forward.
    if (endPosition <= output_.readPosition()) return;
    if (block) {
        // Replays paint the page's tables after the lines (repaintFromCache); a cell being
        // measured paints nothing.
        if (draw && !repainting && measuring == 0 && hooks.paintTable) {
            hooks.paintTable(hooks.owner, *this, table, *block);
        }
        c.y = block->y + block->height;
        c.x = leftEdgeAt(c.y) + c.style.firstLineOffset;
        // The line goes on below the table: only what follows there gives it a height, so a
        // table that ends its line (or its cell) is not followed by an empty line's height.
        if (!draw) {
            c.lineHeight = 0;
            c.raise = 0;
            c.textHeight = 0;
            c.ascent = 0;
            c.descent = 0;
        }
    }
    output_.setReadPosition(endPosition);
}
