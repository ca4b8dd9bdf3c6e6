// Conversions between number widths that saturate instead of overflowing: a value beyond the
// target's range becomes its nearest end, where a plain conversion would wrap or be undefined.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lpxnum {

// The integer clamped into the range of T.
template <class T>
T Saturate(long long v) {
  return static_cast<T>(std::clamp<long long>(v, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max()));
}

// The double as a float, clamped to the float range (NaN stays NaN).
inline float ToFloat(double v) {
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  const double limit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -limit, limit));
}

}  // namespace lpxnum
