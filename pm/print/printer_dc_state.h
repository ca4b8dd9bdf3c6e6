// The state of one printer device context, shared by the context calls and the escapes.
#pragma once

#include <memory>
#include <string>

#include "pm/spooler.h"
#include "print/pdf_document.h"

namespace pm::detail {

struct PrinterDC {
  LONG type = 0;            // OD_QUEUED, OD_DIRECT or OD_INFO
  PrinterQueue queue;       // the printer (unless the job goes to a file)
  std::string directFile;   // OD_DIRECT to a file: its path
  JobProperties props;      // paper, orientation, copies of the jobs
  SIZEL pageLometric{};     // the page in 0.1 mm
  std::unique_ptr<PdfDocument> doc;  // the document being drawn (none for OD_INFO)
  bool started = false;     // between STARTDOC and ENDDOC
  std::string jobName;      // code page 850, from STARTDOC
};

// The context behind a printer handle, or null.
PrinterDC* FindPrinterDC(HDC hdc);
// A fresh document for the context's next job (none for information contexts).
void ResetDocument(PrinterDC& dc);

}  // namespace pm::detail
