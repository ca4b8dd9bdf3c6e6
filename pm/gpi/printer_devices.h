// The printing service's side of device contexts. Printer contexts (OD_QUEUED, OD_DIRECT and
// printer information contexts) are opened, queried and closed by the printing service, which
// registers its functions here at start-up; the graphics engine hands such requests and
// handles on, and a presentation space on a printer context draws through `drawTarget`, whose
// surface (a PDF page) is drawn on with cairo's vector operations.
#pragma once

#include "gpi/target.h"
#include "pm/dev.h"

namespace pm::detail {

struct PrinterDevices {
  // Whether DevOpenDC(lType, lCount, pdop) asks for a printer context.
  bool (*isRequest)(LONG lType, LONG lCount, const DEVOPENSTRUC* pdop) = nullptr;
  // Opens one; DEV_ERROR when it cannot.
  HDC (*open)(HAB hab, LONG lType, LONG lCount, const DEVOPENSTRUC* pdop) = nullptr;
  // Whether a handle is a printer context.
  bool (*isPrinter)(HDC hdc) = nullptr;
  // DevCloseDC of a printer context.
  LONG (*close)(HDC hdc) = nullptr;
  // DevQueryCaps of a printer context (CAPS_WIDTH, CAPS_HEIGHT and the resolutions are used
  // for the page and the units of its spaces).
  BOOL (*queryCaps)(HDC hdc, LONG lStart, LONG lCount, LONG* alArray) = nullptr;
  // The page being drawn; false while there is none.
  bool (*drawTarget)(HDC hdc, DrawTarget& target) = nullptr;
};

// Registers the printing service (a second call replaces the first; all fields must be set).
void RegisterPrinterDevices(const PrinterDevices& devices);
// The registered functions, or null when no printing service is there.
const PrinterDevices* RegisteredPrinterDevices();
// Whether `hdc` is a printer context of the registered service.
bool IsRegisteredPrinterDC(HDC hdc);

}  // namespace pm::detail
