// The text form of a .LPX file (described in docs/lpx-format.md): WriteText prints a document,
// ParseText reads one back. WriteText(ReadLpx(f)) parsed and written again gives f byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "model.h"

namespace lpxtext {

// The text form of a document.
std::string WriteText(const Document& doc);

struct ParseResult {
  bool ok = false;
  std::string error;  // "<file>:<line>: what is wrong"
  Document doc;
};
// Parses a description; `file` names it in error messages.
ParseResult ParseText(std::string_view text, std::string_view file);

}  // namespace lpxtext
