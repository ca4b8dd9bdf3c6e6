// Printer device contexts: the side of DevOpenDC, DevCloseDC, DevQueryCaps and GpiCreatePS
// that the printing service implements. The graphics engine's DevOpenDC hands OD_QUEUED and
// OD_DIRECT, and OD_INFO with a logical address, to OpenPrinterDC; DevCloseDC and DevQueryCaps
// hand printer contexts (IsPrinterDC) to ClosePrinterDC and QueryPrinterCaps; a presentation
// space on a printer context draws through PrinterDrawTarget.
#pragma once

#include "gpi/target.h"
#include "pm/dev.h"
#include "pm/types.h"

namespace pm::detail {

// The top byte of printer context handles (the graphics engine's handles use other bytes).
constexpr LHANDLE kPrinterDCKind = 0x70u << 24;

// True when DevOpenDC(lType, ...) asks for a printer context.
bool IsPrinterDCRequest(LONG lType, LONG lCount, const DEVOPENSTRUC* pdop);
// Opens a printer context: the logical address (field 1) names a printer, or for OD_DIRECT a
// file; the driver data (field 3) may carry job properties. DEV_ERROR when the address names
// nothing (or is missing) or the type is not a printer type.
HDC OpenPrinterDC(HAB hab, LONG lType, LONG lCount, const DEVOPENSTRUC* pdop);
bool IsPrinterDC(HDC hdc);
// Closes a printer context; a document that was started and not ended is dropped.
// DEV_OK, or 0 for an unknown handle.
LONG ClosePrinterDC(HDC hdc);
// DevQueryCaps for a printer context: page size in pels and in characters, 300 dpi in pels per
// metre, 24-bit colour, the technology of a raster printer.
BOOL QueryPrinterCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray);
// The page of a printer context in 0.1 mm.
SIZEL PrinterPageLometric(HDC hdc);
// The drawing target of a printer context: the PDF page being drawn, in device pels
// (bottom-left origin like every target). False for information contexts, closed contexts and
// documents that cannot draw.
bool PrinterDrawTarget(HDC hdc, DrawTarget& target);

}  // namespace pm::detail
