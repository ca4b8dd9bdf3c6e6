// The current directory and ending the process.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pm/base.h"

namespace pm {

// Wraps getcwd, chdir and exit in Dos-style calls that report errors as return codes; the
// directory query also reports the buffer size it needs.
APIRET DosQueryCurrentDir(ULONG, char* pBuf, ULONG* pcbBuf) {
  if (!pcbBuf) return ERROR_INVALID_PARAMETER;
  std::vector<char> cwd(4096);
  while (!getcwd(cwd.data(), cwd.size())) {
    // Only a buffer that is too small is retried, doubling from 4096 until it exceeds 1 MiB.
    if (errno != ERANGE || cwd.size() > (1u << 20)) return ERROR_PATH_NOT_FOUND;
    cwd.resize(cwd.size() * 2);
  }
  ULONG need = static_cast<ULONG>(std::strlen(cwd.data()) + 1);
  // The size includes the terminating zero. A null buffer is a way to ask for it.
  if (!pBuf || *pcbBuf < need) {
    *pcbBuf = need;
    return ERROR_BUFFER_OVERFLOW;
  }
  std::memcpy(pBuf, cwd.data(), need);
  return NO_ERROR;
}

APIRET DosSetCurrentDir(PCSZ pszDir) {
  if (!pszDir || !*pszDir) return ERROR_PATH_NOT_FOUND;
  std::string dir = pszDir;
  // Backslashes become slashes in a copy, leaving the caller's string alone.
  for (char& c : dir)
    if (c == '\\') c = '/';
  return chdir(dir.c_str()) == 0 ? NO_ERROR : ERROR_PATH_NOT_FOUND;
}

void DosExit(ULONG, ULONG result) {
  std::fflush(nullptr);
  std::exit(static_cast<int>(result));
}

}  // namespace pm
