// The PNG writer over libpng. libpng reports errors by longjmp to the setjmp of the writing
// function, so that function keeps everything it owns outside the jump (the row buffer and the
// file are made before setjmp and released after it).
#include "pm/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace pm {

namespace {

// Runs libpng over an open file; false when libpng failed or the source gave up.
bool WriteRows(std::FILE* file, LONG width, LONG height, const PngRowSource& source,
               std::vector<ULONG>& pixels, std::vector<png_byte>& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  volatile bool ok = true;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Screens and pages are flat colour and anti-aliased text: unfiltered rows at a fast
  // compression level pack them as small as filtered ones at level 3 (within a tenth either
  // way), in about half the time, since no filter is tried per row.
  png_set_compression_level(png, 2);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (LONG y = 0; y < height && ok; ++y) {
    if (!source(y, pixels.data())) {
      ok = false;
      break;
    }
    for (LONG x = 0; x < width; ++x) {
      ULONG p = pixels[size_t(x)];
      bytes[size_t(x) * 3] = png_byte(p >> 16);
      bytes[size_t(x) * 3 + 1] = png_byte(p >> 8);
      bytes[size_t(x) * 3 + 2] = png_byte(p);
    }
    png_write_row(png, bytes.data());
  }
  if (ok) png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return ok;
}

}  // namespace

bool WritePng(const std::string& path, LONG width, LONG height, const PngRowSource& source) {
  // PNG allows 2^31-1 rows and columns; the row buffer bounds the width we accept.
  if (width <= 0 || height <= 0 || width > 1000000 || path.empty() || !source) return false;
  std::vector<ULONG> pixels(size_t(width), 0);
  std::vector<png_byte> bytes(size_t(width) * 3, 0);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = WriteRows(file, width, height, source, pixels, bytes);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace pm
