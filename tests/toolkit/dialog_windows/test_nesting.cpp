// Nested modal dialogs, the failure messages, and the timer function and edit filter of the
// modal loop.
#include "dialog_windows/window_fixture.h"
#include "pm/resources.h"

namespace dlgwin {
namespace {

using namespace pm;

// Gives 0 once the tree has no modal showing, which is how the tests check that a dialog is really
// gone.
HWND Modal(LpxDialogTree* tree) { return Li_get_tree_handle(tree, LPX_MODAL_WINDOW); }

// True when a window below root (root included) has the text.
bool HasWindowWithText(HWND root, const std::string& text) {
  // The buffer holds 255 characters and the closing zero. A longer window text arrives cut and
  // does not match its full form.
  char buf[256] = {};
  // The desktop is only a starting point for the search: its own text is not compared, only that
  // of the windows below it.
  if (root != HWND_DESKTOP) {
    WinQueryWindowText(root, sizeof buf, buf);
    if (text == buf) return true;
  }
  // Walks the children from the top of the z-order and goes down into each one before its next
  // sibling. The search stops at the first match, or when no sibling is left.
  for (HWND c = WinQueryWindow(root, QW_TOP); c; c = WinQueryWindow(c, QW_NEXT)) {
    if (HasWindowWithText(c, text)) return true;
  }
  return false;
}

// While a message box runs, a timer of a window of the test looks for the box's title and
// text on the screen; the script's Enter then answers the box.
std::string g_title, g_text;
// A window procedure gets no pointer to the test, so the wanted strings and the result pass
// through globals. The flag is only ever set here, so one hit is enough even if later ticks find
// no box.
bool g_seen = false;
MRESULT LookForBox(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Title and text are searched separately because they may belong to different windows, such as
  // the frame of the box and a static control inside it.
  if (msg == WM_TIMER && HasWindowWithText(HWND_DESKTOP, g_title) &&
      HasWindowWithText(HWND_DESKTOP, g_text)) {
    g_seen = true;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Must be constructed before the call that opens the box, because that call does not return until
// the box is answered. The timer and the queued Enter do their work while the box runs its own
// message loop. The strings and the flag are shared, so only one watch may exist at a time.
class BoxWatch {
 public:
  BoxWatch(HAB hab, const std::string& title, const std::string& text) : hab_(hab) {
    g_title = title;
    g_text = text;
    g_seen = false;
    WinRegisterClass(hab, "LpxBoxWatch", LookForBox, 0, 0);
    // A child of HWND_OBJECT never appears on the screen, so the watch window is not found by its
    // own search of the desktop.
    window_ = WinCreateWindow(HWND_OBJECT, "LpxBoxWatch", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0,
                              nullptr, nullptr);
    WinStartTimer(hab, window_, 7, 20);
    std::string error;
    // With a tick every 20 ms, the wait of 100 leaves room for about five searches before Enter
    // closes the box.
    EXPECT_TRUE(pm::testing::QueueScript("wait 100\nkey enter\n", &error)) << error;
  }
  ~BoxWatch() {
    WinStopTimer(hab_, window_, 7);
    WinDestroyWindow(window_);
  }
  bool seen() const { return g_seen; }

 private:
  HAB hab_;
  HWND window_ = 0;
};

TEST_F(WindowTest, NestedDialogDisablesTheOuterOneWhileItRuns) {
  // Gives the main frame a known active state, so that the last activation check has a definite
  // window to find.
  WinSetActiveWindow(HWND_DESKTOP, mainFrame_);
  L_Start_Dialog(form(), 0);
  L_Start_Dialog(plain(), kPlainEdit);
  EXPECT_EQ(Li_modal_depth(), 2);
  EXPECT_FALSE(WinIsWindowEnabled(Modal(form())));
  EXPECT_TRUE(WinIsWindowEnabled(Modal(plain())));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), Modal(plain()));
  // Activating the disabled outer dialog activates the topmost one instead.
  WinSetActiveWindow(HWND_DESKTOP, Modal(form()));
  // Handles whatever the activation has posted before the active window is checked.
  pm::testing::PumpUntilIdle();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), Modal(plain()));
  // A click on the outer dialog's OK button does nothing; the inner one ends with its check box.
  Script(ClickAt(form(), kBold) + ClickAt(plain(), kPlainCheck));
  // The queued script is played inside this loop. Its first click aims at kBold of the disabled
  // outer dialog and its second at kPlainCheck, so a return of kPlainCheck shows that the first
  // did not end the loop.
  EXPECT_EQ(L_Redo_Dialog(plain()), kPlainCheck);
  L_End_Dialog(plain());
  EXPECT_EQ(Li_modal_depth(), 1);
  EXPECT_TRUE(WinIsWindowEnabled(Modal(form())));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), Modal(form()));
  // Still unselected: the click on the outer check box was swallowed, not kept for the time when
  // the dialog is enabled again.
  EXPECT_EQ(L_Is_Control_Select(form(), kBold), 0);
  Script("key esc\n");
  EXPECT_EQ(L_Redo_Dialog(form()), kCancel);
  L_End_Dialog(form());
  EXPECT_EQ(Li_modal_depth(), 0);
  EXPECT_TRUE(WinIsWindowEnabled(mainFrame_));
  // The window active before the first dialog is active again.
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), mainFrame_);
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(WindowTest, SixthNestedDialogIsReportedAndStillRuns) {
  // Opens trees 0 to 4, which fills the allowed depth of five without any message.
  for (int i = 0; i < LPX_MAX_MODAL_DEPTH; ++i) L_Start_Dialog(tree(i), 0);
  EXPECT_EQ(Li_modal_depth(), 5);
  {
    // The braces end the watch, and with it the timer, before the script for the dialog itself is
    // queued.
    BoxWatch watch(session_.hab(), "LPXLib", "Dialogverschatelung zu tief!");
    L_Start_Dialog(tree(5), 0);
    EXPECT_TRUE(watch.seen());
  }
  ASSERT_NE(Modal(tree(5)), 0u);
  // The limit leads to a message, not to a refusal: the sixth dialog is counted and has a window
  // like the others.
  EXPECT_EQ(Li_modal_depth(), 6);
  Script("key esc\n");
  // Esc ends the dialog with its object 1, which proves that the loop of the sixth level works
  // too.
  EXPECT_EQ(L_Redo_Dialog(tree(5)), 1);
  // Ended from the innermost outwards, the reverse of the order in which they were started.
  for (int i = 5; i >= 0; --i) L_End_Dialog(tree(i));
  EXPECT_EQ(Li_modal_depth(), 0);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(Modal(tree(i)), 0u) << i;
  EXPECT_TRUE(WinIsWindowEnabled(mainFrame_));
}

TEST_F(WindowTest, MissingTemplateGivesMessagesAndNoDialog) {
  void* bytes = nullptr;
  ULONG size = 0;
  // Address and size are fetched while the template is still registered, because both are needed
  // to put it back afterwards.
  ASSERT_EQ(DosGetResource(0, RT_DIALOG, 100, &bytes), NO_ERROR);
  ASSERT_EQ(DosQueryResourceSize(0, RT_DIALOG, 100, &size), NO_ERROR);
  ASSERT_TRUE(UnregisterModuleResource(0, RT_DIALOG, 100));
  {
    BoxWatch watch(session_.hab(), "DynTree", "Fehler 2 bei Dialogerzeugung!");
    // The failure shows up twice: as a message box on the screen, which the watch answers, and as
    // a toolkit message, which the capture records and the check below compares.
    L_Start_Dialog(form(), kName);
    EXPECT_TRUE(watch.seen());
  }
  RegisterModuleResource(0, RT_DIALOG, 100, bytes, size);
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{
                                   "[2][ | Fataler Fehler: | Dialog konnte nicht|  erzeugt werden!][Weiter]"});
  EXPECT_EQ(Li_modal_depth(), 0);
  // A failed start leaves no showing behind in the tree, and the main frame is not left disabled.
  EXPECT_EQ(Li_get_tree_count(form()), 0);
  EXPECT_TRUE(WinIsWindowEnabled(mainFrame_));
  // With no modal dialog for the tree the call returns -1 at once; no script is queued that could
  // end a loop.
  EXPECT_EQ(L_Redo_Dialog(form()), -1);
  {
    ASSERT_TRUE(UnregisterModuleResource(0, RT_DIALOG, 100));
    BoxWatch watch(session_.hab(), "DynTree", "Fehler 2 bei Dialogerzeugung!");
    // The all-in-one call passes the failed start on as -1 instead of an object number.
    EXPECT_EQ(L_Modal_Dialog(form(), 0, nullptr), -1);
    EXPECT_TRUE(watch.seen());
    // The registration outlives this test, so the template has to be put back for the tests that
    // show the form later.
    RegisterModuleResource(0, RT_DIALOG, 100, bytes, size);
  }
  EXPECT_EQ(Li_modal_depth(), 0);
}

TEST_F(WindowTest, TemplatesAreRegisteredForThePrograms) {
  for (ULONG id : {100u, 200u}) {
    ULONG size = 0;
    EXPECT_EQ(DosQueryResourceSize(0, RT_DIALOG, id, &size), NO_ERROR) << id;
    EXPECT_GT(size, 0u) << id;
  }
}

// The timer function takes no arguments, so its calls can only be counted in a global.
int g_ticks = 0;
void Tick() { ++g_ticks; }

int g_frameTimers = 0;
MRESULT CountTimers(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_TIMER) ++g_frameTimers;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(WindowTest, ModalLoopCallsTheTimerFunctionInsteadOfDispatching) {
  g_ticks = g_frameTimers = 0;
  ASSERT_TRUE(WinRegisterClass(session_.hab(), "LpxTimerTarget", CountTimers, 0, 0));
  const HWND target = WinCreateWindow(HWND_DESKTOP, "LpxTimerTarget", "", 0, 0, 0, 10, 10, 0,
                                      HWND_TOP, 0, nullptr, nullptr);
  ASSERT_NE(target, 0u);
  // Set before the dialog starts, so that the modal loop finds it from the first tick on.
  record_.timerFunc = Tick;
  ASSERT_NE(WinStartTimer(session_.hab(), target, 1, 100), 0u);
  ASSERT_NE(WinStartTimer(session_.hab(), target, 2, 100), 0u);
  L_Start_Dialog(form(), 0);
  // 350 ms cover three periods of 100 ms for each of the two timers before Esc ends the loop.
  Script("wait 350\nkey esc\n");
  EXPECT_EQ(L_Redo_Dialog(form()), kCancel);
  L_End_Dialog(form());
  EXPECT_GE(g_ticks, 3);
  // Only timer 2 reached its window.
  EXPECT_GE(g_frameTimers, 3);
  // Tells the two paths apart. With three ticks per timer the window gets 3, and 3 < 5 holds; if
  // timer 1 were dispatched as well as counted, the window would get 6 and the check would fail.
  // The 2 allows for a tick more on one side.
  EXPECT_LT(g_frameTimers, g_ticks + 2);
  WinDestroyWindow(target);
}

struct Filtered {
  int16_t object;
  char character;
  int32_t position;
};
std::vector<Filtered> g_filtered;
// Notes the character before changing it, so a dropped one is still in the record. Writing 0
// through the pointer is what drops it; the return value is 0 in either case.
int16_t DropX(LpxDialogTree*, int16_t object, int16_t mode, char* character, int32_t position) {
  EXPECT_EQ(mode, 1);
  g_filtered.push_back({object, *character, position});
  if (*character == 'x') *character = 0;
  return 0;
}

TEST_F(WindowTest, EditFilterSeesPrintableCharactersAndCanDropThem) {
  g_filtered.clear();
  record_.editFilterFunc = DropX;
  // The edit field starts with the focus, so the first text of the script goes there without a
  // click.
  L_Start_Dialog(plain(), kPlainEdit);
  // Characters typed while the check box has the focus are not filtered.
  Script("text axb 1\nkey tab\ntext x\n" + ClickAt(plain(), kPlainCheck));
  EXPECT_EQ(L_Redo_Dialog(plain()), kPlainCheck);
  // The dropped x takes no room: a is entered at 0, x is offered at 1 and dropped, so b is offered
  // at 1 again, then the space at 2 and the digit at 3.
  EXPECT_EQ(text(plain(), kPlainEdit), "ab 1");
  // Five calls for "axb 1" and none for the x typed after the tab. The size has to be right before
  // the loop indexes the vector.
  ASSERT_EQ(g_filtered.size(), 5u);
  const Filtered want[] = {{1, 'a', 0}, {1, 'x', 1}, {1, 'b', 1}, {1, ' ', 2}, {1, '1', 3}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g_filtered[i].object, want[i].object) << i;
    EXPECT_EQ(g_filtered[i].character, want[i].character) << i;
    EXPECT_EQ(g_filtered[i].position, want[i].position) << i;
  }
  L_End_Dialog(plain());
}

}  // namespace
}  // namespace dlgwin
