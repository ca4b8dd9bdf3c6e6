// Device contexts and their capabilities.
#include "gpi/devices.h"

#include <cmath>
#include <optional>

#include "gpi/bitmap_store.h"
#include "gpi/handles.h"
#include "gpi/printer_devices.h"
#include "gpi/ps.h"

namespace pm::gpi {
namespace {

// Built on first use, so the table does not depend on the initialisation order of other static
// objects.
HandleTable<DeviceContext>& Contexts() {
  static HandleTable<DeviceContext> table(0x44);
  return table;
}

// Width and height in pixels of what the context draws on now (0 x 0 when nothing).
void DeviceSize(const DeviceContext& dc, LONG& w, LONG& h) {
  // Zeroed first, so every path that finds no space, target or bitmap reports 0 x 0.
  w = h = 0;
  PresentationSpace* ps = FindPS(dc.ps);
  if (ps == nullptr) return;
  if (dc.kind == DcKind::Window) {
    DrawTarget target;
    if (ResolveTarget(*ps, target) && target.surface != nullptr) {
      w = cairo_image_surface_get_width(target.surface);
      h = cairo_image_surface_get_height(target.surface);
    }
  } else if (const Bitmap* bm = SelectedBitmap(*ps)) {
    w = bm->width;
    h = bm->height;
  }
}

}  // namespace

DeviceContext* FindDC(HDC hdc) { return hdc != NULLHANDLE ? Contexts().find(hdc) : nullptr; }

// The table holds the context and the caller gets only its handle. DevCloseDC refuses window
// contexts, so the owning space has to release it through DestroyDC.
HDC CreateWindowDC(HPS hps) {
  auto dc = std::make_unique<DeviceContext>();
  dc->kind = DcKind::Window;
  dc->ps = hps;
  return Contexts().add(std::move(dc));
}

void DestroyDC(HDC hdc) { Contexts().remove(hdc); }

}  // namespace pm::gpi

namespace pm::detail {
namespace {

std::optional<PrinterDevices>& Printers() {
  static std::optional<PrinterDevices> devices;
  return devices;
}

}  // namespace

// Stores a copy; a later registration replaces the earlier one, and pointers from
// RegisteredPrinterDevices() then see the new contents.
void RegisterPrinterDevices(const PrinterDevices& devices) { Printers() = devices; }

const PrinterDevices* RegisteredPrinterDevices() { return Printers() ? &*Printers() : nullptr; }

bool IsRegisteredPrinterDC(HDC hdc) {
  const PrinterDevices* p = RegisteredPrinterDevices();
  return p != nullptr && hdc != NULLHANDLE && p->isPrinter(hdc);
}

}  // namespace pm::detail

namespace pm {

// Registered printer services are asked first and may claim any request, including one whose type
// is handled below.
HDC DevOpenDC(HAB hab, LONG lType, const char*, LONG lCount, const DEVOPENSTRUC* pdopData, HDC) {
  if (const detail::PrinterDevices* printers = detail::RegisteredPrinterDevices();
      printers != nullptr && printers->isRequest(lType, lCount, pdopData)) {
    return printers->open(hab, lType, lCount, pdopData);
  }
  auto dc = std::make_unique<gpi::DeviceContext>();
  switch (lType) {
    case OD_MEMORY: dc->kind = gpi::DcKind::Memory; break;
    case OD_INFO: dc->kind = gpi::DcKind::Info; break;
    // The context made above is not yet in the table, so the unique_ptr frees it on this return.
    default: return DEV_ERROR;  // printers and metafiles are opened by their own services
  }
  return gpi::Contexts().add(std::move(dc));
}

LONG DevCloseDC(HDC hdc) {
  if (detail::IsRegisteredPrinterDC(hdc)) {
    // The device is forgotten before it is closed, while its handle still refers to an open
    // context. The same order is kept below for the engine's own contexts.
    gpi::ForgetDevice(hdc);
    return detail::RegisteredPrinterDevices()->close(hdc);
  }
  gpi::DeviceContext* dc = gpi::FindDC(hdc);
  // Window contexts belong to their space, so closing one here is refused with 0, the same result
  // as for an unknown handle.
  if (dc == nullptr || dc->kind == gpi::DcKind::Window) return 0;
  gpi::ForgetDevice(hdc);
  gpi::DestroyDC(hdc);
  return DEV_OK;
}

// Builds the whole capability table locally, then copies out the requested slice. A printer
// context is answered by its own service before any argument is checked here. A count of zero
// succeeds even with a null array.
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray) {
  if (detail::IsRegisteredPrinterDC(hdc)) return detail::RegisteredPrinterDevices()->queryCaps(hdc, lStart, lCount, alArray);
  const gpi::DeviceContext* dc = gpi::FindDC(hdc);
  if (dc == nullptr || lStart < 0 || lCount < 0 || (lCount > 0 && alArray == nullptr)) return FALSE;
  LONG caps[CAPS_COUNT] = {};
  LONG w = 0, h = 0;
  // The size is the only costly value (it resolves the drawing target): found only when asked.
  const long long end = static_cast<long long>(lStart) + lCount;
  // Tests whether [lStart, end) overlaps the indices from CAPS_HEIGHT to CAPS_WIDTH_IN_CHARS. This
  // relies on the four size entries lying in that range; a size entry moved outside it could be
  // reported as 0.
  if (lStart <= CAPS_WIDTH_IN_CHARS && end > CAPS_HEIGHT) gpi::DeviceSize(*dc, w, h);
  // Dots per inch divided by 0.0254 metres per inch: 96 dpi gives 3779.5, rounded to 3780.
  const LONG pelsPerMetre = static_cast<LONG>(std::lround(dc->dpi / 0.0254));
  caps[CAPS_FAMILY] = dc->kind == gpi::DcKind::Memory ? 8 : 6;
  caps[CAPS_IO_CAPS] = 2;
  caps[CAPS_TECHNOLOGY] = CAPS_TECH_RASTER_DISPLAY;
  caps[CAPS_DRIVER_VERSION] = 0x0100;
  caps[CAPS_HEIGHT] = h;
  caps[CAPS_WIDTH] = w;
  // Uses the same 8 x 16 character cell as reported below; partial cells are dropped, so 640 x 485
  // pixels give 80 columns and 30 rows.
  caps[CAPS_HEIGHT_IN_CHARS] = h / 16;
  caps[CAPS_WIDTH_IN_CHARS] = w / 8;
  caps[CAPS_VERTICAL_RESOLUTION] = pelsPerMetre;
  caps[CAPS_HORIZONTAL_RESOLUTION] = pelsPerMetre;
  caps[CAPS_CHAR_HEIGHT] = 16;
  caps[CAPS_CHAR_WIDTH] = 8;
  caps[CAPS_SMALL_CHAR_HEIGHT] = 12;
  caps[CAPS_SMALL_CHAR_WIDTH] = 6;
  caps[CAPS_COLORS] = 16777216;
  caps[CAPS_COLOR_PLANES] = 1;
  caps[CAPS_COLOR_BITCOUNT] = 24;
  caps[CAPS_COLOR_TABLE_SUPPORT] = 256;
  caps[CAPS_MOUSE_BUTTONS] = 3;
  caps[CAPS_FOREGROUND_MIX_SUPPORT] = 0x3FFFF;
  caps[CAPS_BACKGROUND_MIX_SUPPORT] = 0x37;
  caps[CAPS_BITMAP_FORMATS] = 4;  // 1, 4, 8 and 24 bits per pixel
  caps[CAPS_RASTER_CAPABILITIES] = CAPS_RASTER_BITBLT | CAPS_RASTER_BITBLT_SCALING | CAPS_RASTER_SET_PEL;
  caps[CAPS_MARKER_HEIGHT] = 8;
  caps[CAPS_MARKER_WIDTH] = 8;
  caps[CAPS_PHYS_COLORS] = 16777216;
  caps[CAPS_COLOR_INDEX] = 255;
  caps[CAPS_GRAPHICS_CHAR_WIDTH] = 8;
  caps[CAPS_GRAPHICS_CHAR_HEIGHT] = 16;
  caps[CAPS_HORIZONTAL_FONT_RES] = dc->dpi;
  caps[CAPS_VERTICAL_FONT_RES] = dc->dpi;
  for (LONG i = 0; i < lCount; ++i) {
    const long long index = static_cast<long long>(lStart) + i;
    // Entries past the table read as 0, so a caller may ask for more capabilities than exist and
    // still have its whole array filled.
    alArray[i] = index < CAPS_COUNT ? caps[index] : 0;
  }
  return TRUE;
}

}  // namespace pm
