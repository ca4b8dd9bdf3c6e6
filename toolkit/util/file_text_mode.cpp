#include "util/file_text_mode.h"

#include <cstring>

namespace {

// The file underneath, read in binary.
struct TextReader {
  std::FILE* file;
};

// Fills buf with the file's bytes, dropping every CR that stands before an LF. A CR at the end
// of a chunk is decided by peeking at the next byte.
ssize_t ReadText(void* cookie, char* buf, size_t size) {
  auto* r = static_cast<TextReader*>(cookie);
  size_t got = std::fread(buf, 1, size, r->file);
  size_t out = 0;
  for (size_t i = 0; i < got; ++i) {
    if (buf[i] == '\r') {
      if (i + 1 < got) {
        if (buf[i + 1] == '\n') continue;
      } else {
        int next = std::fgetc(r->file);
        if (next != EOF) std::ungetc(next, r->file);
        if (next == '\n') continue;
      }
    }
    buf[out++] = buf[i];
  }
  if (got > 0 && out == 0) {
    // The chunk was a single CR before an LF: deliver the LF now rather than report the end.
    return ReadText(cookie, buf, size);
  }
  return std::ferror(r->file) ? -1 : static_cast<ssize_t>(out);
}

int SeekText(void* cookie, off64_t* offset, int whence) {
  auto* r = static_cast<TextReader*>(cookie);
  if (std::fseek(r->file, static_cast<long>(*offset), whence) != 0) return -1;
  *offset = std::ftell(r->file);
  return 0;
}

int CloseText(void* cookie) {
  auto* r = static_cast<TextReader*>(cookie);
  int rc = std::fclose(r->file);
  delete r;
  return rc;
}

}  // namespace

std::FILE* Lpx_Open_Text_Reader(const char* name) {
  std::FILE* file = std::fopen(name, "rb");
  if (!file) return nullptr;
  auto* r = new TextReader{file};
  std::FILE* text = fopencookie(r, "r", cookie_io_functions_t{ReadText, nullptr, SeekText, CloseText});
  if (!text) {
    std::fclose(file);
    delete r;
  }
  return text;
}

bool Lpx_Is_Text_Read_Mode(const char* mode) {
  return mode && mode[0] == 'r' && !std::strchr(mode, 'b') && !std::strchr(mode, '+');
}
