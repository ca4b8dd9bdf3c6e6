// Dialog templates: the resource form read and written, broken templates refused, and dialogs
// loaded from module resources.
#include <fstream>
#include <iterator>

#include "dialog_fixture.h"
#include "pm/frame.h"
#include "pm/resources.h"

using namespace pm;
using namespace dlgtest;

namespace {

// Five items in all: the dialog, group 1 with item 11 nested in it, and buttons 2 and 3. The
// header and malformed-template tests rely on that count and on the focus and cancel ids 2 and 3,
// so adding an item here means changing their numbers too.
DLGTEMPLATE Sample() {
  DLGTEMPLATE t = DialogTest::Dialog(FS_DLGBORDER | FCF_TITLEBAR, {});
  // The literal is split because a hex escape takes in every hex digit that follows; unsplit, the
  // "e" would become part of \xE1.
  t.dialog.text = "Gr\x94\xE1" "e";
  t.idFocus = 2;
  t.idCancel = 3;
  DLGITEM group = DialogTest::Control(1, "~Gruppe", DLGC_STATIC, WS_GROUP, 10, 10, 200, 100);
  // Item 11 must go into the group before the group is pushed below, since push_back stores a copy
  // and later changes to the local would not reach the dialog.
  group.children.push_back(DialogTest::Control(11, "Innen", 0, WS_TABSTOP, 5, 5));
  t.dialog.children.push_back(group);
  // The negative x makes the round trip prove that coordinates keep their sign.
  t.dialog.children.push_back(DialogTest::Control(2, "~OK", DLGC_PUSHBUTTON, WS_TABSTOP, -3, 120));
  t.dialog.children.push_back(DialogTest::Control(3, "", DLGC_PUSHBUTTON, WS_TABSTOP, 100, 120));
  return t;
}

// Compares two items field by field and then recurses into their children in order, so one call on
// the dialog covers the whole tree.
void ExpectSameItem(const DLGITEM& a, const DLGITEM& b) {
  EXPECT_EQ(a.className, b.className);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.flStyle, b.flStyle);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.cx, b.cx);
  EXPECT_EQ(a.cy, b.cy);
  EXPECT_EQ(a.id, b.id);
  // Fatal, because the loop indexes both vectors with a's size and would run past the end of a
  // shorter b.
  ASSERT_EQ(a.children.size(), b.children.size());
  for (std::size_t i = 0; i < a.children.size(); ++i) ExpectSameItem(a.children[i], b.children[i]);
}

// A file that can't be opened yields an empty vector and no error here; the failure then shows up
// when the caller parses zero bytes.
std::vector<BYTE> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(DialogTemplate, RoundTripKeepsEveryField) {
  const DLGTEMPLATE t = Sample();
  const std::vector<BYTE> bytes = BuildDialogTemplate(t);
  DLGTEMPLATE back;
  std::string error;
  // Fatal, since the comparisons below mean nothing if back was not filled.
  ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), &back, &error)) << error;
  EXPECT_EQ(back.idFocus, 2);
  EXPECT_EQ(back.idCancel, 3);
  ExpectSameItem(t.dialog, back.dialog);
}

TEST(DialogTemplate, HeaderIsBigEndian) {
  const std::vector<BYTE> bytes = BuildDialogTemplate(Sample());
  // Guards the begin() + 18 below, which would be invalid on a shorter buffer.
  ASSERT_GE(bytes.size(), 18u);
  const std::vector<BYTE> head(bytes.begin(), bytes.begin() + 18);
  // Magic, version 1, 5 items, focus 2, cancel 3, then the dialog's style.
  const std::vector<BYTE> want = {'D', 'L', 'G', 0, 0, 1, 0, 5, 0, 2, 0, 3, 0, 0, 0x01, 0x01};
  // Numbers are stored high byte first: the item count 5 is the pair 0, 5, and the four style
  // bytes 0, 0, 1, 1 read as 0x00000101.
  EXPECT_EQ(std::vector<BYTE>(head.begin(), head.begin() + 16), want);
}

TEST(DialogTemplate, EveryTruncationIsRefused) {
  const std::vector<BYTE> bytes = BuildDialogTemplate(Sample());
  // Tries each prefix from zero bytes up to one byte short of the whole. The full length is left
  // out because it is a valid template.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    DLGTEMPLATE out;
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(bytes.data(), n, &out, &error)) << "length " << n;
    // A refusal also has to give a reason when the caller passes a string for it.
    EXPECT_FALSE(error.empty());
  }
}

// Each case overwrites one byte of a good template. Offsets 5 and 7 are the low bytes of the
// version and of the item count, so with five real items both 6 and 4 must be refused, not just a
// count that runs past the end.
TEST(DialogTemplate, MalformedTemplatesAreRefused) {
  const std::vector<BYTE> good = BuildDialogTemplate(Sample());
  struct Case {
    const char* what;
    std::size_t offset;
    BYTE value;
  } cases[] = {
      {"magic", 0, 'X'},
      {"version", 5, 2},
      {"item count too high", 7, 6},
      {"item count too low", 7, 4},
      {"no items", 7, 0},
      {"children beyond the count", 27, 9},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that a refusal comes from this one byte and not from an
    // earlier case.
    std::vector<BYTE> bad = good;
    bad[c.offset] = c.value;
    DLGTEMPLATE out;
    // The error argument is left out here, so the parser must also cope with callers who don't
    // want the text.
    EXPECT_FALSE(ParseDialogTemplate(bad.data(), bad.size(), &out)) << c.what;
  }
  std::vector<BYTE> longer = good;
  // The parser has to use up the buffer exactly; one extra byte after a complete template is an
  // error.
  longer.push_back(0);
  DLGTEMPLATE out;
  EXPECT_FALSE(ParseDialogTemplate(longer.data(), longer.size(), &out)) << "trailing byte";
  EXPECT_FALSE(ParseDialogTemplate(nullptr, 0, &out));
}

TEST(DialogTemplate, DeepNestingIsRefusedNotFollowed) {
  DLGTEMPLATE t = DialogTest::Dialog(0, {});
  DLGITEM* at = &t.dialog;
  // Builds a chain 40 levels deep with one child on each level. The builder writes it without
  // complaint; the depth limit belongs to the parser.
  for (int i = 0; i < 40; ++i) {
    at->children.push_back(DialogTest::Control(static_cast<USHORT>(i + 1), "", 0, 0, 0, 0));
    // The pointer stays valid because nothing more is pushed into the vector it points into; the
    // next push goes into the new item's own children.
    at = &at->children.back();
  }
  const std::vector<BYTE> bytes = BuildDialogTemplate(t);
  DLGTEMPLATE out;
  std::string error;
  EXPECT_FALSE(ParseDialogTemplate(bytes.data(), bytes.size(), &out, &error));
  // Checks the reason as well, so that a refusal for something else, such as a wrong count, does
  // not pass for the depth limit.
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

// The two empty frames that the toolkit's programs carry: 100 for modal dialogs, 200 for
// dialogs inside windows.
TEST(DialogTemplate, ToolkitTemplatesInTestData) {
  struct Want {
    const char* file;
    ULONG style;
  } wants[] = {
      {"/dialogs/template_100.dlg", WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER},
      {"/dialogs/template_200.dlg", WS_CLIPSIBLINGS | WS_SAVEBITS},
  };
  for (const Want& w : wants) {
    const std::vector<BYTE> bytes = ReadFile(std::string(LPX_TEST_DATA) + w.file);
    DLGTEMPLATE t;
    std::string error;
    // An unreadable data file arrives here as zero bytes and stops the test with its name.
    ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), &t, &error)) << w.file << error;
    EXPECT_EQ(t.dialog.flStyle, w.style) << w.file;
    EXPECT_TRUE(t.dialog.children.empty());
    EXPECT_EQ(t.idFocus, 0);
    EXPECT_EQ(t.idCancel, 0);
  }
}

class LoadDialog : public DialogTest {};

TEST_F(LoadDialog, FromModuleResourceWithInitDlgAndBorder) {
  // Static, so the bytes outlive the registration, which is given just a pointer and a size.
  static const std::vector<BYTE> bytes = BuildDialogTemplate(Sample());
  RegisterModuleResource(0, RT_DIALOG, 4711, bytes.data(), bytes.size());
  // Only the address matters: it must come back unchanged in mp2 of WM_INITDLG.
  int params = 5;
  HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, LoggingDlgProc, 0, 4711, &params);
  ASSERT_NE(dlg, NULLHANDLE);
  EXPECT_TRUE(WinIsDialog(dlg));
  EXPECT_FALSE(WinIsWindowVisible(dlg)) << "not shown until asked";
  const auto init = Got(WM_INITDLG);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(PVOIDFROMMP(init[0].mp2), &params);
  EXPECT_EQ(HWNDFROMMP(init[0].mp1), WinWindowFromID(dlg, 2)) << "the template's focus item";
  char title[32];
  WinQueryWindowText(dlg, sizeof title, title);
  EXPECT_STREQ(title, "Gr\x94\xE1" "e");
  EXPECT_NE(WinWindowFromID(dlg, FID_TITLEBAR), NULLHANDLE);
  HWND group = WinWindowFromID(dlg, 1);
  ASSERT_NE(group, NULLHANDLE);
  EXPECT_NE(WinWindowFromID(group, 11), NULLHANDLE) << "nested items are children of their item";
  // The dialog was loaded with a null owner and keeps none, while its items are owned by the
  // dialog itself.
  EXPECT_EQ(WinQueryWindow(dlg, QW_OWNER), NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(WinWindowFromID(dlg, 2), QW_OWNER), dlg);
  // Template order is z-order from the top.
  EXPECT_EQ(WinQueryWindow(WinWindowFromID(dlg, 1), QW_NEXT), WinWindowFromID(dlg, 2));
  EXPECT_EQ(WinQueryWindow(WinWindowFromID(dlg, 2), QW_NEXT), WinWindowFromID(dlg, 3));

  // Neither SWP_MOVE nor SWP_SIZE is given, so the four zeros are ignored and the dialog keeps its
  // template position and size.
  WinSetWindowPos(dlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  pm::testing::PumpUntilIdle();
  EXPECT_EQ(FocusId(), 2) << "activation focuses the template's focus item";
  // The dialog border: black outline, then a white ring at the top left.
  const RECTL r = ScreenRect(dlg);
  // Right and top edges are exclusive, so xRight - 2 is the second column from the right, the
  // counterpart of xLeft + 1 on the left.
  EXPECT_EQ(pm::testing::ScreenPixel(r.xLeft, r.yTop - 50), 0x000000u);
  EXPECT_EQ(pm::testing::ScreenPixel(r.xLeft + 1, r.yTop - 50), 0xFFFFFFu);
  EXPECT_EQ(pm::testing::ScreenPixel(r.xRight - 2, r.yTop - 50), 0x808080u);
  // Removes the id again so that later tests in the same process do not find it.
  UnregisterModuleResource(0, RT_DIALOG, 4711);
}

TEST_F(LoadDialog, MissingOrBrokenResourceGivesNoWindow) {
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, NULLHANDLE, LoggingDlgProc, 0, 999, nullptr), NULLHANDLE);
  // Magic, version and an item count of 1 are right, but the data ends before the focus id, so the
  // resource is found and then fails in the parser.
  static const BYTE junk[] = {'D', 'L', 'G', 0, 0, 1, 0, 1};
  RegisterModuleResource(0, RT_DIALOG, 998, junk, sizeof junk);
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, NULLHANDLE, LoggingDlgProc, 0, 998, nullptr), NULLHANDLE);
  // The modal call reports the same failure as DID_ERROR, since it returns a result and not a
  // window.
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, LoggingDlgProc, 0, 998, nullptr), DID_ERROR);
  EXPECT_TRUE(Got(WM_INITDLG).empty());
  UnregisterModuleResource(0, RT_DIALOG, 998);
}

TEST_F(LoadDialog, UnknownControlClassLeavesNothingBehind) {
  DLGTEMPLATE t = Sample();
  // Index 1 is the OK button. The dialog and the group ahead of it have usable classes, so the
  // failure comes in the middle of the template.
  t.dialog.children[1].className = "NoSuchClass";
  EXPECT_EQ(WinCreateDlg(HWND_DESKTOP, NULLHANDLE, LoggingDlgProc, &t, nullptr), NULLHANDLE);
  // With no owner or other window in the test, an empty desktop shows that no half-built dialog
  // was left.
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), NULLHANDLE);
  EXPECT_TRUE(Got(WM_INITDLG).empty());
}
