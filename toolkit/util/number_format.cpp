// The digit test and the compact number format of L_ftoa and L_Get_Format.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lpx/helpers.h"
#include "util/number_limits.h"

namespace {

// Big enough for any float in fixed notation with up to 9 decimals.
constexpr size_t kFormatBuffer = 64;

// The first decimal digit of a 4-bit descriptor field: 10 ... 15 act as 1.
char firstDigit(unsigned field) { return field >= 10 ? '1' : static_cast<char>('0' + field); }

bool wantsExponent(unsigned kind, unsigned decimals, double x) {
  if (kind == LPX_FORMAT_EXPONENTIAL) return true;
  if (kind == LPX_FORMAT_FIXED) return false;
  double magnitude = std::fabs(x);
  return magnitude >= std::pow(10.0, decimals + 1.0) ||
         (magnitude > 0 && magnitude < std::pow(10.0, -static_cast<double>(decimals)));
}

// "1.2346e+05" -> "1.2346e5", "1.0e-05" -> "1.0e-5", "2.0e+00" -> "2.0e0".
void shortenExponent(char* text) {
  char* e = std::strchr(text, 'e');
  if (e == nullptr) return;
  long exponent = std::strtol(e + 1, nullptr, 10);
  std::snprintf(e + 1, kFormatBuffer - static_cast<size_t>(e + 1 - text), "%ld", exponent);
}

}  // namespace

extern "C" {

int16_t L_Is_Number(const char* text) {
  if (text == nullptr) return 0;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return 0;
  }
  return 1;
}

void L_ftoa(char* out, float x, const uint16_t* format) {
  unsigned d = format != nullptr ? *format : LPX_FORMAT_DEFAULT;
  unsigned kind = d & 0xF;
  unsigned width = (d >> 4) & 0xF;
  unsigned decimals = (d >> 8) & 0xF;
  bool sign = ((d >> 12) & 0xF) != 0;

  char pattern[8];
  size_t n = 0;
  pattern[n++] = '%';
  pattern[n++] = '-';
  if (sign) pattern[n++] = '+';
  pattern[n++] = firstDigit(width);
  pattern[n++] = '.';
  pattern[n++] = firstDigit(decimals);
  bool exponential = wantsExponent(kind, decimals, x);
  pattern[n++] = exponential ? 'e' : 'f';
  pattern[n] = '\0';

  char text[kFormatBuffer];
  std::snprintf(text, sizeof text, pattern, static_cast<double>(x));
  if (exponential) shortenExponent(text);
  std::strcpy(out, text);
}

char* L_Get_Format(double x) {
  static char shared[11];
  char work[kFormatBuffer];
  const uint16_t format = LPX_FORMAT_DEFAULT;
  L_ftoa(work, lpxnum::ToFloat(x), &format);
  std::strncpy(shared, work, sizeof shared);
  shared[sizeof shared - 1] = '\0';
  return shared;
}

}  // extern "C"
