// The LZW decoder on its own: round trips through the test encoder, hand-made code streams
// for the special cases, and the output bound.
#include <random>

#include "gif_builder.h"
#include "graphics/lzw_decoder.h"

namespace imagetest {
namespace {

struct Tables {
  std::vector<uint16_t> prefix = std::vector<uint16_t>(LZW_TABLE_SIZE);
  std::vector<uint8_t> suffix = std::vector<uint8_t>(LZW_TABLE_SIZE);
  std::vector<uint8_t> stack = std::vector<uint8_t>(LZW_TABLE_SIZE);
  LzwTables get() { return {prefix.data(), suffix.data(), stack.data()}; }
};

struct Decoded {
  Bytes pixels;
  uint64_t produced = 0;
  bool ended = false;
  bool ok = true;
  std::vector<int> badCodes;
};

// Feeds data in sub-blocks of blockSize bytes, as the GIF reader does.
Decoded decode(const Bytes& data, int minCodeSize, size_t outSize, size_t blockSize = 255) {
  Tables t;
  Decoded d;
  d.pixels.assign(outSize, 0xAA);
  LzwDecoder lzw(t.get(), minCodeSize, d.pixels.data(), outSize);
  for (size_t i = 0; i < data.size() && !d.ended; i += blockSize) {
    int bad = -1;
    switch (lzw.feed(data.data() + i, std::min(blockSize, data.size() - i), &bad)) {
      case LzwDecoder::Step::End: d.ended = true; break;
      case LzwDecoder::Step::BadCode: d.badCodes.push_back(bad); break;
      case LzwDecoder::Step::More: break;
    }
  }
  d.produced = lzw.produced();
  d.ok = lzw.lastCodeOk();
  return d;
}

Bytes noise(size_t n, int colors, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& p : out) p = static_cast<uint8_t>(rng() % static_cast<unsigned>(colors));
  return out;
}

struct RoundTrip {
  const char* name;
  int minCodeSize;
  Bytes pixels;
  bool clearWhenFull;
};

class LzwRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(LzwRoundTrip, DecodesWhatWasEncoded) {
  const RoundTrip& c = GetParam();
  const Bytes data = lzwEncode(c.pixels, c.minCodeSize, c.clearWhenFull);
  for (size_t blockSize : {255u, 1u, 7u}) {
    Decoded d = decode(data, c.minCodeSize, c.pixels.size(), blockSize);
    EXPECT_TRUE(d.ended);
    EXPECT_TRUE(d.ok);
    EXPECT_TRUE(d.badCodes.empty());
    EXPECT_EQ(d.produced, c.pixels.size());
    ASSERT_EQ(d.pixels, c.pixels) << "block size " << blockSize;
  }
}

Bytes runs() {
  Bytes out;
  for (int i = 0; i < 3000; ++i) out.insert(out.end(), static_cast<size_t>(i % 17 + 1), static_cast<uint8_t>(i % 4));
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LzwRoundTrip,
    ::testing::Values(RoundTrip{"single", 2, {3}, true},
                      RoundTrip{"repeat", 2, Bytes(40, 1), true},  // strings of the code not yet in the table
                      RoundTrip{"two_colours", 2, noise(5000, 2, 1), true},
                      RoundTrip{"four_bits", 4, noise(9000, 16, 2), true},
                      RoundTrip{"eight_bits_clears", 8, noise(40000, 256, 3), true},
                      // The table fills up and stays full: 12-bit codes, no new entries.
                      RoundTrip{"eight_bits_full_table", 8, noise(40000, 256, 4), false},
                      RoundTrip{"runs_full_table", 2, runs(), false},
                      RoundTrip{"eleven_bits", 11, noise(6000, 2048, 5), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LzwDecoder, CodeNotYetInTheTable) {
  // Minimum size 2: clear 4, end 5. Codes 0, 6 (= next: "0" + its own first pixel), 7 (= next
  // again: "00" + "0"), end.
  const Bytes data = packCodes({{4, 3}, {0, 3}, {6, 3}, {7, 3}, {5, 4}});
  Decoded d = decode(data, 2, 16);
  EXPECT_TRUE(d.ended);
  EXPECT_EQ(d.produced, 6u);
  EXPECT_EQ(Bytes(d.pixels.begin(), d.pixels.begin() + 6), Bytes(6, 0));
}

TEST(LzwDecoder, CodeBeyondNextIsRefusedAfterTheWidthGrew) {
  // Minimum size 2: clear 4, end 5. After 1, 2, 3 the table holds 6 and 7, next is 8 and
  // codes are 4 bits wide: 8 is the next free code, 12 lies beyond it.
  Decoded d = decode(packCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {12, 4}}), 2, 16);
  EXPECT_EQ(d.badCodes, std::vector<int>{12});
  EXPECT_FALSE(d.ok);
  EXPECT_EQ(d.produced, 3u);
  Decoded fine = decode(packCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {8, 4}, {5, 4}}), 2, 16);
  EXPECT_TRUE(fine.badCodes.empty());
  EXPECT_TRUE(fine.ended);
  // 8 is "3" + its own first pixel.
  EXPECT_EQ(Bytes(fine.pixels.begin(), fine.pixels.begin() + 5), (Bytes{1, 2, 3, 3, 3}));
}

TEST(LzwDecoder, BadCodeSkipsTheRestOfItsSubBlockOnly) {
  // Minimum size 3: clear 8, end 9, first free 10, codes of 4 bits. Sub-block one: clear, 1,
  // then 15 (> next 11), then a 2 that is skipped with the block. Sub-block two: 3, end.
  const Bytes one = packCodes({{8, 4}, {1, 4}, {15, 4}, {2, 4}});
  const Bytes two = packCodes({{3, 4}, {9, 4}});
  Tables t;
  Bytes out(8, 0xAA);
  LzwDecoder lzw(t.get(), 3, out.data(), out.size());
  int bad = -1;
  EXPECT_EQ(lzw.feed(one.data(), one.size(), &bad), LzwDecoder::Step::BadCode);
  EXPECT_EQ(bad, 15);
  EXPECT_FALSE(lzw.lastCodeOk());
  EXPECT_EQ(lzw.feed(two.data(), two.size(), &bad), LzwDecoder::Step::End);
  EXPECT_TRUE(lzw.lastCodeOk());
  EXPECT_EQ(lzw.produced(), 2u);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 3);
}

TEST(LzwDecoder, PixelsBeyondTheOutputAreCountedAndDropped) {
  const Bytes pixels = noise(1000, 16, 7);
  Decoded d = decode(lzwEncode(pixels, 4), 4, 100);
  EXPECT_EQ(d.produced, 1000u);
  EXPECT_EQ(d.pixels, Bytes(pixels.begin(), pixels.begin() + 100));
}

TEST(LzwDecoder, EndCodeStopsAtOnce) {
  Bytes data = packCodes({{4, 3}, {1, 3}, {5, 3}, {2, 3}, {3, 3}});
  Decoded d = decode(data, 2, 8);
  EXPECT_TRUE(d.ended);
  EXPECT_EQ(d.produced, 1u);
}

}  // namespace
}  // namespace imagetest
