// WinFileDlg answered by injected keys and mouse clicks: the lists it shows, typing a name,
// directory navigation, patterns, OK and Cancel, and the unattended headless case.
#include <cstring>

#include "dialog_fixture.h"
#include "dialogs/filedlg_ids.h"
#include "file_tree.h"
#include "pm/filedlg.h"
#include "pm/listbox.h"

using namespace pm;
using namespace dlgtest;

namespace {

constexpr USHORT kNameField = pm::detail::kFileDlgName;
constexpr USHORT kDirText = pm::detail::kFileDlgDirText;
constexpr USHORT kDirList = pm::detail::kFileDlgDirList;
constexpr USHORT kFileList = pm::detail::kFileDlgFileList;

// Asks the list box itself, top row first, so an index here is the row number that Row takes. The
// dialog must still exist, which is why the tests call this from inside the modal loop.
std::vector<std::string> Items(HWND dlg, USHORT id) {
  HWND list = WinWindowFromID(dlg, id);
  std::vector<std::string> out;
  const SHORT n = SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0));
  for (SHORT i = 0; i < n; ++i) {
    char buf[CCHMAXPATH];
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), MPFROMP(buf));
    out.push_back(buf);
  }
  return out;
}

std::string Text(HWND dlg, USHORT id) {
  char buf[CCHMAXPATH];
  WinQueryDlgItemText(dlg, id, sizeof buf, buf);
  return buf;
}

// The screen centre of row `row` of a list box.
POINTL Row(HWND dlg, USHORT id, int row) {
  const RECTL r = DialogTest::ScreenRect(WinWindowFromID(dlg, id));
  // Screen coordinates grow upwards, so rows are counted down from yTop. Rows are taken as 16
  // high: row 0 is hit 8 below the top edge, row 1 at 24. This holds while the list is not
  // scrolled.
  return POINTL{r.xLeft + 20, r.yTop - 8 - 16 * row};
}

class FileDialog : public OwnedDialogTest {
 protected:
  FILEDLG Record(const std::string& initial, const char* filter = "*.HTM;*.HTML") {
    FILEDLG fd;
    fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
    fd.pszTitle = "HTMLdatei";
    fd.pszFilter = filter;
    // The format bounds the copy to the record's buffer and always terminates it.
    std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s", initial.c_str());
    return fd;
  }
  // The test framework builds a new fixture object for each test, so each starts with a fresh
  // tree.
  FileTree tree_;
};

}  // namespace

TEST_F(FileDialog, ShowsDirectoryListsAndTitle) {
  FILEDLG fd = Record(tree_.root() + "/");
  std::vector<std::string> dirs, files;
  std::string dirText, title;
  USHORT focus = 0;
  // Set up before WinFileDlg, which blocks until the dialog ends. The function copies what it sees
  // into the test's locals, and the checks follow after the call, when the dialog is over.
  WhenShown([&] {
    HWND dlg = Active();
    dirs = Items(dlg, kDirList);
    files = Items(dlg, kFileList);
    dirText = Text(dlg, kDirText);
    char buf[64];
    WinQueryWindowText(dlg, sizeof buf, buf);
    title = buf;
    focus = FocusId();
    // Ends the modal loop; without an answer WinFileDlg would not return.
    pm::testing::Key("esc");
  });
  // The handle only tells whether the dialog ran: it is not null after a cancel either. The user's
  // choice is in lReturn.
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(title, "HTMLdatei");
  EXPECT_EQ(dirText, tree_.root());
  EXPECT_EQ(dirs, (std::vector<std::string>{"..", "sub", "Zeta"}));
  EXPECT_EQ(files, (std::vector<std::string>{"a.htm", "B.HTML", "Index.Htm"}));
  // Focus starts in the name field, and the tests that queue text without a click depend on it.
  EXPECT_EQ(focus, kNameField);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/") << "cancel leaves the name alone";
  EXPECT_TRUE(WinIsWindowEnabled(owner_));
}

TEST_F(FileDialog, TypedNameIsTakenRelativeToTheDirectory) {
  FILEDLG fd = Record(tree_.root() + "/");
  // Queued before the call, the steps are there for the modal loop to take. No neu.htm exists in
  // the tree, yet the open dialog accepts the name.
  ASSERT_TRUE(pm::testing::QueueScript("text neu.htm\nkey enter"));
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(fd.lSRC, FDS_SUCCESSFUL);
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/neu.htm") << "a new name is a choice too";
}

TEST_F(FileDialog, InitialFullNameOpensItsDirectoryWithTheNameTyped) {
  // The name is split at its last slash: "sub" becomes the directory shown and "inner.htm" the
  // text in the field, so Enter alone gives the same full name back.
  FILEDLG fd = Record(tree_.root() + "/sub/inner.htm");
  std::string field;
  WhenShown([&] {
    field = Text(Active(), kNameField);
    pm::testing::Key("enter");
  });
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(field, "inner.htm");
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/sub/inner.htm");
}

TEST_F(FileDialog, MouseOpensADirectoryAndChoosesAFile) {
  // No slash at the end here: an existing directory is opened as such, not split into a parent and
  // a name.
  FILEDLG fd = Record(tree_.root());
  std::vector<std::string> inSub;
  std::string dirText;
  WhenShown([&] {
    HWND dlg = Active();
    // Row 0 is "..", so row 1 is "sub".
    pm::testing::QueueScript("dblclick " + ScriptPoint(Row(dlg, kDirList, 1)));
    // The double click is only queued at this point, so the new lists have to be read later. The
    // inner function runs after the outer one has returned: dlg is a local of the outer one and
    // must be captured by value, while the test's own locals live until WinFileDlg returns.
    Later([&, dlg] {
      inSub = Items(dlg, kFileList);
      dirText = Text(dlg, kDirText);
      pm::testing::QueueScript("dblclick " + ScriptPoint(Row(dlg, kFileList, 0)));
    });
  });
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(inSub, (std::vector<std::string>{"inner.htm"}));
  EXPECT_EQ(dirText, tree_.root() + "/sub");
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/sub/inner.htm");
}

TEST_F(FileDialog, ClickOnAFileFillsTheFieldAndOkTakesIt) {
  FILEDLG fd = Record(tree_.root());
  std::string field;
  WhenShown([&] {
    HWND dlg = Active();
    // The files are a.htm, B.HTML and Index.Htm, so row 1 is B.HTML.
    pm::testing::QueueScript("click " + ScriptPoint(Row(dlg, kFileList, 1)));
    Later([&, dlg] {
      // A single click only fills the field and leaves the dialog open, so OK still has to be
      // clicked, here at the centre of its rectangle.
      field = Text(dlg, kNameField);
      const RECTL ok = ScreenRect(WinWindowFromID(dlg, DID_OK));
      pm::testing::QueueScript(
          "click " + ScriptPoint(POINTL{(ok.xLeft + ok.xRight) / 2, (ok.yBottom + ok.yTop) / 2}));
    });
  });
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(field, "B.HTML");
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/B.HTML");
}

TEST_F(FileDialog, KeyboardWalksToTheParentAndBack) {
  // "sub" has no directories of its own, so ".." is the only row in its directory list.
  FILEDLG fd = Record(tree_.root() + "/sub/");
  std::string dirText;
  std::vector<std::string> files;
  // Tab to the directory list, Space selects "..", Enter opens it.
  ASSERT_TRUE(pm::testing::QueueScript("key tab\nkey space\nkey enter"));
  // Called after the keys are queued, so its wait step stands behind them and the function sees
  // the parent directory already open.
  Later([&] {
    dirText = Text(Active(), kDirText);
    files = Items(Active(), kFileList);
    // Back to the name field by its label's letter, then a path through another directory.
    pm::testing::QueueScript("key alt+d\ntext Zeta/../sub/inner.htm\nkey enter");
  });
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(dirText, tree_.root());
  EXPECT_EQ(files, (std::vector<std::string>{"a.htm", "B.HTML", "Index.Htm"}));
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  // "Zeta/../sub/inner.htm" steps into Zeta, back to the tree's root and down into sub.
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/sub/inner.htm");
}

TEST_F(FileDialog, TypedPatternBecomesTheFilter) {
  FILEDLG fd = Record(tree_.root());
  std::vector<std::string> files;
  // The first Enter applies the pattern and keeps the dialog open. Two tabs then lead past the
  // directory list to the file list, where Space selects the first row and the second Enter takes
  // it.
  ASSERT_TRUE(pm::testing::QueueScript("text *.TXT\nkey enter\nkey tab\nkey tab\nkey space\nkey enter"));
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/c.txt") << "c.txt is the only match";
}

TEST_F(FileDialog, PatternInTheInitialNameIsTheFilterWithoutOne) {
  // With a null filter the last part of the initial name, "*.txt", selects the files. Being a
  // pattern, it is not offered as a name, so the field stays empty.
  FILEDLG fd = Record(tree_.root() + "/*.txt", nullptr);
  std::vector<std::string> files;
  std::string field;
  WhenShown([&] {
    files = Items(Active(), kFileList);
    field = Text(Active(), kNameField);
    pm::testing::Key("esc");
  });
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(files, (std::vector<std::string>{"c.txt"}));
  EXPECT_EQ(field, "");
}

// Only the directory part has to exist: "neu.htm" in an existing directory is accepted in another
// test, but "fehlt" is not in the tree.
TEST_F(FileDialog, NameInAMissingDirectoryIsRefusedWithAMessage) {
  FILEDLG fd = Record(tree_.root());
  // The message box takes the first Enter; the dialog is still there for Esc.
  ASSERT_TRUE(pm::testing::QueueScript("text fehlt/x.htm\nkey enter\nkey enter\nkey esc"));
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  // DID_CANCEL shows that the refusal left the dialog running until Esc; the record's name is
  // unchanged.
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root());
}

TEST_F(FileDialog, SaveAsHasItsTitleAndOkText) {
  FILEDLG fd = Record(tree_.root() + "/a.htm");
  fd.fl = FDS_SAVEAS_DIALOG | FDS_CENTER;
  // Without a title the dialog picks its own for the save kind.
  fd.pszTitle = nullptr;
  fd.pszOKButton = "~Sichern";
  std::string title, ok;
  WhenShown([&] {
    char buf[64];
    WinQueryWindowText(Active(), sizeof buf, buf);
    title = buf;
    ok = Text(Active(), DID_OK);
    // The tilde in the button text makes "s" its mnemonic, so Alt+S presses OK from the name
    // field, which already holds "a.htm".
    pm::testing::Key("alt+s");
  });
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, owner_, &fd), NULLHANDLE);
  EXPECT_EQ(title, "Datei sichern unter");
  EXPECT_EQ(ok, "~Sichern");
  EXPECT_EQ(std::string(fd.szFullFile), tree_.root() + "/a.htm") << "an existing file is returned";
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_OK));
}

// A null handle marks an error, which callers can tell from a cancel.
TEST_F(FileDialog, NullRecordIsAnError) { EXPECT_EQ(WinFileDlg(HWND_DESKTOP, owner_, nullptr), NULLHANDLE); }

// A plain TEST without the fixture, whose test session would be able to supply input.
TEST(FileDialogUnattended, PrintsAndCancels) {
  UnattendedSession session;
  ASSERT_NE(session.hab(), NULLHANDLE);
  FILEDLG fd;
  fd.pszTitle = "Homepage";
  std::strcpy(fd.szFullFile, "index.htm");
  ::testing::internal::CaptureStderr();
  EXPECT_NE(WinFileDlg(HWND_DESKTOP, NULLHANDLE, &fd), NULLHANDLE);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Nobody can answer, so the call has to return by itself, with a cancel and the name untouched.
  EXPECT_EQ(fd.lReturn, static_cast<LONG>(DID_CANCEL));
  EXPECT_STREQ(fd.szFullFile, "index.htm");
  // The message names the dialog by its title, so the output shows which one was cancelled.
  EXPECT_NE(err.find("Homepage"), std::string::npos) << err;
}
