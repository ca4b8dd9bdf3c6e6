// Fuzzes the profile file reader: any text is read without fault, and what was read survives
// being written back and read again (a profile rewrites its whole file at every change, so
// anything that does not survive is lost for good). Then a few entries with names and bytes
// taken from the input are written, read back and removed, and the same file goes once
// through the profile calls (open, list, query, write, close).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pm/base/ini_file.h"
#include "pm/profile.h"

namespace {

using pm::detail::IniFile;

// Every entry of `a` is in `b` with the same bytes, and the two list the same names.
void RequireSame(const IniFile& a, const IniFile& b) {
  if (a.apps() != b.apps()) std::abort();
  for (const std::string& app : a.apps()) {
    if (a.keys(app) != b.keys(app)) std::abort();
    for (const std::string& key : a.keys(app)) {
      const IniFile::Bytes* va = a.find(app, key);
      const IniFile::Bytes* vb = b.find(app, key);
      if (!va || !vb || *va != *vb) std::abort();
    }
  }
}

IniFile RoundTrip(const IniFile& ini) {
  const std::string text = ini.serialize();
  IniFile again = IniFile::parse(text);
  RequireSame(ini, again);
  if (again.serialize() != text) std::abort();
  return again;
}

const std::string& ScratchFile() {
  static const std::string path = [] {
    char dir[] = "/tmp/fuzz-profile-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    return std::string(dir) + "/fuzz.ini";
  }();
  return path;
}

void ThroughProfileCalls(const std::string& text) {
  const std::string& path = ScratchFile();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  pm::HINI h = pm::PrfOpenProfile(0, path.c_str());
  if (!h) std::abort();
  char apps[512];
  pm::PrfQueryProfileString(h, nullptr, nullptr, "", apps, sizeof apps);
  if (apps[0]) {
    char keys[512];
    pm::PrfQueryProfileString(h, apps, nullptr, "", keys, sizeof keys);
    char value[64];
    if (keys[0]) pm::PrfQueryProfileString(h, apps, keys, "", value, sizeof value);
    if (pm::PrfWriteProfileString(h, apps, "FuzzKey", "written") != pm::TRUE) std::abort();
    if (pm::PrfQueryProfileString(h, apps, "FuzzKey", "", value, sizeof value) != 8 ||
        std::string(value) != "written")
      std::abort();
  }
  pm::PrfCloseProfile(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  IniFile ini = RoundTrip(IniFile::parse(text));

  // Names and bytes from the input: the first up to 8 bytes name an application, the next
  // up to 8 a key, and the whole input is the value (any bytes at all).
  const std::string app = text.substr(0, 8);
  const std::string key = text.size() > 8 ? text.substr(8, 8) : std::string("k");
  if (!app.empty()) {
    ini.set(app, key, text);
    ini.set(app, key + "2", text.substr(0, 3) + '\0');
    IniFile again = RoundTrip(ini);
    const IniFile::Bytes* v = again.find(app, key);
    if (!v || *v != text) std::abort();
    if (!again.erase(app, key) || again.find(app, key)) std::abort();
    RoundTrip(again);
  }
  ThroughProfileCalls(text);
  return 0;
}
