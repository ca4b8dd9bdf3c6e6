// Fuzzes the menu bar: any input is loaded as a resource file, and every menu it brings is
// shown in the main frame of a headless session, drawn, and hidden again. Whatever the
// entries hold, showing either builds the bar or fails with the alert, hiding leaves no bar
// and no shown menu behind, and nothing stays allocated once the tables are released.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lpx/controls.h"
#include "lpx/events.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "lpx/windows.h"
#include "pm/frame.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace {

int16_t Quiet(int16_t, LpxMessageKind, const char*, void*) { return 1; }

struct Setup {
  pm::testing::Session* session = nullptr;
  LpxInstance record{};
  int16_t instance = -1;
};

// A registered instance with a main frame (title bar and system menu) that the menu bar can be
// given to, made once for the whole run. The frame is small: every input repaints it, and
// painting a large frame would take most of the fuzzer's time.
Setup& World() {
  static Setup setup = [] {
    setenv("PM_DISPLAY", "headless", 1);
    Setup s;
    s.session = new pm::testing::Session(640, 480);
    Lpx_Set_Message_Hook(Quiet, nullptr, nullptr);
    // The sanitizers watch every access; the manager's own pool walk would only slow it down.
    L_Set_Memory_Check(0);
    s.instance = Li_init_lpx(&s.record);
    if (s.instance < 0) std::abort();
    const pm::HAB hab = s.session->hab();
    s.record.hab = hab;
    s.record.screenWidth = s.record.deskW = 640;
    s.record.screenHeight = s.record.deskH = 480;
    s.record.charWidth = 8;
    s.record.charHeight = 16;
    if (!pm::WinRegisterClass(hab, "LpxFuzzClient", pm::WinDefWindowProc, pm::CS_SIZEREDRAW, 0))
      std::abort();
    pm::ULONG flags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU;
    pm::HWND client = 0;
    const pm::HWND frame = pm::WinCreateStdWindow(pm::HWND_DESKTOP, pm::WS_VISIBLE, &flags,
                                                  "LpxFuzzClient", "Fuzz", pm::WS_VISIBLE, 0, 0,
                                                  &client);
    if (frame == 0) std::abort();
    pm::WinSetWindowPos(frame, pm::HWND_TOP, 0, 0, 240, 120,
                        pm::SWP_SIZE | pm::SWP_MOVE | pm::SWP_SHOW);
    if (Li_register_window_class(hab) != 1 || L_Init_STClass() != 1) std::abort();
    s.record.mainFrame = frame;
    s.record.mainClient = client;
    if (LpxWindow* desk = L_get_wind_ptr(s.record.desktopWindow)) {
      desk->frame = frame;
      desk->client = client;
    }
    return s;
  }();
  return setup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup& s = World();
  if (size > 1 << 16) return 0;
  if (Li_Lpx_Load_Mem(s.instance, data, static_cast<int32_t>(size)) == 1) {
    for (int16_t i = 0; i < s.record.menuCount; ++i) {
      LpxMenuTree* menu = s.record.menus[i];
      if (menu == nullptr) continue;
      L_Show_Menu(menu);
      pm::testing::PumpUntilIdle();
      L_Hide_Menu(menu);
      if (s.record.shownMenu != nullptr || menu->menuBar != 0) std::abort();
    }
  }
  // The toolkit keeps loaded records for good; the fuzzer loads millions of files.
  Li_Lpx_Free_Tables(s.instance);
  return 0;
}
