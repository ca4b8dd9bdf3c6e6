// A print job through a real CUPS server. Runs only inside tests/e2e/cups_print.sh, which
// starts a private cupsd with a cups-pdf queue and names it in PM_TEST_CUPS_QUEUE; the script
// then checks the PDF that cups-pdf writes.
#include <cstdlib>

#include "pm/profile.h"
#include "print_env.h"
#include "print_job.h"

using namespace pm;

namespace {

class CupsJob : public pmtest::PrintEnv {
 protected:
  bool keepCups() const override { return true; }
  void SetUp() override {
    const char* q = std::getenv("PM_TEST_CUPS_QUEUE");
    if (!q || !*q) GTEST_SKIP() << "no CUPS queue set up (tests/e2e/cups_print.sh runs this)";
    queue_ = q;
    PrintEnv::SetUp();
  }
  std::string queue_;
};

TEST_F(CupsJob, TheCupsQueueIsAPrinterAndTheDefault) {
  PrinterQueue q;
  ASSERT_TRUE(SplQueryQueue(queue_.c_str(), &q));
  EXPECT_EQ(q.driver, "CUPS");
  EXPECT_EQ(q.cupsDest, queue_);
  EXPECT_FALSE(q.device.empty());
  // The printer's default media is asked for when the queue is looked up: cups-pdf's PPD says
  // Letter.
  EXPECT_TRUE(q.defaultsKnown);
  EXPECT_EQ(q.defaults.paper, PaperSize::Letter);
  std::vector<PrinterQueue> all = SplEnumQueue();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].name, "PDF");
  // The script made it CUPS's default, so it is the system's and the user's default printer.
  EXPECT_EQ(SplQueryDefaultPrinter(), queue_);
  char buf[256];
  PrfQueryProfileString(HINI_PROFILE, "PM_SPOOLER", "PRINTER", "", buf, sizeof buf);
  EXPECT_EQ(std::string(buf), queue_ + ";");
  PrfQueryProfileString(HINI_PROFILE, "PM_SPOOLER_PRINTER", queue_.c_str(), ";;;;", buf, sizeof buf);
  EXPECT_EQ(std::string(buf), queue_ + ";CUPS." + q.device + ";" + queue_ + ";;");
}

TEST_F(CupsJob, AThreePageJobIsAcceptedByCups) {
  HDC hdc = pmtest::openPrinter(OD_QUEUED, queue_.c_str());
  ASSERT_NE(hdc, DEV_ERROR);
  ASSERT_EQ(pmtest::escape(hdc, DEVESC_STARTDOC, "CUPS job"), DEV_OK);
  for (int i = 1; i <= 3; ++i) {
    pmtest::drawText(hdc, 300, 3000, ("CUPS page " + std::to_string(i)).c_str(),
                     pmtest::TestFont::Installed);
    if (i < 3) {
      ASSERT_EQ(pmtest::escape(hdc, DEVESC_NEWFRAME), DEV_OK);
    }
  }
  BYTE id[2] = {};
  LONG idLen = sizeof id;
  ASSERT_EQ(DevEscape(hdc, DEVESC_ENDDOC, 0, nullptr, &idLen, id), DEV_OK);
  USHORT job = 0;
  memcpy(&job, id, sizeof job);
  EXPECT_GT(job, 0);
  EXPECT_EQ(detail::ClosePrinterDC(hdc), DEV_OK);
}

}  // namespace
