// Reading the screenshots a scripted run writes: a PNG file as 0xRRGGBB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace apptest {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // rows from the top

  // 0xRRGGBB at (x, y) from the top left; 0xFF000000 outside the image.
  uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFF000000u;
    return pixels[static_cast<size_t>(y) * width + x];
  }
  // The number of pixels of that colour in the rectangle.
  int count(int x, int y, int w, int h, uint32_t colour) const;
};

// Reads an 8-bit RGB or RGBA PNG; an empty image when the file cannot be read.
Image ReadPng(const std::string& path);

}  // namespace apptest
