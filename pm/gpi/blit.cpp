// Bit blits: copying pixels between spaces, bitmaps and bit buffers with raster operations,
// stretching and shrinking. cairo has no raster operations, so every pixel is combined here.
#include <algorithm>
#include <vector>

#include "gpi/bitmap_store.h"
#include "gpi/draw.h"
#include "gpi/raster.h"

namespace pm {
namespace {

using gpi::Bitmap;
using gpi::DevPoint;
using gpi::DeviceRect;
using gpi::FindPS;
using gpi::PixelImage;
using gpi::PresentationSpace;
using gpi::Rgb;

constexpr Rgb kOutside = PixelImage::kOutside;

Rgb Rop3(LONG rop, Rgb p, Rgb s, Rgb d) {
  // The codes the toolkit uses are spelled out; any other is evaluated from its minterms.
  switch (rop) {
    case ROP_SRCCOPY: return s;
    case ROP_PATCOPY: return p;
    case ROP_SRCAND: return s & d;
    case ROP_SRCPAINT: return s | d;
    case ROP_SRCINVERT: return s ^ d;
    case ROP_SRCERASE: return s & ~d & 0xFFFFFF;
    case 0x22: return ~s & d;
    case ROP_NOTSRCERASE: return ~(s | d) & 0xFFFFFF;
    case ROP_NOTSRCCOPY: return ~s & 0xFFFFFF;
    case ROP_MERGEPAINT: return (~s | d) & 0xFFFFFF;
    case 0xFC: return p | s;
    default: break;
  }
  Rgb r = 0;
  for (int m = 0; m < 8; ++m) {
    if (!(rop & (1 << m))) continue;
    r |= ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
  }
  return r & 0xFFFFFF;
}

// Whether a raster operation reads the source (its result differs between S = 0 and S = 1).
bool UsesSource(LONG rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }
// Whether it reads the pattern.
bool UsesPattern(LONG rop) { return ((rop >> 4) & 0x0F) != (rop & 0x0F); }

// The image of the source rectangle [x0, x1) x [y0, y1) (bottom-up device coordinates of a
// w x h source whose point (0, 0) is device pixel (originX, originY)), top-down, with room for
// the part that lies on the source. Image column c is device column originX + x0 + c; image
// row r is device row originY - (y1 - 1 - r).
PixelImage SourceFrame(long long w, long long h, int originX, int originY, long long x0, long long y0, long long x1,
                       long long y1, bool mono) {
  PixelImage img;
  img.width = static_cast<int>(x1 - x0);
  img.height = static_cast<int>(y1 - y0);
  img.mono = mono;
  img.x0 = static_cast<int>(std::clamp(-originX - x0, 0LL, static_cast<long long>(img.width)));
  img.x1 = static_cast<int>(std::clamp(w - originX - x0, static_cast<long long>(img.x0), static_cast<long long>(img.width)));
  img.y0 = static_cast<int>(std::clamp(y1 - 1 - originY, 0LL, static_cast<long long>(img.height)));
  img.y1 = static_cast<int>(std::clamp(h + y1 - 1 - originY, static_cast<long long>(img.y0), static_cast<long long>(img.height)));
  img.px.resize(static_cast<std::size_t>(img.x1 - img.x0) * static_cast<std::size_t>(img.y1 - img.y0));
  return img;
}

// Copies the source rectangle of a surface into a top-down image (SourceFrame); only the part
// that lies on the surface is stored.
PixelImage Snapshot(cairo_surface_t* surface, int originX, int originY, long long x0, long long y0, long long x1,
                    long long y1, bool mono) {
  // A vector page cannot be read: it gives no pixels.
  const unsigned char* data = nullptr;
  if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
    cairo_surface_flush(surface);
    data = cairo_image_surface_get_data(surface);
  }
  if (data == nullptr) return SourceFrame(0, 0, originX, originY, x0, y0, x1, y1, mono);
  PixelImage img = SourceFrame(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                               originX, originY, x0, y0, x1, y1, mono);
  const int stride = cairo_image_surface_get_stride(surface);
  std::size_t i = 0;
  for (int r = img.y0; r < img.y1; ++r) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + (originY - (y1 - 1 - r)) * stride);
    for (int c = img.x0; c < img.x1; ++c) img.px[i++] = row[originX + x0 + c] & 0xFFFFFF;
  }
  return img;
}

// The range of the `m` source pixels that target pixel i of `n` takes: the one under its
// centre when stretching or when merging is not wanted, else all the pixels that fall to it.
std::pair<int, int> MapIndex(long long i, long long n, long long m, bool merge) {
  if (merge && m > n) {
    const auto a = static_cast<int>(i * m / n);
    const auto b = static_cast<int>((i + 1) * m / n);
    return {a, std::max(b, a + 1)};
  }
  const auto c = static_cast<int>((2 * i + 1) * m / (2 * n));
  return {c, c + 1};
}

// One blit into a target: the source, the operation and where the target rectangle lies.
struct BlitJob {
  const PixelImage* src = nullptr;
  LONG rop = ROP_SRCCOPY;
  ULONG options = BBO_OR;
  long long left = 0, top = 0, tw = 0, th = 0;  // target rectangle, device pixels
  DeviceRect area;                              // its visible part
  bool merge = false;                           // shrinking merges pixels (BBO_AND, BBO_OR)
  gpi::Ink pattern, image;
  LONG patternSymbol = PATSYM_SOLID;
  bool solid = true;                            // the pattern is plain (or not used)
  int originX = 0, originY = 0;
  std::vector<std::pair<int, int>> cols;        // source columns of the visible target columns
};

BlitJob PrepareBlit(PresentationSpace& ps, const gpi::DrawTarget& target, const DeviceRect& bounds,
                    const PixelImage* src, const POINTL* aptl, LONG rop, ULONG options) {
  BlitJob job;
  const DevPoint a = gpi::ToDevice(ps, target, aptl[0]);
  const DevPoint b = gpi::ToDevice(ps, target, aptl[1]);
  // Left and bottom edges included, right and top edges excluded.
  job.left = std::min(a.x, b.x);
  job.top = std::min(a.y, b.y) + 1;
  job.tw = std::max(a.x, b.x) - job.left;
  job.th = std::max(a.y, b.y) + 1 - job.top;
  const DeviceRect dst{gpi::ClampCoord(job.left), gpi::ClampCoord(job.top), gpi::ClampCoord(job.left + job.tw),
                       gpi::ClampCoord(job.top + job.th)};
  job.area = gpi::Intersect(dst, bounds);
  if (src != nullptr && (src->width <= 0 || src->height <= 0)) job.area = DeviceRect{};
  job.src = src;
  job.rop = rop;
  job.options = options;
  job.merge = options == BBO_AND || options == BBO_OR;
  job.pattern = gpi::MakeInk(ps, ps.state.area, ps.state.pattern);
  job.image = gpi::MakeInk(ps, ps.state.image);
  job.patternSymbol = ps.state.pattern;
  job.solid = !UsesPattern(rop) || ps.state.pattern == PATSYM_DEFAULT || ps.state.pattern == PATSYM_SOLID;
  job.originX = target.originX;
  job.originY = target.originY;
  if (src != nullptr && !job.area.empty()) {
    job.cols.resize(static_cast<std::size_t>(job.area.x1 - job.area.x0));
    for (int x = job.area.x0; x < job.area.x1; ++x) {
      job.cols[static_cast<std::size_t>(x - job.area.x0)] = MapIndex(x - job.left, job.tw, src->width, job.merge);
    }
  }
  return job;
}

// Target columns [x0, x1) of a row combined with one source row by `op(s, d)` (a raster
// operation that reads no pattern), each target pixel taking one source pixel. Without
// stretching, target column x takes source column x - left, and the row is a straight loop.
template <typename Op>
void CombineRow(const BlitJob& job, int x0, int x1, const Rgb* srcRow, std::uint32_t* row, int offset, bool paper,
                Op op) {
  const PixelImage* src = job.src;
  const int sx0 = src->x0, sx1 = src->x1;
  const std::uint32_t opaque = paper ? 0u : 0xFF000000u;
  if (job.tw == src->width) {
    const long long from = std::max<long long>(x0, job.left + sx0);
    const long long to = std::min<long long>(x1, job.left + sx1);
    if (from >= to) return;
    const Rgb* in = srcRow + (from - job.left - sx0);
    std::uint32_t* out = row + (from - offset);
    const long long n = to - from;
    if (paper) {
      for (long long i = 0; i < n; ++i) out[i] = opaque | op(in[i], 0xFFFFFFu);
    } else {
      for (long long i = 0; i < n; ++i) out[i] = opaque | op(in[i], out[i] & 0xFFFFFFu);
    }
    return;
  }
  const std::pair<int, int>* map = job.cols.data();  // indexed by x - area.x0
  for (int x = x0; x < x1; ++x) {
    const int c0 = map[x - job.area.x0].first;
    if (c0 < sx0 || c0 >= sx1) continue;
    const Rgb d = paper ? 0xFFFFFFu : row[x - offset] & 0xFFFFFFu;
    row[x - offset] = opaque | op(srcRow[c0 - sx0], d);
  }
}

// Combines the source into target columns [x0, x1) of device row y. `row[x - offset]` is the
// destination pixel of column x. On `paper` (a vector page, which cannot be read) the
// destination counts as white and results are written without the opaque bit, so pixels
// left out keep PixelImage::kOutside.
void ComposeRow(const BlitJob& job, int y, int x0, int x1, std::uint32_t* row, int offset, bool paper) {
  const PixelImage* src = job.src;
  const auto [r0, r1] = src != nullptr ? MapIndex(y - job.top, job.th, src->height, job.merge) : std::pair<int, int>{0, 0};
  const bool singleRow = r1 == r0 + 1;
  const bool oneColumn = src == nullptr || !(job.merge && src->width > job.tw);  // no columns merged
  // The source row this target row reads when it reads only one (else null).
  const Rgb* srcRow = nullptr;
  if (src != nullptr && singleRow && r0 >= src->y0 && r0 < src->y1 && src->x1 > src->x0) {
    srcRow = src->px.data() + static_cast<std::size_t>(r0 - src->y0) * static_cast<std::size_t>(src->x1 - src->x0);
  }
  const std::pair<int, int>* map = job.cols.data();  // indexed by x - area.x0
  const std::uint32_t opaque = paper ? 0u : 0xFF000000u;
  if (srcRow != nullptr && oneColumn && !src->mono) {
    // Plain copies (window contents, off-screen bitmaps) and the XOR / AND steps of
    // transparent pictures are most of the blits: one source pixel per target pixel, no
    // pattern, so a row is a loop of the operation.
    switch (job.rop) {
      case ROP_SRCCOPY: CombineRow(job, x0, x1, srcRow, row, offset, paper, [](Rgb s, Rgb) { return s; }); return;
      case ROP_SRCINVERT: CombineRow(job, x0, x1, srcRow, row, offset, paper, [](Rgb s, Rgb d) { return s ^ d; }); return;
      case ROP_SRCAND: CombineRow(job, x0, x1, srcRow, row, offset, paper, [](Rgb s, Rgb d) { return s & d; }); return;
      case ROP_SRCPAINT: CombineRow(job, x0, x1, srcRow, row, offset, paper, [](Rgb s, Rgb d) { return s | d; }); return;
      default: break;
    }
  }
  for (int x = x0; x < x1; ++x) {
    Rgb s = 0;
    if (src != nullptr) {
      const int c0 = map[x - job.area.x0].first;
      const int c1 = map[x - job.area.x0].second;
      if (c1 == c0 + 1 && singleRow) {
        if (srcRow == nullptr || c0 < src->x0 || c0 >= src->x1) continue;  // no source pixel here
        s = srcRow[c0 - src->x0];
      } else {
        bool first = true;
        for (int r = r0; r < r1; ++r) {
          for (int c = c0; c < c1; ++c) {
            const Rgb v = src->at(c, r);
            if (v == kOutside) continue;
            s = first ? v : (job.options == BBO_AND ? (s & v) : (s | v));
            first = false;
          }
        }
        if (first) continue;
      }
      if (src->mono) s = gpi::MonoBit(s) ? job.image.fg : job.image.bg;
    }
    const bool fore = job.solid || gpi::PatternBit(job.patternSymbol, static_cast<long long>(x) - job.originX,
                                                   static_cast<long long>(job.originY) - y);
    const Rgb p = fore ? job.pattern.fg : job.pattern.bg;
    const Rgb d = paper ? 0xFFFFFF : row[x - offset] & 0xFFFFFF;
    row[x - offset] = opaque | Rop3(job.rop, p, s, d);
  }
}

// Combines `src` into the target rectangle aptl[0], aptl[1] of `ps`.
LONG BlitInto(PresentationSpace& ps, const PixelImage* src, const POINTL* aptl, LONG rop, ULONG options) {
  gpi::Draw(
      ps,
      [&](gpi::Canvas& canvas, const gpi::DrawTarget& target) {
        const BlitJob job = PrepareBlit(ps, target, canvas.bounds(), src, aptl, rop, options);
        if (job.area.empty()) return;
        for (int y = job.area.y0; y < job.area.y1; ++y) {
          canvas.forEachRun(y, job.area.x0, job.area.x1,
                            [&](int x0, int x1) { ComposeRow(job, y, x0, x1, canvas.rowPtr(y), 0, false); });
        }
        canvas.changed(job.area);
      },
      [&](gpi::VectorCanvas& canvas, const gpi::DrawTarget& target) {
        // The result is worked out as an image over white paper and placed on the page.
        const BlitJob job = PrepareBlit(ps, target, canvas.bounds(), src, aptl, rop, options);
        if (job.area.empty()) return;
        const int w = job.area.x1 - job.area.x0;
        const int h = job.area.y1 - job.area.y0;
        std::vector<Rgb> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kOutside);
        for (int y = job.area.y0; y < job.area.y1; ++y) {
          ComposeRow(job, y, job.area.x0, job.area.x1, pixels.data() + static_cast<std::size_t>(y - job.area.y0) * w,
                     job.area.x0, true);
        }
        gpi::VectorImage(canvas, job.area.x0, job.area.y0, w, h, pixels);
      });
  return GPI_OK;
}

// The source rectangle of a blit in the source's device coordinates: aptl[2] and, for four
// points, aptl[3]; with three points it has the size of the target.
void SourceRect(const PresentationSpace& target, const POINTL* aptl, LONG count, long long& x0, long long& y0,
                long long& x1, long long& y1) {
  x0 = aptl[2].x;
  y0 = aptl[2].y;
  if (count >= 4) {
    x1 = aptl[3].x;
    y1 = aptl[3].y;
  } else {
    x1 = x0 + std::llabs(gpi::ToPixelsX(target, static_cast<long long>(aptl[1].x) - aptl[0].x));
    y1 = y0 + std::llabs(gpi::ToPixelsY(target, static_cast<long long>(aptl[1].y) - aptl[0].y));
  }
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
}

constexpr long long kMaxSourceSide = gpi::kMaxBitmapSide;

bool ValidRop(LONG rop) { return rop >= 0 && rop <= 0xFF; }

// Blits the source rectangle of aptl (SourceRect) as the image `take(x0, y0, x1, y1)` makes of
// it; a rectangle too large is an error, an empty one draws nothing.
template <typename Take>
LONG BlitSource(PresentationSpace& target, LONG count, const POINTL* aptl, LONG rop, ULONG options, Take take) {
  long long x0, y0, x1, y1;
  SourceRect(target, aptl, count, x0, y0, x1, y1);
  if (x1 - x0 > kMaxSourceSide || y1 - y0 > kMaxSourceSide) return GPI_ERROR;
  if (x1 == x0 || y1 == y0) return GPI_OK;
  const PixelImage img = take(x0, y0, x1, y1);
  return BlitInto(target, &img, aptl, rop, options);
}

LONG BlitFromSurface(PresentationSpace& target, cairo_surface_t* surface, int originX, int originY, bool mono,
                     LONG count, const POINTL* aptl, LONG rop, ULONG options) {
  return BlitSource(target, count, aptl, rop, options, [&](long long x0, long long y0, long long x1, long long y1) {
    return Snapshot(surface, originX, originY, x0, y0, x1, y1, mono);
  });
}

}  // namespace

LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, const POINTL* aptlPoints, LONG lRop, ULONG flOptions) {
  PresentationSpace* target = FindPS(hpsTarget);
  if (target == nullptr || aptlPoints == nullptr || lCount < 2 || lCount > 4 || !ValidRop(lRop)) return GPI_ERROR;
  if (lCount == 2 || !UsesSource(lRop)) {
    if (lCount == 2 && UsesSource(lRop)) return GPI_ERROR;
    return BlitInto(*target, nullptr, aptlPoints, lRop, flOptions);
  }
  PresentationSpace* source = FindPS(hpsSource);
  if (source == nullptr) return GPI_ERROR;
  gpi::DrawTarget from;
  if (!gpi::ResolveTarget(*source, from)) return GPI_ERROR;
  const Bitmap* bm = gpi::SelectedBitmap(*source);
  const bool mono = !source->resolver && bm != nullptr && bm->bitCount == 1;
  return BlitFromSurface(*target, from.surface, from.originX, from.originY, mono, lCount, aptlPoints, lRop, flOptions);
}

LONG GpiWCBitBlt(HPS hpsTarget, HBITMAP hbmSource, LONG lCount, const POINTL* aptlPoints, LONG lRop,
                 ULONG flOptions) {
  PresentationSpace* target = FindPS(hpsTarget);
  Bitmap* bm = gpi::FindBitmap(hbmSource);
  if (target == nullptr || bm == nullptr || aptlPoints == nullptr || lCount < 3 || lCount > 4 || !ValidRop(lRop)) {
    return GPI_ERROR;
  }
  return BlitFromSurface(*target, bm->surface, 0, bm->height - 1, bm->bitCount == 1, lCount, aptlPoints, lRop,
                         flOptions);
}

LONG GpiDrawBits(HPS hps, const void* pBits, const BITMAPINFO2* pbmiInfoTable, LONG lCount, const POINTL* aptlPoints,
                 LONG lRop, ULONG flOptions) {
  PresentationSpace* target = FindPS(hps);
  if (target == nullptr || pBits == nullptr || pbmiInfoTable == nullptr || aptlPoints == nullptr || lCount < 3 ||
      lCount > 4 || !ValidRop(lRop)) {
    return GPI_ERROR;
  }
  const BITMAPINFOHEADER2& hdr = pbmiInfoTable->hdr;
  if (gpi::PaletteEntries(hdr) < 0 || hdr.cx < 1 || hdr.cy < 1 || hdr.cx > gpi::kMaxBitmapSide ||
      hdr.cy > gpi::kMaxBitmapSide) {
    return GPI_ERROR;
  }
  // The part of the bits the source rectangle takes is decoded straight into the blit's
  // source image, as a snapshot of the bits turned into a bitmap would hold it.
  const int width = static_cast<int>(hdr.cx), height = static_cast<int>(hdr.cy);
  const gpi::BitmapRowDecoder decoder(hdr.cBitCount, gpi::ReadPalette(pbmiInfoTable, hdr.cBitCount), 0);
  const std::size_t rowBytes = BitmapRowBytes(hdr.cx, hdr.cBitCount);
  const auto* bits = static_cast<const BYTE*>(pBits);
  return BlitSource(*target, lCount, aptlPoints, lRop, flOptions,
                    [&](long long x0, long long y0, long long x1, long long y1) {
                      PixelImage img = SourceFrame(width, height, 0, height - 1, x0, y0, x1, y1, hdr.cBitCount == 1);
                      const int columns = img.x1 - img.x0;
                      for (int r = img.y0; r < img.y1; ++r) {
                        // Image row r is the bitmap's row y1 - 1 - r counted from the bottom, as
                        // the bits are.
                        decoder.decode(bits + static_cast<std::size_t>(y1 - 1 - r) * rowBytes,
                                       static_cast<int>(x0 + img.x0), columns,
                                       img.px.data() + static_cast<std::size_t>(r - img.y0) *
                                                           static_cast<std::size_t>(columns));
                      }
                      return img;
                    });
}

}  // namespace pm
