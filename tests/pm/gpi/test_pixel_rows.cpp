// The pixel layer's inner loops against their plain definitions: blending channel by channel
// with a division by 255, blending rows by coverages, and filling exactly the pixels asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gpi/pixel_rows.h"

namespace {

using pm::gpi::BlendCoverage;
using pm::gpi::BlendRgb;
using pm::gpi::FillPixels;

std::uint32_t Channel(std::uint32_t d, std::uint32_t s, unsigned c) { return (d * (255 - c) + s * c + 127) / 255; }

TEST(PixelRows, BlendIsTheRoundedMixOfEachChannel) {
  // Every coverage and every destination value, a spread of source values, and the three
  // channels holding different values so that a carry from one lane into the next shows.
  for (unsigned c = 0; c <= 255; ++c) {
    for (std::uint32_t x = 0; x <= 255; ++x) {
      for (std::uint32_t y = 0; y <= 255; y += 15) {
        const std::uint32_t d = x << 16 | (255 - x) << 8 | (x ^ 0xA5);
        const std::uint32_t s = y << 16 | (y ^ 0x5A) << 8 | (255 - y);
        const std::uint32_t expected = Channel(x, y, c) << 16 | Channel(255 - x, y ^ 0x5A, c) << 8 |
                                       Channel(x ^ 0xA5, 255 - y, c);
        ASSERT_EQ(BlendRgb(d, s, c), expected) << std::hex << "d " << d << " s " << s << " c " << c;
      }
    }
  }
}

TEST(PixelRows, CoverageBlendsEachPixelAsItsDefinitionSays) {
  // Rows of every length up to a few groups of four, coverages that are 0, 255 and between
  // (groups of four that are all 0 among them), destination pixels with different top bytes.
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (std::size_t n = 0; n < 40; ++n) {
    for (int round = 0; round < 20; ++round) {
      std::vector<std::uint8_t> cov(n);
      std::vector<std::uint32_t> row(n);
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t r = next() >> 8;
        cov[i] = (i / 4) % 3 == 1 ? 0 : r % 4 == 0 ? 0 : r % 4 == 1 ? 255 : static_cast<std::uint8_t>(r >> 4);
        row[i] = next();
      }
      const std::uint32_t color = next() & 0xFFFFFF;
      std::vector<std::uint32_t> expected = row;
      for (std::size_t i = 0; i < n; ++i) {
        if (cov[i] != 0) expected[i] = 0xFF000000u | BlendRgb(row[i] & 0xFFFFFF, color, cov[i]);
      }
      BlendCoverage(row.data(), cov.data(), n, color);
      ASSERT_EQ(row, expected) << "n " << n << " round " << round;
    }
  }
}

TEST(PixelRows, FillSetsExactlyTheRun) {
  // Runs of every length up to beyond a few vector widths, at every alignment of a word.
  for (std::size_t offset = 0; offset < 8; ++offset) {
    for (std::size_t n = 0; n < 70; ++n) {
      std::vector<std::uint32_t> row(n + 16, 0x11223344u);
      FillPixels(row.data() + offset, n, 0xFFABCDEFu);
      for (std::size_t i = 0; i < row.size(); ++i) {
        const bool inside = i >= offset && i < offset + n;
        ASSERT_EQ(row[i], inside ? 0xFFABCDEFu : 0x11223344u) << "offset " << offset << " n " << n << " i " << i;
      }
    }
  }
}

}  // namespace
