// Print jobs end to end: the dialog is answered with "Drucken", the page callback draws with
// the ordinary drawing functions on the print window, and the PDF the printer wrote is read
// back (page count, text, pixels).
#include "lpx/draw.h"
#include "lpx/mouse.h"
#include "printing/print_fixture.h"

namespace printtest {
namespace {

// What a page callback saw. The callbacks are free functions, so they report through a global,
// which the tests read once Li_Start_Printing has returned.
struct CallbackLog {
  int calls = 0;
  int16_t window = 0;
  LpxRect page{};
  int16_t firstBreak = 0;
  int32_t pageWidth = 0;
  int32_t pageHeight = 0;
};
CallbackLog g_log;

// Text and a filled rectangle on page 1, text on page 2. Page units are 0.1 mm.
int16_t TwoPages(int16_t window, LpxRect* page, int32_t, int32_t) {
  ++g_log.calls;
  g_log.window = window;
  // Copies the rectangle itself, so the later checks do not depend on how long the pointer stays
  // valid.
  g_log.page = *page;
  if (const LpxInstance* in = Li_get_current_record()) {
    g_log.pageWidth = in->pageWidth;
    g_log.pageHeight = in->pageHeight;
  }
  L_Text_Settings(window, "Helv", 1, 12, 0, 0, 0, 0);
  L_Text(window, 200, 300, "Erste Seite");
  L_Fill_Settings(window, 1, 0, 0, 0);
  const LpxRect box{200, 500, 1200, 1000};  // 20 ... 120 mm across, 50 ... 100 mm down
  L_Rect(window, &box);
  // Drawing after this call lands on page 2. The result is kept because the test expects 1 here
  // but -1 once the job is over.
  g_log.firstBreak = L_New_Printer_Page();
  L_Text(window, 200, 300, "Zweite Seite");
  return 0;
}

// Makes no page break: the job still yields one full page without L_New_Printer_Page.
int16_t OnePage(int16_t window, LpxRect*, int32_t, int32_t) {
  ++g_log.calls;
  L_Text_Settings(window, "Helv", 1, 12, 0, 0, 0, 0);
  L_Text(window, 200, 300, "Nur eine Seite");
  return 0;
}

// The log outlives a single test, so it is cleared before each one; otherwise a call count of 0 or
// 1 could include an earlier test's calls.
class PrintJobTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    g_log = CallbackLog{};
  }
};

TEST_F(PrintJobTest, CallbackDrawsTwoPagesIntoThePdf) {
  // Input has to be queued before the job starts, because Li_Start_Printing runs the dialog itself
  // and returns only after the callback has been called.
  Script(ClickAt(LPX_PRN_PRINT));
  const LpxPrintJob job{"Testdruck", nullptr, 5};
  EXPECT_EQ(Li_Start_Printing(instance_, &job, TwoPages), 1);
  EXPECT_TRUE(messages_.texts().empty());

  ASSERT_EQ(g_log.calls, 1);
  EXPECT_EQ(g_log.window, record_.printWindow);
  // The built-in queue prints A4: 210 x 297 mm in 0.1 mm.
  EXPECT_EQ(g_log.page.x1, 0);
  EXPECT_EQ(g_log.page.y1, 0);
  EXPECT_EQ(g_log.page.x2, 2100);
  EXPECT_EQ(g_log.page.y2, 2970);
  EXPECT_EQ(g_log.pageWidth, 2100);
  EXPECT_EQ(g_log.pageHeight, 2970);
  EXPECT_EQ(g_log.firstBreak, 1);
  // After the job the page break has nothing to break and the space is gone.
  EXPECT_EQ(Li_New_Printer_Page(instance_), -1);
  EXPECT_EQ(record_.printPs, 0u);
  EXPECT_EQ(record_.currentPs, 0u);

  const auto files = PrintedFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "Testdruck.pdf");
  EXPECT_EQ(PageCount(files[0]), 2);
  EXPECT_NE(PageText(files[0], 1).find("Erste Seite"), std::string::npos);
  // The page count alone would not show that the break separated the texts; the second one must
  // also be missing from page 1.
  EXPECT_EQ(PageText(files[0], 1).find("Zweite Seite"), std::string::npos);
  EXPECT_NE(PageText(files[0], 2).find("Zweite Seite"), std::string::npos);

  // At 30 dpi a millimetre is 30 / 25.4 pixels; the page origin is its top left.
  const pdftest::Grey first = Render(files[0], 1, 30);
  ASSERT_GT(first.width, 0);
  // Truncates to whole pixels: 70 mm is 82.7, so column 82. The rectangle spans about 23.6 to
  // 141.7 across and 59.1 to 118.1 down, which puts px(22), px(52) = 25,61 just inside and px(130)
  // = 153 clearly outside. The limits 64 and 200 leave room for shades of grey.
  auto px = [](double mm) { return static_cast<int>(mm * 30 / 25.4); };
  EXPECT_LT(first.at(px(70), px(75)), 64) << "inside the rectangle";
  EXPECT_LT(first.at(px(22), px(52)), 64) << "near its top-left corner";
  EXPECT_GT(first.at(px(130), px(75)), 200) << "right of it";
  EXPECT_GT(first.at(px(70), px(105)), 200) << "below it";
  const pdftest::Grey second = Render(files[0], 2, 30);
  ASSERT_GT(second.width, 0);
  EXPECT_GT(second.at(px(70), px(75)), 200) << "the rectangle is on page 1 only";
}

TEST_F(PrintJobTest, WithoutAJobRecordTheJobIsCalledDruckjob) {
  Script(ClickAt(LPX_PRN_PRINT));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, OnePage), 1);
  const auto files = PrintedFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "Druckjob.pdf");
  EXPECT_EQ(PageCount(files[0]), 1);
  EXPECT_NE(PageText(files[0], 1).find("Nur eine Seite"), std::string::npos);
}

TEST_F(PrintJobTest, AJobAddressWritesThatFileAndTheNextJobGoesToTheQueueAgain) {
  // Lies beside the queue's "out" directory, not in it, so PrintedFiles stays empty when the job
  // goes straight to this file.
  const std::filesystem::path direct = root() / "direkt.pdf";
  Script(ClickAt(LPX_PRN_PRINT));
  const LpxPrintJob job{"Direkt", direct.c_str(), 0};
  EXPECT_EQ(Li_Start_Printing(instance_, &job, OnePage), 1);
  EXPECT_EQ(PageCount(direct), 1);
  EXPECT_TRUE(PrintedFiles().empty());

  // The second job runs on the same instance without an address. If the first address were kept,
  // "Queue" would go to direkt.pdf and the queue's directory would stay empty.
  Script(ClickAt(LPX_PRN_PRINT));
  const LpxPrintJob queued{"Queue", nullptr, 0};
  EXPECT_EQ(Li_Start_Printing(instance_, &queued, OnePage), 1);
  EXPECT_TRUE(messages_.texts().empty());
  const auto files = PrintedFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "Queue.pdf");
}

TEST_F(PrintJobTest, CancelPrintsNothing) {
  Script(ClickAt(LPX_PRN_CANCEL));
  // The result is 1 although nothing is printed, so callers cannot take 1 as proof of output; the
  // call count and the directory show the cancel.
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, OnePage), 1);
  EXPECT_EQ(g_log.calls, 0);
  EXPECT_TRUE(PrintedFiles().empty());
  // The first dialog used up its click, so the second needs input of its own. Esc must end it just
  // as the button does.
  Script("key esc\n");
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, OnePage), 1);
  EXPECT_EQ(g_log.calls, 0);
  EXPECT_TRUE(PrintedFiles().empty());
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(PrintJobTest, TheBusyPointerIsShownWhileTheJobRunsAndTheFormIsRestored) {
  // Static, so the lambda can write it without a capture; it stays -1 if the callback never runs.
  static int16_t formDuringJob = -1;
  Li_Set_Mouse(instance_, LPX_MOUSE_TEXT);
  Script(ClickAt(LPX_PRN_PRINT));
  Li_Start_Printing(instance_, nullptr, [](int16_t, LpxRect*, int32_t, int32_t) -> int16_t {
    formDuringJob = L_Get_Mouse();
    return 0;
  });
  EXPECT_EQ(formDuringJob, LPX_MOUSE_BUSY);
  EXPECT_EQ(record_.mouseForm, LPX_MOUSE_TEXT);
}

TEST_F(PrintJobTest, ResolutionOfTheDefaultPrinter) {
  // No script is queued: the resolution is found without showing the dialog or starting a job.
  EXPECT_EQ(Li_Get_StdPrn_Res(0), 300);
  EXPECT_EQ(Li_Get_StdPrn_Res(1), 300);
  int16_t h = 0, v = 0;
  EXPECT_EQ(Li_Get_StdPrn_AllRes(&h, &v), 1);
  EXPECT_EQ(h, 300);
  EXPECT_EQ(v, 300);
}

TEST_F(PrintJobTest, ResolutionIsUnknownForAPortThatIsNoPrinter) {
  // The entry is well formed, but its port NIRGENDS belongs to no queue, so the printer is found
  // and only the resolution query fails.
  UsePrinter("Fort", "NIRGENDS;PDF.PDF file;NIRGENDS;;");
  EXPECT_EQ(Li_Get_StdPrn_Res(0), -1);
  // Starting from 0 shows that a failed query overwrites both values with -1 as well as returning
  // 0. It also fails silently, whereas a print job on the same entry raises an alert.
  int16_t h = 0, v = 0;
  EXPECT_EQ(Li_Get_StdPrn_AllRes(&h, &v), 0);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(v, -1);
  EXPECT_TRUE(messages_.texts().empty());
}

}  // namespace
}  // namespace printtest
