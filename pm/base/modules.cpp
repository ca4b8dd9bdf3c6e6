#include "base/modules.h"

#include <dlfcn.h>

namespace pm::detail {
namespace {

// The directory of the shared object holding this function (libpm), with a slash at the end;
// empty when it cannot be found.
std::string OwnDirectory() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LoadModuleEntry), &info) == 0 || info.dli_fname == nullptr) return {};
  std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void* LoadModuleEntry(const char* file, const char* entry, std::string* error) {
  // Global, so that the module's libraries are visible to the process as if linked (a test
  // reaches SDL through them).
  constexpr int kFlags = RTLD_NOW | RTLD_GLOBAL;
  const std::string beside = OwnDirectory() + file;
  void* handle = dlopen(beside.c_str(), kFlags);
  std::string reason = handle == nullptr ? dlerror() : "";
  if (handle == nullptr) handle = dlopen(file, kFlags);  // the search path, for an installed libpm
  if (handle == nullptr) {
    *error = "the module " + std::string(file) + " cannot be loaded: " + reason;
    return nullptr;
  }
  void* symbol = dlsym(handle, entry);
  if (symbol == nullptr) *error = "the module " + std::string(file) + " has no entry point " + entry;
  return symbol;
}

}  // namespace pm::detail
