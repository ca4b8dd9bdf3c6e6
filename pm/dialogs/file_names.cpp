// Filter patterns, name matching, paths and directory listings for the file dialog.
#include "dialogs/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "win/menu_text.h"

namespace pm::detail {

namespace {

// Turns a filter into patterns, lists a directory's matching names in order, and takes paths apart
// or puts them together. Matching and sorting compare characters through the same Fold. Path
// functions work on the text alone and expect the form ResolvePath returns: absolute, with "/"
// between parts and none at the end except for the root. Functions that ask the file system pass
// an error_code and answer with a fallback value on failure.
unsigned char Fold(char c) { return FoldMnemonic(static_cast<unsigned char>(c)); }

// Names whose characters fold alike count as equal, so std::sort may leave them in either order.
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) < Fold(y); });
}

}  // namespace

// "*.c; *.h" gives "*.c" and "*.h". Blank pieces are dropped, and a filter with nothing else
// becomes "*", so the result is never empty.
std::vector<std::string> SplitPatterns(std::string_view filter) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= filter.size()) {
    std::size_t end = filter.find(';', start);
    if (end == std::string_view::npos) end = filter.size();
    std::string_view p = filter.substr(start, end - start);
    while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
    while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
    if (!p.empty()) out.emplace_back(p);
    start = end + 1;
  }
  if (out.empty()) out.emplace_back("*");
  return out;
}

bool MatchPattern(std::string_view name, std::string_view pattern) {
  // Iterative matching with one backtrack point for the last "*": linear in practice and never
  // exponential, whatever the pattern.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last "*" takes one more character and matching resumes behind it. For
      // "a.b.c" against "*.c", the first "." fits but "b" is not "c", so the star grows until it
      // covers "a.b".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Only stars may be left over once the name is used up. "*.*" therefore needs a dot and does not
  // match "README".
  return p == pattern.size();
}

bool MatchesAny(std::string_view name, const std::vector<std::string>& patterns) {
  for (const std::string& p : patterns)
    if (MatchPattern(name, p)) return true;
  return false;
}

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// Keeps a stack of parts: "/home/a" with "../b\c" gives "/home/b/c". A typed path that starts with
// a separator ignores dir, and ".." at the root has no effect. Nothing is looked up, so the path
// need not exist and links are not followed.
std::string ResolvePath(const std::string& dir, std::string_view typed) {
  std::vector<std::string> parts;
  auto add = [&parts](std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find_first_of("/\\", start);
      if (end == std::string_view::npos) end = path.size();
      std::string_view part = path.substr(start, end - start);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.emplace_back(part);
      }
      start = end + 1;
    }
  };
  const bool absolute = !typed.empty() && (typed.front() == '/' || typed.front() == '\\');
  if (!absolute) add(dir);
  add(typed);
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // "/a" has its only slash at 0 and gives "/"; cutting there would leave an empty string.
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  // The root already ends in a slash, so this avoids "//name".
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string CurrentDirectory() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  return ec ? std::string("/") : p.string();
}

DirListing ListDirectory(const std::string& dir, const std::vector<std::string>& patterns) {
  DirListing out;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, std::filesystem::directory_options::skip_permission_denied, ec);
  // A missing directory returns with ok false, which sets it apart from an empty one.
  if (ec) return out;
  out.ok = true;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    // Names that start with a dot are left out, whether files or directories.
    if (name.empty() || name[0] == '.') continue;
    std::error_code kindErr;
    // Directories are listed whatever the patterns are, so the user can still move through them.
    // An entry whose kind cannot be read is treated as a file.
    if (it->is_directory(kindErr))
      out.dirs.push_back(name);
    else if (MatchesAny(name, patterns))
      out.files.push_back(name);
  }
  std::sort(out.dirs.begin(), out.dirs.end(), LessNoCase);
  std::sort(out.files.begin(), out.files.end(), LessNoCase);
  // Added after sorting so that it stays first. The root has no parent to offer.
  if (dir != "/") out.dirs.insert(out.dirs.begin(), "..");
  return out;
}

}  // namespace pm::detail
