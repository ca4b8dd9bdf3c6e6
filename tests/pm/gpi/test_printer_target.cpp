// Spaces on printer contexts: the printing service is stood in for by a fake that hands out a
// vector page (a cairo recording surface, or a PDF file), 600 x 400 pels at 300 dpi.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "gpi/printer_devices.h"
#include "pm/gpi.h"

namespace {

using namespace pm;

constexpr HDC kPrinter = 0x70000001;
constexpr int kWidth = 600, kHeight = 400;
// 300 pels per 25.4 mm is 300 / 0.0254 = 11811 after rounding.
constexpr LONG kPelsPerMetre = 11811;  // 300 dpi

// The callbacks capture nothing and share their state through these two variables: the page to
// draw on, which the test owns, and whether the context is currently open.
cairo_surface_t* g_page = nullptr;
bool g_open = false;

void InstallFakePrinter(cairo_surface_t* page) {
  g_page = page;
  g_open = false;
  detail::PrinterDevices d;
  d.isRequest = [](LONG type, LONG, const DEVOPENSTRUC*) {
    return g_page != nullptr && (type == OD_QUEUED || type == OD_DIRECT);  // only while a test runs
  };
  d.open = [](HAB, LONG, LONG, const DEVOPENSTRUC*) -> HDC {
    g_open = true;
    return kPrinter;
  };
  // Once closed, the handle no longer counts as a printer, although its value stays the same.
  d.isPrinter = [](HDC h) { return g_open && h == kPrinter; };
  d.close = [](HDC) -> LONG {
    g_open = false;
    return DEV_OK;
  };
  d.queryCaps = [](HDC, LONG start, LONG count, LONG* out) -> BOOL {
    // Capabilities are requested as a run of consecutive indices, so each slot is answered by its
    // own index, and unknown ones read as zero.
    for (LONG i = 0; i < count; ++i) {
      switch (start + i) {
        case CAPS_WIDTH: out[i] = kWidth; break;
        case CAPS_HEIGHT: out[i] = kHeight; break;
        case CAPS_HORIZONTAL_RESOLUTION:
        case CAPS_VERTICAL_RESOLUTION: out[i] = kPelsPerMetre; break;
        default: out[i] = 0;
      }
    }
    return TRUE;
  };
  d.drawTarget = [](HDC, detail::DrawTarget& t) {
    if (g_page == nullptr) return false;
    t.surface = g_page;
    t.originX = 0;
    // Page y runs upwards while the surface runs downwards, so y = 0 belongs on surface row 399.
    t.originY = kHeight - 1;
    t.clip = {detail::DeviceRect{0, 0, kWidth, kHeight}};
    t.width = kWidth;
    t.height = kHeight;
    return true;
  };
  // The registration is not undone after a test. Clearing g_page is what makes the callbacks
  // refuse further requests.
  detail::RegisterPrinterDevices(d);
}

// The recorded page played back onto white pixels.
struct Replay {
  explicit Replay(cairo_surface_t* recording) {
    image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    // Unpainted parts of the recording are transparent, so white has to be laid down first or they
    // would read as black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Pending drawing must reach memory before at() reads the pixel data directly.
    cairo_surface_flush(image);
  }
  ~Replay() { cairo_surface_destroy(image); }
  // The pixel at page pel (x, y), bottom-up.
  std::uint32_t at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(image);
    // Row 0 at the bottom is the last image row, 399 - y in general. The top byte of an RGB24
    // pixel is undefined, hence the mask.
    return reinterpret_cast<const std::uint32_t*>(data + (kHeight - 1 - y) * cairo_image_surface_get_stride(image))[x] &
           0xFFFFFF;
  }
  int count(std::uint32_t rgb, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += at(x, y) == rgb;
    return n;
  }
  cairo_surface_t* image;
};

// Opens a printer context and a space on it for the life of one block. The page surface is not
// owned: the test destroys it after this object is gone.
struct PrinterSpace {
  explicit PrinterSpace(cairo_surface_t* page) {
    // The callbacks must be in place before DevOpenDC, which asks them whether the request is for
    // a printer.
    InstallFakePrinter(page);
    DEVOPENSTRUC dop;
    dop.pszLogAddress = "PDF";
    dc = DevOpenDC(1, OD_QUEUED, "*", 4, &dop, NULLHANDLE);
    // A zero page size means the whole device area, in the units chosen below.
    SIZEL page0{0, 0};
    ps = GpiCreatePS(1, dc, &page0, PU_LOMETRIC | GPIF_LONG | GPIA_ASSOC);
  }
  ~PrinterSpace() {
    // The space goes before the context it is associated with. A test may have closed the context
    // itself, so g_open guards against closing it twice.
    GpiDestroyPS(ps);
    if (g_open) DevCloseDC(dc);
    g_page = nullptr;
  }
  HDC dc;
  HPS ps;
};

TEST(GpiPrinter, ContextsAndSpacesGoThroughThePrintingService) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  {
    PrinterSpace p(rec);
    ASSERT_EQ(p.dc, kPrinter);
    ASSERT_NE(p.ps, NULLHANDLE);
    EXPECT_EQ(GpiQueryDevice(p.ps), kPrinter);
    SIZEL page;
    EXPECT_EQ(GpiQueryPS(p.ps, &page) & PU_MASK, PU_LOMETRIC);
    // 600 pels are 2 inches or 50.8 mm, thus 508 units. 400 pels are 33.87 mm, which rounds to
    // 339.
    EXPECT_EQ(page.cx, 508);  // 600 pels at 300 dpi in 0.1 mm
    EXPECT_EQ(page.cy, 339);
    LONG res = 0;
    ASSERT_TRUE(DevQueryCaps(p.dc, CAPS_HORIZONTAL_RESOLUTION, 1, &res));
    EXPECT_EQ(res, kPelsPerMetre);
    POINTL pt{254, 254};  // one inch
    GpiConvert(p.ps, CVTC_PAGE, CVTC_DEVICE, 1, &pt);
    EXPECT_EQ(pt.x, 300);
    // The context is closed while the space is still associated with it; the calls after this must
    // succeed without leaving a mark.
    EXPECT_EQ(DevCloseDC(p.dc), DEV_OK);
    POINTL a{0, 0}, b{100, 100};
    GpiMove(p.ps, &a);
    EXPECT_EQ(GpiBox(p.ps, DRO_FILL, &b, 0, 0), GPI_OK);  // a closed context draws nowhere
  }
  Replay r(rec);
  EXPECT_EQ(r.count(0, 0, 0, kWidth, kHeight), 0);
  cairo_surface_destroy(rec);
}

TEST(GpiPrinter, ShapesLinesTextAndImagesLandOnThePage) {
  // The width is needed after the inner block, when the space that measures the text no longer
  // exists.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  LONG textWidth = 0;
  {
    PrinterSpace p(rec);
    GpiSetColor(p.ps, CLR_BLACK);
    // 84 units are 8.4 mm, or 99.2 pels, so the box covers pels 0 to 99 in both directions, 100 x
    // 100 in total.
    POINTL a{0, 0}, b{84, 84};  // pels 0 ... 99
    GpiMove(p.ps, &a);
    GpiBox(p.ps, DRO_FILL, &b, 0, 0);
    GpiSetColor(p.ps, CLR_RED);
    POINTL c{254, 254}, d{254, 330};  // pels x 300, y 300 ... 390
    GpiMove(p.ps, &c);
    GpiLine(p.ps, &d);
    GpiSetMix(p.ps, FM_LEAVEALONE);
    POINTL e{300, 0};
    GpiMove(p.ps, &e);
    // In pels this box spans about x 354 to 472 and y 0 to 118, the region that is later checked
    // for black.
    POINTL f{400, 100};
    GpiBox(p.ps, DRO_FILL, &f, 0, 0);  // leaves the page alone
    GpiSetMix(p.ps, FM_OVERPAINT);
    // Pels from here on, and an image stretched to 40 x 40.
    SIZEL page{0, 0};
    // The units change for the same space. Everything recorded so far keeps its place, while later
    // coordinates are plain pels.
    ASSERT_TRUE(GpiSetPS(p.ps, &page, PU_PELS));
    // Rows bottom-up in blue, green, red order: bottom blue, black; top red, green.
    const BYTE bits[] = {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    // Two 3-byte pixels make 6 bytes, padded to 8, so the 16 bytes above are two full rows.
    BITMAPINFO2 bmi;
    bmi.hdr.cx = 2;
    bmi.hdr.cy = 2;
    bmi.hdr.cBitCount = 24;
    // Target corners come first, then source corners, so each source pixel grows to 20 x 20 pels.
    const POINTL pts[] = {{400, 200}, {440, 240}, {0, 0}, {2, 2}};
    EXPECT_EQ(GpiDrawBits(p.ps, bits, &bmi, 4, pts, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
    // The page cannot be read back: a work bitmap filled from it stays white.
    const HDC mdc = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    const HPS mps = GpiCreatePS(1, mdc, nullptr, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER2 hdr;
    hdr.cx = 4;
    hdr.cy = 4;
    hdr.cBitCount = 24;
    const HBITMAP work = GpiCreateBitmap(mps, &hdr, 0, nullptr, nullptr);
    GpiSetBitmap(mps, work);
    const POINTL fromPage[] = {{0, 0}, {4, 4}, {0, 0}};  // the black box is there
    EXPECT_EQ(GpiBitBlt(mps, p.ps, 3, fromPage, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
    POINTL corner{0, 0};
    // The page is black at this corner, so white proves that nothing was copied from it, although
    // the blit itself reported success.
    EXPECT_EQ(GpiQueryRGBColor(mps, 0, GpiQueryPel(mps, &corner)), 0xFFFFFF);
    // The bitmap is deselected before it is deleted, since a selected one is still in use by the
    // space.
    GpiSetBitmap(mps, NULLHANDLE);
    GpiDeleteBitmap(work);
    GpiDestroyPS(mps);
    DevCloseDC(mdc);
    // Text: Helv 12 points at 300 dpi.
    FATTRS fat;
    std::strcpy(fat.szFacename, "Helv");
    GpiCreateLogFont(p.ps, nullptr, 1, &fat);
    GpiSetCharSet(p.ps, 1);
    // 12 points are 12 / 72 inch, which is 50 pels at 300 dpi, written as 16.16 fixed point.
    SIZEF box{50 * 65536, 50 * 65536};
    GpiSetCharBox(p.ps, &box);
    GpiSetColor(p.ps, CLR_BLUE);
    POINTL at{120, 150};
    GpiCharStringAt(p.ps, &at, 5, "Hallo");
    POINTL tb[TXTBOX_COUNT];
    GpiQueryTextBox(p.ps, 5, "Hallo", TXTBOX_COUNT, tb);
    textWidth = tb[TXTBOX_TOPRIGHT].x;
  }
  Replay r(rec);
  EXPECT_EQ(r.count(0x000000, 0, 0, 100, 100), 100 * 100);
  EXPECT_EQ(r.at(100, 50), 0xFFFFFFu);
  EXPECT_EQ(r.at(50, 100), 0xFFFFFFu);
  EXPECT_EQ(r.at(300, 350), 0xFF0000u);
  EXPECT_EQ(r.at(302, 350), 0xFFFFFFu);
  EXPECT_EQ(r.count(0x000000, 354, 0, 473, 118), 0);
  // The image covers x 400 to 439 and y 200 to 239. The samples lie 5 pels inside its corners,
  // well away from the edges between the enlarged pixels.
  EXPECT_EQ(r.at(405, 235), 0xFF0000u);
  EXPECT_EQ(r.at(435, 235), 0x00FF00u);
  EXPECT_EQ(r.at(405, 205), 0x0000FFu);
  EXPECT_EQ(r.at(435, 205), 0x000000u);
  EXPECT_EQ(r.at(441, 220), 0xFFFFFFu);
  EXPECT_GT(textWidth, 100);
  int blue = 0;
  for (int y = 140; y < 200; ++y)
    for (int x = 120; x < 120 + textWidth; ++x) blue += r.at(x, y) != 0xFFFFFFu;
  EXPECT_GT(blue, 200);
  cairo_surface_destroy(rec);
}

// Text on a PDF page stays text: pdftotext reads it back.
TEST(GpiPrinter, TextStaysTextInAPdf) {
  char path[] = "/tmp/gpi_printer_XXXXXX";
  // mkstemp fills in the name and creates the file. Only the name is needed, because cairo opens
  // the path itself.
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  // PDF sizes are in points: 600 x 400 pels become 144 x 96. The device scale on the next line
  // lets the drawing code keep working in pels.
  cairo_surface_t* pdf = cairo_pdf_surface_create(path, kWidth * 72.0 / 300, kHeight * 72.0 / 300);
  cairo_surface_set_device_scale(pdf, 72.0 / 300, 72.0 / 300);
  {
    PrinterSpace p(pdf);
    SIZEF box{40 * 65536, 40 * 65536};
    FATTRS fat;
    std::strcpy(fat.szFacename, "Tms Rmn");
    GpiCreateLogFont(p.ps, nullptr, 1, &fat);
    GpiSetCharSet(p.ps, 1);
    GpiSetCharBox(p.ps, &box);
    POINTL at{40, 150};
    // The bytes 81 and E1 are the code page 850 letters u with diaeresis and sharp s. The literal
    // is split because the following "e" would otherwise be read as part of the hex escape.
    const char* text = "Gr\x81\xE1" "e aus Hamburg";
    GpiCharStringAt(p.ps, &at, static_cast<LONG>(std::strlen(text)), text);
  }
  // Finishing writes the rest of the document; before that, pdftotext would find an incomplete
  // file.
  cairo_surface_finish(pdf);
  cairo_surface_destroy(pdf);
  const std::string command = std::string("pdftotext ") + path + " - 2>/dev/null";
  // popen starts a shell, so it succeeds even if pdftotext is not installed. In that case the
  // output is empty and the final search fails.
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string extracted;
  char buf[256];
  while (std::fgets(buf, sizeof buf, out) != nullptr) extracted += buf;
  pclose(out);
  std::remove(path);
  EXPECT_NE(extracted.find("Grüße aus Hamburg"), std::string::npos) << extracted;
}

}  // namespace
