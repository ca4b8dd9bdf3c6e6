// A PDF document drawn page by page in memory, on a cairo PDF surface.
#pragma once

#include <cairo.h>

#include <string>

#include "pm/types.h"

namespace pm::detail {

class PdfDocument {
 public:
  // Pages of `pageLometric` (0.1 mm); one unit of the surface is one device pel of `dpi`.
  PdfDocument(SIZEL pageLometric, LONG dpi);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The surface of the page being drawn; null once finished or when cairo failed.
  cairo_surface_t* surface() const { return finished_ ? nullptr : surface_; }
  // The page in device pels.
  SIZEL pagePels() const { return pels_; }
  // Sets the document title (UTF-8).
  void setTitle(const std::string& utf8);
  // Ends the current page; drawing goes on a new one.
  void endPage();
  // Ends the document and returns the bytes of the PDF file (empty after a cairo failure).
  // The current page is kept when something was drawn on it or it is the only one, so a page
  // break before the end of a document does not leave an empty last page.
  std::string finish();
  // Pages ended so far.
  int pagesEnded() const { return pagesEnded_; }

 private:
  static cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length);

  cairo_surface_t* surface_ = nullptr;
  std::string bytes_;
  SIZEL pels_{};
  int pagesEnded_ = 0;
  bool finished_ = false;
};

}  // namespace pm::detail
