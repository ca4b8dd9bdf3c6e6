// Byte and word access, byte-order swaps and rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "lpx/helpers.h"

namespace {

TEST(Bytes, FlipWordSwapsAndReturnsTheFormerFirstByte) {
  unsigned char b[2] = {0x12, 0xF4};
  EXPECT_EQ(L_Flip_Word(b), 0x12);
  EXPECT_EQ(b[0], 0xF4);
  EXPECT_EQ(b[1], 0x12);
}

TEST(Bytes, FlipLongReversesFourBytes) {
  unsigned char b[4] = {1, 2, 3, 4};
  L_Flip_Long(b);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(b[1], 3);
  EXPECT_EQ(b[2], 2);
  EXPECT_EQ(b[3], 1);
}

TEST(Bytes, FlipsTurnBigEndianFileNumbersIntoValues) {
  // The resource loader reads big-endian words and longs and flips them in place.
  unsigned char word[2] = {0x01, 0x02};
  // Read as big-endian these bytes are 0x000186A0 = 65536 + 34304 + 160 = 100000. The checks below
  // expect a little-endian host, where the reversed bytes copy out as that value.
  unsigned char lng[4] = {0x00, 0x01, 0x86, 0xA0};
  L_Flip_Word(word);
  L_Flip_Long(lng);
  uint16_t w;
  uint32_t l;
  std::memcpy(&w, word, 2);
  std::memcpy(&l, lng, 4);
  EXPECT_EQ(w, 0x0102);
  EXPECT_EQ(l, 100000u);
}

TEST(Bytes, HighAndLowParts) {
  struct Case {
    int16_t v;
    int16_t hi, lo;
  };
  // The row with -1 expects 0xFF from both halves, so each byte comes back as 0 to 255 and is not
  // sign-extended.
  for (Case c : {Case{0x1234, 0x12, 0x34}, Case{-1, 0xFF, 0xFF}, Case{0x00FF, 0, 0xFF},
                 Case{static_cast<int16_t>(0x8000), 0x80, 0}}) {
    EXPECT_EQ(L_Hi(c.v), c.hi) << c.v;
    EXPECT_EQ(L_Lo(c.v), c.lo) << c.v;
  }
  // The two word getters differ in sign: the high word comes back unsigned, as 0xFFFE and not -2,
  // while a low word of 0xFFFF comes back as -1.
  EXPECT_EQ(L_Hiword(static_cast<int32_t>(0xFFFE0001u)), 0xFFFEu);
  EXPECT_EQ(L_Loword(static_cast<int32_t>(0x0001FFFFu)), -1);
  EXPECT_EQ(L_Loword(0x00017FFF), 0x7FFF);
}

TEST(Bytes, SetHighAndLowByte) {
  int16_t v = 0x1234;
  L_Set_Hi(&v, 0xAB);
  EXPECT_EQ(static_cast<uint16_t>(v), 0xAB34);
  L_Set_Lo(&v, 0x56);
  EXPECT_EQ(static_cast<uint16_t>(v), 0xAB56);
  // The low byte is not masked: bits above 7 add to the high byte.
  v = 0x0100;
  L_Set_Lo(&v, 0x0180);
  EXPECT_EQ(static_cast<uint16_t>(v), 0x0280);
}

// Both setters act like high * 65536 + low with a signed low word. In the first row 1 * 65536 +
// (-1) gives 0x0000FFFF, so setting the low word changes the high one too. A low word below
// 0x8000, as in the 0x12345678 rows, leaves the high word exact.
TEST(Bytes, SetWordsTakeTheKeptWordAsSigned) {
  struct Case {
    uint32_t before;
    int32_t v;
    bool high;
    uint32_t after;
  };
  const Case cases[] = {
      {0x00010000u, 0xFFFF, false, 0x0000FFFFu},  // new low word -1 borrows from the high
      {0x0000FFFFu, 1, true, 0x0000FFFFu},        // kept low word -1 borrows from v
      {0x12345678u, 0x0042, false, 0x12340042u},
      {0x12345678u, 0x0042, true, 0x00425678u},
      {0x00000001u, -1, true, 0xFFFF0001u},
  };
  for (const Case& c : cases) {
    auto v = static_cast<int32_t>(c.before);
    if (c.high) {
      L_Set_Hiword(&v, c.v);
    } else {
      L_Set_Loword(&v, c.v);
    }
    EXPECT_EQ(static_cast<uint32_t>(v), c.after) << std::hex << c.before << " " << c.v;
  }
}

struct RoundCase {
  float x;
  int32_t round;
  int16_t down, up;
};

// Down and up mean towards minus and plus infinity, not towards zero: -2.1 gives -3 and -2. There
// is no tolerance around whole numbers, so even 1e-7 rounds up to 1.
TEST(Rounding, HalvesAwayFromZeroAndDirectedRounding) {
  const RoundCase cases[] = {
      {2.5f, 3, 2, 3},   {-2.5f, -3, -3, -2}, {2.1f, 2, 2, 3},   {-2.1f, -2, -3, -2},
      {2.0f, 2, 2, 2},   {-2.0f, -2, -2, -2}, {0.0f, 0, 0, 0},   {0.49f, 0, 0, 1},
      {-0.49f, 0, -1, 0}, {1e-7f, 0, 0, 1},   {-1e-7f, 0, -1, 0},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(L_Round(c.x), c.round);
    EXPECT_EQ(L_Sround(c.x), static_cast<int16_t>(c.round));
    EXPECT_EQ(L_Rounddn(c.x), c.down);
    EXPECT_EQ(L_Roundup(c.x), c.up);
  }
}

// L_Round stops at the 32-bit limits and turns NaN into 0, inputs for which a plain C++ cast is
// undefined. L_Sround wraps instead: 70000 - 65536 = 4464.
TEST(Rounding, ValuesBeyondTheRangeDoNotMisbehave) {
  EXPECT_EQ(L_Round(3e9f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(L_Round(-3e9f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(L_Round(std::nanf("")), 0);
  EXPECT_EQ(L_Round(std::numeric_limits<float>::infinity()), std::numeric_limits<int32_t>::max());
  // 16-bit results keep the low 16 bits of the 32-bit value.
  EXPECT_EQ(L_Sround(70000.0f), static_cast<int16_t>(70000 & 0xFFFF));
  // This is just below the edge: 32767.5 would round to 32768, whose low 16 bits read as -32768.
  EXPECT_EQ(L_Sround(32767.4f), 32767);
}

}  // namespace
