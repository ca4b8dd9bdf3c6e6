// Drawing on printer pages through presentation spaces: the path the toolkit prints with.
#include <filesystem>
#include <regex>

#include "pm/dev.h"
#include "pm/fonts.h"
#include "pm/gpi.h"
#include "pm/profile.h"
#include "print_env.h"
#include "print_job.h"

using namespace pm;

namespace {

// Prints a two-page document through a presentation space on a queued PDF device context, then
// runs pdftotext on the result to check that the strings arrived as text. The fixture points the
// PDF queue's output directory at a folder under the test root, so this has to be set before a job
// is printed. The job runs in a fixed order: open the device, associate the space, start the
// document, draw, end the document, destroy the space, close the device.
class PrinterPS : public pmtest::PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    out_ = root() / "out";
    std::filesystem::create_directories(out_);
    PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", out_.c_str());
  }
  std::filesystem::path out_;
};

TEST_F(PrinterPS, TextDrawnThroughAPresentationSpaceIsTextInThePdf) {
  DEVOPENSTRUC dop;
  dop.pszLogAddress = "PDF";
  dop.pszDriverName = "PDF";
  dop.pszDataType = "PM_Q_STD";
  HDC hdc = DevOpenDC(0, OD_QUEUED, "*", 4, &dop, NULLHANDLE);
  ASSERT_NE(hdc, DEV_ERROR);
  SIZEL page{0, 0};
  HPS hps = GpiCreatePS(0, hdc, &page, PU_LOMETRIC | GPIA_ASSOC);
  ASSERT_NE(hps, NULLHANDLE);
  SIZEL size{};
  ASSERT_NE(GpiQueryPS(hps, &size), GPI_ERROR);
  // An A4 page in 0.1 mm.
  EXPECT_EQ(size.cx, 2100);
  EXPECT_EQ(size.cy, 2970);

  ASSERT_EQ(pmtest::escape(hdc, DEVESC_STARTDOC, "Gpi Seiten"), DEV_OK);
  for (int i = 1; i <= 2; ++i) {
    FATTRS fat;
    std::snprintf(fat.szFacename, sizeof fat.szFacename, "%s", "Helv");
    fat.lMaxBaselineExt = 48;
    fat.lAveCharWidth = 20;
    ASSERT_NE(GpiCreateLogFont(hps, nullptr, 1, &fat), GPI_ERROR);
    GpiSetCharSet(hps, 1);
    const std::string line = "Seite " + std::to_string(i) + " gedruckt";
    // In 0.1 mm units from the bottom left: 20 mm in and 270 mm up on the 297 mm page.
    POINTL at{200, 2700};
    ASSERT_NE(GpiCharStringAt(hps, &at, static_cast<LONG>(line.size()), line.c_str()), GPI_ERROR);
    // A new frame goes between pages only; after page 2 ENDDOC finishes the job.
    if (i < 2) {
      ASSERT_EQ(pmtest::escape(hdc, DEVESC_NEWFRAME), DEV_OK);
    }
  }
  ASSERT_EQ(pmtest::escape(hdc, DEVESC_ENDDOC), DEV_OK);
  GpiDestroyPS(hps);
  DevCloseDC(hdc);

  const std::filesystem::path pdf = out_ / "Gpi Seiten.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = run("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  // pdftotext ends a page with a form feed, so two strings on one page would not match.
  EXPECT_TRUE(std::regex_search(text, std::regex("Seite 1 gedruckt[^\f]*\f[^\f]*Seite 2 gedruckt")))
      << text;
}

}  // namespace
