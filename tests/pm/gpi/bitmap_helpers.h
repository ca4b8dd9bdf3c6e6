// Memory spaces and bitmaps for the bitmap, blit and device tests.
#pragma once

#include <cstdint>
#include <vector>

#include "pm/gpi.h"

namespace gpitest {

using namespace pm;

// A memory device context with a space on it, destroyed at the end of the test.
struct MemorySpace {
  MemorySpace() {
    dc = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    SIZEL page{0, 0};
    ps = GpiCreatePS(1, dc, &page, PU_PELS | GPIA_ASSOC);
  }
  ~MemorySpace() {
    const HBITMAP bm = GpiSetBitmap(ps, NULLHANDLE);
    if (bm != NULLHANDLE && bm != HBM_ERROR) GpiDeleteBitmap(bm);
    GpiDestroyPS(ps);
    DevCloseDC(dc);
  }
  HDC dc;
  HPS ps;
};

inline BITMAPINFO2 Info(ULONG cx, ULONG cy, USHORT bits, std::vector<std::uint32_t> palette = {}) {
  BITMAPINFO2 bmi;
  bmi.hdr.cx = cx;
  bmi.hdr.cy = cy;
  bmi.hdr.cBitCount = bits;
  bmi.hdr.cclrUsed = static_cast<ULONG>(palette.size());
  for (std::size_t i = 0; i < palette.size(); ++i) {
    bmi.argbColor[i] = RGB2{static_cast<BYTE>(palette[i]), static_cast<BYTE>(palette[i] >> 8),
                            static_cast<BYTE>(palette[i] >> 16), 0};
  }
  return bmi;
}

inline HBITMAP MakeBitmap(HPS hps, const BITMAPINFO2& bmi, const std::vector<BYTE>& bits) {
  return GpiCreateBitmap(hps, &bmi.hdr, CBM_INIT, bits.data(), &bmi);
}

// A 24-bit bitmap from rows of RGB values listed top row first.
inline HBITMAP Rgb24(HPS hps, const std::vector<std::vector<std::uint32_t>>& rowsTopFirst) {
  const ULONG h = static_cast<ULONG>(rowsTopFirst.size());
  const ULONG w = static_cast<ULONG>(rowsTopFirst[0].size());
  const ULONG stride = BitmapRowBytes(w, 24);
  std::vector<BYTE> bits(stride * h, 0);
  for (ULONG r = 0; r < h; ++r) {
    const auto& row = rowsTopFirst[h - 1 - r];  // data rows go from the bottom up
    for (ULONG x = 0; x < w; ++x) {
      bits[r * stride + 3 * x] = static_cast<BYTE>(row[x]);
      bits[r * stride + 3 * x + 1] = static_cast<BYTE>(row[x] >> 8);
      bits[r * stride + 3 * x + 2] = static_cast<BYTE>(row[x] >> 16);
    }
  }
  return MakeBitmap(hps, Info(w, h, 24), bits);
}

// A white bitmap of cx x cy at 24 bits per pixel.
inline HBITMAP Blank(HPS hps, ULONG cx, ULONG cy) {
  BITMAPINFOHEADER2 hdr;
  hdr.cx = cx;
  hdr.cy = cy;
  hdr.cBitCount = 24;
  return GpiCreateBitmap(hps, &hdr, 0, nullptr, nullptr);
}

}  // namespace gpitest
