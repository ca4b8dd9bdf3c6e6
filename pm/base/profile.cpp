// The profile calls: the user and system profile files, profiles opened by name, and the
// spooler's printer entries underneath the system profile.
#include "pm/profile.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "base/profile_store.h"
#include "print/spooler_profile.h"

namespace pm {
namespace {

using detail::IniFile;
using detail::ProfileStore;

// The first absolute directory wins: $XDG_CONFIG_HOME itself, then .config under $HOME, then
// .config under the home directory from the password database. With XDG_CONFIG_HOME=conf and
// HOME=/home/u the result is /home/u/.config.
std::string configHome() {
  // XDG: a relative $XDG_CONFIG_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config";
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
    return std::string(pw->pw_dir) + "/.config";
  // Last resort, relative to the current directory of the process.
  return ".config";
}

// The environment may change between calls (tests point XDG_CONFIG_HOME at a fresh
// directory), so the paths of the two standard profiles are worked out at every access.
ProfileStore& standardStore(const char* fileName) {
  // Sources keeps plain pointers to these stores, which works because std::map does not move its
  // elements when others are added.
  static std::map<std::string, ProfileStore> stores;
  ProfileStore& store = stores[fileName];
  store.setPath(configHome() + "/pm/" + fileName);
  return store;
}
ProfileStore& userStore() { return standardStore("user.ini"); }
ProfileStore& systemStore() { return standardStore("system.ini"); }

std::map<HINI, ProfileStore>& openedStores() {
  static std::map<HINI, ProfileStore> stores;
  return stores;
}

// What a handle reads (in order), where it writes, whether the process's own entries and the
// spooler's apply.
struct Sources {
  // The order is the precedence: the first file that has a key supplies its value.
  std::vector<ProfileStore*> files;
  ProfileStore* writeTo = nullptr;
  bool spooler = false;
  bool process = false;
};

// Entries set with PrfSetProcessProfileString: (app, key) -> text with its zero.
std::map<std::pair<std::string, std::string>, std::string>& processEntries() {
  static std::map<std::pair<std::string, std::string>, std::string> entries;
  return entries;
}

std::optional<Sources> sourcesOf(HINI hini) {
  switch (hini) {
    case HINI_PROFILE:
      // The user's file hides equal keys of the system file, and writes go to the user's file
      // only, so deleting a key through this handle can bring the system's value back into view.
      return Sources{{&userStore(), &systemStore()}, &userStore(), true, true};
    case HINI_USERPROFILE:
      return Sources{{&userStore()}, &userStore(), false, true};
    case HINI_SYSTEMPROFILE:
      return Sources{{&systemStore()}, &systemStore(), true, false};
    default: {
      auto it = openedStores().find(hini);
      if (it == openedStores().end()) return std::nullopt;
      // The pointers refer into the map of opened profiles, so they hold only until
      // PrfCloseProfile erases this handle.
      return Sources{{&it->second}, &it->second, false, false};
    }
  }
}

// Searches from the most specific source to the least: the process's own entries, the files in
// order, then the spooler's. A printer entry written to a file therefore replaces the one the
// spooler would give.
std::optional<std::string> lookup(const Sources& src, const std::string& app,
                                  const std::string& key) {
  if (src.process) {
    auto it = processEntries().find({app, key});
    if (it != processEntries().end()) return it->second;
  }
  for (ProfileStore* store : src.files)
    if (const IniFile::Bytes* value = store->read().find(app, key)) return *value;
  if (src.spooler && detail::IsSpoolerApp(app)) {
    for (const auto& [k, text] : detail::SpoolerProfileEntries(app))
      if (k == key) return text + '\0';
  }
  return std::nullopt;
}

void addUnique(std::vector<std::string>& names, const std::vector<std::string>& more) {
  for (const std::string& n : more)
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
}

// Names follow the order of the sources, each listed once even when several sources have it.
// Entries set for the process answer a lookup by key but are not listed here.
std::vector<std::string> keyNames(const Sources& src, const std::string& app) {
  std::vector<std::string> names;
  for (ProfileStore* store : src.files) addUnique(names, store->read().keys(app));
  if (src.spooler && detail::IsSpoolerApp(app)) {
    std::vector<std::string> keys;
    for (const auto& entry : detail::SpoolerProfileEntries(app)) keys.push_back(entry.first);
    addUnique(names, keys);
  }
  return names;
}

std::vector<std::string> appNames(const Sources& src) {
  std::vector<std::string> names;
  for (ProfileStore* store : src.files) addUnique(names, store->read().apps());
  // A spooler application without entries is left out, so that a listed name has at least one key.
  if (src.spooler) {
    for (const std::string& app : detail::SpoolerProfileApps())
      if (!detail::SpoolerProfileEntries(app).empty()) addUnique(names, {app});
  }
  return names;
}

// The value of a query: an entry, or a list of names (each with its zero, plus a final zero).
std::optional<std::string> queryValue(HINI hini, const char* app, const char* key) {
  std::optional<Sources> src = sourcesOf(hini);
  if (!src) return std::nullopt;
  std::vector<std::string> names;
  if (!app)
    names = appNames(*src);
  else if (!key)
    names = keyNames(*src, app);
  else
    return lookup(*src, app, key);
  // No names counts as no value, so the callers fall back on their default or report failure.
  if (names.empty()) return std::nullopt;
  // The names "A" and "B" give the five bytes A 0 B 0 0.
  std::string list;
  for (const std::string& n : names) list += n + '\0';
  return list + '\0';
}

// A null key removes the whole application, whatever the value is; a null value removes the one
// key.
BOOL writeValue(HINI hini, const char* app, const char* key, const std::string* value) {
  // An empty name cannot be stored: the file form would read it back as something else.
  if (!app || !*app || (key && !*key)) return FALSE;
  std::optional<Sources> src = sourcesOf(hini);
  if (!src) return FALSE;
  // What the erase calls return is dropped, so the outcome is that of modify alone; an entry that
  // was not there is not reported.
  bool ok = src->writeTo->modify([&](IniFile& ini) {
    if (!key)
      ini.eraseApp(app);
    else if (!value)
      ini.erase(app, key);
    else
      ini.set(app, key, *value);
  });
  return ok ? TRUE : FALSE;
}

}  // namespace

HINI PrfOpenProfile(HAB, const char* pszFileName) {
  if (!pszFileName || !*pszFileName) return NULLHANDLE;
  static HINI next = 1;
  // Numbers count upwards and are not reused on close, so a handle kept after closing is not
  // mistaken for the next profile opened.
  HINI h = next++;
  openedStores().emplace(h, ProfileStore(pszFileName));
  return h;
}

BOOL PrfCloseProfile(HINI hini) {
  if (hini == HINI_PROFILE || hini == HINI_USERPROFILE || hini == HINI_SYSTEMPROFILE)
    return FALSE;
  return openedStores().erase(hini) > 0 ? TRUE : FALSE;
}

// Returns the bytes placed in the buffer, the final zero included. Without a value or a default it
// returns 0 and an empty text, whereas an empty default returns 1.
ULONG PrfQueryProfileString(HINI hini, const char* pszApp, const char* pszKey,
                            const char* pszDefault, char* pszBuffer, ULONG cchBufferMax) {
  if (!pszBuffer || cchBufferMax == 0) return 0;
  std::optional<std::string> value = queryValue(hini, pszApp, pszKey);
  if (!value) {
    if (!pszDefault) {
      pszBuffer[0] = '\0';
      return 0;
    }
    value = std::string(pszDefault) + '\0';
  }
  // A list of names keeps its inner zeros; a data value that lacks its zero gets one.
  if (pszApp && pszKey) {
    // A single value ends at its first zero: the data a 0 b is returned as "a", and the data ab
    // without a zero becomes "ab" with one.
    std::size_t zero = value->find('\0');
    value->resize(zero == std::string::npos ? value->size() : zero);
    *value += '\0';
  }
  ULONG n = static_cast<ULONG>(std::min<std::size_t>(value->size(), cchBufferMax));
  std::memcpy(pszBuffer, value->data(), n);
  // Ends a shortened value too: "Hello" in a buffer of 4 becomes "Hel" and returns 4. Here n is at
  // least 1, since the value holds at least its zero and an empty buffer was refused above.
  pszBuffer[n - 1] = '\0';
  return n;
}

// Reads blanks, an optional sign and digits, and ignores what follows: " -12px" gives -12. Text
// without a digit in that place gives the default.
LONG PrfQueryProfileInt(HINI hini, const char* pszApp, const char* pszKey, LONG sDefault) {
  if (!pszApp || !pszKey) return sDefault;
  std::optional<std::string> value = queryValue(hini, pszApp, pszKey);
  if (!value) return sDefault;
  const char* p = value->c_str();
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return sDefault;
  long long n = 0;
  // Capping at 2^32 at each digit keeps n * 10 from overflowing however long the number is, yet
  // stays beyond the LONG range, so the clamp below still sees an overflow: 5000000000 ends as
  // 2147483647.
  for (; *p >= '0' && *p <= '9'; ++p) n = std::min<long long>(n * 10 + (*p - '0'), 1LL << 32);
  n = negative ? -n : n;
  return static_cast<LONG>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

// The size counts the zero of a text, so "Hello" needs 6. On failure *pulReqLen keeps its old
// content.
BOOL PrfQueryProfileSize(HINI hini, const char* pszApp, const char* pszKey, ULONG* pulReqLen) {
  if (!pulReqLen) return FALSE;
  std::optional<std::string> value = queryValue(hini, pszApp, pszKey);
  if (!value) return FALSE;
  *pulReqLen = static_cast<ULONG>(value->size());
  return TRUE;
}

// *pulBufLen is the buffer's size on entry and the number of bytes copied on return. Unlike the
// string query, this copies the bytes unchanged, with no zero added or cut at.
BOOL PrfQueryProfileData(HINI hini, const char* pszApp, const char* pszKey, void* pBuffer,
                         ULONG* pulBufLen) {
  if (!pulBufLen) return FALSE;
  std::optional<std::string> value = queryValue(hini, pszApp, pszKey);
  if (!value) {
    *pulBufLen = 0;
    return FALSE;
  }
  ULONG n = static_cast<ULONG>(std::min<std::size_t>(value->size(), *pulBufLen));
  if (n > 0 && !pBuffer) return FALSE;
  if (n > 0) std::memcpy(pBuffer, value->data(), n);
  *pulBufLen = n;
  // A buffer that is too small still receives the first n bytes, but the result is FALSE.
  return n == value->size() ? TRUE : FALSE;
}

// These entries live in memory only and are seen through HINI_PROFILE and HINI_USERPROFILE, where
// they come before the files. A null text removes the entry.
BOOL PrfSetProcessProfileString(const char* pszApp, const char* pszKey, const char* pszText) {
  if (!pszApp || !*pszApp || !pszKey || !*pszKey) return FALSE;
  if (!pszText)
    processEntries().erase({pszApp, pszKey});
  else
    processEntries()[{pszApp, pszKey}] = std::string(pszText) + '\0';
  return TRUE;
}

BOOL PrfWriteProfileString(HINI hini, const char* pszApp, const char* pszKey,
                           const char* pszData) {
  if (!pszData) return writeValue(hini, pszApp, pszKey, nullptr);
  // The zero is stored with the text, so an empty text is a value of one byte and differs from a
  // null pszData, which deletes.
  std::string value = std::string(pszData) + '\0';
  return writeValue(hini, pszApp, pszKey, &value);
}

BOOL PrfWriteProfileData(HINI hini, const char* pszApp, const char* pszKey, const void* pData,
                         ULONG ulDataLen) {
  if (!pData) return writeValue(hini, pszApp, pszKey, nullptr);
  // The length is taken as given and zeros inside the data are kept; a non-null pData with length
  // 0 stores an empty value instead of deleting the key.
  std::string value(static_cast<const char*>(pData), ulDataLen);
  return writeValue(hini, pszApp, pszKey, &value);
}

}  // namespace pm
