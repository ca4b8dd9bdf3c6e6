// The printer entries the spooler adds to the system profile.
//
//   [PM_SPOOLER]          PRINTER=<default printer>;
//   [PM_SPOOLER_PRINTER]  <printer>=<port>;<driver>.<device>;<queue>;;
//
// They are made from the current queue list (pm/spooler.h), so the profile never holds stale
// printers; an entry of the same application and key in a profile file takes precedence.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pm::detail {

// True for the applications whose entries the spooler supplies.
bool IsSpoolerApp(const std::string& app);
// The applications the spooler supplies entries for.
std::vector<std::string> SpoolerProfileApps();
// The spooler's entries of `app` as (key, text), in queue order; empty for other applications.
std::vector<std::pair<std::string, std::string>> SpoolerProfileEntries(const std::string& app);

}  // namespace pm::detail
