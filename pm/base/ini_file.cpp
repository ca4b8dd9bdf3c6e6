// Reading and writing the text form of profile files.
#include "base/ini_file.h"

#include <algorithm>

namespace pm::detail {
namespace {

// Keeps profile data as named sections of key and value pairs and converts them to and from
// line-based text. A value that is one zero-terminated text is written readably without its zero;
// other bytes go out as hex digits under a key with the :hex suffix. Names and texts are escaped
// so that parse, which trims blanks and splits lines at structural characters, gets back what
// serialize was given. Sections and keys keep the order in which they were first set.
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char kHexSuffix[] = ":hex";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits in all cases, as unescape expects: '=' becomes \x3d.
void appendEscaped(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHexDigits[c >> 4];
  out += kHexDigits[c & 15];
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Escapes a name or a text. Names also escape the characters that structure a line.
std::string escape(const std::string& s, bool isName) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // parse trims each line and both sides of the '=', so a blank at either end survives only as
    // \x20 or \x09.
    bool edgeBlank = (c == ' ' || c == '\t') && (i == 0 || i + 1 == s.size());
    // The backslash is escaped in texts too, or a literal \x41 would read back as "A". Escaping
    // ':' in names keeps a key that really ends in :hex apart from the suffix.
    bool special = c == '\\' || (isName && (c == '[' || c == ']' || c == '=' || c == ':'));
    // A name that begins with ';' or '#' would read back as a comment line.
    bool commentStart = isName && i == 0 && (c == ';' || c == '#');
    if (isControl(c) || edgeBlank || special || commentStart)
      appendEscaped(out, c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Four characters must be present, so the digits can be read without a further bounds check.
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
      int hi = hexValue(s[i + 2]);
      int lo = hexValue(s[i + 3]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 3;
        continue;
      }
    }
    out += s[i];  // an incomplete escape stands for itself
  }
  return out;
}

bool decodeHex(const std::string& s, std::string& out) {
  // An odd number of digits or a character that is not one rejects the whole value.
  if (s.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int hi = hexValue(s[i]);
    int lo = hexValue(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  // The carriage return is dropped only at the end, so lines ending in CR LF parse like those
  // ending in LF.
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// True for a value that is exactly one text and its terminating zero.
bool isText(const std::string& v) {
  // The first zero has to be the last byte. "ab" without a zero, two texts in a row and an empty
  // value fail this and are written as hex.
  return !v.empty() && v.back() == '\0' && v.find('\0') == v.size() - 1;
}

}  // namespace

IniFile IniFile::parse(const std::string& text) {
  IniFile ini;
  std::string app;
  bool inApp = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      std::size_t close = line.rfind(']');
      // A name of blanks only is no name, as with "[]": the file could not hold it again.
      std::string name;
      // close > 1 demands at least one character between the brackets; a missing ']' also leaves
      // the name empty.
      if (close != std::string::npos && close > 1) name = trim(line.substr(1, close - 1));
      // Entries under a header without a usable name are skipped until the next good header,
      // rather than added to the section before.
      inApp = !name.empty();
      if (inApp) app = unescape(name);
      continue;
    }
    std::size_t eq = line.find('=');
    if (!inApp || eq == std::string::npos || eq == 0) continue;
    // The first '=' splits the line, so a value may contain more of them while a name must have
    // them escaped.
    std::string rawKey = trim(line.substr(0, eq));
    std::string rawValue = trim(line.substr(eq + 1));
    std::string value;
    const std::size_t suffixLen = sizeof(kHexSuffix) - 1;
    // Strictly longer than the suffix, so some key remains once it is cut off.
    if (rawKey.size() > suffixLen &&
        rawKey.compare(rawKey.size() - suffixLen, suffixLen, kHexSuffix) == 0) {
      rawKey.resize(rawKey.size() - suffixLen);
      if (!decodeHex(rawValue, value)) continue;
    } else {
      value = unescape(rawValue);
      // Puts back the terminating zero that serialize left out.
      value += '\0';
    }
    // Trimming comes before unescaping, so blanks that were escaped stay part of the key.
    std::string key = unescape(trim(rawKey));
    if (key.empty()) continue;
    // A repeated key replaces the earlier value. A header with no valid entries creates no
    // section, because sections come into being only in set.
    ini.set(app, key, std::move(value));
  }
  return ini;
}

std::string IniFile::serialize() const {
  std::string out;
  for (const App& a : apps_) {
    if (!out.empty()) out += '\n';
    out += '[' + escape(a.name, true) + "]\n";
    for (const auto& [key, value] : a.entries) {
      if (isText(value)) {
        // The value without its zero; a text of length zero leaves nothing after the '='.
        out += escape(key, true) + '=' + escape(value.substr(0, value.size() - 1), false) + '\n';
      } else {
        out += escape(key, true) + kHexSuffix + '=';
        // The unsigned type keeps bytes from 0x80 up from giving a negative index into kHexDigits.
        for (unsigned char c : value) {
          out += kHexDigits[c >> 4];
          out += kHexDigits[c & 15];
        }
        out += '\n';
      }
    }
  }
  return out;
}

// Names are compared exactly, including case. The result points into apps_, so don't hold it
// across a change to the sections.
IniFile::App* IniFile::findApp(const std::string& app) {
  auto it = std::find_if(apps_.begin(), apps_.end(), [&](const App& a) { return a.name == app; });
  return it == apps_.end() ? nullptr : &*it;
}

const IniFile::App* IniFile::findApp(const std::string& app) const {
  // Casting const away is harmless here, as the other overload only searches.
  return const_cast<IniFile*>(this)->findApp(app);
}

// Null means that either the section or the key is missing. Otherwise the pointer refers to the
// stored value, not to a copy.
const IniFile::Bytes* IniFile::find(const std::string& app, const std::string& key) const {
  const App* a = findApp(app);
  if (!a) return nullptr;
  for (const auto& entry : a->entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

void IniFile::set(const std::string& app, const std::string& key, Bytes value) {
  App* a = findApp(app);
  if (!a) {
    apps_.push_back(App{app, {}});
    a = &apps_.back();
  }
  for (auto& entry : a->entries) {
    if (entry.first == key) {
      // Replacing in place keeps the key's position in the written file.
      entry.second = std::move(value);
      return;
    }
  }
  a->entries.emplace_back(key, std::move(value));
}

bool IniFile::erase(const std::string& app, const std::string& key) {
  App* a = findApp(app);
  if (!a) return false;
  auto it = std::find_if(a->entries.begin(), a->entries.end(),
                         [&](const auto& entry) { return entry.first == key; });
  if (it == a->entries.end()) return false;
  a->entries.erase(it);
  // A section goes away with its last key, so none is left empty; a must not be used after this.
  if (a->entries.empty()) eraseApp(app);
  return true;
}

bool IniFile::eraseApp(const std::string& app) {
  auto it = std::find_if(apps_.begin(), apps_.end(), [&](const App& a) { return a.name == app; });
  if (it == apps_.end()) return false;
  apps_.erase(it);
  return true;
}

std::vector<std::string> IniFile::apps() const {
  std::vector<std::string> names;
  for (const App& a : apps_) names.push_back(a.name);
  return names;
}

std::vector<std::string> IniFile::keys(const std::string& app) const {
  std::vector<std::string> names;
  // An unknown section gives an empty list, not an error.
  if (const App* a = findApp(app))
    for (const auto& entry : a->entries) names.push_back(entry.first);
  return names;
}

}  // namespace pm::detail
