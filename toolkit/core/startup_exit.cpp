// Shutdown of an instance: its windows, the dialogs of its main window, its menu bar and main
// frame, then its window slots, its alert box and instance entry.
#include "lpx/alerts.h"
#include "lpx/controls.h"
#include "lpx/dialogs.h"
#include "lpx/events.h"
#include "lpx/instance.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "pm/win.h"

extern "C" {

void Li_Lpx_Exit(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return;
  // A closer may refuse: that window stays, the rest of the shutdown goes on.
  Li_Close_All_Wind(instance);
  if (LpxWindow* desk = L_get_wind_ptr(record->desktopWindow)) {
    for (LpxDialogAttachment& a : desk->dialogs) {
      if (a.tree) Li_lpx_kill(a.tree, record->desktopWindow);
      a = LpxDialogAttachment{};
    }
  }
  L_Exit_STClass();
  if (record->shownMenu) L_Hide_Menu(record->shownMenu);
  Li_Stop_Timer(instance);
  // A client without a main window of its own has the PM desktop there, which stays.
  if (record->mainFrame != pm::HWND_DESKTOP && record->mainFrame != 0)
    pm::WinDestroyWindow(record->mainFrame);
}

void L_Lpx_Exit(void) { Li_Lpx_Exit(Li_get_current_instance()); }

void L_Exit_LPX_Dll(int16_t) {
  const int16_t instance = Li_get_current_instance();
  Li_delete_All_window(instance);
  // The alert box is released while the instance is still registered: its memory is the
  // instance's, and nothing of the instance may stay allocated after its exit.
  Li_Delete_AlertBox(instance);
  L_Delete_Instance(instance);
}

}  // extern "C"
