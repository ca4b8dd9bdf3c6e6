// Loading the CUPS module on first use, with a client that reports why when it is missing.
#include <cstdio>

#include "base/modules.h"
#include "print/cups_module.h"

namespace pm::detail {
namespace {

std::string& LoadError() {
  static std::string error;
  return error;
}

std::vector<CupsDestination> NoDestinations() { return {}; }
PaperSize NoPaper(const std::string&) { return PaperSize::A4; }
int NoJob(const std::string&, const std::string&, const std::string&, const JobProperties&, std::string* error) {
  *error = "CUPS cannot be reached: " + LoadError();
  return 0;
}

const CupsClient* Load() {
  using Entry = const CupsClient* (*)();
  auto entry = reinterpret_cast<Entry>(LoadModuleEntry("libpm-cups.so", "pm_cups_module_client", &LoadError()));
  if (entry != nullptr) return entry();
  std::fprintf(stderr, "pm: no CUPS printers: %s\n", LoadError().c_str());
  static const CupsClient missing{&NoDestinations, &NoPaper, &NoJob};
  return &missing;
}

}  // namespace

const CupsClient& Cups() {
  static const CupsClient* client = Load();
  return *client;
}

}  // namespace pm::detail
