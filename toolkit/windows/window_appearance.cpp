// Names, user words, visibility, enabling and redrawing of toolkit windows.
#include <cstring>

#include "pm/frame.h"
#include "windows/window_internal.h"

using namespace pm;

namespace {

// The frame of a window with a frame of its own (the screen is none).
HWND OwnFrame(const LpxWindow* w) { return w && w->frame != HWND_DESKTOP ? w->frame : 0; }

// Paints at the level of the instance's main client, or of the whole desktop when the window has
// no instance record or the record has no main client.
void UpdateMainClient(const LpxWindow* w) {
  const LpxInstance* record = lpxwin::InstanceOf(w);
  WinUpdateWindow(record && record->mainClient ? record->mainClient : HWND_DESKTOP);
}

}  // namespace

extern "C" {

int16_t L_Set_Wind_Name(int16_t window, const char* text) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return -1;
  // A null text is stored as an empty name. strncpy leaves no terminator when the text fills the
  // limit, so the last byte is set by hand and longer names are cut.
  std::strncpy(w->name, text ? text : "", LPX_WINDOW_NAME_SIZE - 1);
  w->name[LPX_WINDOW_NAME_SIZE - 1] = '\0';
  if ((w->kind & LPX_WKIND_TITLEBAR) && OwnFrame(w)) WinSetWindowText(w->frame, w->name);
  return 0;
}

int16_t L_Get_Wind_Name(int16_t window, char* buffer, int16_t size) {
  if (!buffer || size < 1) return -1;
  // Emptied before the window is looked up, so a caller with a bad window number gets -1 and still
  // a valid empty string.
  buffer[0] = '\0';
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return -1;
  std::strncpy(buffer, w->name, static_cast<size_t>(size) - 1);
  buffer[size - 1] = '\0';
  return 0;
}

void L_Set_Wind_User(int16_t window, intptr_t value) {
  if (LpxWindow* w = L_get_wind_ptr(window)) w->user = value;
}

intptr_t L_Get_Wind_User(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  // 0 is also the answer for an unknown window, so a stored 0 cannot be told apart from it.
  return w ? w->user : 0;
}

void L_Set_Wind_User2(int16_t window, int16_t value) {
  if (LpxWindow* w = L_get_wind_ptr(window)) w->user2 = value;
}

int16_t L_Get_Wind_User2(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  return w ? w->user2 : 0;
}

int16_t L_Show_Window(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!OwnFrame(w)) return -1;
  // A window not marked hidden returns here, so calling this on a visible window neither activates
  // nor repaints it.
  if (!(w->state & LPX_WSTATE_HIDDEN)) return 0;
  w->state &= static_cast<uint16_t>(~LPX_WSTATE_HIDDEN);
  WinShowWindow(w->frame, TRUE);
  if (w->client) WinShowWindow(w->client, TRUE);
  WinSetActiveWindow(HWND_DESKTOP, w->frame);
  WinInvalidateRect(w->frame, nullptr, TRUE);
  return 0;
}

int16_t L_Hide_Window(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!OwnFrame(w)) return -1;
  if (w->state & LPX_WSTATE_HIDDEN) return 0;
  WinShowWindow(w->frame, FALSE);
  w->state |= LPX_WSTATE_HIDDEN;
  return 0;
}

int16_t L_Is_Wind_Visible(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  // Only the state bit is read, not the frame, so a window without a frame of its own can count as
  // visible too.
  return w && !(w->state & LPX_WSTATE_HIDDEN) ? 1 : 0;
}

int16_t L_Enable_Wind(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!OwnFrame(w)) return -1;
  // Three results: -1 without a frame of its own, otherwise 1 or 0 for what WinEnableWindow
  // reported.
  return WinEnableWindow(w->frame, TRUE) ? 1 : 0;
}

int16_t L_Disable_Wind(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!OwnFrame(w)) return -1;
  return WinEnableWindow(w->frame, FALSE) ? 1 : 0;
}

LpxWindow* L_Erase_Bkg_Wind(int16_t window, int16_t flag) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return nullptr;
  if (flag)
    w->options |= LPX_WOPT_ERASE_BKG;
  else
    w->options &= static_cast<uint16_t>(~LPX_WOPT_ERASE_BKG);
  return w;
}

int16_t L_Redraw(int16_t window, const LpxRect* rect) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!w || !w->client) return -1;
  if (!rect) return L_Full_Redraw(window);
  const int32_t top = lpxwin::WorkTop(w);
  // The rectangle counts y downwards, the client upwards, so the edges swap: with top 300, y1 = 10
  // and y2 = 50 give yBottom 250 and yTop 290.
  const RECTL r{rect->x1, top - rect->y2, rect->x2, top - rect->y1};
  WinInvalidateRect(w->client, &r, TRUE);
  UpdateMainClient(w);
  return 0;
}

int16_t L_Full_Redraw(int16_t window) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!w || !w->client) return -1;
  WinInvalidateRect(w->client, nullptr, TRUE);
  WinUpdateWindow(w->client);
  return 0;
}

}  // extern "C"
