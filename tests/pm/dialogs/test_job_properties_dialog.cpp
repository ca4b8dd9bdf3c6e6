// The job-properties dialog behind DevPostDeviceModes, answered by the keyboard.
#include "dialog_fixture.h"
#include "dialogs/job_properties_dialog.h"
#include "pm/buttons.h"

using namespace pm;
using namespace dlgtest;

namespace {

// Runs RunJobPropertiesDialog against a queue fixture and checks both its return value and the
// JobProperties it is given by pointer. The call blocks until the dialog ends, so the keys are
// queued, or a WhenShown callback is set, before it. Accepted input gives true and new values in
// the struct; Esc gives false and leaves the struct unchanged, even after a refused entry.
class JobPropertiesDialog : public OwnedDialogTest {
 protected:
  PrinterQueue queue_{"PDF", "PDF", "PDF file", "", "", true, {}, true};
};

}  // namespace

TEST_F(JobPropertiesDialog, ChoicesByKeyboardAreTaken) {
  JobProperties p;
  // End and Backspace remove the old digit first, so the field reads 12 and not the old digit
  // followed by 12.
  ASSERT_TRUE(pm::testing::QueueScript(
      "key alt+l\nkey alt+q\nkey alt+k\nkey end\nkey backspace\ntext 12\nkey enter"));
  EXPECT_TRUE(detail::RunJobPropertiesDialog(0, queue_, &p));
  EXPECT_EQ(p, (JobProperties{PaperSize::Letter, PageOrientation::Landscape, 12}));
  EXPECT_TRUE(WinIsWindowEnabled(owner_));
}

TEST_F(JobPropertiesDialog, ShowsTheCurrentChoiceAndCancelKeepsIt) {
  JobProperties p{PaperSize::Letter, PageOrientation::Landscape, 7};
  ULONG letter = 0, landscape = 0;
  char copies[8] = {};
  WhenShown([&] {
    HWND dlg = Active();
    letter = static_cast<ULONG>(WinSendDlgItemMsg(dlg, detail::kJobLetter, BM_QUERYCHECK, 0, 0));
    landscape = static_cast<ULONG>(WinSendDlgItemMsg(dlg, detail::kJobLandscape, BM_QUERYCHECK, 0, 0));
    WinQueryDlgItemText(dlg, detail::kJobCopies, sizeof copies, copies);
    // Queued after the three reads, so they see the initial state; whatever Alt+A changes must not
    // reach p once Esc ends the dialog.
    pm::testing::QueueScript("key alt+a\nkey esc");
  });
  EXPECT_FALSE(detail::RunJobPropertiesDialog(0, queue_, &p));
  EXPECT_EQ(letter, 1u);
  EXPECT_EQ(landscape, 1u);
  EXPECT_STREQ(copies, "7");
  EXPECT_EQ(p, (JobProperties{PaperSize::Letter, PageOrientation::Landscape, 7}));
}

TEST_F(JobPropertiesDialog, BadCopiesAreRefusedWithAMessage) {
  JobProperties p;
  // "0": a message (answered by Enter), the dialog stays; Esc ends it.
  ASSERT_TRUE(pm::testing::QueueScript("key alt+k\nkey end\nkey backspace\ntext 0\nkey enter\nkey enter\nkey esc"));
  EXPECT_FALSE(detail::RunJobPropertiesDialog(0, queue_, &p));
  EXPECT_EQ(p, JobProperties{});
}
