// Fuzzes the input script reader: any text either parses into steps or is refused with
// "line N: ..." naming a line of the text; every step remembers a line that exists, and a
// parse is the same each time (the reader keeps no state between scripts).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

#include "pm/win/script.h"

namespace {

// Lines as the reader counts them: each '\n' ends one, and a last line without it counts too.
std::size_t CountLines(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = CountLines(text);
  std::deque<pm::detail::ScriptStep> steps;
  std::string error;
  const bool ok = pm::detail::ParseScript(text, &steps, &error);
  if (!ok) {
    if (error.rfind("line ", 0) != 0) std::abort();
    const long n = std::strtol(error.c_str() + 5, nullptr, 10);
    if (n < 1 || static_cast<std::size_t>(n) > lines) std::abort();
    if (pm::detail::ParseScript(text, nullptr, nullptr)) std::abort();
    return 0;
  }
  int last = 0;
  for (const pm::detail::ScriptStep& s : steps) {
    if (s.line <= last || static_cast<std::size_t>(s.line) > lines) std::abort();
    last = s.line;
    if (s.button < 1 || s.button > 3) std::abort();
    if ((s.op == pm::detail::ScriptStep::Screenshot) && s.arg.empty()) std::abort();
  }
  std::deque<pm::detail::ScriptStep> again;
  if (!pm::detail::ParseScript(text, &again, nullptr) || again.size() != steps.size()) std::abort();
  return 0;
}
