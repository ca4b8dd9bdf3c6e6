// What the layout draws with the toolkit: fonts, words, bitmaps, filled rectangles, frames and
// the tiled background. Document coordinates come in; the scroll offsets are taken off just
// before each toolkit call, and nothing outside the update band is drawn.
#include <algorithm>
#include <cstring>
#include <utility>

#include "layout/viewer.h"
#include "lpx/bitmap.h"
#include "lpx/draw.h"

bool LCViewer::isVisible(int32_t y, int32_t height) const {
    return y <= view.updateY + view.updateHeight && y + height >= view.updateY;
}

namespace {

bool isFontOf(const LSFontKey& font, const LSTextStyle& style, int16_t window) {
    if (font.size != style.size || font.flags != style.fontFlags || font.window != window) return false;
    // Faces are mostly padded with zeros alike: the whole field compares at once.
    return std::memcmp(font.face, style.face, kFaceSize) == 0 || std::strncmp(font.face, style.face, kFaceSize) == 0;
}

}  // namespace

void LCViewer::chooseFont(const LSTextStyle& style) {
    if (fontNumber_ < 0 || !isFontOf(font_, style, view.window)) {
        fontHeightKnown_ = false;
        // Pages go back and forth between two fonts (text and links, text and code): the one
        // before is kept at hand.
        if (otherFontNumber_ >= 0 && isFontOf(otherFont_, style, view.window)) {
            std::swap(font_, otherFont_);
            std::swap(fontNumber_, otherFontNumber_);
        } else {
            otherFont_ = font_;
            otherFontNumber_ = fontNumber_;
            std::memcpy(font_.face, style.face, kFaceSize);
            font_.face[kFaceSize - 1] = 0;
            font_.size = style.size;
            font_.flags = style.fontFlags;
            font_.window = view.window;
            fontNumber_ = fonts_.number(font_);
            // A table started again numbers its fonts anew.
            if (fonts_.count() == 1) otherFontNumber_ = -1;
        }
    }
    colour_ = printing ? 1 : clampShort(style.colour);
    wantTextMode_ = true;
}

void LCViewer::applyFont(const LSTextStyle& style) {
    chooseFont(style);
    sendText(true);
}

void LCViewer::sendText(bool forDrawing) {
    // Text is drawn in write mode 2 once a font was chosen after the last fill or frame (which
    // set mode 1 and leave it to the text drawn before the next choice).
    if (forDrawing && wantTextMode_ && !textWriteMode_) {
        L_Set_Writemode(view.window, 2);
        textWriteMode_ = true;
    }
    const bool fontSent = sentText_.valid && sentText_.font == font_;
    if (fontSent && (!forDrawing || sentText_.colour == colour_)) return;
    L_Text_Settings(view.window, font_.face, colour_, clampShort(font_.size), 0, clampShort(font_.flags), 0, 1);
    sentText_ = {font_, colour_, true};
}

void LCViewer::forgetFontHeights() {
    fonts_.clear();
    fontNumber_ = otherFontNumber_ = -1;
    fontHeightKnown_ = false;
    sentText_.valid = false;
    textWriteMode_ = false;
    wantTextMode_ = false;
}

LSFontHeight LCViewer::askFontHeight() {
    if (const LSFontHeight* known = fonts_.height(fontNumber_)) {
        fontHeight_ = *known;
        fontHeightKnown_ = true;
        return fontHeight_;
    }
    sendText(false);
    int16_t ascent = 0, descent = 0;
    L_Get_Font_Height(view.window, &ascent, &descent);
    if (ascent <= 0) {
        int16_t width = 0, height = 0;
        L_Get_Text_Size(view.window, "TgX", &width, &height);
        ascent = height;
        descent = 0;
    }
    fontHeight_ = {std::max<int32_t>(ascent, 0), std::max<int32_t>(descent, 0)};
    fontHeightKnown_ = true;
    // Kept only for a font applied in this pass (before, the toolkit may hold another one).
    fonts_.storeHeight(fontNumber_, fontHeight_);
    return fontHeight_;
}

void LCViewer::drawWord(int32_t x, int32_t y, int32_t height, const char* text) {
    if (measuring != 0 || text[0] == 0) return;
    if (!isVisible(y - view.scrollY, height)) return;
    sendText(true);
    L_Text(view.window, clampShort(x - view.scrollX), clampShort(y - view.scrollY), text);
}

void LCViewer::drawBitmap(c_bitmap* bitmap, const LSBox& box, int16_t mode) {
    if (bitmap == nullptr || bitmap->data == nullptr || measuring != 0) return;
    if (box.width < 1 || box.height < 1 || !isVisible(box.y - view.scrollY, box.height)) return;
    // The record may be shared with other uses of the same picture: draw through a copy.
    c_bitmap placed = *bitmap;
    placed.dst_x = clampShort(box.x - view.scrollX);
    placed.dst_y = clampShort(box.y - view.scrollY);
    placed.dst_w = clampShort(box.width);
    placed.dst_h = clampShort(box.height);
    // The picture is drawn at its own scale (on printed pages enlarged by the page layout's
    // factors), cut to the target; a target larger than the bitmap stretches it rather than
    // reading past its pixels.
    const int32_t scaleX = printing ? std::max(pages.scaleX, 1) : 1;
    const int32_t scaleY = printing ? std::max(pages.scaleY, 1) : 1;
    placed.src_x = 0;
    placed.src_y = 0;
    placed.src_w = int16_t(std::min<int32_t>(std::max(placed.dst_w / scaleX, 1), bitmap->width));
    placed.src_h = int16_t(std::min<int32_t>(std::max(placed.dst_h / scaleY, 1), bitmap->height));
    L_Draw_Bitmap(view.window, &placed, mode);
}

void LCViewer::fillRect(const LSBox& box, int32_t colour) {
    if (measuring != 0 || !isVisible(box.y - view.scrollY, box.height)) return;
    L_Set_Writemode(view.window, 1);
    textWriteMode_ = wantTextMode_ = false;
    L_Fill_Settings(view.window, clampShort(colour), 0, 0, 0);
    int32_t x = box.x - view.scrollX, y = box.y - view.scrollY;
    LpxRect r{clampShort(x), clampShort(y), clampShort(x + box.width), clampShort(y + box.height)};
    L_Rect(view.window, &r);
}

void LCViewer::drawFrame3D(const LSBox& box, bool raised, int32_t lineWidth) {
    if (measuring != 0 || !isVisible(box.y - view.scrollY, box.height)) return;
    int32_t left = box.x + lineWidth / 2 - view.scrollX, top = box.y + lineWidth / 2 - view.scrollY;
    int16_t l = clampShort(left), t = clampShort(top);
    int16_t r = clampShort(left + box.width), b = clampShort(top + box.height);
    int16_t first = clampShort(raised ? colors_.light : colors_.dark);
    int16_t second = clampShort(raised ? colors_.dark : colors_.light);
    int16_t width = clampShort(lineWidth);
    L_Set_Writemode(view.window, 1);
    textWriteMode_ = wantTextMode_ = false;
    L_Line_Settings(view.window, first, 1, width, 0, 0);
    L_Line(view.window, l, b, l, t);
    L_Line(view.window, l, t, r, t);
    L_Line_Settings(view.window, second, 1, width, 0, 0);
    L_Line(view.window, r, b, r, t);
    L_Line(view.window, l, b, r, b);
}

void LCViewer::tileBackground() {
    c_bitmap* tile = colors_.backgroundBitmap;
    // A cell being measured draws nothing, so it must not move the tiling on either.
    if (printing || measuring != 0 || tile == nullptr || tile->width < 1 || tile->height < 1) return;
    for (; view.tilingY - tile->height < view.documentHeight; view.tilingY += tile->height) {
        for (int32_t x = 0; x < view.workWidth; x += tile->width) {
            drawBitmap(tile, {x, view.tilingY, tile->width, tile->height}, 3);
        }
    }
}
