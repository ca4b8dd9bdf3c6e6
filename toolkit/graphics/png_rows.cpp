// PNG pixel rows through libdeflate. The IDAT chunks that follow each other form one zlib
// stream whose inflated size the header gives: height x (1 filter byte + row bytes). The
// stream is inflated in one call (libdeflate checks its Adler-32), then each row is
// unfiltered in place against a copy of the one above and converted into the caller's row.
//
// The path accepts less than libpng does, never more: every IDAT's CRC must hold, the stream
// must end exactly at the end of the image data and of the last IDAT read, and its header
// must declare the 32 KB window or one that holds the whole output (with a smaller one zlib
// refuses distances that libdeflate, which always allows 32 KB, would take). Anything else
// is declined and libpng decides.
#include "graphics/png_rows.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "graphics/png_filters.h"

namespace {

constexpr uint8_t kIdat[4] = {'I', 'D', 'A', 'T'};
constexpr uint32_t kLongestChunk = 0x7FFFFFFFu;  // lengths above 2^31 - 1 are invalid

enum ColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

int channels(int colorType) {
  switch (colorType) {
    case kRgb: return 3;
    case kGreyAlpha: return 2;
    case kRgba: return 4;
    default: return 1;
  }
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The zlib stream of the IDAT chunks that follow each other from the first one on, their
// CRCs checked; the chunks before them are stepped over (libpng has read them). False when
// the data would exceed `limit` bytes: a stream that inflates to the image's size cannot be
// much larger than it, and libpng reads such a file without holding it.
bool pixelData(std::FILE* file, size_t limit, std::vector<uint8_t>* data) {
  if (std::fseek(file, 8, SEEK_SET) != 0) return false;  // after the signature libpng checked
  bool seen = false;
  for (;;) {
    uint8_t head[8];
    if (std::fread(head, 1, 8, file) != 8) return seen;  // the file ends after the pixel data
    const uint32_t length = be32(head);
    if (length > kLongestChunk) return false;
    if (std::memcmp(head + 4, kIdat, 4) != 0) {
      if (seen) return true;  // a chunk after the pixel data, which nothing here reads
      if (std::fseek(file, long(length) + 4, SEEK_CUR) != 0) return false;
      continue;
    }
    const size_t at = data->size();
    if (length > limit - at) return false;
    uint8_t crc[4];
    data->resize(at + length);
    if (std::fread(data->data() + at, 1, length, file) != length || std::fread(crc, 1, 4, file) != 4) return false;
    if (libdeflate_crc32(libdeflate_crc32(0, head + 4, 4), data->data() + at, length) != be32(crc)) return false;
    seen = true;
  }
}

struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

bool inflateAll(const uint8_t* data, size_t size, uint8_t* out, size_t outSize) {
  // CMF: method 8 (deflate) and the window, 2^(8 + CINFO). Distances reach back at most as
  // far as the output goes, so a smaller window than 32 KB is safe when the output fits in it.
  if (size < 2 || (data[0] & 0x0F) != 8) return false;
  const int windowBits = 8 + (data[0] >> 4);
  if (windowBits > 15 || (windowBits < 15 && outSize > (size_t{1} << windowBits))) return false;
  std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor) return false;
  size_t used = 0;
  // With no place for the output's size, anything but exactly outSize bytes is a failure.
  const libdeflate_result result =
      libdeflate_zlib_decompress_ex(decompressor.get(), data, size, out, outSize, &used, nullptr);
  return result == LIBDEFLATE_SUCCESS && used == size;
}

size_t rowBytesOf(const LpxPngShape& shape) {
  return (size_t(shape.width) * size_t(channels(shape.colorType)) * size_t(shape.depth) + 7) / 8;
}

// Sample x of a row of samples smaller than a byte, first sample in the high bits.
int packed(const uint8_t* row, uint32_t x, int depth) {
  const uint32_t bit = x * uint32_t(depth);
  return row[bit / 8] >> (8 - depth - int(bit % 8)) & ((1 << depth) - 1);
}

void putRgba(uint8_t* out, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  out[0] = r;
  out[1] = g;
  out[2] = b;
  out[3] = a;
}

// One unfiltered row into the caller's form.
void convert(const LpxPngShape& shape, const uint8_t* row, uint8_t* out) {
  const uint32_t w = shape.width;
  const int step = shape.depth == 16 ? 2 : 1;  // bytes per sample; the high byte comes first
  switch (shape.colorType) {
    case kPalette:
      if (shape.depth == 8) {
        std::memcpy(out, row, w);
      } else {
        for (uint32_t x = 0; x < w; ++x) out[x] = uint8_t(packed(row, x, shape.depth));
      }
      break;
    case kGrey:
      if (shape.depth < 8) {
        const int scale = 255 / ((1 << shape.depth) - 1);
        for (uint32_t x = 0; x < w; ++x) {
          const uint8_t v = uint8_t(packed(row, x, shape.depth) * scale);
          putRgba(out + x * 4, v, v, v, 255);
        }
      } else {
        for (uint32_t x = 0; x < w; ++x) {
          const uint8_t v = row[x * step];
          putRgba(out + x * 4, v, v, v, 255);
        }
      }
      break;
    case kGreyAlpha:
      for (uint32_t x = 0; x < w; ++x) {
        const uint8_t* p = row + x * 2 * step;
        putRgba(out + x * 4, p[0], p[0], p[0], p[step]);
      }
      break;
    case kRgb:
      for (uint32_t x = 0; x < w; ++x) {
        const uint8_t* p = row + x * 3 * step;
        putRgba(out + x * 4, p[0], p[step], p[2 * step], 255);
      }
      break;
    case kRgba:
      if (step == 1) {
        std::memcpy(out, row, size_t(w) * 4);
      } else {
        for (uint32_t x = 0; x < w; ++x) {
          const uint8_t* p = row + x * 8;
          putRgba(out + x * 4, p[0], p[2], p[4], p[6]);
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace

bool Lpx_Png_Fast_Form(const LpxPngShape& shape, bool interlaced, bool transparentColour) {
  if (interlaced || shape.width == 0 || shape.height == 0) return false;
  const int d = shape.depth;
  switch (shape.colorType) {
    case kPalette: return d == 1 || d == 2 || d == 4 || d == 8;
    case kGrey: return !transparentColour && (d == 1 || d == 2 || d == 4 || d == 8 || d == 16);
    case kGreyAlpha:
    case kRgb:
    case kRgba: return !transparentColour && (d == 8 || d == 16);
    default: return false;
  }
}

size_t Lpx_Png_Rgba_Bytes(const LpxPngShape& shape) {
  return size_t(shape.height) * std::max(size_t(shape.width) * 4, rowBytesOf(shape) + 1);
}

bool Lpx_Png_Read_Rows(std::FILE* file, const LpxPngShape& shape, uint8_t* const* rows, uint8_t* inPlace) {
  if (!Lpx_Png_Fast_Form(shape, false, false)) return false;
  const size_t rowBytes = rowBytesOf(shape);
  const size_t stride = rowBytes + 1;
  const size_t rawSize = stride * shape.height;
  uint8_t* raw = nullptr;
  std::unique_ptr<uint8_t[]> own;
  if (inPlace) {
    if (shape.colorType == kPalette) return false;
    for (uint32_t y = 0; y < shape.height; ++y) {
      if (rows[y] != inPlace + size_t(y) * shape.width * 4) return false;
    }
    // At the tail: output row y ends no later than where row y + 1 of the pixel data begins.
    raw = inPlace + Lpx_Png_Rgba_Bytes(shape) - rawSize;
  } else {
    own.reset(new (std::nothrow) uint8_t[rawSize]);
    raw = own.get();
  }
  // The row above, unfiltered: a copy, since the output rows may cover what it was read from.
  std::unique_ptr<uint8_t[]> prior(new (std::nothrow) uint8_t[rowBytes]());
  if (!raw || !prior) return false;
  {
    // Stored blocks add 5 bytes to each 65535; the zlib header and check 6.
    std::vector<uint8_t> data;
    if (!pixelData(file, rawSize + rawSize / 1024 + 4096, &data)) return false;
    if (!inflateAll(data.data(), data.size(), raw, rawSize)) return false;
  }
  const int pixelBytes = std::max(1, channels(shape.colorType) * shape.depth / 8);
  for (uint32_t y = 0; y < shape.height; ++y) {
    uint8_t* row = raw + size_t(y) * stride;
    if (!Lpx_Png_Unfilter(row[0], row + 1, prior.get(), rowBytes, pixelBytes)) return false;
    std::memcpy(prior.get(), row + 1, rowBytes);
    convert(shape, prior.get(), rows[y]);
  }
  return true;
}
