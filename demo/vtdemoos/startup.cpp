/*
 * Brings the browser up in stages and takes it down again. ProgramMain registers the instance,
 * creates the message queue and the main window, then has OpenBrowser load the resources and build
 * the viewer before the main loop runs. The stages pass their results on through the one Browser
 * object that TheBrowser returns, so each relies on the handles and pointers stored by those
 * before it. CloseBrowser undoes the toolkit part; the queue and the anchor block go last.
 */
#include "startup.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "LPXDLL.h"
#include "VDOS2.h"
#include "hints.h"
#include "history.h"
#include "lpx/events.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "main_window.h"
#include "menu.h"
#include "pm/fonts.h"
#include "pm/frame.h"
#include "pm/win.h"
#include "rules.h"
#include "settings.h"
#include "state.h"
#include "status.h"
#include "toolbar.h"

namespace vtdemoos {

namespace {

using namespace pm;

// The init function: the toolkit calls it once the resource file is loaded.
void TakeResources() {
  Browser& b = TheBrowser();
  b.menu = L_Lpx_Menue_Ptr(0);
  b.toolbar = L_Lpx_Dialog_Ptr(0);
  b.status = L_Lpx_Dialog_Ptr(1);
  b.settings = L_Lpx_Dialog_Ptr(2);
  b.font = L_Lpx_Dialog_Ptr(3);
  b.windowDesc = L_Lpx_Fenster_Ptr(0);
}

bool ResourcesTaken() {
  // The window description is not required here, so a resource file without it still passes.
  const Browser& b = TheBrowser();
  return b.menu && b.toolbar && b.status && b.settings && b.font;
}

// The status line spans the main window; the viewer window starts below the tool bar.
void PlaceViewerWindow() {
  // A first placement only: OpenBrowser later calls MainWindowSizer, which fits the viewer window
  // between tool bar and status line.
  Browser& b = TheBrowser();
  int16_t x = 0, y = 0, w = 0, h = 0;
  L_Get_Wind_Pos(b.record.desktopWindow, 2, &x, &y, &w, &h);
  int16_t sx = 0, sy = 0, sw = 0, sh = 0;
  L_Get_Control_Pos(b.status, kStatusText, &sx, &sy, &sw, &sh);
  L_Set_Control_Pos(b.status, kStatusText, sx, sy, w, sh);
  L_Set_Wind_Pos(b.viewerWindow, 1, x, static_cast<int16_t>(y + 55), static_cast<int16_t>(w - 20),
                 static_cast<int16_t>(h - 200));
}

// The directory of the running program, empty when it cannot be found.
std::string ProgramDirectory() {
  char path[4096];
  // readlink writes no terminator, so one byte of the buffer is held back for it.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  path[n] = '\0';
  char* slash = std::strrchr(path, '/');
  // Cutting at the last slash turns /opt/demo/vtdemoos into /opt/demo. A program directly in the
  // root gives an empty string, which ProgramMain treats like a directory not found.
  if (!slash) return {};
  *slash = '\0';
  return path;
}

}  // namespace

int16_t RegisterInstance() {
  Browser& b = TheBrowser();
  // The toolkit gets the address of the record inside the Browser object, so fields set there
  // later need no second registration.
  b.instance = Li_init_lpx(&b.record);
  return b.instance;
}

bool CreateMainWindow(HAB hab) {
  Browser& b = TheBrowser();
  b.record.hab = hab;
  const char* className = MainWindowClass(kTitle);
  b.record.screenWidth = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  b.record.screenHeight = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  // The screen size serves until the first WM_SIZE, when Sized stores the client's real size. It
  // is set before the window exists so that it cannot overwrite that size.
  b.record.deskW = b.record.screenWidth;
  b.record.deskH = b.record.screenHeight;
  // The class must exist before the frame is created with it. CS_MOVENOTIFY makes the system send
  // the WM_MOVE messages that Moved handles.
  if (!WinRegisterClass(hab, className, MainWindowProc, CS_MOVENOTIFY, 0)) return false;
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_SHELLPOSITION |
                FCF_TASKLIST | FCF_ICON;
  HWND client = 0;
  const HWND frame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, className, kTitle, WS_VISIBLE, 0, 42, &client);
  b.record.mainFrame = frame;
  b.record.mainClient = client;
  if (!frame || !client) return false;
  // MainWindowProc compares the pointer with this one at every mouse move and sets it again when
  // they differ.
  b.record.currentPointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  HPS ps = WinGetPS(client);
  FONTMETRICS metrics{};
  if (GpiQueryFontMetrics(ps, sizeof metrics, &metrics)) {
    b.record.charWidth = static_cast<int16_t>(metrics.lAveCharWidth + 2);
    b.record.charHeight = static_cast<int16_t>(metrics.lMaxBaselineExt);
  }
  WinReleasePS(ps);
  return true;
}

const char* ResourceFileName(const char* programDir) {
  // Static so that the returned pointer outlives the call; the next call overwrites the text.
  static std::string name;
  name = kResourceFile;
  if (L_File_Exist(kResourceFile) || !programDir) return name.c_str();
  const std::string beside = std::string(programDir) + "/" + kResourceFile;
  if (L_File_Exist(beside.c_str())) name = beside;
  return name.c_str();
}

bool OpenBrowser(const char* resourceFile) {
  Browser& b = TheBrowser();
  // The defaults come first because the next two calls rewrite the page names in place, against
  // the directory the program was started in.
  ResetBrowserDefaults();
  MakePageNameAbsolute(b.homePage, kNameSize);
  MakePageNameAbsolute(b.searchPage, kNameSize);
  // There is no viewer yet: this changes nothing, the font dialog's choice does later.
  L_setHTMLStyle(b.viewer, 0, b.fontFace, b.fontSize, b.fontFlags, b.fontColour);
  // Must precede L_Lpx_Init, which calls TakeResources during the load; otherwise ResourcesTaken
  // would find null pointers.
  L_Set_Init_Func(TakeResources);
  if (L_Lpx_Init(resourceFile) != 1 || !ResourcesTaken()) return false;
  b.record.menuFunc = MenuHandler;
  b.record.timerFunc = HintTimer;
  b.record.timerInterval = kHintInterval;

  L_Show_Menu(b.menu);
  const int16_t desktop = b.record.desktopWindow;
  L_Add_Wind_Dial(desktop, b.toolbar, LPX_ATTACH_TOP, ToolbarHandler, 0);
  L_Add_Wind_Dial(desktop, b.status, LPX_ATTACH_BOTTOM, StatusHandler, 0);
  ShowStatus(" ");

  if (L_initHTMLLpx(1, b.instance, &b.record, &b.root) != 0) return false;
  // Opened hidden and shown only at the end, once the viewer, the layout and the dialog values are
  // in place. The position and size given here are replaced by PlaceViewerWindow.
  b.viewerWindow = Li_Open_Wind(b.instance, desktop, 50, 100, 700, 300, 0, LPX_WSTATE_HIDDEN,
                                nullptr, nullptr, nullptr);
  if (b.viewerWindow < 1) return false;
  PlaceViewerWindow();
  if (L_newHTMLViewerLPXWin(b.root, b.viewerWindow, 0, 0, 0, 0, &b.viewer) != 0) return false;
  L_setHTMLonNewPage(b.viewer, kViewerUserData, OnNewPage);
  L_setHTMLonLink(b.viewer, kViewerUserData, OnLink);
  L_setHTMLonSubmit(b.viewer, kViewerUserData, OnSubmit);
  L_setHTMLonLoadError(b.viewer, kViewerUserData, OnLoadError);
  // Installed only now because the sizer moves and refreshes the viewer, which has to exist by
  // then.
  L_Set_Hdl_Sizer(desktop, MainWindowSizer);

  L_Init_Listbox(b.toolbar, kHistory, 25, 0);
  HistoryRedraw();
  L_Select_Control(b.font, ButtonOfFontSize(b.fontSize));
  // Lays everything out once by hand, without waiting for a size change. The null pointers are
  // fine because the sizer ignores its arguments and asks for the positions itself.
  MainWindowSizer(desktop, nullptr, nullptr);

  // The check box and the viewer's setting are switched on together so that they agree; afterwards
  // SettingsHandler copies the box to the viewer.
  L_Select_Control(b.settings, kShowImages);
  L_setHTMLShowImage(b.viewer, 1);
  ShowPageNamesInSettings();
  UpdateButtons();
  L_Show_Window(b.viewerWindow);
  return true;
}

void LoadStartPage(const char* name) {
  TheBrowser().recording = 1;
  LoadPageOrComplain(name);
}

int16_t RunBrowser() { return L_Main_Loop(); }

void CloseBrowser() {
  Browser& b = TheBrowser();
  L_Hide_Menu(b.menu);
  // The viewer goes before L_Lpx_Exit closes the windows, since its drawing window lies inside the
  // viewer window.
  L_delHTMLViewer(b.root, &b.viewer);
  L_Lpx_Exit();
  // The instance entry and its window slots go as well, as the toolkit's clients end.
  L_Exit_LPX_Dll(b.instance);
}

int ProgramMain(int argc, char** argv) {
  if (RegisterInstance() < 0) return 1;
  const HAB hab = WinInitialize(0);
  const HMQ queue = hab ? WinCreateMsgQueue(hab, 0) : 0;
  if (!hab || !queue) return 1;
  if (CreateMainWindow(hab)) {
    // Kept in a local variable because the pointer passed on below points into it.
    const std::string programDir = ProgramDirectory();
    if (OpenBrowser(ResourceFileName(programDir.empty() ? nullptr : programDir.c_str()))) {
      if (argc > 1) LoadStartPage(argv[1]);
      RunBrowser();
    }
    // Runs whether or not OpenBrowser succeeded, as the main window and the instance exist in both
    // cases.
    CloseBrowser();
  }
  // The queue belongs to the anchor block and so is destroyed before WinTerminate ends it.
  WinDestroyMsgQueue(queue);
  WinTerminate(hab);
  return 0;
}

}  // namespace vtdemoos
