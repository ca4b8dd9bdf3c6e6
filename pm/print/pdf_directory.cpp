/*
 * Tries the candidate directories in turn and returns the first one that exists, so the result may
 * be "." but is never empty. The environment and the user-dirs file are read afresh on each call,
 * and nothing is created or tested for write access.
 */
#include "print/pdf_directory.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace pm::detail {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The value of XDG_DOCUMENTS_DIR in the user-dirs file: a quoted path that may begin with
// "$HOME/" (the only form the file allows besides an absolute path).
std::string FromUserDirsFile(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME counts as unset.
  if (config.empty() || config[0] != '/') config = home.empty() ? "" : home + "/.config";
  if (config.empty()) return {};
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.rfind('"');
    // With only the opening quote on the line, rfind finds that one at 18, below the key's 19
    // characters, and the length would wrap around.
    if (end < key.size()) return {};
    std::string value = line.substr(key.size(), end - key.size());
    if (value.rfind("$HOME", 0) == 0) {
      if (home.empty()) return {};
      // With home "/home/u", "$HOME/Docs" becomes "/home/u/Docs".
      value = home + value.substr(5);
    }
    return value.empty() || value[0] != '/' ? std::string() : value;
  }
  return {};
}

}  // namespace

std::string DocumentsDirectory() {
  const std::string home = Env("HOME");
  const std::string fromEnv = Env("XDG_DOCUMENTS_DIR");
  if (!fromEnv.empty() && fromEnv[0] == '/' && IsDirectory(fromEnv)) return fromEnv;
  const std::string fromFile = FromUserDirsFile(home);
  if (IsDirectory(fromFile)) return fromFile;
  if (IsDirectory(home)) return home;
  return ".";
}

}  // namespace pm::detail
