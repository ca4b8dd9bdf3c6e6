/*
 * Holds bitmap pixels in cairo image surfaces, hands them out by handle from one shared table, and
 * converts them to and from packed rows of 1, 4, 8 or 24 bits. Incoming data passes through
 * ReadPalette and DecodeRows, which has a BitmapRowDecoder unpack each row straight into surface
 * memory. Going out, RowEncoder packs pixels, picking palette indices by nearest colour. Surface
 * rows run top-down and packed rows bottom-up, so DecodeRows flips them. Pixel access here neither
 * flushes the surface nor marks it dirty, apart from the constructor's own fill, so callers must
 * do both around direct access.
 */
#include "gpi/bitmap_store.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include "gpi/handles.h"

namespace pm::gpi {
namespace {

HandleTable<Bitmap>& Bitmaps() {
  static HandleTable<Bitmap> table(0x42);
  return table;
}

// Splits 0xRRGGBB into the blue, green, red byte order of RGB2; 0x800000 gives blue 0, green 0,
// red 0x80.
RGB2 Entry(Rgb c) { return RGB2{static_cast<BYTE>(c & 0xFF), static_cast<BYTE>((c >> 8) & 0xFF), static_cast<BYTE>(c >> 16), 0}; }

}  // namespace

Bitmap::Bitmap(int w, int h, USHORT bits) : width(w), height(h), bitCount(bits) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  // On failure cairo returns a surface in an error state, not null. The fill is skipped then, and
  // the creator has to check the status itself. Otherwise each pixel starts white, so rows that
  // are never stored stay white.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    std::memset(cairo_image_surface_get_data(surface), 0xFF,
                static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * static_cast<std::size_t>(h));
    cairo_surface_mark_dirty(surface);
  }
}

Bitmap::~Bitmap() { cairo_surface_destroy(surface); }

Rgb Bitmap::pixel(int x, int yTopDown) const {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(yTopDown) *
                                                                      cairo_image_surface_get_stride(surface));
  return row[x] & 0xFFFFFF;
}

void Bitmap::setPixel(int x, int yTopDown, Rgb c) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(yTopDown) *
                                                          cairo_image_surface_get_stride(surface));
  // The top byte is set to match the 0xFFRRGGBB form that row() promises.
  row[x] = 0xFF000000u | c;
}

std::uint32_t* Bitmap::row(int yTopDown) const {
  unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(yTopDown) *
                                                     cairo_image_surface_get_stride(surface));
}

BitmapRowDecoder::BitmapRowDecoder(USHORT bitCount, const std::vector<RGB2>& palette, std::uint32_t top)
    : bitCount_(bitCount), top_(top) {
  // All 256 slots are filled, so a byte taken from the data can index the table without a range
  // check; slots past the palette are black.
  for (unsigned i = 0; i < 256; ++i) {
    Rgb c = 0;
    if (i < palette.size()) {
      const RGB2& e = palette[i];
      c = (static_cast<Rgb>(e.bRed) << 16) | (static_cast<Rgb>(e.bGreen) << 8) | e.bBlue;
    }
    colours_[i] = top | c;
  }
}

void BitmapRowDecoder::decode(const BYTE* in, int from, int count, std::uint32_t* out) const {
  switch (bitCount_) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x80 >> 2 = 0x20.
      for (int i = 0, x = from; i < count; ++i, ++x) out[i] = top_ | ((in[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFFu : 0u);
      break;
    case 4:
      // Even columns sit in the high four bits of a byte, odd columns in the low four.
      for (int i = 0, x = from; i < count; ++i, ++x) out[i] = colours_[(x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4)];
      break;
    case 8:
      for (int i = 0; i < count; ++i) out[i] = colours_[in[from + i]];
      break;
    default:
      for (int i = 0; i < count; ++i) {
        const BYTE* p = in + 3 * static_cast<std::size_t>(from + i);
        out[i] = top_ | (static_cast<Rgb>(p[2]) << 16) | (static_cast<Rgb>(p[1]) << 8) | p[0];
      }
  }
}

void DecodeRows(const BYTE* data, int width, int firstRow, int rows, USHORT bitCount,
                const std::vector<RGB2>& palette, Bitmap& bm) {
  const BitmapRowDecoder decoder(bitCount, palette, 0xFF000000u);
  // The step between rows comes from the width of the data, not of the bitmap, so data wider than
  // the bitmap still advances by whole rows while only `columns` pixels are decoded.
  const std::size_t rowBytes = BitmapRowBytes(static_cast<ULONG>(width), bitCount);
  const int columns = std::min(width, bm.width);
  for (int r = 0; r < rows; ++r) {
    // With a height of 10 and firstRow 2, the first data row lands in surface row 10 - 1 - 2 = 7.
    // The caller must keep firstRow + rows within the height, as nothing is clipped vertically
    // here.
    decoder.decode(data + static_cast<std::size_t>(r) * rowBytes, 0, columns, bm.row(bm.height - 1 - (firstRow + r)));
  }
}

Bitmap* FindBitmap(HBITMAP hbm) { return Bitmaps().find(hbm); }
HBITMAP AddBitmap(std::unique_ptr<Bitmap> bitmap) { return Bitmaps().add(std::move(bitmap)); }
bool RemoveBitmap(HBITMAP hbm) { return Bitmaps().remove(hbm); }

int PaletteEntries(const BITMAPINFOHEADER2& hdr) {
  if (hdr.cbFix < 16) return -1;
  // A field is read only when cbFix reaches its end; in a shorter header the palette already
  // starts there.
  if (hdr.cbFix >= offsetof(BITMAPINFOHEADER2, ulCompression) + 4 && hdr.ulCompression != BCA_UNCOMP) return -1;
  switch (hdr.cBitCount) {
    case 1:
    case 4:
    case 8: {
      const ULONG full = 1u << hdr.cBitCount;
      if (hdr.cbFix >= offsetof(BITMAPINFOHEADER2, cclrUsed) + 4 && hdr.cclrUsed != 0) {
        // A count above the full table is cut down: 8 bits with cclrUsed 300 gives 256, while 4
        // bits with 10 gives 10.
        return static_cast<int>(hdr.cclrUsed < full ? hdr.cclrUsed : full);
      }
      return static_cast<int>(full);
    }
    case 24: return 0;
    default: return -1;
  }
}

std::vector<RGB2> DefaultPalette(USHORT bitCount) {
  static const Rgb kVga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                               0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::vector<RGB2> p;
  if (bitCount == 1) return {Entry(0x000000), Entry(0xFFFFFF)};
  for (Rgb c : kVga) p.push_back(Entry(c));
  if (bitCount == 8) {
    // The cube has 6 * 6 * 6 = 216 colours in steps of 51, from 0 to 255. With the 16 before it
    // and the 24 greys after it (8 to 238), the table has exactly 256 entries.
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b) p.push_back(Entry(static_cast<Rgb>((r * 51) << 16 | (g * 51) << 8 | (b * 51))));
    for (int i = 0; i < 24; ++i) {
      const Rgb v = static_cast<Rgb>(8 + i * 10);
      p.push_back(Entry(v << 16 | v << 8 | v));
    }
  }
  return p;
}

std::vector<RGB2> ReadPalette(const BITMAPINFO2* info, USHORT bitCount) {
  if (info == nullptr || bitCount == 24) return bitCount == 24 ? std::vector<RGB2>{} : DefaultPalette(bitCount);
  const int n = PaletteEntries(info->hdr);
  // The count comes from the header's own bit count, so an unsupported header, or a 24-bit one
  // when an indexed palette is asked for, falls back to the default.
  if (n <= 0) return DefaultPalette(bitCount);
  std::vector<RGB2> p(static_cast<std::size_t>(n));
  std::memcpy(p.data(), PaletteOf(info), p.size() * sizeof(RGB2));
  return p;
}

// The palette follows the header at cbFix bytes (a shorter header moves it forward).
const RGB2* PaletteOf(const BITMAPINFO2* info) {
  // Capping at the structure size keeps the palette directly behind the header when cbFix is
  // larger than the structure.
  const ULONG at = info->hdr.cbFix < sizeof(BITMAPINFOHEADER2) ? info->hdr.cbFix : sizeof(BITMAPINFOHEADER2);
  return reinterpret_cast<const RGB2*>(reinterpret_cast<const BYTE*>(info) + at);
}

RGB2* PaletteOf(BITMAPINFO2* info) {
  return const_cast<RGB2*>(PaletteOf(static_cast<const BITMAPINFO2*>(info)));
}

bool MonoBit(Rgb c) {
  // The weights add up to 1000, so the limit is a grey of 128: grey 128 gives 128000 and is light,
  // grey 127 is dark. Pure red gives 76245 and is dark, pure green 149685 and is light.
  const unsigned luma = ((c >> 16) & 0xFF) * 299 + ((c >> 8) & 0xFF) * 587 + (c & 0xFF) * 114;
  return luma >= 128 * 1000;
}

RowEncoder::RowEncoder(USHORT bitCount, std::vector<RGB2> palette) : bitCount_(bitCount), palette_(std::move(palette)) {}

BYTE RowEncoder::nearest(Rgb c) {
  auto it = cache_.find(c);
  if (it != cache_.end()) return it->second;
  long best = LONG_MAX;
  BYTE index = 0;
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    const long dr = static_cast<long>((c >> 16) & 0xFF) - palette_[i].bRed;
    const long dg = static_cast<long>((c >> 8) & 0xFF) - palette_[i].bGreen;
    const long db = static_cast<long>(c & 0xFF) - palette_[i].bBlue;
    const long d = dr * dr + dg * dg + db * db;
    // Strict comparison keeps the lowest index among equally near entries, so duplicate colours
    // map to the first one.
    if (d < best) best = d, index = static_cast<BYTE>(i);
    if (d == 0) break;
  }
  cache_.emplace(c, index);
  return index;
}

void RowEncoder::encode(const Rgb* pixels, int width, BYTE* out) {
  // The 1-bit and 4-bit cases OR their bits into the bytes, so the row must start at zero; this
  // also clears any bytes behind the last pixel.
  std::memset(out, 0, BitmapRowBytes(static_cast<ULONG>(width), bitCount_));
  for (int x = 0; x < width; ++x) {
    const Rgb c = pixels[x];
    switch (bitCount_) {
      case 1:
        if (MonoBit(c)) out[x >> 3] |= static_cast<BYTE>(0x80 >> (x & 7));
        break;
      // Two pixels share a byte: indices 3 and 10 in columns 0 and 1 give 0x3A.
      case 4: out[x >> 1] |= static_cast<BYTE>((x & 1) ? nearest(c) & 0x0F : (nearest(c) & 0x0F) << 4); break;
      case 8: out[x] = nearest(c); break;
      default:
        out[3 * x] = static_cast<BYTE>(c & 0xFF);
        out[3 * x + 1] = static_cast<BYTE>((c >> 8) & 0xFF);
        out[3 * x + 2] = static_cast<BYTE>((c >> 16) & 0xFF);
    }
  }
}

}  // namespace pm::gpi
