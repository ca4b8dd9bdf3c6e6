// Painting pictures: icon images (twice, with raster operations that show the image plain, or
// inverted while pressed), bit images centred in the control, and colour icons with their
// optional text, each through the toolkit's plain bitmap path. Monochrome images draw their
// 1 bits white and their 0 bits black there.
#include <cstring>

#include "dialogs/class_picture.h"
#include "graphics/bitmap_draw.h"

using namespace pm;

namespace lpxctl {
namespace {

constexpr LONG kNotSrcAnd = 0x22;  // NOT source AND destination
constexpr LONG kPatOrSrc = 0xFC;   // pattern OR source
constexpr LONG kTextGap = 8;       // image and placed text keep this far from the edge
constexpr LONG kFrameInset = 3;    // contents inside a button frame

// A record over a monochrome image of w x h pixels (rows of 32-bit units, bottom-up) drawn at
// x, y (top left) of the control.
c_bitmap monoRecord(uint8_t* image, LONG w, LONG h, LONG x, LONG y) {
  c_bitmap bm{};
  bm.data = image;
  bm.width = static_cast<int16_t>(w);
  bm.height = static_cast<int16_t>(h);
  bm.colors = 2;
  bm.planes = 1;
  bm.bits = 1;
  bm.src_w = bm.dst_w = static_cast<int16_t>(w);
  bm.src_h = bm.dst_h = static_cast<int16_t>(h);
  bm.dst_x = static_cast<int16_t>(x);
  bm.dst_y = static_cast<int16_t>(y);
  bm.format = 1;
  bm.data_size = Lpx_Bitmap_Row_Bytes(static_cast<int32_t>(w), 1) * static_cast<int32_t>(h);
  bm.transparent = -1;
  return bm;
}

void drawRecord(Paint& p, c_bitmap bm, LONG rop) {
  Li_draw_bitmap_rop(p.hps(), static_cast<int32_t>(p.height()), &bm, rop, 0);
}

void paintIcon(Paint& p, const LpxObject& o) {
  const LpxIconBlock* ib = o.block.icon;
  if (!ib || !ib->image || ib->width <= 0 || ib->height <= 0) return;
  const c_bitmap bm = monoRecord(ib->image, ib->width, ib->height, ib->x, ib->y);
  if (o.flags & LPX_OF_SELECTED) {
    drawRecord(p, bm, ROP_NOTSRCERASE);
    drawRecord(p, bm, kNotSrcAnd);
  } else {
    drawRecord(p, bm, ROP_SRCPAINT);
    drawRecord(p, bm, ROP_SRCAND);
  }
}

void paintBits(Paint& p, const LpxObject& o) {
  const LpxBitBlock* bb = o.block.bits;
  const bool selected = o.flags & LPX_OF_SELECTED;
  const bool exit = o.flags & LPX_OF_EXIT;
  if (exit) PaintButtonFrame(p, o.flags & LPX_OF_DISABLED, selected);
  if (!bb || !bb->image || bb->widthBytes <= 0 || bb->height <= 0) return;
  const LONG w = bb->widthBytes * 8, h = bb->height;
  LONG x = (p.width() - w) / 2, y = (p.height() - h) / 2;
  LONG rop = ROP_SRCAND;
  if (exit && selected) {
    ++x;
    ++y;
  } else if (!exit && selected) {
    rop = kNotSrcAnd;
  }
  drawRecord(p, monoRecord(bb->image, w, h, x, y), rop);
}

// One dimension of a colour icon's image inside the content area [start, start + room):
// cropped symmetrically when larger, else at `at` (a position inside the area).
void fit(LONG size, LONG room, LONG at, int16_t* src, int16_t* srcSize, int16_t* dst) {
  if (size > room) {
    *src = static_cast<int16_t>(*src + (size - room) / 2);
    *srcSize = static_cast<int16_t>(room);
    at = 0;
  }
  *dst = static_cast<int16_t>(at);
}

void paintColourIcon(Paint& p, const LpxObject& o) {
  const LpxColourBitBlock* cb = o.block.colourBits;
  if (!cb) return;
  const HPS hps = p.hps();
  const bool disabled = o.flags & LPX_OF_DISABLED;
  const char* text = cb->text && cb->text->text && *cb->text->text ? cb->text->text : nullptr;
  LONG left = 0, top = 0, w = p.width(), h = p.height();
  if (o.flags & LPX_OF_EXIT) {
    PaintButtonFrame(p, disabled && !text, o.flags & LPX_OF_SELECTED);
    left = top = kFrameInset;
    w -= 2 * kFrameInset;
    h -= 2 * kFrameInset;
  }
  const int32_t placement = text ? cb->placement : -1;
  if (cb->bitmap && cb->bitmap->width > 0 && cb->bitmap->height > 0) {
    c_bitmap bm = *cb->bitmap;  // the tree's record keeps its own source and target
    const LONG iw = bm.width, ih = bm.height;
    LONG x = (w - iw) / 2, y = (h - ih) / 2;
    switch (placement) {
      case 0: x = kTextGap; break;
      case 1: x = w - kTextGap - iw; break;
      case 2: y = kTextGap; break;
      case 3: y = h - kTextGap - ih; break;
      default: break;
    }
    bm.src_x = 0;
    bm.src_y = 0;
    bm.src_w = bm.width;
    bm.src_h = bm.height;
    fit(iw, w, x, &bm.src_x, &bm.src_w, &bm.dst_x);
    fit(ih, h, y, &bm.src_y, &bm.src_h, &bm.dst_y);
    bm.dst_x = static_cast<int16_t>(bm.dst_x + left);
    bm.dst_y = static_cast<int16_t>(bm.dst_y + top);
    bm.dst_w = bm.src_w;
    bm.dst_h = bm.src_h;
    if (disabled && !text) {
      GpiSetPattern(hps, PATSYM_HALFTONE);
      drawRecord(p, bm, kPatOrSrc);
      GpiSetPattern(hps, PATSYM_DEFAULT);
    } else {
      drawRecord(p, bm, ROP_SRCCOPY);
    }
  }
  if (!text) return;
  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  // Reference points in the control's bottom-up coordinates.
  const LONG bottom = p.height() - top - h;
  LONG x = left + w / 2, y = bottom + h / 2, horiz = TA_CENTER, vert = TA_HALF;
  switch (placement) {
    case 0: x = left + w - kTextGap; horiz = TA_RIGHT; break;
    case 1: x = left + kTextGap; horiz = TA_LEFT; break;
    case 2: y = bottom + kTextGap; vert = TA_BOTTOM; break;
    case 3: y = bottom + h - kTextGap; vert = TA_TOP; break;
    default: break;
  }
  GpiSetTextAlignment(hps, horiz, vert);
  const POINTL at{x, y};
  GpiCharStringAt(hps, &at, static_cast<LONG>(std::strlen(text)), text);
  if (disabled) {
    p.Line(left, top, left + w - 1, top + h - 1, CLR_RED);
    p.Line(left, top + h - 1, left + w - 1, top, CLR_RED);
  }
}

}  // namespace

void PaintPicture(Paint& p, const LpxObject& o) {
  GpiSetColor(p.hps(), CLR_BLACK);
  GpiSetBackColor(p.hps(), CLR_WHITE);
  switch (o.type) {
    case LPX_OBJ_ICON: paintIcon(p, o); break;
    case LPX_OBJ_BITIMAGE: paintBits(p, o); break;
    case LPX_OBJ_COLOURICON: paintColourIcon(p, o); break;
    default: break;
  }
}

}  // namespace lpxctl
