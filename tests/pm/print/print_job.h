// Helpers for tests that run print jobs: opening printer contexts and drawing text on their
// pages with cairo directly.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "pm/printing.h"
#include "print/printer_dc.h"

namespace pmtest {

inline pm::HDC openPrinter(pm::LONG type, const char* address, const void* driverData = nullptr) {
  pm::DEVOPENSTRUC dop;
  dop.pszLogAddress = address;
  dop.pszDriverName = "PDF";
  dop.pdriv = driverData;
  dop.pszDataType = "PM_Q_STD";
  return pm::detail::OpenPrinterDC(0, type, 4, &dop);
}

// Writes `text` at (x, y) of the page, in page pels from the bottom left, 12 points high.
inline void drawText(pm::HDC hdc, double x, double y, const char* text) {
  pm::detail::DrawTarget t;
  ASSERT_TRUE(pm::detail::PrinterDrawTarget(hdc, t));
  cairo_t* cr = cairo_create(t.surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 12.0 * pm::PRINTER_DPI / 72.0);
  cairo_move_to(cr, t.originX + x, t.originY - y);
  cairo_show_text(cr, text);
  cairo_destroy(cr);
}

inline pm::LONG escape(pm::HDC hdc, pm::LONG code, const std::string& data = {}) {
  return pm::DevEscape(hdc, code, static_cast<pm::LONG>(data.size()),
                       reinterpret_cast<const pm::BYTE*>(data.data()), nullptr, nullptr);
}

}  // namespace pmtest
