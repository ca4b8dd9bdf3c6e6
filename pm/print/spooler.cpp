// The queue list, the default printer and the stored job properties.
#include "pm/spooler.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "pm/profile.h"
#include "print/cups_module.h"
#include "print/job_properties.h"
#include "print/pdf_directory.h"
#include "print/spooler_profile.h"
#include "print/spooler_queues.h"

namespace pm {
namespace {

constexpr char kSpoolerApp[] = "PM_SPOOLER";
constexpr char kPrinterApp[] = "PM_SPOOLER_PRINTER";
constexpr char kDefaultKey[] = "PRINTER";
constexpr char kJobPropertiesApp[] = "PM_SPOOLER_JOBPROPERTIES";
constexpr char kPdfApp[] = "PM_SPOOLER_PDF";
constexpr char kPdfDirectoryKey[] = "DIRECTORY";

PrinterQueue pdfQueue() {
  PrinterQueue q;
  q.name = PDF_QUEUE_NAME;
  q.driver = PDF_DRIVER_NAME;
  q.device = "PDF file";
  q.comment = "Writes each job to a PDF file";
  q.builtIn = true;
  q.defaultsKnown = true;
  return q;
}

// The queue list as last read, shared by all the calls below. cupsDefault holds the queue's name
// as pm shows it, which may differ from the CUPS name, and is empty when no destination is marked
// as default.
struct QueueCache {
  std::vector<PrinterQueue> queues;
  std::string cupsDefault;
  bool valid = false;
};

QueueCache& cache() {
  static QueueCache c;
  if (!c.valid) {
    // The built-in queue goes in first, so that it keeps its name and a CUPS queue of the same
    // name is the one renamed.
    c.queues = {pdfQueue()};
    c.cupsDefault.clear();
    for (const detail::CupsDestination& d : detail::Cups().listDestinations()) {
      c.queues.push_back(detail::MakeCupsQueue(d, c.queues));
      // The name is taken from the queue just added, not from d.name, because MakeCupsQueue may
      // have changed it and findQueue compares the changed form.
      if (d.isDefault) c.cupsDefault = c.queues.back().name;
    }
    c.valid = true;
  }
  return c;
}

// A queue by name, its defaults asked of its printer the first time.
std::optional<PrinterQueue> findQueue(const std::string& name) {
  // Iterates by reference so that the paper and the flag set below stay in the cache; the printer
  // is then asked once per queue until the list is rebuilt. The caller gets a copy.
  for (PrinterQueue& q : cache().queues) {
    if (q.name != name) continue;
    if (!q.defaultsKnown && !q.builtIn) q.defaults.paper = detail::Cups().defaultPaper(q.cupsDest);
    q.defaultsKnown = true;
    return q;
  }
  return std::nullopt;
}

std::string queryText(HINI hini, const char* app, const char* key) {
  char buf[1024];
  PrfQueryProfileString(hini, app, key, "", buf, sizeof buf);
  return buf;
}

}  // namespace

std::vector<PrinterQueue> SplEnumQueue() { return cache().queues; }

BOOL SplQueryQueue(const char* pszName, PrinterQueue* pQueue) {
  if (!pszName) return FALSE;
  std::optional<PrinterQueue> q = findQueue(pszName);
  if (!q) return FALSE;
  if (pQueue) *pQueue = *q;
  return TRUE;
}

// Only marks the list as stale; the next call that needs it asks CUPS again, and papers learned
// from printers are forgotten with the old list.
void SplRefreshQueues() { cache().valid = false; }

std::string SplQuerySystemDefaultPrinter() {
  const std::string& cupsDefault = cache().cupsDefault;
  return cupsDefault.empty() ? std::string(PDF_QUEUE_NAME) : cupsDefault;
}

std::string SplQueryDefaultPrinter() {
  std::string chosen = queryText(HINI_USERPROFILE, kSpoolerApp, kDefaultKey);
  // The entry is stored with a closing ';', so "Laser;" gives "Laser"; text without one is taken
  // whole. A name that no longer matches a queue falls back to the system default.
  chosen = chosen.substr(0, chosen.find(';'));
  return findQueue(chosen) ? chosen : SplQuerySystemDefaultPrinter();
}

BOOL SplSetDefaultPrinter(const char* pszName) {
  if (!pszName || !findQueue(pszName)) return FALSE;
  return PrfWriteProfileString(HINI_USERPROFILE, kSpoolerApp, kDefaultKey,
                               (std::string(pszName) + ';').c_str());
}

JobProperties SplQueryJobProperties(const char* pszPrinter) {
  JobProperties props;
  if (!pszPrinter) return props;
  // Lowest priority first: built-in defaults, then the queue's, then the stored text, which
  // replaces just the fields it can supply. Parsing before this line would lose the user's
  // choices.
  if (std::optional<PrinterQueue> q = findQueue(pszPrinter)) props = q->defaults;
  detail::ParseJobProperties(queryText(HINI_USERPROFILE, kJobPropertiesApp, pszPrinter), &props);
  return props;
}

BOOL SplSetJobProperties(const char* pszPrinter, const JobProperties& props) {
  if (!pszPrinter || !*pszPrinter) return FALSE;
  return PrfWriteProfileString(HINI_USERPROFILE, kJobPropertiesApp, pszPrinter,
                               detail::FormatJobProperties(props).c_str());
}

std::string SplQueryPdfDirectory() {
  std::string dir = queryText(HINI_PROFILE, kPdfApp, kPdfDirectoryKey);
  if (dir.empty()) return detail::DocumentsDirectory();
  // A profile edited by hand may well say "~/PDF".
  const char* home = std::getenv("HOME");
  // With HOME "/home/u", "~/PDF" becomes "/home/u/PDF". Forms such as "~bob/PDF" are left as they
  // are.
  if ((dir == "~" || dir.rfind("~/", 0) == 0) && home && *home) dir = home + dir.substr(1);
  return dir;
}

}  // namespace pm

namespace pm::detail {
namespace {

// ';' and ',' separate the fields of a printer description, so they cannot be part of a name
// or a device there.
std::string descriptionSafe(std::string s) {
  std::replace(s.begin(), s.end(), ';', '_');
  std::replace(s.begin(), s.end(), ',', '_');
  return s;
}

}  // namespace

PrinterQueue MakeCupsQueue(const CupsDestination& d, const std::vector<PrinterQueue>& taken) {
  PrinterQueue q;
  q.name = descriptionSafe(d.name);
  // A CUPS queue called like the built-in one (Debian's cups-pdf queue is "PDF") stays
  // reachable under a name of its own.
  while (std::any_of(taken.begin(), taken.end(), [&](const PrinterQueue& t) { return t.name == q.name; }))
    q.name += " (CUPS)";
  q.driver = CUPS_DRIVER_NAME;
  q.device = descriptionSafe(d.model);
  q.comment = d.info;
  // Keeps the unaltered CUPS name, since q.name may differ: "a,b" is listed as "a_b". Job
  // submission and the paper query both use this one.
  q.cupsDest = d.name;
  q.defaults.paper = d.paper;
  // When false, findQueue asks the printer on the first lookup by name, so building the list does
  // not wait for printers.
  q.defaultsKnown = d.paperKnown;
  return q;
}

// A queue "Laser" with driver "D" and device "M1" gives "Laser;D.M1;Laser;;". Without a device the
// driver stands alone, with no dot.
std::string PrinterDescription(const PrinterQueue& q) {
  std::string driver = q.device.empty() ? q.driver : q.driver + '.' + q.device;
  return q.name + ';' + driver + ';' + q.name + ";;";
}

bool IsSpoolerApp(const std::string& app) { return app == kSpoolerApp || app == kPrinterApp; }

std::vector<std::string> SpoolerProfileApps() { return {kSpoolerApp, kPrinterApp}; }

std::vector<std::pair<std::string, std::string>> SpoolerProfileEntries(const std::string& app) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (app == kSpoolerApp) {
    // Gives the system default rather than the user's stored choice, in the same form that
    // SplSetDefaultPrinter writes. Any other application name yields an empty list.
    entries.emplace_back(kDefaultKey, SplQuerySystemDefaultPrinter() + ';');
  } else if (app == kPrinterApp) {
    for (const PrinterQueue& q : cache().queues) entries.emplace_back(q.name, PrinterDescription(q));
  }
  return entries;
}

}  // namespace pm::detail
