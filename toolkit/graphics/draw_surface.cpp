// Finding the presentation space and the top row for the drawing functions of a window.
#include "graphics/draw_surface.h"

#include "graphics/draw_text.h"

#include "lpx/draw.h"
#include "lpx/instance.h"
#include "pm/win.h"

namespace {

// The space Li_begin_draw got with WinGetPS / WinGetScreenPS, released by Li_end_draw. Drawing
// is not re-entrant: one window draws at a time.
pm::HPS g_obtained = pm::NULLHANDLE;
int32_t g_userdrawHeight = 0;

LpxInstance* instanceOf(const LpxWindow* w) { return w ? Li_get_global_variables(w->instance) : nullptr; }

}  // namespace

pm::HPS Li_begin_draw(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  LpxInstance* inst = instanceOf(w);
  if (!w || !inst) return pm::NULLHANDLE;
  if (window == inst->screenWindow) {
    Li_reset_settingsflags(window);
    g_obtained = pm::WinGetScreenPS(pm::HWND_DESKTOP);
    return g_obtained;
  }
  // While a toolkit window, a user-draw area or a print job paints, all drawing goes there.
  if (inst->paintPs) return inst->paintPs;
  // A new space starts from its defaults, so every setting is sent again.
  Li_reset_settingsflags(window);
  if (w->slotKind == LPX_SLOT_BITMAP) return Lpx_Connected_PS(window);
  g_obtained = pm::WinGetPS(w->client);
  return g_obtained;
}

void Li_end_draw(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  LpxInstance* inst = instanceOf(w);
  if (!w || !inst) return;
  if (inst->paintPs || window == inst->printWindow) return;
  if (w->slotKind == LPX_SLOT_BITMAP) {
    // The bitmap's space stays for the next drawing; only the font goes.
    Lpx_Release_Font(Lpx_Connected_PS(window));
    return;
  }
  if (g_obtained) {
    Lpx_Release_Font(g_obtained);
    pm::WinReleasePS(g_obtained);
  }
  g_obtained = pm::NULLHANDLE;
}

int32_t Li_top_row(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  LpxInstance* inst = instanceOf(w);
  if (!w || !inst) return 0;
  if (window == inst->screenWindow) return inst->screenHeight - 1;
  if (window == inst->userDrawWindow) return g_userdrawHeight - 1;
  if (window == inst->printWindow) return inst->pageHeight - 1;
  if (w->slotKind == LPX_SLOT_BITMAP) return Lpx_Connected_Height(window) - 1;
  return w->clientY + w->clientH - w->workY - 1;
}

void Lpx_Set_Userdraw_Height(int32_t height) { g_userdrawHeight = height; }

int32_t Lpx_Get_Userdraw_Height() { return g_userdrawHeight; }

LpxDrawing::LpxDrawing(int16_t window) : window_(window), settings_(L_get_setting_field(window)) {
  if (!settings_) return;
  hps_ = Li_begin_draw(window);
  top_ = Li_top_row(window);
  if (LpxWindow* w = L_get_wind_ptr(window)) instance_ = w->instance;
}

LpxDrawing::~LpxDrawing() {
  if (hps_) Li_end_draw(window_);
}
