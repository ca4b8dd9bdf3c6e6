// Where the built-in "PDF" queue puts its files when the profile names no directory.
#pragma once

#include <string>

namespace pm::detail {

// The user's documents directory: $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), when it names an existing
// directory; else $HOME; else the current directory ".".
std::string DocumentsDirectory();

}  // namespace pm::detail
