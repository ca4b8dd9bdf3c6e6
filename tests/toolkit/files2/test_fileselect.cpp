// Choosing a file in the file dialog, answered by injected keys, and the question before a
// save over an existing file.
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "lpx/files_system.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/listbox.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "scratch_dir.h"

namespace files2test {
namespace {

using namespace pm;

// The centring check below works with half of these sizes.
constexpr int kScreenW = 800, kScreenH = 600;
// Compared as a whole, so a change in the wording has to be made here too. The last bracket holds
// the buttons, which are answered by number starting at 1.
constexpr const char* kQuestion =
    "[2][ | Eine Datei gleichen Namens | existiert bereits!][Ersetzen|Abbruch]";
// The file list of the file dialog.
constexpr ULONG kFileListId = 13;

// Runs a function from inside the dialog's loop: the window gets a posted message, which the
// modal loop dispatches once the dialog is up.
std::function<void()> g_whenShown;
// The stored function runs once: it is cleared after the call, and a later WM_USER falls through
// to the default procedure.
MRESULT ownerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER && g_whenShown) {
    g_whenShown();
    g_whenShown = nullptr;
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A name buffer: the text, then a fill pattern that shows anything written beyond it.
struct NameBuffer {
  // Longer than the name size handed to callers, so a write just past that size still lands inside
  // the array.
  char bytes[LPX_FILESELECT_NAME_SIZE + 16];
  explicit NameBuffer(const std::string& text) {
    std::memset(bytes, '#', sizeof bytes);
    // The terminator is copied too, so text() ends there and the fill starts at index text.size()
    // + 1.
    std::memcpy(bytes, text.c_str(), text.size() + 1);
  }
  std::string text() const { return bytes; }
};

// Gives each test a toolkit instance whose main frame is a real window, and a directory of known
// files. session_ is declared first, so it is destroyed after the other members.
class FileSelect : public ::testing::Test {
 protected:
  void SetUp() override {
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    record_.hab = session_.hab();
    ASSERT_TRUE(WinRegisterClass(session_.hab(), "FileSelectOwner", ownerProc, 0, 0));
    record_.mainFrame = WinCreateWindow(HWND_DESKTOP, "FileSelectOwner", "", WS_VISIBLE, 10, 10,
                                        500, 400, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    ASSERT_NE(record_.mainFrame, NULLHANDLE);
    // Three of the names match *.HTM;*.HTML once case is ignored and notes.txt does not. The
    // filter test expects exactly this set, and the save test needs old.htm to exist.
    for (const char* f : {"a.htm", "B.HTML", "notes.txt", "old.htm"}) std::ofstream(dir_ / f) << "x";
    pm::testing::PumpUntilIdle();
  }
  void TearDown() override {
    // A function that never ran may hold references to locals of the finished test, so it is
    // dropped here.
    g_whenShown = nullptr;
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }

  // Queues the keys that answer the dialog.
  static void Answer(const std::string& script) { ASSERT_TRUE(pm::testing::QueueScript(script)); }
  // Runs f once the dialog is up.
  void WhenShown(std::function<void()> f) {
    // Call this before Li_Fileselect, which returns only when the dialog is closed. Posting just
    // queues the message; sending it would run f at once, with no dialog there yet.
    g_whenShown = std::move(f);
    WinPostMsg(record_.mainFrame, WM_USER, 0, 0);
  }
  std::string root() const { return dir_.path().string(); }

  pm::testing::Session session_{kScreenW, kScreenH};
  ScratchDir dir_;
  LpxInstance record_{};
  int16_t instance_ = -1;
};

// The keys are queued before the call because the dialog is modal. In the second case nothing is
// typed: the name already in the buffer is preset, and Enter alone accepts it.
TEST_F(FileSelect, OpenTakesTheChosenFile) {
  const struct {
    std::string initial, keys, chosen;
  } cases[] = {
      {root() + "/", "text a.htm\nkey enter", root() + "/a.htm"},
      {root() + "/B.HTML", "key enter", root() + "/B.HTML"},
      // a file that does not exist yet is a choice as well
      {root() + "/", "text neu.htm\nkey enter", root() + "/neu.htm"},
  };
  for (const auto& c : cases) {
    lpx::MessageCapture messages;
    NameBuffer name(c.initial);
    Answer(c.keys);
    EXPECT_EQ(Li_Fileselect(instance_, name.bytes, "*.HTM;*.HTML", "Laden", 0), 1) << c.keys;
    EXPECT_EQ(name.text(), c.chosen);
    // For a chosen path of n characters the terminator sits at n, so n + 1 is the first byte that
    // must still hold the fill.
    EXPECT_EQ(name.bytes[c.chosen.size() + 1], '#') << "nothing written past the name";
    EXPECT_TRUE(messages.messages().empty()) << "an open dialog asks nothing";
  }
}

// The second script types a name before Esc, which must not reach the buffer either. The whole
// array is compared, including the bytes behind the text.
TEST_F(FileSelect, CancelLeavesTheBufferAlone) {
  for (const char* keys : {"key esc", "text a.htm\nkey esc"}) {
    NameBuffer name(root() + "/");
    const NameBuffer before = name;
    Answer(keys);
    EXPECT_EQ(Li_Fileselect(instance_, name.bytes, "*.HTM", "Laden", 0), 0) << keys;
    EXPECT_EQ(std::memcmp(name.bytes, before.bytes, sizeof name.bytes), 0) << keys;
  }
}

TEST_F(FileSelect, TheDialogShowsTitleFilterAndBelongsToTheMainFrame) {
  std::string title;
  std::vector<std::string> files;
  // Starts as true so that the check below fails if the posted function never runs.
  bool ownerEnabled = true;
  SWP pos;
  // Only records what it sees, since this state lasts only while the dialog is open; the checks
  // follow after the call.
  WhenShown([&] {
    const HWND dlg = WinQueryActiveWindow(HWND_DESKTOP);
    char buf[64] = {};
    WinQueryWindowText(dlg, sizeof buf, buf);
    title = buf;
    const HWND list = WinWindowFromID(dlg, kFileListId);
    const SHORT n = SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < n; ++i) {
      char item[260];
      WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof item), MPFROMP(item));
      files.push_back(item);
    }
    // A modal dialog disables its owner while it is up, so this tells whether the main frame is
    // the owner.
    ownerEnabled = WinIsWindowEnabled(record_.mainFrame);
    WinQueryWindowPos(dlg, &pos);
  });
  Answer("key esc");
  NameBuffer name(root() + "/");
  EXPECT_EQ(Li_Fileselect(instance_, name.bytes, "*.HTM;*.HTML", "HTML-Datei laden", 0), 0);
  EXPECT_EQ(title, "HTML-Datei laden");
  // Sorted without regard to case: by byte value B.HTML would come before a.htm.
  EXPECT_EQ(files, (std::vector<std::string>{"a.htm", "B.HTML", "old.htm"}));
  EXPECT_FALSE(ownerEnabled) << "the main frame is the dialog's owner";
  EXPECT_TRUE(WinIsWindowEnabled(record_.mainFrame));
  // Integer halves can be one pixel off: a width of 301 gives x = 249 and 249 + 150 = 399, not
  // 400.
  EXPECT_NEAR(pos.x + pos.cx / 2, kScreenW / 2, 1) << "centred";
  EXPECT_NEAR(pos.y + pos.cy / 2, kScreenH / 2, 1) << "centred";
}

TEST_F(FileSelect, SaveOverAnExistingFileAsksFirst) {
  const struct {
    int16_t answer;
    int16_t result;
  } cases[] = {{1, 1}, {2, 0}};  // Ersetzen, Abbruch
  // Button 1 takes the name. Button 2 counts as a cancel, so the result is 0 and the buffer keeps
  // the bare directory.
  for (const auto& c : cases) {
    lpx::MessageCapture messages(c.answer);
    NameBuffer name(root() + "/");
    Answer("text old.htm\nkey enter");
    EXPECT_EQ(Li_Fileselect(instance_, name.bytes, "*.HTM", "Sichern", 1), c.result);
    ASSERT_EQ(messages.texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(messages.messages()[0].instance, instance_);
    EXPECT_EQ(messages.messages()[0].kind, LPX_MESSAGE_ALERT);
    EXPECT_EQ(name.text(), c.result ? root() + "/old.htm" : root() + "/") << c.answer;
  }
}

TEST_F(FileSelect, SaveUnderANewNameAsksNothing) {
  // A question asked by mistake would be answered with 2 and so turn the result to 0 as well.
  lpx::MessageCapture messages(2);
  NameBuffer name(root() + "/neu.htm");
  Answer("key enter");
  EXPECT_EQ(Li_Fileselect(instance_, name.bytes, "*.HTM", "Sichern", 1), 1);
  EXPECT_EQ(name.text(), root() + "/neu.htm");
  EXPECT_TRUE(messages.messages().empty());
}

// L_Fileselect has no instance parameter, so the current instance is set first. The null filter
// and title must be accepted, and answering 2 to the overwrite question gives 0.
TEST_F(FileSelect, TheExportedFormAsksForTheCurrentInstance) {
  lpx::MessageCapture messages(2);
  Li_set_current_instance(instance_);
  NameBuffer name(root() + "/a.htm");
  Answer("key enter");
  EXPECT_EQ(L_Fileselect(name.bytes, nullptr, nullptr, 1), 0);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].instance, instance_);
  EXPECT_EQ(name.text(), root() + "/a.htm");
}

TEST_F(FileSelect, ANullBufferShowsNoDialog) {
  // Nothing is queued: a dialog waiting for input would end the test.
  EXPECT_EQ(Li_Fileselect(instance_, nullptr, "*.HTM", "Laden", 0), 0);
}

}  // namespace
}  // namespace files2test
