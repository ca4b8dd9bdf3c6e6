// Filling rows of pixels, in a version for processors with AVX2 (32-byte stores, about twice
// the speed of the 16-byte stores every x86-64 has) chosen once at the first fill, and
// blending a colour into them by coverages four pixels at a time with SSE2 (which every
// x86-64 has).
#include "gpi/pixel_rows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pm::gpi {
namespace {

using FillFunction = void (*)(std::uint32_t*, std::size_t, std::uint32_t);

void FillPlain(std::uint32_t* p, std::size_t n, std::uint32_t v) {
  for (std::size_t i = 0; i < n; ++i) p[i] = v;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void FillWide(std::uint32_t* p, std::size_t n, std::uint32_t v) {
  for (std::size_t i = 0; i < n; ++i) p[i] = v;
}

FillFunction ChooseFill() { return __builtin_cpu_supports("avx2") ? FillWide : FillPlain; }
#else
FillFunction ChooseFill() { return FillPlain; }
#endif

// One pixel of BlendCoverage.
inline void BlendOne(std::uint32_t& px, unsigned c, std::uint32_t color) {
  if (c == 255) {
    px = 0xFF000000u | color;
  } else if (c != 0) {
    px = 0xFF000000u | BlendRgb(px & 0xFFFFFFu, color, c);
  }
}

}  // namespace

void BlendCoverage(std::uint32_t* row, const std::uint8_t* cov, std::size_t n, std::uint32_t color) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // BlendRgb on the four channels of four pixels in 16-bit lanes: the same sums and the same
  // division, so the result is the same to the bit (the alpha lane is worked out and then set).
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
  for (; i + 4 <= n; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, cov + i, sizeof four);
    if (four == 0) continue;
    __m128i c = _mm_cvtsi32_si128(static_cast<int>(four));
    c = _mm_unpacklo_epi8(c, c);
    c = _mm_unpacklo_epi16(c, c);  // each coverage in the four bytes of its pixel
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    auto blend = [&](__m128i dest, __m128i cover) {
      const __m128i sum = _mm_add_epi16(
          _mm_add_epi16(_mm_mullo_epi16(dest, _mm_sub_epi16(full, cover)), _mm_mullo_epi16(source, cover)), half);
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, one), _mm_srli_epi16(sum, 8)), 8);
    };
    const __m128i lo = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(c, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(c, zero));
    const __m128i drawn = _mm_or_si128(_mm_packus_epi16(lo, hi), alpha);
    const __m128i untouched = _mm_cmpeq_epi32(c, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                     _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, drawn)));
  }
#endif
  for (; i < n; ++i) BlendOne(row[i], cov[i], color);
}

void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t v) {
  static const FillFunction fill = ChooseFill();
  fill(p, n, v);
}

}  // namespace pm::gpi
