// lpxdump: prints a .LPX resource file in the text form that lpxc compiles back into the same
// bytes.
//   lpxdump [-o OUT] IN.LPX       prints to OUT (default: standard output)
//   lpxdump --verify IN.LPX...    checks for each file that its dump compiles back into the
//                                 same bytes; prints one line per file, exit status 1 when
//                                 one does not (files that cannot be read are only listed)
#include <cstdio>
#include <string>
#include <vector>

#include "file_io.h"
#include "model.h"
#include "text.h"

namespace {

int Verify(int argc, char** argv) {
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    std::vector<std::uint8_t> bytes;
    lpxtext::ReadResult r;
    if (!lpxtext::ReadFile(argv[i], bytes) || !(r = lpxtext::ReadLpx(bytes)).ok) {
      std::printf("%s: unreadable\n", argv[i]);
      continue;
    }
    lpxtext::ParseResult p = lpxtext::ParseText(lpxtext::WriteText(r.doc), argv[i]);
    std::vector<std::uint8_t> again = p.ok ? lpxtext::WriteLpx(p.doc) : std::vector<std::uint8_t>();
    if (p.ok && again == bytes) {
      std::printf("%s: ok\n", argv[i]);
      continue;
    }
    std::size_t at = 0;
    while (at < again.size() && at < bytes.size() && again[at] == bytes[at]) ++at;
    std::printf("%s: differs at offset %zu%s%s\n", argv[i], at, p.ok ? "" : ": ", p.error.c_str());
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--verify") return Verify(argc, argv);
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
