// Names handed to the viewer. The viewer resolves every name against the directory of the page
// it shows, a name that starts with "/" included; so a full name (as the file dialog gives)
// is turned into one relative to that directory first.
#pragma once

#include <string>

namespace vtdemoos {

// The directory part of a page name, with its final "/" ("" for a name without one).
std::string DirectoryOf(const std::string& name);

// `name` as the viewer must be given it to reach the same file when it resolves names against
// `baseDir` (the directory of the page shown, "" when none; a relative one counts from `cwd`).
// Relative names, and every name while baseDir is empty, stay as they are.
std::string NameForViewer(const std::string& name, const std::string& baseDir, const std::string& cwd);

}  // namespace vtdemoos
