/*
 * Moves whole files between disk and memory in one call, with "-" standing for standard input or
 * output, which stay open afterwards.
 */
#include "file_io.h"

#include <cstdio>

namespace lpxtext {

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::FILE* f = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.clear();
  std::uint8_t buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  // fread returns 0 both at the end and on failure; only ferror tells them apart.
  bool ok = !std::ferror(f);
  if (f != stdin) std::fclose(f);
  return ok;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may fail only now, for example on a full disk.
  ok &= std::fflush(f) == 0;
  if (f != stdout) ok &= std::fclose(f) == 0;
  return ok;
}

}  // namespace lpxtext
