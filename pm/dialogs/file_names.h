// The file dialog's file-system side (not public): filter patterns, name matching, resolving
// typed names against a directory, and reading a directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm::detail {

// "*.HTM;*.HTML" -> {"*.HTM", "*.HTML"}; spaces around patterns are dropped, empty ones
// skipped; no pattern at all gives {"*"}.
std::vector<std::string> SplitPatterns(std::string_view filter);
// Wildcard match without regard to case (ASCII and the Western letters of code page 850):
// "*" any run of characters, "?" one character.
bool MatchPattern(std::string_view name, std::string_view pattern);
bool MatchesAny(std::string_view name, const std::vector<std::string>& patterns);
// True when the text holds "*" or "?".
bool HasWildcards(std::string_view text);

// The absolute, normalised path of `typed` ("/" or "\" separated) taken relative to the
// absolute directory `dir`: "." and empty parts go, ".." steps up (never above "/").
std::string ResolvePath(const std::string& dir, std::string_view typed);
// The directory part of an absolute normalised path ("/" for "/x") and its last part.
std::string ParentOf(const std::string& path);
std::string LastPart(const std::string& path);
// Joins a directory and a name with one "/".
std::string JoinPath(const std::string& dir, const std::string& name);

struct DirListing {
  bool ok = false;                    // the directory could be read
  std::vector<std::string> dirs;      // subdirectories, ".." first unless dir is "/"
  std::vector<std::string> files;     // files that match the patterns
};
// Reads a directory: subdirectories and matching files, each sorted without regard to case;
// hidden entries (starting with ".") are left out.
DirListing ListDirectory(const std::string& dir, const std::vector<std::string>& patterns);
bool IsDirectory(const std::string& path);
// The current directory of the process ("/" when it cannot be had).
std::string CurrentDirectory();

}  // namespace pm::detail
