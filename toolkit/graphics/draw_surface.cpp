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

// The three steps for a window whose record and instance are known.
pm::HPS beginDraw(int16_t window, LpxWindow* w, LpxInstance* inst) {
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

void endDraw(int16_t window, const LpxWindow* w, const LpxInstance* inst) {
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

int32_t topRow(int16_t window, const LpxWindow* w, const LpxInstance* inst) {
  if (window == inst->screenWindow) return inst->screenHeight - 1;
  if (window == inst->userDrawWindow) return g_userdrawHeight - 1;
  if (window == inst->printWindow) return inst->pageHeight - 1;
  if (w->slotKind == LPX_SLOT_BITMAP) return Lpx_Connected_Height(window) - 1;
  return w->clientY + w->clientH - w->workY - 1;
}

}  // namespace

pm::HPS Li_begin_draw(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  LpxInstance* inst = instanceOf(w);
  return w && inst ? beginDraw(window, w, inst) : pm::NULLHANDLE;
}

void Li_end_draw(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (LpxInstance* inst = instanceOf(w)) endDraw(window, w, inst);
}

int32_t Li_top_row(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  LpxInstance* inst = instanceOf(w);
  return w && inst ? topRow(window, w, inst) : 0;
}

void Lpx_Set_Userdraw_Height(int32_t height) { g_userdrawHeight = height; }

int32_t Lpx_Get_Userdraw_Height() { return g_userdrawHeight; }

LpxDrawing::LpxDrawing(int16_t window) : window_(window), settings_(L_get_setting_field(window)) {
  if (!settings_) return;
  // A window with a settings record has a window record.
  windowRecord_ = L_get_wind_ptr(window);
  instanceRecord_ = instanceOf(windowRecord_);
  if (!instanceRecord_) return;
  instance_ = windowRecord_->instance;
  hps_ = beginDraw(window, windowRecord_, instanceRecord_);
}

LpxDrawing::~LpxDrawing() {
  if (hps_) endDraw(window_, windowRecord_, instanceRecord_);
}

int32_t LpxDrawing::top() const { return topRow(window_, windowRecord_, instanceRecord_); }
