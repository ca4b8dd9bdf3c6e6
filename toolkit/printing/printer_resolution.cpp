// The resolution of the current printer, from an information context of its device.
#include "lpx/instance.h"
#include "printing/printer_state.h"

namespace lpxprint {

namespace {

// Opens the information context of the current printer. A printer that was never looked up
// is looked up first, without messages: asking for a resolution is no print job.
pm::HDC OpenInfo() {
  PrinterState& p = Printer();
  if (!p.initialised) {
    const int16_t alerts = p.alertsEnabled;
    p.alertsEnabled = 0;
    p.initialised = FindDefaultPrinter(Li_get_current_instance(), p) ? 1 : 0;
    p.alertsEnabled = alerts;
  }
  const LpxInstance* in = Li_get_current_record();
  return pm::DevOpenDC(in ? in->hab : 0, pm::OD_INFO, "*", 4, &p.deviceOpen, 0);
}

// Pels per metre to dots per inch, truncated; -1 when the query failed.
int16_t QueryDpi(pm::HDC info, pm::LONG caps) {
  pm::LONG pelsPerMetre = 0;
  if (!pm::DevQueryCaps(info, caps, 1, &pelsPerMetre)) return -1;
  return static_cast<int16_t>(pelsPerMetre * 0.0254);
}

pm::LONG Caps(int16_t which) {
  return which == 0 ? pm::CAPS_HORIZONTAL_RESOLUTION : pm::CAPS_VERTICAL_RESOLUTION;
}

}  // namespace

}  // namespace lpxprint

extern "C" {

int16_t Li_Get_StdPrn_Res(int16_t which) {
  const pm::HDC info = lpxprint::OpenInfo();
  if (info == pm::DEV_ERROR) return -1;
  const int16_t dpi = lpxprint::QueryDpi(info, lpxprint::Caps(which));
  pm::DevCloseDC(info);
  return dpi;
}

int16_t Li_Get_StdPrn_AllRes(int16_t* horizontal, int16_t* vertical) {
  const pm::HDC info = lpxprint::OpenInfo();
  if (info == pm::DEV_ERROR) {
    if (horizontal) *horizontal = -1;
    if (vertical) *vertical = -1;
    return 0;
  }
  if (horizontal) *horizontal = lpxprint::QueryDpi(info, lpxprint::Caps(0));
  if (vertical) *vertical = lpxprint::QueryDpi(info, lpxprint::Caps(1));
  return static_cast<int16_t>(pm::DevCloseDC(info));
}

}  // extern "C"
