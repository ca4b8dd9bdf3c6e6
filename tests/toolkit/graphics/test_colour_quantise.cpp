// Lpx_Quantise_Rgba against a plain model of what it promises, given the palette it chose:
// images of at most 256 colours keep each colour exactly; others are dithered (Floyd-Steinberg,
// errors in sixteenths) to the nearest entry by the weighted distance 2 dr^2 + 3 dg^2 + db^2
// (the lowest index among equals), one answer per 5-6-5 cell, the one for the colour that asked
// first. The images have runs, noise, clamped extremes, see-through pixels, even areas that
// pass no error on, shades over the whole colour space and one-pixel sizes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "graphics/colour_quantise.h"
#include "image_test_support.h"
#include "lpx/memory.h"

namespace imagetest {
namespace {

struct Image {
  const char* name;
  int width, height;
  Bytes rgba;
};

Image makeImage(const char* name, int w, int h, uint32_t seed, int kind) {
  Image im{name, w, h, Bytes(size_t(w) * size_t(h) * 4)};
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = im.rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
      switch (kind) {
        case 0:  // noise with some see-through pixels
          for (int c = 0; c < 4; ++c) p[c] = uint8_t(rng());
          break;
        case 1:  // gradients
          p[0] = uint8_t(x * 255 / std::max(1, w - 1));
          p[1] = uint8_t(y * 255 / std::max(1, h - 1));
          p[2] = uint8_t((x + y) & 255);
          p[3] = 255;
          break;
        case 2:  // a drawing: white ground, runs of a few colours, specks of many
          if ((x / 7 + y / 5) % 3 == 0) {
            p[0] = uint8_t(rng()), p[1] = uint8_t(rng()), p[2] = uint8_t(rng());
          } else {
            const uint8_t ground[3][3] = {{255, 255, 255}, {175, 175, 255}, {0, 0, 0}};
            std::memcpy(p, ground[(x / 11) % 3], 3);
          }
          p[3] = (x * y) % 13 == 5 ? 40 : 255;
          break;
        case 4:  // a page: even areas (white, pale blue, see-through lines) around a photo
          if (y >= h / 3 && y < 2 * h / 3 && x >= w / 4 && x < w / 2) {
            p[0] = uint8_t(rng()), p[1] = uint8_t(rng()), p[2] = uint8_t(rng());
            p[3] = 255;
          } else {
            const uint8_t ground[2][3] = {{255, 255, 255}, {200, 210, 255}};
            std::memcpy(p, ground[(x / 40) % 2], 3);
            p[3] = y % 17 == 3 ? 0 : 255;
          }
          break;
        case 5:  // a photograph: smooth shades with grain, every region of colours asked often
          for (int c = 0; c < 3; ++c) {
            const double shade = 128 + 120 * std::sin(x * 0.03 * (c + 1) + y * 0.021 * (3 - c));
            p[c] = uint8_t(std::clamp(int(shade) + int(rng() % 41) - 20, 0, 255));
          }
          p[3] = 255;
          break;
        default:  // at most 255 colours, some see-through
          p[0] = uint8_t((x * 3) % 17 * 15), p[1] = uint8_t(y % 15 * 17), p[2] = 9;
          p[3] = (x + y) % 9 == 0 ? 0 : 200;
          break;
      }
    }
  }
  return im;
}

// The indices the plain model gives for the image with this palette (opaque entries first),
// top row first.
std::vector<int> modelIndices(const Image& im, const uint8_t* palette, int opaqueEntries, int transparentIndex) {
  std::vector<int> cellAnswer(32 * 64 * 32, -1);
  auto nearest = [&](const int* want) {
    int& answer = cellAnswer[size_t((want[0] >> 3) << 11 | (want[1] >> 2) << 5 | (want[2] >> 3))];
    if (answer < 0) {
      long best = -1;
      for (int i = 0; i < opaqueEntries; ++i) {
        long dr = palette[i * 4] - want[0], dg = palette[i * 4 + 1] - want[1], db = palette[i * 4 + 2] - want[2];
        long d = 2 * dr * dr + 3 * dg * dg + db * db;
        if (best < 0 || d < best) best = d, answer = i;
      }
    }
    return answer;
  };
  const int w = im.width;
  std::vector<int> out;
  std::vector<int> thisRow(size_t(w + 2) * 3), nextRow(size_t(w + 2) * 3);
  for (int y = 0; y < im.height; ++y) {
    std::fill(nextRow.begin(), nextRow.end(), 0);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = im.rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
      if (p[3] < 128) {
        out.push_back(transparentIndex);
        continue;
      }
      int want[3];
      for (int c = 0; c < 3; ++c) want[c] = std::clamp(p[c] + thisRow[size_t(x + 1) * 3 + size_t(c)] / 16, 0, 255);
      const int index = nearest(want);
      out.push_back(index);
      for (int c = 0; c < 3; ++c) {
        const int e = want[c] - palette[index * 4 + c];
        thisRow[size_t(x + 2) * 3 + size_t(c)] += 7 * e;
        nextRow[size_t(x) * 3 + size_t(c)] += 3 * e;
        nextRow[size_t(x + 1) * 3 + size_t(c)] += 5 * e;
        nextRow[size_t(x + 2) * 3 + size_t(c)] += e;
      }
    }
    std::swap(thisRow, nextRow);
  }
  return out;
}

class ColourQuantising : public ImageTest {};

TEST_F(ColourQuantising, PixelsAreWhatThePlainDitheringOrTheExactColoursGive) {
  const Image images[] = {
      makeImage("noise", 61, 47, 1, 0),       makeImage("gradients", 120, 90, 2, 1),
      makeImage("drawing", 173, 64, 3, 2),    makeImage("few colours", 50, 40, 4, 3),
      makeImage("one column", 1, 300, 5, 0),  makeImage("one row", 300, 1, 6, 2),
      makeImage("one pixel", 1, 1, 7, 0),     makeImage("page", 230, 120, 8, 4),
      makeImage("photograph", 240, 160, 9, 5),
  };
  for (const Image& im : images) {
    SCOPED_TRACE(im.name);
    ASSERT_TRUE(Lpx_Quantise_Rgba(instance_, im.rgba.data(), im.width, im.height, &bm_));
    ASSERT_EQ(bm_.width, im.width);
    ASSERT_EQ(bm_.height, im.height);
    bool anyClear = false;
    for (size_t i = 3; i < im.rgba.size(); i += 4) anyClear |= im.rgba[i] < 128;
    const int opaqueEntries = bm_.palette_count - (anyClear ? 1 : 0);
    EXPECT_EQ(bm_.transparent, anyClear ? opaqueEntries : -1);
    ASSERT_LE(opaqueEntries, anyClear ? 255 : 256);

    // Whether the model is the exact one: every opaque colour is an entry.
    std::vector<uint32_t> colours;
    for (size_t i = 0; i < im.rgba.size(); i += 4) {
      if (im.rgba[i + 3] >= 128) colours.push_back(uint32_t(im.rgba[i]) << 16 | uint32_t(im.rgba[i + 1]) << 8 | im.rgba[i + 2]);
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    const bool exact = colours.size() <= size_t(anyClear ? 255 : 256);
    const std::vector<int> model =
        exact ? std::vector<int>() : modelIndices(im, bm_.palette, opaqueEntries, bm_.transparent);
    int wrong = 0;
    for (int y = 0; y < im.height; ++y) {
      for (int x = 0; x < im.width; ++x) {
        const int got = int(pixelAt(bm_, x, y));
        const uint8_t* p = im.rgba.data() + (size_t(y) * size_t(im.width) + size_t(x)) * 4;
        if (exact) {
          const bool ok = p[3] < 128 ? got == bm_.transparent
                                     : got < opaqueEntries && std::memcmp(bm_.palette + got * 4, p, 3) == 0;
          wrong += ok ? 0 : 1;
        } else {
          wrong += got == model[size_t(y) * size_t(im.width) + size_t(x)] ? 0 : 1;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << (exact ? "exact colours" : "dithered");
  }
}

}  // namespace
}  // namespace imagetest
