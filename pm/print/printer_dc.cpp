// Opening and closing printer device contexts, their capabilities and drawing targets.
#include "print/printer_dc.h"

#include <cmath>
#include <map>

#include "gpi/printer_devices.h"
#include "pm/printing.h"
#include "print/job_properties.h"
#include "print/printer_dc_state.h"

namespace pm::detail {
namespace {

std::map<HDC, std::unique_ptr<PrinterDC>>& contexts() {
  static std::map<HDC, std::unique_ptr<PrinterDC>> table;
  return table;
}

// Pels per metre, rounded up, so that the classic conversion back (x 0.0254, truncated)
// gives the resolution in dots per inch again.
LONG pelsPerMetre(LONG dpi) { return static_cast<LONG>(std::ceil(dpi / 0.0254)); }

// The character cell of the default font (8 x 16 pels at 96 dpi) at the printer's resolution.
constexpr LONG kCharWidth = 8 * PRINTER_DPI / 96;
constexpr LONG kCharHeight = 16 * PRINTER_DPI / 96;

}  // namespace

PrinterDC* FindPrinterDC(HDC hdc) {
  auto it = contexts().find(hdc);
  return it == contexts().end() ? nullptr : it->second.get();
}

void ResetDocument(PrinterDC& dc) {
  dc.started = false;
  dc.jobName.clear();
  dc.doc = dc.type == OD_INFO ? nullptr : std::make_unique<PdfDocument>(dc.pageLometric, PRINTER_DPI);
}

bool IsPrinterDCRequest(LONG lType, LONG lCount, const DEVOPENSTRUC* pdop) {
  if (lType == OD_QUEUED || lType == OD_DIRECT) return true;
  return lType == OD_INFO && lCount >= 1 && pdop && pdop->pszLogAddress && *pdop->pszLogAddress;
}

HDC OpenPrinterDC(HAB, LONG lType, LONG lCount, const DEVOPENSTRUC* pdop) {
  if (!IsPrinterDCRequest(lType, lCount, pdop) || lCount < 1 || !pdop || !pdop->pszLogAddress ||
      !*pdop->pszLogAddress)
    return DEV_ERROR;
  auto dc = std::make_unique<PrinterDC>();
  dc->type = lType;
  // The driver name (field 2) is not checked: printer descriptions written by hand may name
  // another driver for one of our ports, and the port alone decides where the job goes.
  if (!SplQueryQueue(pdop->pszLogAddress, &dc->queue)) {
    if (lType != OD_DIRECT) return DEV_ERROR;
    dc->directFile = pdop->pszLogAddress;
  }
  const auto* pdd = lCount >= 3 ? static_cast<const DRIVDATA*>(pdop->pdriv) : nullptr;
  if (!ReadDriverJobProperties(pdd, &dc->props))
    dc->props = dc->directFile.empty() ? SplQueryJobProperties(dc->queue.name.c_str()) : JobProperties{};
  dc->pageLometric = PageSizeLometric(dc->props);
  ResetDocument(*dc);

  static ULONG serial = 0;
  HDC h = kPrinterDCKind | (++serial & 0x00FFFFFF);
  contexts()[h] = std::move(dc);
  return h;
}

bool IsPrinterDC(HDC hdc) { return FindPrinterDC(hdc) != nullptr; }

LONG ClosePrinterDC(HDC hdc) { return contexts().erase(hdc) > 0 ? DEV_OK : 0; }

SIZEL PrinterPageLometric(HDC hdc) {
  const PrinterDC* dc = FindPrinterDC(hdc);
  return dc ? dc->pageLometric : SIZEL{};
}

BOOL QueryPrinterCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray) {
  const PrinterDC* dc = FindPrinterDC(hdc);
  if (!dc || lStart < 0 || lCount < 0 || (lCount > 0 && !alArray)) return FALSE;
  const LONG w = static_cast<LONG>(std::lround(dc->pageLometric.cx * double{PRINTER_DPI} / 254.0));
  const LONG h = static_cast<LONG>(std::lround(dc->pageLometric.cy * double{PRINTER_DPI} / 254.0));
  LONG caps[CAPS_COUNT] = {};
  // Values as the graphics engine reports them for its own contexts, but for the page and the
  // resolution of a printer. Mix support is left 0: a PDF page cannot combine with what is
  // already on it the way pixels can.
  caps[CAPS_FAMILY] = 6;
  caps[CAPS_IO_CAPS] = 2;  // output only
  caps[CAPS_TECHNOLOGY] = CAPS_TECH_RASTER_PRINTER;
  caps[CAPS_DRIVER_VERSION] = 0x0100;
  caps[CAPS_WIDTH] = w;
  caps[CAPS_HEIGHT] = h;
  caps[CAPS_WIDTH_IN_CHARS] = w / kCharWidth;
  caps[CAPS_HEIGHT_IN_CHARS] = h / kCharHeight;
  caps[CAPS_HORIZONTAL_RESOLUTION] = pelsPerMetre(PRINTER_DPI);
  caps[CAPS_VERTICAL_RESOLUTION] = pelsPerMetre(PRINTER_DPI);
  caps[CAPS_CHAR_WIDTH] = kCharWidth;
  caps[CAPS_CHAR_HEIGHT] = kCharHeight;
  caps[CAPS_SMALL_CHAR_WIDTH] = kCharWidth;
  caps[CAPS_SMALL_CHAR_HEIGHT] = kCharHeight;
  caps[CAPS_COLORS] = 16777216;
  caps[CAPS_COLOR_PLANES] = 1;
  caps[CAPS_COLOR_BITCOUNT] = 24;
  caps[CAPS_COLOR_TABLE_SUPPORT] = 256;
  caps[CAPS_PHYS_COLORS] = 16777216;
  caps[CAPS_COLOR_INDEX] = 255;
  caps[CAPS_BITMAP_FORMATS] = 4;  // 1, 4, 8 and 24 bits per pixel
  caps[CAPS_MARKER_WIDTH] = kCharWidth;
  caps[CAPS_MARKER_HEIGHT] = kCharWidth;
  caps[CAPS_GRAPHICS_CHAR_WIDTH] = kCharWidth;
  caps[CAPS_GRAPHICS_CHAR_HEIGHT] = kCharHeight;
  caps[CAPS_RASTER_CAPABILITIES] = CAPS_RASTER_BITBLT | CAPS_RASTER_BITBLT_SCALING;
  caps[CAPS_HORIZONTAL_FONT_RES] = PRINTER_DPI;
  caps[CAPS_VERTICAL_FONT_RES] = PRINTER_DPI;
  for (LONG i = 0; i < lCount; ++i) {
    long long index = static_cast<long long>(lStart) + i;
    alArray[i] = index < CAPS_COUNT ? caps[index] : 0;
  }
  return TRUE;
}

bool PrinterDrawTarget(HDC hdc, DrawTarget& target) {
  const PrinterDC* dc = FindPrinterDC(hdc);
  if (!dc || !dc->doc || !dc->doc->surface()) return false;
  SIZEL pels = dc->doc->pagePels();
  target.surface = dc->doc->surface();
  target.originX = 0;
  target.originY = pels.cy - 1;  // the bottom row of pels is y = 0
  target.clip = {DeviceRect{0, 0, pels.cx, pels.cy}};
  target.width = pels.cx;
  target.height = pels.cy;
  target.changed = nullptr;
  return true;
}

namespace {
// Hands printer contexts to the graphics engine: DevOpenDC, DevCloseDC, DevQueryCaps and
// presentation spaces on printer contexts reach this service through it.
const bool kRegistered = [] {
  RegisterPrinterDevices({IsPrinterDCRequest, OpenPrinterDC, IsPrinterDC, ClosePrinterDC,
                          QueryPrinterCaps, PrinterDrawTarget});
  return true;
}();
}  // namespace

}  // namespace pm::detail
