// Start and end of lpxdemo: the main window, the toolkit brought up on it with the program's
// resources, the menu, the tool bar, the picture and the drawing window; then the main loop.
#include "app.h"

#include <cstdio>

#include "app_ids.h"
#include "app_internal.h"
#include "pm/fonts.h"
#include "pm/frame.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace lpxdemo {
namespace {

using namespace pm;

constexpr const char* kMainClass = "LPX-Demo";
// The main window's kind: title bar, system menu, sizing border, minimise and maximise buttons.
constexpr uint16_t kMainKind = LPX_WKIND_TITLEBAR | LPX_WKIND_SYSMENU | LPX_WKIND_SIZEBORDER |
                               LPX_WKIND_MINBUTTON | LPX_WKIND_MAXBUTTON;

AppState g_state;
LpxInstance g_record;
Resources g_resources;
c_bitmap g_picture;

// The docked dialogs follow the main window's client when its size changes.
void MainSized(LONG width, LONG height) {
  LpxWindow* desktop = L_get_wind_ptr(g_record.desktopWindow);
  if (desktop == nullptr) return;
  desktop->clientW = static_cast<int16_t>(width);
  desktop->clientH = static_cast<int16_t>(height);
  L_set_wind_work(g_record.desktopWindow);
  L_set_dialog_koord(g_record.desktopWindow, 1);
}

MRESULT MainProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      return 0;
    case WM_PAINT: {
      RECTL area{};
      HPS hps = WinBeginPaint(hwnd, 0, &area);
      WinFillRect(hps, &area, CLR_PALEGRAY);
      WinEndPaint(hps);
      return 0;
    }
    case WM_SIZE:
      MainSized(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      WinInvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_CLOSE:
      // Closing the main window quits, unless a window refuses to close.
      if (!g_record.quit) Quit();
      return 0;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// The resources are loaded: take the objects the program works with.
void TakeResources() {
  g_resources.menu = L_Lpx_Menue_Ptr(0);
  g_resources.toolbar = L_Lpx_Dialog_Ptr(kToolbarDialog);
  g_resources.settings = L_Lpx_Dialog_Ptr(kSettingsDialog);
  g_resources.colours = L_Lpx_Dialog_Ptr(kColourDialog);
  g_resources.drawing = L_Lpx_Fenster_Ptr(kDrawingWindowDesc);
  g_resources.form = L_Lpx_Fenster_Ptr(kFormWindowDesc);
}

bool CreateMainWindow(HAB hab) {
  if (!WinRegisterClass(hab, kMainClass, MainProc, CS_SIZEREDRAW, 0)) return false;
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_ICON;
  HWND client = 0;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kMainClass, kMainClass, WS_VISIBLE,
                                        0, 42, &client);
  if (frame == 0 || client == 0) return false;
  g_record.mainFrame = frame;
  g_record.mainClient = client;
  return true;
}

// The character cell of the client's default font: the unit of the dialog coordinates.
void MeasureCell() {
  HPS hps = WinGetPS(g_record.mainClient);
  FONTMETRICS metrics;
  if (GpiQueryFontMetrics(hps, sizeof metrics, &metrics)) {
    g_record.charWidth = static_cast<int16_t>(metrics.lAveCharWidth + 2);
    g_record.charHeight = static_cast<int16_t>(metrics.lMaxBaselineExt);
  }
  WinReleasePS(hps);
}

bool LoadResources(const Options& options) {
  L_Set_Init_Func(TakeResources);
  if (Li_Lpx_Init(g_state.instance, nullptr) != 1) return false;
  const int16_t loaded = options.resourceData
                             ? Li_Lpx_Load_Mem(g_state.instance, options.resourceData, options.resourceSize)
                             : L_Lpx_Load_Res(g_state.instance, options.resourceId);
  return loaded == 1 && g_resources.menu && g_resources.toolbar && g_resources.settings &&
         g_resources.colours && g_resources.drawing && g_resources.form;
}

}  // namespace

AppState& MutableState() { return g_state; }
LpxInstance& Record() { return g_record; }
Resources& Loaded() { return g_resources; }
c_bitmap& Picture() { return g_picture; }
const AppState& State() { return g_state; }

int Run(HAB hab, const Options& options) {
  g_state = AppState{};
  g_state.instance = Li_init_lpx(&g_record);
  if (g_state.instance < 0) return 1;
  g_record.hab = hab;
  g_record.screenWidth = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  g_record.screenHeight = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  if (!CreateMainWindow(hab)) {
    std::fprintf(stderr, "lpxdemo: cannot create the main window\n");
    return 1;
  }
  MeasureCell();
  // The main window fills the screen.
  L_Set_Desktop(kMainKind, 0, 0, -1, -1);
  if (!LoadResources(options)) {
    std::fprintf(stderr, "lpxdemo: cannot start the toolkit with the program's resources\n");
    L_Lpx_Exit();
    L_Exit_LPX_Dll(g_state.instance);
    return 1;
  }
  g_state.title = L_Ex_Get_String_Ptr(kStrTitle);
  g_record.menuFunc = OnMenu;
  L_Show_Menu(g_resources.menu);
  L_Add_Wind_Dial(g_record.desktopWindow, g_resources.toolbar, LPX_ATTACH_TOP, OnToolbar, 0);
  g_state.pictureLoaded = !options.pictureFile.empty() && L_Load_BMP(&g_picture, options.pictureFile.c_str()) == 1;
  OpenDrawing();
  if (options.started) options.started();

  L_Main_Loop();

  L_Hide_Menu(g_resources.menu);
  L_Delete_Bitmap(&g_picture);
  L_Lpx_Exit();
  L_Exit_LPX_Dll(g_state.instance);
  return 0;
}

}  // namespace lpxdemo
