// The spooler: printer queues, the default printer and the properties of print jobs.
//
// Queues come from CUPS when a CUPS server can be reached (the usual libcups configuration:
// $CUPS_SERVER, ~/.cups/client.conf, the local socket), plus the built-in queue "PDF", which
// writes each job to a PDF file in a directory of the user profile ("PM_SPOOLER_PDF",
// "DIRECTORY"; default the current directory). The printer descriptions appear in the system
// profile in their classic form (pm/profile.h):
//   "PM_SPOOLER" "PRINTER"          "<default printer>;"
//   "PM_SPOOLER_PRINTER" <printer>  "<port>;<driver>.<device>;<queue>;;"
// For every printer here the port and the queue are the printer's name, which is also the
// logical address that a queued printer device context takes (pm/printing.h).
#pragma once

#include <string>
#include <vector>

#include "pm/types.h"

namespace pm {

// The name of the built-in PDF-file queue.
inline constexpr char PDF_QUEUE_NAME[] = "PDF";
// Driver names of the two kinds of queue.
inline constexpr char PDF_DRIVER_NAME[] = "PDF";
inline constexpr char CUPS_DRIVER_NAME[] = "CUPS";

enum class PaperSize : BYTE { A4 = 0, Letter = 1 };
enum class PageOrientation : BYTE { Portrait = 0, Landscape = 1 };

// What a user chooses for a job: paper, orientation and the number of copies (1 ... 999).
struct JobProperties {
  PaperSize paper = PaperSize::A4;
  PageOrientation orientation = PageOrientation::Portrait;
  USHORT copies = 1;
  bool operator==(const JobProperties&) const = default;
};
constexpr USHORT MAX_COPIES = 999;

// The page of `props` in 0.1 mm (A4 2100 x 2970, Letter 2159 x 2794; landscape swaps them).
SIZEL PageSizeLometric(const JobProperties& props);

// One printer queue.
struct PrinterQueue {
  std::string name;      // the printer's name: key of "PM_SPOOLER_PRINTER", port and queue
  std::string driver;    // PDF_DRIVER_NAME or CUPS_DRIVER_NAME
  std::string device;    // the device model ("PDF file", or the CUPS make and model)
  std::string comment;   // a description for people
  std::string cupsDest;  // the CUPS destination ("name" or "name/instance"); empty for "PDF"
  bool builtIn = false;  // the built-in PDF-file queue
  // The queue's own defaults (CUPS: its default media). A CUPS printer is asked for its media
  // the first time SplQueryQueue finds it; until then (defaultsKnown false) A4 stands in.
  JobProperties defaults;
  bool defaultsKnown = false;
};

// The queues: "PDF" first, then the CUPS queues in CUPS's order. CUPS is asked once per
// process; SplRefreshQueues asks again.
std::vector<PrinterQueue> SplEnumQueue();
// Finds a queue by its name (= port). FALSE when there is none.
BOOL SplQueryQueue(const char* pszName, PrinterQueue* pQueue);
// Forgets the queue list, so that the next call asks CUPS again.
void SplRefreshQueues();

// The system's default printer: the CUPS default destination, else "PDF".
std::string SplQuerySystemDefaultPrinter();
// The default printer: the user profile's choice ("PM_SPOOLER" "PRINTER", up to its ';') when
// it names an existing queue, else the system's default.
std::string SplQueryDefaultPrinter();
// Makes `pszName` the user's default printer; FALSE for an unknown queue or a write failure.
BOOL SplSetDefaultPrinter(const char* pszName);

// The job properties of a printer: those stored in the user profile
// ("PM_SPOOLER_JOBPROPERTIES", key = printer, text "A4;PORTRAIT;1"), else the queue's defaults.
JobProperties SplQueryJobProperties(const char* pszPrinter);
// Stores the job properties of a printer in the user profile (copies are clamped to 1 ... 999).
BOOL SplSetJobProperties(const char* pszPrinter, const JobProperties& props);

// The directory the "PDF" queue writes its files to: the profile's "PM_SPOOLER_PDF"
// "DIRECTORY" (a leading "~/" stands for $HOME), else the user's documents directory
// ($XDG_DOCUMENTS_DIR or the user-dirs file), else $HOME, else the current directory ".".
std::string SplQueryPdfDirectory();

// The last print job of this process that was delivered: the printer it went to (empty for a
// direct context writing a file of the program's choice) and the file written (for the "PDF"
// queue and direct contexts; empty for CUPS). `serial` counts the jobs delivered so far (0: none
// yet), so that a program can tell whether a job of its own went out.
struct PrintJobRecord {
  ULONG serial = 0;
  std::string printer;
  std::string file;
};
PrintJobRecord SplQueryLastJob();
// The jobs delivered after the one whose serial is given, oldest first: all of them as long as
// they are among the last kSplJobHistory of this process, else the newest kSplJobHistory.
constexpr size_t kSplJobHistory = 64;
std::vector<PrintJobRecord> SplQueryJobsAfter(ULONG serial);

}  // namespace pm
