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

// A font of plain boxes, made by cairo itself: the PDF gets a Type 3 font with a Unicode map,
// so pdftotext reads the text back, and the tests need neither FreeType nor fontconfig (whose
// caches the leak checker would count against them).
inline cairo_status_t boxGlyph(cairo_scaled_font_t*, unsigned long, cairo_t* cr,
                               cairo_text_extents_t* extents) {
  cairo_rectangle(cr, 0.1, -0.7, 0.4, 0.7);
  cairo_fill(cr);
  extents->x_advance = 0.6;
  return CAIRO_STATUS_SUCCESS;
}
inline cairo_status_t boxFontInit(cairo_scaled_font_t*, cairo_t*, cairo_font_extents_t* extents) {
  extents->ascent = 0.8;
  extents->descent = 0.2;
  extents->height = 1.0;
  extents->max_x_advance = 0.6;
  return CAIRO_STATUS_SUCCESS;
}
inline cairo_font_face_t* boxFont() {
  static cairo_font_face_t* face = [] {
    cairo_font_face_t* f = cairo_user_font_face_create();
    cairo_user_font_face_set_init_func(f, boxFontInit);
    cairo_user_font_face_set_render_glyph_func(f, boxGlyph);
    return f;
  }();
  return face;
}

enum class TestFont {
  Boxes,  // the box font above
  // An installed TrueType face through fontconfig, for jobs that pass through CUPS's filters,
  // which turn the box font's text into glyph numbers.
  Installed,
};

// Writes `text` at (x, y) of the page, in page pels from the bottom left, 12 points high.
inline void drawText(pm::HDC hdc, double x, double y, const char* text,
                     TestFont font = TestFont::Boxes) {
  pm::detail::DrawTarget t;
  ASSERT_TRUE(pm::detail::PrinterDrawTarget(hdc, t));
  cairo_t* cr = cairo_create(t.surface);
  if (font == TestFont::Boxes)
    cairo_set_font_face(cr, boxFont());
  else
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
