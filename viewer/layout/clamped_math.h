// Lengths computed from attribute values: a percentage of a width, or a width enlarged for a
// printer. Attribute numbers reach 2^31 and cells are measured at very large widths, so the
// products are formed in 64 bits and brought back into the 32-bit range the layout works in.
#pragma once

#include <algorithm>
#include <cstdint>

inline int32_t clampToInt32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// percent per cent of whole.
inline int32_t percentOf(int32_t whole, int32_t percent) {
    return clampToInt32(int64_t(whole) * percent / 100);
}

// length times factor.
inline int32_t scaledLength(int32_t length, int32_t factor) {
    return clampToInt32(int64_t(length) * factor);
}
