// The PNG row filters undone. Sub, average and Paeth depend on the byte one pixel to the
// left, so a row is a chain from pixel to pixel; for pixels of 3 to 8 bytes the chain runs a
// whole pixel at a time in SSE2 registers (one 16-bit lane per byte), which is what makes
// Paeth rows cheap. Other sizes take the plain loops.
#include "graphics/png_filters.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum Filter { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

uint8_t paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return uint8_t(a);
  return uint8_t(pb <= pc ? b : c);
}

void plain(int type, uint8_t* row, const uint8_t* prior, size_t n, size_t bpp) {
  const size_t first = bpp < n ? bpp : n;  // the bytes with no pixel to their left
  switch (type) {
    case kSub:
      for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
      break;
    case kAverage:
      for (size_t i = 0; i < first; ++i) row[i] = uint8_t(row[i] + prior[i] / 2);
      for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + (row[i - bpp] + prior[i]) / 2);
      break;
    case kPaeth:
      for (size_t i = 0; i < first; ++i) row[i] = uint8_t(row[i] + prior[i]);
      for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + paeth(row[i - bpp], prior[i], prior[i - bpp]));
      break;
    default:
      break;
  }
}

#if defined(__SSE2__)
// One pixel of B bytes, a byte per 16-bit lane.
template <int B>
__m128i load(const uint8_t* p) {
  uint64_t v = 0;
  std::memcpy(&v, p, B);
  return _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(v)), _mm_setzero_si128());
}

template <int B>
void store(uint8_t* p, __m128i v) {
  const uint64_t w = uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(v, v)));
  std::memcpy(p, &w, B);
}

__m128i absolute(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

// `a` is the pixel to the left (0 left of the first), kept unfiltered in the lanes.
template <int B>
void wide(int type, uint8_t* row, const uint8_t* prior, size_t n) {
  const __m128i byteMask = _mm_set1_epi16(0xFF);
  __m128i a = _mm_setzero_si128();
  switch (type) {
    case kSub:
      for (size_t i = 0; i < n; i += B) {
        a = _mm_and_si128(_mm_add_epi16(load<B>(row + i), a), byteMask);
        store<B>(row + i, a);
      }
      break;
    case kAverage:
      for (size_t i = 0; i < n; i += B) {
        const __m128i mean = _mm_srli_epi16(_mm_add_epi16(a, load<B>(prior + i)), 1);
        a = _mm_and_si128(_mm_add_epi16(load<B>(row + i), mean), byteMask);
        store<B>(row + i, a);
      }
      break;
    case kPaeth: {
      // The three sums x + a, x + b, x + c are formed first and the choice picks one of
      // them: only the distances and the choice wait for the pixel to the left.
      __m128i c = _mm_setzero_si128();
      for (size_t i = 0; i < n; i += B) {
        const __m128i b = load<B>(prior + i), x = load<B>(row + i);
        const __m128i bc = _mm_sub_epi16(b, c), pa = absolute(bc);
        const __m128i viaB = _mm_and_si128(_mm_add_epi16(x, b), byteMask);
        const __m128i viaC = _mm_and_si128(_mm_add_epi16(x, c), byteMask);
        const __m128i ac = _mm_sub_epi16(a, c);
        const __m128i pb = absolute(ac), pc = absolute(_mm_add_epi16(ac, bc));
        // a unless pa exceeds the smaller of pb and pc; then b unless pb exceeds pc.
        const __m128i viaBOrC = _mm_xor_si128(viaB, _mm_and_si128(_mm_cmpgt_epi16(pb, pc), _mm_xor_si128(viaB, viaC)));
        const __m128i viaA = _mm_and_si128(_mm_add_epi16(x, a), byteMask);
        const __m128i notA = _mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc));
        a = _mm_xor_si128(viaA, _mm_and_si128(notA, _mm_xor_si128(viaA, viaBOrC)));
        store<B>(row + i, a);
        c = b;
      }
      break;
    }
    default:
      break;
  }
}
#endif

}  // namespace

bool Lpx_Png_Unfilter(int type, uint8_t* row, const uint8_t* prior, size_t rowBytes, int pixelBytes) {
  if (type < kNone || type > kPaeth) return false;
  if (type == kNone) return true;
  if (type == kUp) {
    for (size_t i = 0; i < rowBytes; ++i) row[i] = uint8_t(row[i] + prior[i]);
    return true;
  }
  const size_t bpp = size_t(pixelBytes);
#if defined(__SSE2__)
  if (rowBytes % bpp == 0) {
    switch (pixelBytes) {
      case 3: wide<3>(type, row, prior, rowBytes); return true;
      case 4: wide<4>(type, row, prior, rowBytes); return true;
      case 6: wide<6>(type, row, prior, rowBytes); return true;
      case 8: wide<8>(type, row, prior, rowBytes); return true;
      default: break;
    }
  }
#endif
  plain(type, row, prior, rowBytes, bpp);
  return true;
}
