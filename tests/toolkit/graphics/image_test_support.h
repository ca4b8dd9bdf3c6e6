// Shared pieces of the image tests: a registered toolkit instance with captured messages, a
// scratch directory, file helpers and pixel access on bitmap records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "lpx/bitmap.h"
#include "lpx/instance.h"
#include "lpx/messages.h"

namespace imagetest {

using Bytes = std::vector<uint8_t>;

// The pixel formula of the committed GIF fixtures (tests/data/images/make_gif_fixtures.c).
inline int fixturePixel(int x, int y, int colors) { return ((x / 3 + y * 5) ^ (x * y + x)) % colors; }
// The palette of the committed GIF fixtures: entry i.
inline void fixtureColor(int i, uint8_t* rgb) {
  rgb[0] = static_cast<uint8_t>(i * 37 + 11);
  rgb[1] = static_cast<uint8_t>(i * 91 + 3);
  rgb[2] = static_cast<uint8_t>(255 - i);
}

// The pixel at column x of display row y (0 = top) of a 1-, 4- or 8-bit record: its
// palette index. For 24 bits the value 0xRRGGBB.
uint32_t pixelAt(const c_bitmap& bm, int x, int y);

// Path of a committed fixture below tests/data/images.
std::string fixture(const std::string& name);

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes bytes to a new file in the scratch directory; returns its path.
  std::string writeFile(const std::string& name, const Bytes& bytes);
  // The texts of the alerts shown so far.
  std::vector<std::string> alerts() const { return capture_.texts(); }
  void clearAlerts() { capture_.clear(); }

  int16_t instance_ = -1;
  LpxInstance record_{};
  c_bitmap bm_{};
  std::filesystem::path dir_;

 private:
  lpx::MessageCapture capture_;
};

}  // namespace imagetest
