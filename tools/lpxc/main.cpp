// lpxc: compiles a text description (docs/lpx-format.md) into a .LPX resource file.
//   lpxc [-o OUT] IN       writes OUT (default: IN with the extension .LPX)
// Errors go to standard error as "file:line: what is wrong"; the exit status is then 1 and no
// output file is written.
#include <cstdio>
#include <string>
#include <vector>

#include "file_io.h"
#include "model.h"
#include "text.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: lpxc [-o OUT.LPX] IN.lpxt\n");
  return 2;
}

std::string DefaultOutput(const std::string& in) {
  std::size_t slash = in.find_last_of('/');
  std::size_t dot = in.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return in + ".LPX";
  return in.substr(0, dot) + ".LPX";
}

}  // namespace

int main(int argc, char** argv) {
  std::string in, out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) out = argv[++i];
    else if (a.size() > 1 && a[0] == '-') return Usage();
    else if (in.empty()) in = a;
    else return Usage();
  }
  if (in.empty()) return Usage();
  if (out.empty()) out = DefaultOutput(in);
  std::vector<std::uint8_t> text;
  if (!lpxtext::ReadFile(in, text)) {
    std::fprintf(stderr, "lpxc: cannot read %s\n", in.c_str());
    return 1;
  }
  lpxtext::ParseResult r =
      lpxtext::ParseText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), in);
  if (!r.ok) {
    std::fprintf(stderr, "%s\n", r.error.c_str());
    return 1;
  }
  if (!lpxtext::WriteFile(out, lpxtext::WriteLpx(r.doc))) {
    std::fprintf(stderr, "lpxc: cannot write %s\n", out.c_str());
    std::remove(out.c_str());
    return 1;
  }
  return 0;
}
