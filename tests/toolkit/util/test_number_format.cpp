// The digit test and the number format of L_ftoa and L_Get_Format.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lpx/helpers.h"

namespace {

TEST(IsNumber, OnlyDecimalDigits) {
  struct Case {
    const char* text;
    int16_t result;
  };
  for (Case c : {Case{"007", 1}, Case{"", 1}, Case{"12a", 0}, Case{"-1", 0}, Case{"+1", 0},
                 Case{" 1", 0}, Case{"1.5", 0}, Case{"9876543210", 1}}) {
    EXPECT_EQ(L_Is_Number(c.text), c.result) << '"' << c.text << '"';
  }
  EXPECT_EQ(L_Is_Number(nullptr), 0);
}

struct FormatCase {
  uint16_t format;
  float x;
  const char* text;
};

TEST(Ftoa, FormatsByTheDescriptor) {
  const FormatCase cases[] = {
      // automatic, width 4, 4 decimals
      {0x0440, 3.14159f, "3.1416"},
      {0x0440, 123456.0f, "1.2346e5"},
      {0x0440, 99999.0f, "99999.0000"},
      {0x0440, 0.0f, "0.0000"},
      {0x0440, 0.00001f, "1.0000e-5"},
      {0x0440, -0.5f, "-0.5000"},
      // 0.0001 as a float lies just below 1e-4, so it is written exponentially.
      {0x0440, 0.0001f, "1.0000e-4"},
      // fixed, left-aligned in the width
      {0x0282, 3.14159f, "3.14    "},
      {0x1282, 3.14159f, "+3.14   "},
      {0x0282, -3.14159f, "-3.14   "},
      // exponential, exponents short
      {0x0201, 1234.5f, "1.23e3"},
      {0x0201, 5.0f, "5.00e0"},
      {0x0201, -0.00012f, "-1.20e-4"},
      {0x1201, 1e20f, "+1.00e20"},
      // widths and decimals of 10 ... 15 keep only their first digit
      {0x02C2, 3.14159f, "3.14"},
      {0x0C02, 3.14159f, "3.1"},
      // automatic with 0 decimals: exponential from 10 on
      {0x0000, 9.0f, "9"},
      {0x0000, 10.0f, "1e1"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.format << " " << c.x);
    char out[64];
    L_ftoa(out, c.x, &c.format);
    EXPECT_STREQ(out, c.text);
  }
}

TEST(Ftoa, LargestFixedValuesFitTheDocumentedBuffer) {
  const uint16_t format = 0x1992;  // fixed, sign, width 9, 9 decimals
  char out[64];
  L_ftoa(out, -3.4e38f, &format);
  EXPECT_LT(std::strlen(out), sizeof out);
  EXPECT_EQ(out[0], '-');
}

TEST(GetFormat, UsesTheDefaultAndCutsAtTenCharacters) {
  EXPECT_STREQ(L_Get_Format(3.14159), "3.1416");
  EXPECT_STREQ(L_Get_Format(123456.0), "1.2346e5");
  EXPECT_STREQ(L_Get_Format(-99999.0), "-99999.000");
  char* shared = L_Get_Format(1.0);
  EXPECT_STREQ(shared, "1.0000");
  EXPECT_EQ(L_Get_Format(2.0), shared) << "one buffer for the whole process";
  EXPECT_STREQ(shared, "2.0000");
}

}  // namespace
