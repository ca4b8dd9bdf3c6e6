// Rounding of floating-point values to 32- and 16-bit integers.
#include <cmath>
#include <cstdint>
#include <limits>

#include "lpx/helpers.h"

namespace {

// Truncates towards zero into the int32 range: values beyond it saturate and NaN gives 0,
// where a plain conversion would be undefined.
int32_t truncate32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// 16-bit results keep the low 16 bits of the 32-bit value, as a conversion through a 32-bit
// register does.
int16_t low16(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF); }

constexpr double kTolerance = 1e-15;

}  // namespace

extern "C" {

int32_t L_Round(float x) {
  double v = x;
  return truncate32(v >= 0 ? v + 0.5 : v - 0.5);
}

int16_t L_Sround(float x) { return low16(L_Round(x)); }

int16_t L_Rounddn(float x) {
  double v = x;
  int32_t t = truncate32(v);
  if (v < 0 && t - v > kTolerance) --t;
  return low16(t);
}

int16_t L_Roundup(float x) {
  double v = x;
  int32_t t = truncate32(v);
  if (v > 0 && v - t > kTolerance) ++t;
  return low16(t);
}

}  // extern "C"
