// Start-up of an instance: the full start-up for clients without a main window of their own
// and the windowing start-up for clients that made their own.
#include <cstring>
#include <vector>

#include "lpx/alerts.h"
#include "lpx/bitmap.h"
#include "lpx/controls.h"
#include "lpx/draw.h"
#include "lpx/files.h"
#include "lpx/instance.h"
#include "lpx/printing.h"
#include "lpx/resources.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "pm/dev.h"
#include "pm/fonts.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace {

// The character cell of the desktop's default font: the unit of dialog coordinates.
void QueryCharacterCell(LpxInstance* record) {
  const pm::HPS hps = pm::WinGetPS(pm::HWND_DESKTOP);
  pm::FONTMETRICS metrics;
  if (hps && pm::GpiQueryFontMetrics(hps, sizeof metrics, &metrics)) {
    record->charWidth = static_cast<int16_t>(metrics.lAveCharWidth + 2);
    record->charHeight = static_cast<int16_t>(metrics.lMaxBaselineExt);
  }
  if (hps) pm::WinReleasePS(hps);
}

// The services every start-up brings up, in their order, and the optional resource file.
bool StartServices(int16_t instance, const char* fileName) {
  LpxInstance* record = Li_get_global_variables(instance);
  L_Init_STClass();
  Lo_init_c_bitmap();
  const pm::HPS screen = pm::WinGetScreenPS(pm::HWND_DESKTOP);
  if (screen) {
    pm::LONG colors = 0;
    // The count is kept only when the device answers.
    if (pm::DevQueryCaps(pm::GpiQueryDevice(screen), pm::CAPS_COLORS, 1, &colors))
      record->colors = colors;
    EzfQueryFonts(screen);
    pm::WinReleasePS(screen);
  }
  if (!Li_register_window_class(record->hab)) return false;
  if (!Build_AlertBox(instance)) return false;
  if (!Lo_init_drucker_dialog(instance)) return false;
  if (fileName != nullptr) {
    // L_Create_Akt_Path puts up to 120 characters of directory and a '/' before the name.
    std::vector<char> path(std::strlen(fileName) + 122);
    L_Create_Akt_Path(path.data(), fileName);
    if (!Li_Lpx_Load(instance, path.data())) return false;
  }
  return true;
}

// The program's own pointers 200 and 201, null where it has none.
void LoadApplicationPointers(LpxInstance* record) {
  record->appPointers[0] = pm::WinLoadPointer(pm::HWND_DESKTOP, 0, 200);
  record->appPointers[1] = pm::WinLoadPointer(pm::HWND_DESKTOP, 0, 201);
}

// Places the main frame as the desktop window defined with L_Set_Desktop says.
void PlaceMainFrame(LpxInstance* record, const LpxWindow* desk) {
  Lo_change_desktop_style(desk->kind);
  // L_Set_Desktop keeps the rectangle as the desktop window's client area.
  const int16_t x = desk->clientX, y = desk->clientY, w = desk->clientW, h = desk->clientH;
  if (w == -1 || h == -1) {
    pm::WinSetWindowPos(record->mainFrame, pm::HWND_TOP, 0, 0, 0, 0,
                        pm::SWP_MAXIMIZE | pm::SWP_ACTIVATE | pm::SWP_SHOW);
  } else {
    pm::WinSetWindowPos(record->mainFrame, pm::HWND_TOP, x, record->screenHeight - y - h, w, h,
                        pm::SWP_SIZE | pm::SWP_MOVE | pm::SWP_SHOW | pm::SWP_NOADJUST |
                            pm::SWP_ACTIVATE);
  }
}

}  // namespace

extern "C" {

int16_t Li_Init_LPX_Dll(pm::HAB hab, LpxInstance* record, const char* fileName) {
  if (hab == 0) return 0;
  const int16_t instance = Li_init_lpx(record);
  if (instance < 0) return -1;
  record->hab = hab;
  record->screenWidth =
      static_cast<int16_t>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CXSCREEN));
  record->screenHeight =
      static_cast<int16_t>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  record->deskW = record->screenWidth;
  record->deskH = record->screenHeight;
  record->mainFrame = pm::HWND_DESKTOP;
  record->mainClient = pm::HWND_DESKTOP;
  if (LpxWindow* desk = L_get_wind_ptr(record->desktopWindow)) {
    desk->frame = pm::HWND_DESKTOP;
    desk->client = pm::HWND_DESKTOP;
  }
  QueryCharacterCell(record);
  record->currentPointer = pm::WinQuerySysPointer(pm::HWND_DESKTOP, pm::SPTR_ARROW, pm::FALSE);
  if (!StartServices(instance, fileName)) return -1;
  LoadApplicationPointers(record);
  return instance;
}

int16_t L_Init_LPX_Dll(pm::HAB hab, LpxInstance* record, const char* fileName, int32_t) {
  return Li_Init_LPX_Dll(hab, record, fileName);
}

int16_t Li_Lpx_Init(int16_t instance, const char* fileName) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return -1;
  // The services and the desktop style work on the current instance.
  Li_set_current_instance(instance);
  LpxWindow* desk = L_get_wind_ptr(record->desktopWindow);
  if (desk) {
    desk->frame = record->mainFrame;
    desk->client = record->mainClient;
  }
  if (!StartServices(instance, fileName)) return -1;
  desk = L_get_wind_ptr(record->desktopWindow);
  if (desk && desk->openNumber == 1) PlaceMainFrame(record, desk);
  if (!pm::WinIsWindowVisible(record->mainFrame)) pm::WinShowWindow(record->mainFrame, pm::TRUE);
  pm::WinInvalidateRect(record->mainFrame, nullptr, pm::TRUE);
  pm::WinUpdateWindow(record->mainFrame);
  if (desk) desk->openNumber = 1;
  LoadApplicationPointers(record);
  return 1;
}

int16_t L_Lpx_Init(const char* fileName) {
  return Li_Lpx_Init(Li_get_current_instance(), fileName);
}

}  // extern "C"
