// lpxdump: prints a .LPX resource file in the text form that lpxc compiles back into the same
// bytes.
//   lpxdump [-o OUT] IN.LPX     prints to OUT (default: standard output)
#include <cstdio>
#include <string>
#include <vector>

#include "file_io.h"
#include "model.h"
#include "text.h"

int main(int argc, char** argv) {
  std::string in, out = "-";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) {
      out = argv[++i];
    } else if (in.empty() && (a == "-" || a[0] != '-')) {
      in = a;
    } else {
      std::fprintf(stderr, "usage: lpxdump [-o OUT] IN.LPX\n");
      return 2;
    }
  }
  if (in.empty()) {
    std::fprintf(stderr, "usage: lpxdump [-o OUT] IN.LPX\n");
    return 2;
  }
  std::vector<std::uint8_t> bytes;
  if (!lpxtext::ReadFile(in, bytes)) {
    std::fprintf(stderr, "lpxdump: cannot read %s\n", in.c_str());
    return 1;
  }
  lpxtext::ReadResult r = lpxtext::ReadLpx(bytes);
  if (!r.ok) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), r.error.c_str());
    return 1;
  }
  std::string text = "# " + in + "\n" + lpxtext::WriteText(r.doc);
  if (!lpxtext::WriteFile(out, std::vector<std::uint8_t>(text.begin(), text.end()))) {
    std::fprintf(stderr, "lpxdump: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
