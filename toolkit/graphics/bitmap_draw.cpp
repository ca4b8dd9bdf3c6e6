// Drawing bitmap records with the graphics engine's bit blits. The pixel arrays are in the
// layout the engine takes, so only the palette is reordered (red, green, blue to blue, green,
// red) into one of two reusable bitmap-information buffers.
#include "graphics/bitmap_draw.h"

#include "graphics/draw_surface.h"

#include "lpx/instance.h"
#include "lpx/memory.h"

using namespace pm;

namespace {

// The two drawing buffers: the image's header and palette, and the transparency mask's.
BITMAPINFO2* g_info[2] = {nullptr, nullptr};

bool buffersReady() {
  if (!g_info[0] || !g_info[1]) Lo_init_c_bitmap();
  return g_info[0] && g_info[1];
}

POINTL point(int32_t x, int32_t y) { return POINTL{x, y}; }

// The header of the record and its palette as the engine takes it. Fewer than 3 colours
// give the two-entry palette black, white.
void describe(const c_bitmap& bm, BITMAPINFO2* info) {
  info->hdr = BITMAPINFOHEADER2{};
  info->hdr.cx = static_cast<ULONG>(bm.width);
  info->hdr.cy = static_cast<ULONG>(bm.height);
  info->hdr.cPlanes = static_cast<USHORT>(bm.planes);
  info->hdr.cBitCount = static_cast<USHORT>(bm.bits);
  int colors = bm.colors;
  if (colors < 2) colors = bm.palette_count < 2 ? 2 : bm.palette_count;
  const int entries = bm.palette ? (bm.palette_count > 256 ? 256 : bm.palette_count) : 0;
  if (colors >= 3 && entries > 0) {
    info->hdr.cclrUsed = static_cast<ULONG>(entries);
    info->hdr.cclrImportant = static_cast<ULONG>(entries);
    for (int i = 0; i < entries; ++i) {
      const uint8_t* e = bm.palette + i * 4;
      info->argbColor[i] = RGB2{e[2], e[1], e[0], 0};
    }
  } else {
    info->hdr.cclrUsed = 2;
    info->argbColor[0] = RGB2{0, 0, 0, 0};
    info->argbColor[1] = RGB2{255, 255, 255, 0};
  }
}

// The blits run in device pels, so that a bitmap's pixels land on whole pels. A space in
// other page units (a printer page measures in 0.1 mm) keeps its positions: the target's
// top-left edge, dst_x and dst_y below the top of a surface surfaceHeight page units high, is
// taken to device pels while the space still has its own units, so a picture drawn at the
// position of a text appears at that text. The target's size stays dst_w x dst_h pels.
class PelSpace {
 public:
  PelSpace(HPS hps, int32_t surfaceHeight, const c_bitmap& bm, bool keepState) : hps_(hps) {
    topLeft_ = point(bm.dst_x, surfaceHeight - bm.dst_y);
    if (keepState) return;
    saved_ = GpiSavePS(hps);
    SIZEL page;
    const ULONG options = GpiQueryPS(hps, &page);
    if (options != GPI_ERROR && (options & PU_MASK) != PU_PELS) {
      GpiConvert(hps, CVTC_PAGE, CVTC_DEVICE, 1, &topLeft_);
      GpiSetPS(hps, &page, (options & ~PU_MASK) | PU_PELS);
    }
  }
  ~PelSpace() {
    if (saved_ != GPI_ERROR) GpiRestorePS(hps_, -1);
  }
  PelSpace(const PelSpace&) = delete;
  PelSpace& operator=(const PelSpace&) = delete;

  // Source and target corners in bottom-up pels: the target from the top-left edge, the
  // source inside the bitmap (src_y counted from its top row).
  void corners(const c_bitmap& bm, POINTL* p) const {
    p[0] = point(topLeft_.x, topLeft_.y - bm.dst_h);
    p[1] = point(topLeft_.x + bm.dst_w, topLeft_.y);
    p[2] = point(bm.src_x, bm.height - bm.src_h - bm.src_y);
    p[3] = point(bm.src_x + bm.src_w, bm.height - bm.src_y);
  }

 private:
  HPS hps_;
  LONG saved_ = GPI_ERROR;
  POINTL topLeft_;
};

bool drawable(const c_bitmap* bm) {
  return bm && bm->data != nullptr && bm->width > 0 && bm->height > 0 &&
         int64_t{Lpx_Bitmap_Row_Bytes(bm->width, bm->bits)} * bm->height <= bm->data_size;
}

// The transparent path: the target area goes into a work bitmap, the image is combined into
// it with XOR, ANDed with a mask that is white at the transparent index and black elsewhere,
// XORed again, and the work bitmap goes back. Pixels of the transparent index leave the
// surface as it was.
int16_t drawTransparent(HPS hps, int32_t surfaceHeight, c_bitmap* bm) {
  const PelSpace space(hps, surfaceHeight, *bm, false);
  BITMAPINFO2* image = g_info[0];
  BITMAPINFO2* mask = g_info[1];
  describe(*bm, image);
  *mask = *image;
  const bool mono = image->hdr.cclrUsed == 2 && (bm->colors < 3 || bm->bits == 1);
  if (!mono) {
    for (ULONG i = 0; i < mask->hdr.cclrUsed; ++i) {
      const BYTE v = static_cast<int>(i) == bm->transparent ? 255 : 0;
      mask->argbColor[i] = RGB2{v, v, v, 0};
    }
  }
  const HAB hab = 1;
  const HDC dc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  SIZEL page{0, 0};
  const HPS work = dc != DEV_ERROR ? GpiCreatePS(hab, dc, &page, PU_PELS | GPIA_ASSOC) : NULLHANDLE;
  BITMAPINFOHEADER2 hdr;
  hdr.cx = static_cast<ULONG>(bm->dst_w);
  hdr.cy = static_cast<ULONG>(bm->dst_h);
  hdr.cBitCount = 24;
  const HBITMAP workBitmap = work ? GpiCreateBitmap(work, &hdr, 0, nullptr, nullptr) : NULLHANDLE;
  int16_t result = 0;
  if (workBitmap && GpiSetBitmap(work, workBitmap) != HBM_ERROR) {
    POINTL target[4];
    space.corners(*bm, target);
    const POINTL whole[4] = {point(0, 0), point(bm->dst_w, bm->dst_h), target[2], target[3]};
    const POINTL fromSurface[3] = {point(0, 0), point(bm->dst_w, bm->dst_h), target[0]};
    const POINTL toSurface[3] = {target[0], target[1], point(0, 0)};
    GpiBitBlt(work, hps, 3, fromSurface, ROP_SRCCOPY, BBO_IGNORE);
    // A monochrome image is drawn through the image colours: 1 bits white and 0 bits black
    // for the image, and for the mask white where the transparent value is.
    GpiSetColor(work, CLR_TRUE);
    GpiSetBackColor(work, CLR_FALSE);
    GpiDrawBits(work, bm->data, image, 4, whole, ROP_SRCINVERT, BBO_IGNORE);
    if (mono) {
      GpiSetColor(work, bm->transparent == 1 ? CLR_TRUE : CLR_FALSE);
      GpiSetBackColor(work, bm->transparent == 1 ? CLR_FALSE : CLR_TRUE);
    }
    GpiDrawBits(work, bm->data, mask, 4, whole, ROP_SRCAND, BBO_IGNORE);
    GpiSetColor(work, CLR_TRUE);
    GpiSetBackColor(work, CLR_FALSE);
    GpiDrawBits(work, bm->data, image, 4, whole, ROP_SRCINVERT, BBO_IGNORE);
    result = GpiBitBlt(hps, work, 3, toSurface, ROP_SRCCOPY, BBO_IGNORE) == GPI_OK ? 1 : 0;
    GpiSetBitmap(work, NULLHANDLE);
  }
  if (workBitmap) GpiDeleteBitmap(workBitmap);
  if (work) GpiDestroyPS(work);
  if (dc != DEV_ERROR) DevCloseDC(dc);
  return result;
}

}  // namespace

extern "C" int16_t Lo_init_c_bitmap(void) {
  const int16_t instance = Li_get_current_instance();
  for (BITMAPINFO2*& info : g_info) {
    if (!info) info = static_cast<BITMAPINFO2*>(Li_Calloc(instance, sizeof(BITMAPINFO2)));
  }
  return g_info[0] && g_info[1] ? 1 : 0;
}

int32_t Lpx_Copy_Mode_Rop(int16_t mode) {
  switch (mode) {
    case 1: return ROP_SRCAND;
    case 2: return ROP_SRCERASE;
    case 4: return 0x22;  // not S and D
    case 7: return ROP_SRCPAINT;
    case 8: return ROP_NOTSRCERASE;
    case 12: return ROP_NOTSRCCOPY;
    case 13: return ROP_MERGEPAINT;
    default: return ROP_SRCCOPY;
  }
}

int16_t Li_draw_bitmap_rop(HPS hps, int32_t surfaceHeight, c_bitmap* bm, int32_t rop, int16_t flags) {
  if (!drawable(bm) || !buffersReady()) return 0;
  const PelSpace space(hps, surfaceHeight, *bm, flags & LPX_DRAW_KEEP_STATE);
  BITMAPINFO2* info = g_info[0];
  describe(*bm, info);
  if (bm->dst_w == 0) bm->dst_w = bm->src_w;
  if (bm->dst_h == 0) bm->dst_h = bm->src_h;
  POINTL p[4];
  space.corners(*bm, p);
  // Shrinking keeps thin dark lines of two-colour images (AND); palette images drop pixels.
  const ULONG shrink = bm->palette_count >= 3 ? BBO_IGNORE : BBO_AND;
  // The monochrome colours: 0 bits black (false), 1 bits white (true).
  GpiSetBackColor(hps, CLR_FALSE);
  GpiSetColor(hps, CLR_TRUE);
  GpiSetBackMix(hps, flags & LPX_DRAW_BACK_LEAVEALONE ? BM_LEAVEALONE : BM_OVERPAINT);
  GpiSetMix(hps, flags & LPX_DRAW_FORE_LEAVEALONE ? FM_LEAVEALONE : FM_OVERPAINT);
  const LONG drawn = GpiDrawBits(hps, bm->data, info, 4, p, rop, shrink);
  return drawn == GPI_OK ? 1 : 0;
}

int16_t Li_draw_bitmap_ps(HPS hps, int32_t surfaceHeight, c_bitmap* bm, int16_t mode) {
  if (!drawable(bm)) return 0;
  const bool transparent = bm->transparent >= 0 && bm->transparent < bm->palette_count &&
                           bm->palette_count <= 256 && bm->palette && bm->format == 1 &&
                           bm->dst_w != 0 && bm->dst_w == bm->src_w && bm->dst_h != 0 &&
                           bm->dst_h == bm->src_h;
  if (!transparent) return Li_draw_bitmap_rop(hps, surfaceHeight, bm, Lpx_Copy_Mode_Rop(mode), 0);
  const uint8_t* key = bm->palette + bm->transparent * 4;
  // A black key colour draws the image opaque, as a plain copy.
  if ((key[0] | key[1] | key[2]) == 0) return Li_draw_bitmap_rop(hps, surfaceHeight, bm, ROP_SRCCOPY, 0);
  if (!buffersReady()) return 0;
  return drawTransparent(hps, surfaceHeight, bm);
}

extern "C" int16_t L_Draw_Bitmap(int16_t window, c_bitmap* bitmap, int16_t mode) {
  const HPS hps = Li_begin_draw(window);
  if (!hps) return 0;
  const int16_t drawn = Li_draw_bitmap_ps(hps, Li_top_row(window) + 1, bitmap, mode);
  Li_end_draw(window);
  return drawn;
}
