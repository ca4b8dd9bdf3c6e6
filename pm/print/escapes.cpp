// DevEscape on printer contexts: starting, paging, ending and dropping documents, and handing
// the finished PDF to its queue or file.
#include <cstdio>
#include <cstring>
#include <deque>

#include "base/codepage.h"
#include "pm/printing.h"
#include "print/cups_module.h"
#include "print/job_files.h"
#include "print/printer_dc_state.h"

namespace pm {
namespace {

using detail::PrinterDC;

// Job ids of jobs written to files; CUPS jobs have CUPS's own.
int nextFileJobId() {
  static int id = 0;
  return ++id;
}

PrintJobRecord& lastJob() {
  static PrintJobRecord record;
  return record;
}

// The newest delivered jobs, oldest first.
std::deque<PrintJobRecord>& jobHistory() {
  static std::deque<PrintJobRecord> jobs;
  return jobs;
}

// Notes where a delivered job went.
int delivered(int job, const std::string& printer, const std::string& file) {
  if (job <= 0) return job;
  PrintJobRecord& r = lastJob();
  ++r.serial;
  r.printer = printer;
  r.file = file;
  std::deque<PrintJobRecord>& jobs = jobHistory();
  jobs.push_back(r);
  if (jobs.size() > kSplJobHistory) jobs.pop_front();
  return job;
}

// Hands the finished PDF on; the job id, or 0 with the reason in *error.
int deliver(const PrinterDC& dc, const std::string& pdf, std::string* error) {
  if (!dc.directFile.empty())
    return delivered(detail::WriteDirectFile(dc.directFile, pdf, error) ? nextFileJobId() : 0, "",
                     dc.directFile);
  if (dc.queue.builtIn) {
    const std::string file = detail::WriteJobFile(SplQueryPdfDirectory(), dc.jobName, pdf, error);
    return delivered(file.empty() ? 0 : nextFileJobId(), dc.queue.name, file);
  }
  std::string title = dc.jobName.empty() ? std::string("Job") : Cp850ToUtf8(dc.jobName);
  return delivered(detail::Cups().submitJob(dc.queue.cupsDest, title, pdf, dc.props, error),
                   dc.queue.name, "");
}

LONG endDocument(PrinterDC& dc, LONG* plOutCount, BYTE* pbOutData) {
  std::string pdf = dc.doc->finish();
  std::string error = pdf.empty() ? "the PDF could not be made" : "";
  int job = pdf.empty() ? 0 : deliver(dc, pdf, &error);
  detail::ResetDocument(dc);
  if (job <= 0) {
    // The caller learns of the failure from the result; the reason is for the person at hand.
    std::fprintf(stderr, "pm: print job not delivered: %s\n", error.c_str());
    return DEVESC_ERROR;
  }
  if (plOutCount && pbOutData && *plOutCount >= 2) {
    USHORT id = static_cast<USHORT>(job);
    std::memcpy(pbOutData, &id, sizeof id);
    *plOutCount = 2;
  }
  return DEV_OK;
}

bool supported(LONG code) {
  return code == DEVESC_QUERYESCSUPPORT || code == DEVESC_STARTDOC || code == DEVESC_ENDDOC ||
         code == DEVESC_NEWFRAME || code == DEVESC_ABORTDOC;
}

}  // namespace

PrintJobRecord SplQueryLastJob() { return lastJob(); }

std::vector<PrintJobRecord> SplQueryJobsAfter(ULONG serial) {
  std::vector<PrintJobRecord> after;
  for (const PrintJobRecord& job : jobHistory())
    if (job.serial > serial) after.push_back(job);
  return after;
}

LONG DevEscape(HDC hdc, LONG lCode, LONG lInCount, const BYTE* pbInData, LONG* plOutCount,
               BYTE* pbOutData) {
  PrinterDC* dc = detail::FindPrinterDC(hdc);
  if (!dc) return DEVESC_ERROR;
  if (lCode == DEVESC_QUERYESCSUPPORT) {
    LONG asked = 0;
    if (!pbInData || lInCount < static_cast<LONG>(sizeof asked)) return DEVESC_ERROR;
    std::memcpy(&asked, pbInData, sizeof asked);
    return supported(asked) ? DEV_OK : DEVESC_NOTIMPLEMENTED;
  }
  if (!supported(lCode)) return DEVESC_NOTIMPLEMENTED;
  if (!dc->doc) return DEVESC_ERROR;  // an information context prints nothing
  switch (lCode) {
    case DEVESC_STARTDOC: {
      if (dc->started) return DEVESC_ERROR;
      dc->started = true;
      if (pbInData && lInCount > 0) {
        const char* name = reinterpret_cast<const char*>(pbInData);
        dc->jobName.assign(name, strnlen(name, static_cast<std::size_t>(lInCount)));
      }
      dc->doc->setTitle(Cp850ToUtf8(dc->jobName));
      return DEV_OK;
    }
    case DEVESC_NEWFRAME:
      if (!dc->started) return DEVESC_ERROR;
      dc->doc->endPage();
      return DEV_OK;
    case DEVESC_ENDDOC:
      if (!dc->started) return DEVESC_ERROR;
      return endDocument(*dc, plOutCount, pbOutData);
    case DEVESC_ABORTDOC:
      detail::ResetDocument(*dc);
      return DEV_OK;
  }
  return DEVESC_NOTIMPLEMENTED;
}

}  // namespace pm
