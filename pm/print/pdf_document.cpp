// PDF pages in memory.
#include "print/pdf_document.h"

#include <cairo-pdf.h>

#include <cmath>

namespace pm::detail {

cairo_status_t PdfDocument::collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<PdfDocument*>(closure)->bytes_.append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

PdfDocument::PdfDocument(SIZEL pageLometric, LONG dpi) {
  // 0.1 mm = 1/254 inch; a PDF point is 1/72 inch.
  double widthPt = pageLometric.cx * 72.0 / 254.0;
  double heightPt = pageLometric.cy * 72.0 / 254.0;
  pels_.cx = static_cast<LONG>(std::lround(pageLometric.cx * static_cast<double>(dpi) / 254.0));
  pels_.cy = static_cast<LONG>(std::lround(pageLometric.cy * static_cast<double>(dpi) / 254.0));
  surface_ = cairo_pdf_surface_create_for_stream(&PdfDocument::collect, this, widthPt, heightPt);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "pm");
  // Drawing units are device pels.
  cairo_surface_set_device_scale(surface_, 72.0 / dpi, 72.0 / dpi);
}

PdfDocument::~PdfDocument() {
  if (surface_) cairo_surface_destroy(surface_);
}

void PdfDocument::setTitle(const std::string& utf8) {
  if (!finished_) cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, utf8.c_str());
}

void PdfDocument::endPage() {
  if (finished_) return;
  cairo_surface_show_page(surface_);
  ++pagesEnded_;
}

std::string PdfDocument::finish() {
  if (finished_) return {};
  // cairo emits the page in progress only when it is not blank or is the first one.
  cairo_surface_finish(surface_);
  finished_ = true;
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return {};
  return std::move(bytes_);
}

}  // namespace pm::detail
