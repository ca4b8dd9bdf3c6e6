// CUPS through the module libpm-cups.so, the only part of pm that links libcups: the calls of
// cups_client.h as a table the module hands out, loaded the first time a printer is needed.
#pragma once

#include <string>
#include <vector>

#include "print/cups_client.h"

namespace pm::detail {

struct CupsClient {
  std::vector<CupsDestination> (*listDestinations)();
  PaperSize (*defaultPaper)(const std::string& dest);
  int (*submitJob)(const std::string& dest, const std::string& title, const std::string& pdf,
                   const JobProperties& props, std::string* error);
};

// The module's client. When the module cannot be loaded (said once on stderr) there are no
// destinations, every paper is A4 and every job fails with the reason.
const CupsClient& Cups();

}  // namespace pm::detail
