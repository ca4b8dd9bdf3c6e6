// Print jobs on printer device contexts, checked in the PDF files they produce.
#include <regex>

#include "pm/profile.h"
#include "print/job_properties.h"
#include "print_env.h"
#include "print_job.h"

using namespace pm;
using pmtest::drawText;
using pmtest::escape;
using pmtest::openPrinter;

namespace {

// Runs whole print jobs and reads the resulting PDFs back with pdfinfo and pdftotext. The set-up
// makes a directory under the test's root and names it in the user profile as the PDF printer's
// DIRECTORY, so files of queued jobs turn up in out(). A job takes one context through a fixed
// order: open, STARTDOC, draw, NEWFRAME between pages, ENDDOC, close. Some tests rewrite the
// profile to make delivery fail or to change the page. The record of past jobs outlives a single
// context, so tests compare its serials with one taken at their start.
class PrinterDC : public pmtest::PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    out_ = root() / "out";
    std::filesystem::create_directories(out_);
    PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", out_.c_str());
  }
  std::filesystem::path out() const { return out_; }
  std::vector<std::string> outFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(out_)) names.push_back(e.path().filename());
    // directory_iterator promises no order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Picks the number out of pdfinfo's "Pages:" line. Without such a line, as for a missing file,
  // the result is -1, which matches no expected count, so the test fails on a comparison and not
  // on an exception.
  static int pages(const std::filesystem::path& pdf) {
    std::smatch m;
    std::string info = run("pdfinfo '" + pdf.string() + "' 2>&1");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
  }
  static std::string pageSize(const std::filesystem::path& pdf) {
    std::smatch m;
    std::string info = run("pdfinfo '" + pdf.string() + "' 2>&1");
    // When no size is found the whole output is returned; it includes stderr, so a failed check
    // can show what pdfinfo complained about.
    return std::regex_search(info, m, std::regex("Page size:\\s+([^\\n]*)")) ? m[1].str() : info;
  }
  static std::string text(const std::filesystem::path& pdf) {
    return run("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  }
  // Starts a document, draws one text per page with page breaks between, ends it.
  static LONG printPages(HDC hdc, const std::string& job, int n, bool breakAfterLast = false) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns LONG.
    EXPECT_EQ(escape(hdc, DEVESC_STARTDOC, job), DEV_OK);
    for (int i = 1; i <= n; ++i) {
      drawText(hdc, 300, 3000, ("Seite " + std::to_string(i) + " von " + job).c_str());
      // n pages need n - 1 breaks; breakAfterLast adds one more, so that ENDDOC comes on a page
      // with nothing drawn on it.
      if (i < n || breakAfterLast) {
        EXPECT_EQ(escape(hdc, DEVESC_NEWFRAME), DEV_OK);
      }
    }
    // ENDDOC's result goes to the caller unchecked, since some tests expect delivery to fail.
    return escape(hdc, DEVESC_ENDDOC);
  }

 private:
  std::filesystem::path out_;
};

TEST_F(PrinterDC, AThreePageJobBecomesAThreePagePdfWithItsText) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_NE(hdc, DEV_ERROR);
  // The length of 19 counts 11 characters, the zero and 7 more, so the text after the zero really
  // reaches the driver. The document name has to stop at the zero, which the file name and the
  // title below confirm.
  EXPECT_EQ(escape(hdc, DEVESC_STARTDOC, std::string("Drei Seiten\0garbage", 19)), DEV_OK);
  for (int i = 1; i <= 3; ++i) {
    drawText(hdc, 300, 3000, ("Seite " + std::to_string(i)).c_str());
    if (i < 3) {
      EXPECT_EQ(escape(hdc, DEVESC_NEWFRAME), DEV_OK);
    }
  }
  BYTE id[2] = {};
  // idLen is the room in `id` on the way in and the number of bytes stored on the way out.
  LONG idLen = sizeof id;
  EXPECT_EQ(DevEscape(hdc, DEVESC_ENDDOC, 0, nullptr, &idLen, id), DEV_OK);
  EXPECT_EQ(idLen, 2);
  // The job number must not be zero; joining both bytes with OR tests that without depending on
  // byte order.
  EXPECT_NE(id[0] | id[1], 0);
  EXPECT_EQ(detail::ClosePrinterDC(hdc), DEV_OK);

  ASSERT_EQ(outFiles(), std::vector<std::string>{"Drei Seiten.pdf"});
  std::filesystem::path pdf = out() / "Drei Seiten.pdf";
  EXPECT_EQ(pages(pdf), 3);
  // A4 in points: 210 mm / 25.4 * 72 = 595.276. The page rounded to 2480 pels would give 595.2, so
  // the size in the PDF must not be derived from whole pels.
  EXPECT_NE(pageSize(pdf).find("595.276 x 841.89"), std::string::npos) << pageSize(pdf);
  std::string t = text(pdf);
  // pdftotext ends every page with a form feed: the texts are on their own pages, in order.
  EXPECT_TRUE(std::regex_search(t, std::regex("Seite 1[^\f]*\f[^\f]*Seite 2[^\f]*\f[^\f]*Seite 3"))) << t;
  // The newline in the pattern ends the title right after the name, so leftovers from behind the
  // zero would fail here.
  EXPECT_TRUE(std::regex_search(run("pdfinfo '" + pdf.string() + "'"), std::regex("Title:\\s+Drei Seiten\n")));
}

TEST_F(PrinterDC, TextSitsWhereItWasDrawnFromTheBottomLeft) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_EQ(escape(hdc, DEVESC_STARTDOC, "Place"), DEV_OK);
  drawText(hdc, 100, 100, "BottomLeft");
  drawText(hdc, 1800, 3300, "TopRight");
  ASSERT_EQ(escape(hdc, DEVESC_ENDDOC), DEV_OK);
  detail::ClosePrinterDC(hdc);
  // pdftotext -bbox gives positions in points from the top left of a 595 x 842 page.
  std::string bbox = run("pdftotext -bbox '" + (out() / "Place.pdf").string() + "' - 2>&1");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(bbox, m, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>BottomLeft")))
      << bbox;
  // 100 pels at 300 per inch are 24 points; the tolerance of 2 leaves room for the glyph's own
  // left margin.
  EXPECT_NEAR(std::stod(m[1]), 100 * 72.0 / 300, 2);
  // The baseline is 24 points above the bottom, about 818 from the top; yMin is the top edge of
  // the word, a little less than that.
  EXPECT_GT(std::stod(m[2]), 800);  // near the bottom edge
  ASSERT_TRUE(std::regex_search(bbox, m, std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>TopRight")));
  EXPECT_NEAR(std::stod(m[1]), 1800 * 72.0 / 300, 2);
  // 3300 pels are 792 points up, so the baseline is about 50 points from the top and the word's
  // top edge lies above it.
  EXPECT_LT(std::stod(m[2]), 50);
}

// The break after page 3 must not turn into a fourth page when the document ends there.
TEST_F(PrinterDC, APageBreakBeforeTheEndLeavesNoEmptyPage) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_EQ(printPages(hdc, "Trailing", 3, true), DEV_OK);
  detail::ClosePrinterDC(hdc);
  EXPECT_EQ(pages(out() / "Trailing.pdf"), 3);
}

TEST_F(PrinterDC, TwoJobsOnOneContextGiveTwoFiles) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_EQ(printPages(hdc, "Job", 2), DEV_OK);
  ASSERT_EQ(printPages(hdc, "Job", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  // The second job gets a number and does not overwrite the first. "Job-2.pdf" sorts first because
  // '-' comes before '.' in ASCII; the page counts below tell which job went into which file.
  ASSERT_EQ(outFiles(), (std::vector<std::string>{"Job-2.pdf", "Job.pdf"}));
  EXPECT_EQ(pages(out() / "Job.pdf"), 2);
  EXPECT_EQ(pages(out() / "Job-2.pdf"), 1);
}

TEST_F(PrinterDC, JobNamesCannotLeaveTheDirectory) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_EQ(printPages(hdc, "../../escaped", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  // Both slashes have become underscores and the two leading dots are gone, so the name is a
  // single plain component inside the directory.
  EXPECT_EQ(outFiles(), std::vector<std::string>{"_.._escaped.pdf"});
  EXPECT_FALSE(std::filesystem::exists(root() / "escaped.pdf"));
}

// Walks one context through its states: no document, document open, aborted, closed. Each step
// relies on the state left by the one before, so the order of these lines matters.
TEST_F(PrinterDC, EscapesOutOfOrderFail) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  EXPECT_EQ(escape(hdc, DEVESC_NEWFRAME), DEVESC_ERROR);
  EXPECT_EQ(escape(hdc, DEVESC_ENDDOC), DEVESC_ERROR);
  EXPECT_EQ(escape(hdc, DEVESC_STARTDOC, "A"), DEV_OK);
  // A second start is refused but leaves document "A" open, which is why the abort further down
  // still succeeds.
  EXPECT_EQ(escape(hdc, DEVESC_STARTDOC, "B"), DEVESC_ERROR);
  EXPECT_EQ(escape(hdc, 4711), DEVESC_NOTIMPLEMENTED);
  // The code being asked about travels as the input data, as a four-byte LONG; with a length of 2
  // the query itself is an error and not an answer of "not implemented".
  LONG code = DEVESC_NEWFRAME;
  EXPECT_EQ(DevEscape(hdc, DEVESC_QUERYESCSUPPORT, 4, reinterpret_cast<BYTE*>(&code), nullptr, nullptr), DEV_OK);
  code = 4711;
  EXPECT_EQ(DevEscape(hdc, DEVESC_QUERYESCSUPPORT, 4, reinterpret_cast<BYTE*>(&code), nullptr, nullptr),
            DEVESC_NOTIMPLEMENTED);
  EXPECT_EQ(DevEscape(hdc, DEVESC_QUERYESCSUPPORT, 2, reinterpret_cast<BYTE*>(&code), nullptr, nullptr),
            DEVESC_ERROR);
  EXPECT_EQ(escape(hdc, DEVESC_ABORTDOC), DEV_OK);
  // The abort has ended the document, so there is nothing left to finish.
  EXPECT_EQ(escape(hdc, DEVESC_ENDDOC), DEVESC_ERROR);
  EXPECT_EQ(detail::ClosePrinterDC(hdc), DEV_OK);
  EXPECT_EQ(outFiles(), std::vector<std::string>{});
  EXPECT_EQ(escape(hdc, DEVESC_STARTDOC, "A"), DEVESC_ERROR);  // closed
  EXPECT_EQ(detail::ClosePrinterDC(hdc), 0);
}

// Closing without ENDDOC drops the job as an abort would, and the close itself still reports
// success.
TEST_F(PrinterDC, ClosingAStartedJobPrintsNothing) {
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_EQ(escape(hdc, DEVESC_STARTDOC, "Unfinished"), DEV_OK);
  drawText(hdc, 100, 100, "lost");
  EXPECT_EQ(detail::ClosePrinterDC(hdc), DEV_OK);
  EXPECT_EQ(outFiles(), std::vector<std::string>{});
}

TEST_F(PrinterDC, ADeliveryFailureIsReportedByEndDoc) {
  // This directory is never created, and delivery does not create it either.
  PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", (root() / "gone").c_str());
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  EXPECT_EQ(printPages(hdc, "Lost", 1), DEVESC_ERROR);
  // The context stays usable for the next job.
  PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", out().c_str());
  // The directory is looked up for each job and not kept from the opening of the context; the same
  // context now prints into the restored one.
  EXPECT_EQ(printPages(hdc, "Found", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  EXPECT_EQ(outFiles(), std::vector<std::string>{"Found.pdf"});
}

TEST_F(PrinterDC, TheLastJobSaysWhereItWent) {
  // Serials are checked relative to this one, since earlier tests in the same process may have
  // printed too.
  const ULONG before = SplQueryLastJob().serial;
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  ASSERT_EQ(printPages(hdc, "Erster", 1), DEV_OK);
  PrintJobRecord job = SplQueryLastJob();
  EXPECT_EQ(job.serial, before + 1);
  EXPECT_EQ(job.printer, "PDF");
  EXPECT_EQ(job.file, (out() / "Erster.pdf").string());
  // A job that could not be delivered changes nothing.
  PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", (root() / "gone").c_str());
  EXPECT_EQ(printPages(hdc, "Verloren", 1), DEVESC_ERROR);
  // A failed job uses up no serial, so the next delivered job gets before + 2.
  EXPECT_EQ(SplQueryLastJob().serial, before + 1);
  EXPECT_EQ(SplQueryLastJob().file, (out() / "Erster.pdf").string());
  detail::ClosePrinterDC(hdc);
  const std::string path = (root() / "direkt.pdf").string();
  hdc = openPrinter(OD_DIRECT, path.c_str());
  ASSERT_EQ(printPages(hdc, "Direkt", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  job = SplQueryLastJob();
  EXPECT_EQ(job.serial, before + 2);
  // A job written straight to a named file belongs to no printer, so that field is empty.
  EXPECT_EQ(job.printer, "");
  EXPECT_EQ(job.file, path);
  // Both delivered jobs, in order; the failed one is not among them.
  std::vector<PrintJobRecord> jobs = SplQueryJobsAfter(before);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].file, (out() / "Erster.pdf").string());
  EXPECT_EQ(jobs[0].serial, before + 1);
  EXPECT_EQ(jobs[1].file, path);
  // The argument is exclusive: asking after before + 1 leaves the job with before + 2, and asking
  // after that one leaves nothing.
  EXPECT_EQ(SplQueryJobsAfter(before + 1).size(), 1u);
  EXPECT_TRUE(SplQueryJobsAfter(before + 2).empty());
}

TEST_F(PrinterDC, TheJobHistoryKeepsTheNewestJobs) {
  const ULONG before = SplQueryLastJob().serial;
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  // Three jobs more than the history holds. They get the serials before + 1 onwards, so the first
  // three drop out and before + 4 is the oldest left. As i starts at 0, the last name ends in
  // kSplJobHistory + 2.
  for (size_t i = 0; i < kSplJobHistory + 3; ++i)
    ASSERT_EQ(printPages(hdc, ("Job" + std::to_string(i)).c_str(), 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  std::vector<PrintJobRecord> jobs = SplQueryJobsAfter(before);
  ASSERT_EQ(jobs.size(), kSplJobHistory);
  EXPECT_EQ(jobs.front().serial, before + 4);
  EXPECT_EQ(jobs.back().serial, before + kSplJobHistory + 3);
  EXPECT_EQ(jobs.back().file, (out() / ("Job" + std::to_string(kSplJobHistory + 2) + ".pdf")).string());
}

TEST_F(PrinterDC, OpeningNeedsAKnownPrinter) {
  EXPECT_EQ(openPrinter(OD_QUEUED, "Nowhere"), DEV_ERROR);
  EXPECT_EQ(openPrinter(OD_INFO, "Nowhere"), DEV_ERROR);
  EXPECT_EQ(openPrinter(OD_QUEUED, ""), DEV_ERROR);
  EXPECT_EQ(openPrinter(OD_QUEUED, nullptr), DEV_ERROR);
  EXPECT_EQ(openPrinter(OD_MEMORY, "PDF"), DEV_ERROR);
  EXPECT_EQ(detail::OpenPrinterDC(0, OD_QUEUED, 0, nullptr), DEV_ERROR);
  // Which requests are printer requests at all (the others are the graphics engine's).
  DEVOPENSTRUC info;
  // An information request counts as a printer's once it names an address; a queued one counts
  // even without any data, and a memory one does not even with an address.
  EXPECT_FALSE(detail::IsPrinterDCRequest(OD_INFO, 0, nullptr));
  EXPECT_FALSE(detail::IsPrinterDCRequest(OD_INFO, 4, &info));
  info.pszLogAddress = "PDF";
  EXPECT_TRUE(detail::IsPrinterDCRequest(OD_INFO, 4, &info));
  EXPECT_TRUE(detail::IsPrinterDCRequest(OD_QUEUED, 0, nullptr));
  EXPECT_FALSE(detail::IsPrinterDCRequest(OD_MEMORY, 4, &info));
}

TEST_F(PrinterDC, DirectContextsWriteTheNamedFile) {
  std::string path = (root() / "direct.pdf").string();
  HDC hdc = openPrinter(OD_DIRECT, path.c_str());
  ASSERT_NE(hdc, DEV_ERROR);
  ASSERT_EQ(printPages(hdc, "Direct", 2), DEV_OK);
  detail::ClosePrinterDC(hdc);
  EXPECT_EQ(pages(path), 2);
  EXPECT_EQ(outFiles(), std::vector<std::string>{});
  // A direct context on a printer's port goes to that printer.
  hdc = openPrinter(OD_DIRECT, "PDF");
  ASSERT_EQ(printPages(hdc, "Port", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  EXPECT_EQ(outFiles(), std::vector<std::string>{"Port.pdf"});
}

TEST_F(PrinterDC, InformationContextsGiveCapabilitiesAndPrintNothing) {
  HDC hdc = openPrinter(OD_INFO, "PDF");
  ASSERT_NE(hdc, DEV_ERROR);
  LONG caps[CAPS_COUNT + 2] = {};
  // Asking past the end of the table is allowed; the entry at CAPS_COUNT is expected to be 0.
  ASSERT_TRUE(detail::QueryPrinterCaps(hdc, 0, CAPS_COUNT + 2, caps));
  // The classic conversion of pels per metre to dots per inch gives 300.
  EXPECT_EQ(static_cast<LONG>(caps[CAPS_HORIZONTAL_RESOLUTION] * 0.0254), 300);
  EXPECT_EQ(static_cast<LONG>(caps[CAPS_VERTICAL_RESOLUTION] * 0.0254), 300);
  // 210 mm are 2480.3 pels and 297 mm are 3507.9, both rounded to the nearest.
  EXPECT_EQ(caps[CAPS_WIDTH], 2480);   // A4 at 300 dpi
  EXPECT_EQ(caps[CAPS_HEIGHT], 3508);
  EXPECT_EQ(caps[CAPS_TECHNOLOGY], CAPS_TECH_RASTER_PRINTER);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_FONT_RES], 300);
  EXPECT_EQ(caps[CAPS_COUNT], 0);
  LONG one = -1;
  ASSERT_TRUE(detail::QueryPrinterCaps(hdc, CAPS_HEIGHT, 1, &one));
  EXPECT_EQ(one, 3508);
  EXPECT_FALSE(detail::QueryPrinterCaps(hdc, -1, 1, &one));
  // Either answer is accepted for a start far past the table: a refusal, or success with a zero.
  // The large index also must not overflow when the count is added to it.
  EXPECT_FALSE(detail::QueryPrinterCaps(hdc, 0x7FFFFFFF, 1, &one) && one != 0);
  EXPECT_EQ(escape(hdc, DEVESC_STARTDOC, "Info"), DEVESC_ERROR);
  detail::DrawTarget t;
  EXPECT_FALSE(detail::PrinterDrawTarget(hdc, t));
  EXPECT_EQ(detail::ClosePrinterDC(hdc), DEV_OK);
  EXPECT_FALSE(detail::QueryPrinterCaps(hdc, 0, 1, &one));
}

TEST_F(PrinterDC, DriverDataAndProfileChooseThePage) {
  // The profile's job properties apply to a context without the driver's data...
  SplSetJobProperties("PDF", {PaperSize::Letter, PageOrientation::Portrait, 1});
  HDC hdc = openPrinter(OD_QUEUED, "PDF");
  // Tenths of a millimetre: Letter is 215.9 mm wide.
  EXPECT_EQ(detail::PrinterPageLometric(hdc).cx, 2159);
  ASSERT_EQ(printPages(hdc, "Letter", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  EXPECT_NE(pageSize(out() / "Letter.pdf").find("612 x 792"), std::string::npos);
  // ... and the driver data's to one with it.
  alignas(8) unsigned char record[detail::kDriverDataSize] = {};
  auto* pdd = reinterpret_cast<DRIVDATA*>(record);
  // The size has to be set before the properties are written, because the writer refuses a record
  // that is too small for them.
  pdd->cb = detail::kDriverDataSize;
  detail::WriteDriverJobProperties(pdd, {PaperSize::A4, PageOrientation::Landscape, 1});
  // The profile still says Letter portrait, so an A4 landscape page can only come from the driver
  // data.
  hdc = openPrinter(OD_QUEUED, "PDF", pdd);
  LONG size[2];
  // One call reads two neighbouring entries, starting at the height.
  detail::QueryPrinterCaps(hdc, CAPS_HEIGHT, 2, size);
  EXPECT_EQ(size[0], 2480);  // height
  EXPECT_EQ(size[1], 3508);  // width
  ASSERT_EQ(printPages(hdc, "Landscape", 1), DEV_OK);
  detail::ClosePrinterDC(hdc);
  EXPECT_NE(pageSize(out() / "Landscape.pdf").find("841.89 x 595.276"), std::string::npos);
}

}  // namespace
