// Resource-script output: a resource of type RC_DATA written as C string lines of "\x"
// escapes, for a resource compiler to turn into module data.
#include <cstdint>
#include <cstdio>

#include "lpx/files.h"

namespace {

// A new string line starts after the bytes with index 0, 100, 200, ... of a call.
constexpr int32_t kBytesPerLine = 100;

}  // namespace

extern "C" {

std::FILE* L_Rc_Write_Open(const char* fileName, int16_t resourceId) {
  if (!fileName) return nullptr;
  std::FILE* f = std::fopen(fileName, "w");
  if (f) std::fprintf(f, "%d RC_DATA\n{\n", resourceId);
  return f;
}

int32_t L_Rc_Write(const void* data, int32_t size, int32_t count, std::FILE* stream) {
  if (size <= 0 || count <= 0) return 0;
  int64_t n = static_cast<int64_t>(size) * count;
  if (n > INT32_MAX) return 0;
  if (!stream || !data) return static_cast<int32_t>(n);
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::fputs("\t\"", stream);
  for (int64_t i = 0; i < n; ++i) {
    std::fprintf(stream, "\\x%x", bytes[i]);
    if (i % kBytesPerLine == 0 && i + 1 < n) std::fputs("\"\n\t\"", stream);
  }
  std::fputs("\"\n", stream);
  return static_cast<int32_t>(n);
}

int16_t L_Rc_Write_Close(std::FILE* stream) {
  if (!stream) return -1;
  std::fputs("\n}\n", stream);
  return static_cast<int16_t>(std::fclose(stream));
}

}  // extern "C"
