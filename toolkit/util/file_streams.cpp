// Thin wrappers of the C library's stream functions, exported for clients that share the
// toolkit's run-time library. Streams opened to read text turn CR LF into LF.
#include <cstdio>
#include <unistd.h>

#include "lpx/files.h"
#include "util/file_text_mode.h"

extern "C" {

std::FILE* L_fopen(const char* name, const char* mode) {
  if (!name || !mode) return nullptr;
  // Only plain read modes such as "r" and "rt" go through the CR LF reader; "rb", "r+" and the
  // write modes reach the C library unchanged.
  if (Lpx_Is_Text_Read_Mode(mode)) return Lpx_Open_Text_Reader(name);
  return std::fopen(name, mode);
}

int16_t L_fclose(std::FILE* stream) { return stream ? static_cast<int16_t>(std::fclose(stream)) : -1; }

int16_t L_fseek(std::FILE* stream, int32_t offset, int16_t origin) {
  return stream ? static_cast<int16_t>(std::fseek(stream, offset, origin)) : -1;
}

int32_t L_ftell(std::FILE* stream) { return stream ? static_cast<int32_t>(std::ftell(stream)) : -1; }

int16_t L_fputs(const char* text, std::FILE* stream) {
  return text && stream ? static_cast<int16_t>(std::fputs(text, stream)) : EOF;
}

int16_t L_fputc(int16_t character, std::FILE* stream) {
  return stream ? static_cast<int16_t>(std::fputc(character, stream)) : EOF;
}

char* L_fgets(char* buffer, int16_t size, std::FILE* stream) {
  if (!buffer || !stream || size <= 0) return nullptr;
  return std::fgets(buffer, size, stream);
}

// A byte comes back as 0 to 255 and the end or an error as EOF, so the 16-bit result still keeps
// them apart.
int16_t L_fgetc(std::FILE* stream) { return stream ? static_cast<int16_t>(std::fgetc(stream)) : EOF; }

// Null is passed on because fflush then flushes all open output streams.
int16_t L_fflush(std::FILE* stream) { return static_cast<int16_t>(std::fflush(stream)); }

int16_t L_fileno(std::FILE* stream) { return stream ? static_cast<int16_t>(fileno(stream)) : -1; }

int16_t L_ferror(std::FILE* stream) { return stream && std::ferror(stream) ? 0x10 : 0; }

int16_t L_feof(std::FILE* stream) { return stream && std::feof(stream) ? 0x20 : 0; }

// Measures by seeking to the end and back to the saved position, so the caller's place in the
// stream is kept. A null stream or a failed seek or tell gives 0, the same answer as an empty
// file.
int32_t L_filelength(std::FILE* stream) {
  if (!stream) return 0;
  long here = std::ftell(stream);
  if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0) return 0;
  long end = std::ftell(stream);
  if (std::fseek(stream, here, SEEK_SET) != 0 || end < 0) return 0;
  return static_cast<int32_t>(end);
}

}  // extern "C"
