/*
 * Converts field values between a record and their text form, in both directions. The field's
 * format picks the route: Raw fields go through pairs of hex digits, the others through one 32-bit
 * integer that is read as terms joined by '|'. Parsing gathers the complete value in locals first,
 * so a rejected text leaves the record as it was.
 */
#include "values.h"

#include <charconv>
#include <cstdio>

namespace lpxtext {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

// One term of a value: a decimal or 0x number, or the name of a flag of the field.
std::optional<std::int64_t> Term(const Field& f, std::string_view t) {
  if (t.empty()) return std::nullopt;
  // Flag names are tried before numbers and must match exactly; blanks around a '|' make the term
  // fail.
  for (const FlagName& n : f.flags)
    if (n.name == t) return n.bit;
  bool negative = t[0] == '-';
  std::string_view digits = negative ? t.substr(1) : t;
  int base = 10;
  // A bare "0x" is too short to count as hex, so it is read as decimal and rejected at the 'x'.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  if (digits.empty()) return std::nullopt;
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
  // The end check refuses trailing characters, as in "12a".
  if (ec != std::errc() || end != digits.data() + digits.size() || v > 0xFFFFFFFFull)
    return std::nullopt;
  return negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
}

}  // namespace

std::string HexBytes(const std::uint8_t* p, std::size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// Bytes completed before a failure stay in `out`: "12 3g" returns false but leaves 0x12 there.
bool AppendHex(std::string_view text, std::vector<std::uint8_t>& out) {
  int pending = -1;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (pending >= 0) return false;
      continue;
    }
    int v = HexValue(c);
    if (v < 0) return false;
    if (pending < 0) {
      pending = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(pending * 16 + v));
      pending = -1;
    }
  }
  return pending < 0;
}

std::string FormatValue(const Field& f, const Rec& r) {
  if (f.format == Format::Raw) return HexBytes(r.bytes.data() + f.offset, f.size);
  std::uint32_t v = r.get(f);
  switch (f.format) {
    case Format::Int:
      // Narrowing to the field's width restores the sign: 0xFFFF in a 2-byte field prints as -1.
      return std::to_string(f.size == 2 ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v));
    case Format::Hex: return Hex(v);
    case Format::Flags: {
      std::string s;
      for (const FlagName& n : f.flags)
        if (v & n.bit) {
          s += (s.empty() ? "" : "|") + std::string(n.name);
          v &= ~n.bit;
        }
      // Bits without a name remain in v: with a flag exit of 1, the value 5 becomes "exit|0x4",
      // and 0 becomes "0".
      if (v != 0 || s.empty()) s += (s.empty() ? "" : "|") + (v ? Hex(v) : std::string("0"));
      return s;
    }
    case Format::Raw: break;
  }
  return {};
}

bool ParseValue(const Field& f, std::string_view text, Rec& r, std::string& error) {
  if (f.format == Format::Raw) {
    std::vector<std::uint8_t> bytes;
    if (!AppendHex(text, bytes) || bytes.size() != f.size) {
      error = std::string(f.name) + " needs " + std::to_string(f.size * 2) + " hex digits";
      return false;
    }
    std::copy(bytes.begin(), bytes.end(), r.bytes.begin() + f.offset);
    return true;
  }
  std::uint32_t v = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = text.find('|', start);
    std::string_view t = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
    auto term = Term(f, t);
    // The range spans the signed and the unsigned reading, so -1 and 65535 both fit a 2-byte
    // field.
    std::int64_t lo = f.size == 2 ? -32768 : -2147483648LL;
    std::int64_t hi = f.size == 2 ? 65535 : 4294967295LL;
    if (!term || *term < lo || *term > hi) {
      error = "bad value '" + std::string(t) + "' for " + std::string(f.name);
      if (!f.flags.empty()) {
        error += " (a number or";
        for (const FlagName& n : f.flags) error += " " + std::string(n.name);
        error += ")";
      }
      return false;
    }
    v |= static_cast<std::uint32_t>(*term);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // A negative term sets the upper bits as well: -1 arrives as 0xFFFFFFFF and is cut to 0xFFFF.
  if (f.size == 2) v &= 0xFFFF;
  r.set(f, v);
  return true;
}

}  // namespace lpxtext
