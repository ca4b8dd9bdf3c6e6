// Filling rows of pixels, in a version for processors with AVX2 (32-byte stores, about twice
// the speed of the 16-byte stores every x86-64 has) chosen once at the first fill.
#include "gpi/pixel_rows.h"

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

}  // namespace

void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t v) {
  static const FillFunction fill = ChooseFill();
  fill(p, n, v);
}

}  // namespace pm::gpi
