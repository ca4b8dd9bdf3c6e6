// Starting programs through the window system's program start, which runs the program as a
// process of its own without a shell.
#include "lpx/files_system.h"
#include "pm/base.h"

namespace {

// The initial window the started program is asked to open: 620 x 460 pixels at (10, 10),
// on top and active.
pm::SWP InitialWindow() {
  pm::SWP swp;
  swp.fl = pm::SWP_SIZE | pm::SWP_MOVE | pm::SWP_ZORDER | pm::SWP_SHOW | pm::SWP_ACTIVATE;
  swp.x = 10;
  swp.y = 10;
  swp.cx = 620;
  swp.cy = 460;
  swp.hwndInsertBehind = pm::HWND_TOP;
  return swp;
}

}  // namespace

extern "C" int16_t Li_Exec(int16_t, const char* program, const char* parameters, int16_t mode) {
  if (!program || !*program) return 1;
  pm::PROGDETAILS details;
  details.progt.progc = pm::PROG_DEFAULT;
  details.progt.fbVisible = mode == LPX_EXEC_INVISIBLE ? pm::SHE_INVISIBLE : pm::SHE_VISIBLE;
  details.pszTitle = "";
  details.pszExecutable = program;
  details.pszParameters = parameters ? parameters : "";
  details.swpInitial = InitialWindow();
  const pm::HAPP app = pm::WinStartApp(pm::NULLHANDLE, &details, nullptr, nullptr, 0);
  return app ? 0 : 1;
}
