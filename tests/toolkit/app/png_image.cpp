/*
 * Decodes a PNG file with libpng's simplified API into one 32-bit number per pixel and counts
 * pixels of a colour.
 */
#include "app/png_image.h"

#include <png.h>

namespace apptest {

int Image::count(int x0, int y0, int w, int h, uint32_t colour) const {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += at(x, y) == colour;
  return n;
}

Image ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Image image;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return image;
  }
  // The size is set only after decoding has succeeded, so both failure paths return a 0 x 0 image.
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // Bytes FF, DC, 00 become 0xFFDC00.
    image.pixels[i] = (uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
  }
  return image;
}

}  // namespace apptest
