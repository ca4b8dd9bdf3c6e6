/*
 * Rewrites a full path as one that climbs out of the shown page's directory and down to the file.
 * The paths are compared component by component as text, without looking at the disk.
 */
#include "page_names.h"

#include <vector>

namespace vtdemoos {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The non-empty components of a path, "." dropped.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  // The added "/" ends the last component, which would otherwise never be pushed.
  for (char c : path + "/") {
    if (!IsSeparator(c)) {
      part += c;
      continue;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  return parts;
}

}  // namespace

std::string DirectoryOf(const std::string& name) {
  const size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string NameForViewer(const std::string& name, const std::string& baseDir, const std::string& cwd) {
  if (name.empty() || !IsSeparator(name[0]) || baseDir.empty()) return name;
  const std::string base = IsSeparator(baseDir[0]) ? baseDir : cwd + "/" + baseDir;
  const std::vector<std::string> from = Components(base);
  const std::vector<std::string> to = Components(name);
  size_t common = 0;
  // The file's own name is never a directory in common.
  while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
  std::string out;
  // From "/a/b/" to "/a/c/x.htm" one component is common, so one "../" is followed by "c/x.htm".
  for (size_t i = common; i < from.size(); ++i) out += "../";
  for (size_t i = common; i < to.size(); ++i) out += to[i] + (i + 1 < to.size() ? "/" : "");
  return out;
}

}  // namespace vtdemoos
