// DevPostDeviceModes: the driver data's size, and job properties kept in it and in the profile.
#include "pm/printing.h"
#include "print/job_dialog.h"
#include "print/job_properties.h"
#include "print_env.h"

using namespace pm;

namespace {

// Counts the calls to both fake dialogs. They are free functions and can't reach the fixture, so
// the count sits at namespace scope and SetUp puts it back to zero for each test.
int dialogCalls = 0;
// Stands in for a user who presses OK: it replaces all three properties and returns true, which
// tells the caller to keep them.
bool acceptLetterLandscapeTwo(HAB, const PrinterQueue& q, JobProperties* p) {
  ++dialogCalls;
  EXPECT_EQ(q.name, "PDF");
  *p = {PaperSize::Letter, PageOrientation::Landscape, 2};
  return true;
}
// Changes the copies before it returns false, so a caller that kept the struct despite the cancel
// would show 77 copies.
bool cancelAfterChanging(HAB, const PrinterQueue&, JobProperties* p) {
  ++dialogCalls;
  p->copies = 77;
  return false;
}

class DeviceModes : public pmtest::PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    dialogCalls = 0;
    // The record has to state its own length: with a smaller cb, DevPostDeviceModes answers
    // DPDM_ERROR.
    pdd()->cb = detail::kDriverDataSize;
  }
  void TearDown() override {
    // The hook outlives the fixture, so it is cleared here; otherwise the next test would inherit
    // this one's fake dialog.
    detail::SetJobPropertiesDialog(nullptr);
    PrintEnv::TearDown();
  }
  DRIVDATA* pdd() { return reinterpret_cast<DRIVDATA*>(record_); }

 private:
  // Aligned because the bytes are used as a DRIVDATA. They start as zeros, so the device name is
  // empty until a test or the call fills it, and 64 has to stay at least kDriverDataSize.
  alignas(8) unsigned char record_[64] = {};
};

TEST_F(DeviceModes, SizeQueryAndUnknownPrinters) {
  // The toolkit asks with the driver part of the printer description ("PDF.PDF file").
  EXPECT_EQ(DevPostDeviceModes(0, nullptr, "PDF", "PDF file", nullptr, DPDM_POSTJOBPROP),
            detail::kDriverDataSize);
  EXPECT_EQ(DevPostDeviceModes(0, nullptr, "PDF", "DEFAULT", nullptr, DPDM_POSTJOBPROP),
            detail::kDriverDataSize);
  // A queue nobody knows gives DPDM_NONE, whether it is named by the driver argument or, as in the
  // next call, by the last argument.
  EXPECT_EQ(DevPostDeviceModes(0, nullptr, "IBMNULL", nullptr, nullptr, DPDM_POSTJOBPROP), DPDM_NONE);
  EXPECT_EQ(DevPostDeviceModes(0, nullptr, nullptr, nullptr, "Nowhere", DPDM_POSTJOBPROP), DPDM_NONE);
  pdd()->cb = 41;  // the toolkit's first record, before it grows it to the size asked for
  EXPECT_EQ(DevPostDeviceModes(0, pdd(), "PDF", nullptr, nullptr, DPDM_POSTJOBPROP), DPDM_ERROR);
}

TEST_F(DeviceModes, TheDialogsChoiceGoesIntoRecordAndProfile) {
  detail::SetJobPropertiesDialog(acceptLetterLandscapeTwo);
  strcpy(pdd()->szDeviceName, "PDF file");
  ASSERT_EQ(DevPostDeviceModes(0, pdd(), "PDF", "PDF file", nullptr, DPDM_POSTJOBPROP), DEV_OK);
  EXPECT_EQ(dialogCalls, 1);
  JobProperties p;
  ASSERT_TRUE(detail::ReadDriverJobProperties(pdd(), &p));
  EXPECT_EQ(p, (JobProperties{PaperSize::Letter, PageOrientation::Landscape, 2}));
  // The accepted choice must reach both places: the record serves the job at hand, the profile
  // serves later callers that bring no record.
  EXPECT_EQ(SplQueryJobProperties("PDF"), p);
  EXPECT_STREQ(pdd()->szDeviceName, "PDF file");
}

TEST_F(DeviceModes, ACancelledDialogChangesNothing) {
  // Four copies is the value that has to survive; the fake dialog will try to make it 77.
  SplSetJobProperties("PDF", {PaperSize::Letter, PageOrientation::Portrait, 4});
  detail::SetJobPropertiesDialog(cancelAfterChanging);
  // A cancel still returns DEV_OK, and the record is filled from the profile, so the caller gets
  // usable properties either way.
  ASSERT_EQ(DevPostDeviceModes(0, pdd(), nullptr, nullptr, "PDF", DPDM_POSTJOBPROP), DEV_OK);
  EXPECT_EQ(dialogCalls, 1);
  JobProperties p;
  ASSERT_TRUE(detail::ReadDriverJobProperties(pdd(), &p));
  EXPECT_EQ(p.copies, 4);
  EXPECT_EQ(SplQueryJobProperties("PDF").copies, 4);
  EXPECT_STREQ(pdd()->szDeviceName, "PDF file");  // filled in when the record had none
}

TEST_F(DeviceModes, QueryFillsTheRecordWithoutADialog) {
  // The dialog is installed only to prove that a query doesn't call it.
  detail::SetJobPropertiesDialog(acceptLetterLandscapeTwo);
  SplSetJobProperties("PDF", {PaperSize::A4, PageOrientation::Landscape, 3});
  ASSERT_EQ(DevPostDeviceModes(0, pdd(), "PDF", nullptr, nullptr, DPDM_QUERYJOBPROP), DEV_OK);
  EXPECT_EQ(dialogCalls, 0);
  JobProperties p;
  ASSERT_TRUE(detail::ReadDriverJobProperties(pdd(), &p));
  EXPECT_EQ(p, (JobProperties{PaperSize::A4, PageOrientation::Landscape, 3}));
  // The record's own properties win over the profile's next time.
  SplSetJobProperties("PDF", {PaperSize::Letter, PageOrientation::Portrait, 1});
  // The same record goes in again with 3 copies while the profile now says 1, so reading 3
  // afterwards shows which source came first.
  ASSERT_EQ(DevPostDeviceModes(0, pdd(), "PDF", nullptr, nullptr, DPDM_QUERYJOBPROP), DEV_OK);
  ASSERT_TRUE(detail::ReadDriverJobProperties(pdd(), &p));
  EXPECT_EQ(p.copies, 3);
}

}  // namespace
