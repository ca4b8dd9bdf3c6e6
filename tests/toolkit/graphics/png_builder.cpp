/*
 * Makes PNG bytes in two independent ways. encodePng drives libpng's writer, whose output callback
 * collects the file in a vector, while pngChunk frames arbitrary bytes with a length and a CRC and
 * needs only zlib. Chunk contents framed by hand pass no libpng check, so a caller can put
 * together files that the encoder would refuse.
 */
#include "png_builder.h"

#include <png.h>
#include <zlib.h>

namespace imagetest {
namespace {

// The io pointer is the vector given to png_set_write_fn. libpng delivers the file in pieces, so
// each call must append.
void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Does nothing because the output is in memory. With a null flush function libpng installs its
// own, which takes the io pointer for a FILE*.
void flush(png_structp) {}

}  // namespace

PngPicture pngPicture(int width, int height, int colorType, int bitDepth, bool interlaced) {
  PngPicture picture;
  picture.width = width;
  picture.height = height;
  picture.colorType = colorType;
  picture.bitDepth = bitDepth;
  picture.interlaced = interlaced;
  return picture;
}

Bytes encodePng(const PngPicture& picture) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here; the test is then marked as failed and the caller
  // gets an empty vector.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not encode the test image";
    return {};
  }
  png_set_write_fn(png, &out, append, flush);
  png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), picture.bitDepth, picture.colorType,
               picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (picture.filters) png_set_filter(png, PNG_FILTER_TYPE_BASE, picture.filters);
  if (picture.idatBytes) png_set_compression_buffer_size(png, picture.idatBytes);
  std::vector<png_color> palette;
  // An incomplete last triple is dropped: 7 bytes give 2 entries.
  for (size_t i = 0; i + 2 < picture.palette.size(); i += 3) {
    palette.push_back({picture.palette[i], picture.palette[i + 1], picture.palette[i + 2]});
  }
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
  if (!picture.transparency.empty()) {
    png_set_tRNS(png, info, const_cast<png_bytep>(picture.transparency.data()), int(picture.transparency.size()), nullptr);
  }
  // Writes the chunks before the pixel data, so palette and transparency must be set by now.
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  for (const Bytes& row : picture.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  // libpng reads one pointer per image row without knowing how many there are: picture.rows needs
  // at least height rows, each long enough for the width and depth.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes pngSignature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }

// type must have at least four characters; exactly four are used.
Bytes pngChunk(const char* type, const Bytes& data) {
  Bytes out;
  const uint32_t length = uint32_t(data.size());
  // The length is big-endian and counts the data alone: 13 bytes give 0, 0, 0, 13.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(length >> shift));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  // The CRC covers type and data but not the length, which is why both are gathered in body first.
  const uint32_t crc = uint32_t(crc32(0, body.data(), uInt(body.size())));
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(crc >> shift));
  return out;
}

}  // namespace imagetest
