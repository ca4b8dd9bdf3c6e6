// File names: splitting into directory, file and extension, building them back, the path of
// a name in the current directory, and the existence test. '/' separates directories; a '\'
// is accepted as a separator when names are split, so that names written by the designer
// on its own system still split as meant.
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "lpx/files.h"

namespace {

// The current directory is taken up to this many characters.
constexpr std::size_t kDirMax = 120;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Copies at most max characters of [from, from + n) and a NUL to out (when out is not null).
void CopyPart(char* out, const char* from, std::size_t n, std::size_t max) {
  if (!out) return;
  if (n > max) n = max;
  std::memcpy(out, from, n);
  out[n] = '\0';
}

}  // namespace

extern "C" {

char* L_Create_Akt_Path(char* buffer, const char* name) {
  if (!buffer) return buffer;
  if (!name) name = "";
  char dir[kDirMax + 1];
  std::size_t n = 0;
  // An absolute name stands for itself; the current directory in front would make it wrong.
  if (name[0] != '/' && getcwd(dir, sizeof dir)) n = std::strlen(dir);
  if (n > 0 && !IsSeparator(dir[n - 1])) dir[n++] = '/';
  std::memcpy(buffer, dir, n);
  std::strcpy(buffer + n, name);
  return buffer;
}

void L_Split_Fname(const char* name, char* dir, char* file, char* ext) {
  if (!name) name = "";
  const char* sep = nullptr;
  for (const char* p = name; *p; ++p)
    if (IsSeparator(*p)) sep = p;
  const char* filePart = sep ? sep + 1 : name;
  // A name directly below the root keeps the root as its directory.
  std::size_t dirLen = sep ? (sep == name ? 1 : static_cast<std::size_t>(sep - name)) : 0;
  CopyPart(dir, name, dirLen, LPX_DIR_PART_MAX);
  const char* dot = std::strrchr(filePart, '.');
  std::size_t fileLen = dot ? static_cast<std::size_t>(dot - filePart) : std::strlen(filePart);
  CopyPart(file, filePart, fileLen, LPX_FILE_PART_MAX);
  if (dot) CopyPart(ext, dot + 1, std::strlen(dot + 1), LPX_EXT_PART_MAX);
  else CopyPart(ext, "", 0, LPX_EXT_PART_MAX);
}

char* L_Build_Fname(char* name, const char* dir, const char* file, const char* ext) {
  if (!name) return name;
  if (!dir) dir = "";
  if (!file) file = "";
  if (!ext) ext = "";
  std::size_t n = std::strlen(dir);
  std::memmove(name, dir, n);
  if (n > 0 && !IsSeparator(dir[n - 1])) name[n++] = '/';
  std::size_t f = std::strlen(file);
  std::memmove(name + n, file, f);
  n += f;
  name[n++] = '.';
  std::strcpy(name + n, ext);
  return name;
}

int16_t L_File_Exist(const char* name) {
  if (!name) return 0;
  std::FILE* f = std::fopen(name, "rb");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

}  // extern "C"
