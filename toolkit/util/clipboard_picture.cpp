// Copying a rectangle of a window to the clipboard as a bitmap.
#include "graphics/draw_surface.h"
#include "lpx/files_system.h"
#include "lpx/instance.h"
#include "pm/bitmaps.h"
#include "pm/dev.h"
#include "pm/gpi.h"
#include "util/clipboard_put.h"

using namespace pm;

namespace {

// A memory presentation space with a new bitmap of cx x cy pixels selected into it, in the
// first (best) bitmap format of the display. Releasing it keeps the bitmap unless it is
// still owned here.
class PictureBuffer {
 public:
  PictureBuffer(HAB hab, LONG cx, LONG cy) {
    dc_ = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    if (dc_ == DEV_ERROR) return;
    SIZEL page{0, 0};
    ps_ = GpiCreatePS(hab, dc_, &page, PU_PELS | GPIA_ASSOC);
    if (!ps_) return;
    LONG format[2] = {1, 24};
    GpiQueryDeviceBitmapFormats(ps_, 2, format);
    BITMAPINFOHEADER2 hdr;
    hdr.cx = static_cast<ULONG>(cx);
    hdr.cy = static_cast<ULONG>(cy);
    hdr.cPlanes = static_cast<USHORT>(format[0]);
    hdr.cBitCount = static_cast<USHORT>(format[1]);
    bitmap_ = GpiCreateBitmap(ps_, &hdr, 0, nullptr, nullptr);
    if (bitmap_ && GpiSetBitmap(ps_, bitmap_) == HBM_ERROR) {
      GpiDeleteBitmap(bitmap_);
      bitmap_ = NULLHANDLE;
    }
  }
  ~PictureBuffer() {
    if (ps_) {
      GpiSetBitmap(ps_, NULLHANDLE);
      GpiDestroyPS(ps_);
    }
    if (dc_ != DEV_ERROR) DevCloseDC(dc_);
    if (bitmap_) GpiDeleteBitmap(bitmap_);
  }
  PictureBuffer(const PictureBuffer&) = delete;
  PictureBuffer& operator=(const PictureBuffer&) = delete;

  bool ready() const { return bitmap_ != NULLHANDLE; }
  HPS ps() const { return ps_; }
  // Deselects the bitmap and hands it over; the buffer no longer frees it.
  HBITMAP release() {
    GpiSetBitmap(ps_, NULLHANDLE);
    const HBITMAP b = bitmap_;
    bitmap_ = NULLHANDLE;
    return b;
  }

 private:
  HDC dc_ = DEV_ERROR;
  HPS ps_ = NULLHANDLE;
  HBITMAP bitmap_ = NULLHANDLE;
};

}  // namespace

extern "C" int16_t L_Copy_Pic2Scrap(int16_t window, const LpxRect* rect) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w || !rect) return -1;
  const LONG cx = rect->x2 - rect->x1, cy = rect->y2 - rect->y1;
  if (cx <= 0 || cy <= 0) return -1;
  const LpxInstance* inst = Li_get_global_variables(w->instance);
  const HAB hab = inst && inst->hab ? inst->hab : WinQueryAnchorBlock(HWND_DESKTOP);
  PictureBuffer buffer(hab, cx, cy);
  if (!buffer.ready()) return -1;

  const HPS source = Li_begin_draw(window);
  if (!source) return -1;
  // Work-area rows y1 ... y2 - 1 are the surface's bottom-up rows top - (y2 - 1) ... top - y1.
  // There is one thread, so nothing can repaint the window between here and the copy.
  const LONG top = Li_top_row(window);
  const POINTL points[3] = {{0, 0}, {cx, cy}, {rect->x1, top - rect->y2 + 1}};
  const LONG copied = GpiBitBlt(buffer.ps(), source, 3, points, ROP_SRCCOPY, BBO_IGNORE);
  Li_end_draw(window);
  if (copied != GPI_OK) return -1;

  const HBITMAP picture = buffer.release();
  if (!Lpx_Put_On_Clipboard(picture, CF_BITMAP, CFI_HANDLE)) {
    GpiDeleteBitmap(picture);
    return -1;
  }
  return 0;
}
