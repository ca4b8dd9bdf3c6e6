// The inner loops of the pixel layer on rows of 32-bit pixels (0xAARRGGBB): filling a run and
// blending a colour into a pixel by a coverage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pm::gpi {

// Sets the n pixels from p on to v, with the widest stores the processor offers (fills are
// most of the pixels a page writes).
void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t v);

// Lays `color` (0xRRGGBB) over the n pixels from row on by the coverages from cov on: a pixel
// of coverage 0 stays as it is, 255 becomes the colour, anything between BlendRgb of the two;
// every pixel drawn is opaque. Four pixels go at once.
void BlendCoverage(std::uint32_t* row, const std::uint8_t* cov, std::size_t n, std::uint32_t color);

// The colour s laid over d with coverage c (0 ... 255), channel by channel
// (d * (255 - c) + s * c) / 255 rounded to nearest; the top byte of the result is 0. Red and
// blue are worked out together in 16-bit lanes of one word (no lane exceeds 65152, so none
// carries into the next), and x / 255 is (x + 1 + (x >> 8)) >> 8, exact below 65535.
inline std::uint32_t BlendRgb(std::uint32_t d, std::uint32_t s, unsigned c) {
  const std::uint32_t k = 255 - c;
  const std::uint32_t rb = (d & 0xFF00FFu) * k + (s & 0xFF00FFu) * c + 0x7F007Fu;
  const std::uint32_t g = (d & 0x00FF00u) * k + (s & 0x00FF00u) * c + 0x007F00u;  // the sum, shifted by 8
  const std::uint32_t rbq = ((rb + 0x010001u + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  const std::uint32_t gq = ((g + 0x000100u + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
  return rbq | gq;
}

}  // namespace pm::gpi
