// Bitmap objects and the conversion between their pixels and the classic bitmap data layout.
// A bitmap keeps its pixels as a 24-bit cairo image surface, so memory spaces draw into it
// like into a window; its bit count and palette decide how GpiQueryBitmapBits encodes them
// and whether it is a monochrome source (drawn through the image colours) in blits. The
// pixels of a 1-bit bitmap are black (0 bits) and white (1 bits).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gpi/canvas.h"
#include "pm/bitmaps.h"

namespace pm::gpi {

struct Bitmap {
  Bitmap(int w, int h, USHORT bits);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  Rgb pixel(int x, int yTopDown) const;
  void setPixel(int x, int yTopDown, Rgb c);
  // The pixels of a row, 0xFFRRGGBB (between cairo_surface_flush and cairo_surface_mark_dirty).
  std::uint32_t* row(int yTopDown) const;

  cairo_surface_t* surface = nullptr;  // CAIRO_FORMAT_RGB24, rows top-down
  int width = 0;
  int height = 0;
  USHORT bitCount = 24;
  std::vector<RGB2> palette;           // for 4 and 8 bits
  HPS selectedInto = NULLHANDLE;
};

Bitmap* FindBitmap(HBITMAP hbm);
HBITMAP AddBitmap(std::unique_ptr<Bitmap> bitmap);
bool RemoveBitmap(HBITMAP hbm);

// Largest width and height accepted for a bitmap (keeps a hostile header from asking for
// gigabytes).
constexpr ULONG kMaxBitmapSide = 16384;

// Number of palette entries a header implies (0 for 24 bits), or -1 for an unsupported bit
// count or compression.
int PaletteEntries(const BITMAPINFOHEADER2& hdr);
// The palette of `info` (PaletteEntries entries), or the default one for its bit count when
// `info` is null.
std::vector<RGB2> ReadPalette(const BITMAPINFO2* info, USHORT bitCount);
// Where the palette of a bitmap information record starts (cbFix bytes after its start).
const RGB2* PaletteOf(const BITMAPINFO2* info);
RGB2* PaletteOf(BITMAPINFO2* info);
// The default palette for 4 bits (the 16 default colours) and 8 bits (those, then a colour cube
// and a grey ramp).
std::vector<RGB2> DefaultPalette(USHORT bitCount);

// The source of a blit: a width x height rectangle of top-down pixels, of which only the part
// [x0, x1) x [y0, y1) exists (the rest lies outside the source's surface). `mono` marks
// pixels that stand for bits (black 0, white 1).
struct PixelImage {
  static constexpr Rgb kOutside = 0xFF000000u;  // no source pixel here
  int width = 0;
  int height = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool mono = false;
  std::vector<Rgb> px;  // (x1 - x0) x (y1 - y0)
  Rgb at(int x, int y) const {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return kOutside;
    return px[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(x1 - x0) + static_cast<std::size_t>(x - x0)];
  }
};

// Turns rows of classic bitmap data into pixels: 1-bit pixels black and white whatever the
// palette, 4 and 8 bits through the palette (black beyond it), 24 bits as blue, green, red;
// every pixel gets the top byte `top`.
class BitmapRowDecoder {
 public:
  BitmapRowDecoder(USHORT bitCount, const std::vector<RGB2>& palette, std::uint32_t top);
  // Pixels [from, from + count) of the row `in` to out[0 ... count - 1].
  void decode(const BYTE* in, int from, int count, std::uint32_t* out) const;

 private:
  USHORT bitCount_;
  std::uint32_t top_;
  std::uint32_t colours_[256];
};

// Decodes rows [firstRow, firstRow + rows) (counted from the bottom) of classic bitmap data of
// `width` pixels at `bitCount` into the same rows of `bm`, row by row; columns beyond the
// bitmap are left out. 1-bit pixels become black and white whatever the palette; indices
// beyond the palette become black.
void DecodeRows(const BYTE* data, int width, int firstRow, int rows, USHORT bitCount,
                const std::vector<RGB2>& palette, Bitmap& bm);
// Encodes pixel rows for a bit count and palette: 24 bits as blue, green, red; 1 bit by
// brightness (light = 1); 4 and 8 bits as the index of the nearest palette entry (remembered,
// so an image of few colours is encoded quickly).
class RowEncoder {
 public:
  RowEncoder(USHORT bitCount, std::vector<RGB2> palette);
  // Writes BitmapRowBytes(width, bitCount) bytes to `out`.
  void encode(const Rgb* pixels, int width, BYTE* out);

 private:
  BYTE nearest(Rgb c);
  USHORT bitCount_;
  std::vector<RGB2> palette_;
  std::unordered_map<Rgb, BYTE> cache_;
};
// Whether a pixel counts as a 1 bit (light) in a monochrome bitmap.
bool MonoBit(Rgb c);

}  // namespace pm::gpi
