// Position and size of toolkit windows, and the desktop window (the instance's main window).
#include "pm/frame.h"
#include "windows/window_internal.h"

using namespace pm;

namespace {

// The style bits of the main frame that a desktop kind rewrites: the buttons, the border and
// the scroll bars.
constexpr ULONG kDesktopStyleBits = 0x01F8;

// A frame the toolkit may place: not the screen itself.
bool Placeable(const LpxWindow* w) { return w && w->frame && w->frame != HWND_DESKTOP; }

}  // namespace

extern "C" {

int16_t L_Set_Wind_Pos(int16_t window, uint16_t mode, int16_t x, int16_t y, int16_t w,
                       int16_t h) {
  const LpxWindow* rec = L_get_wind_ptr(window);
  if (!Placeable(rec)) return -1;
  // Depending on the mode bits, the values describe the frame or its work area, and may count from
  // the desktop area; afterwards they are the outer frame in its parent.
  Li_Calc_Frame_Rect(rec->instance, rec->kind, mode, &x, &y, &w, &h);
  // SWP_NOADJUST stops PM from sending WM_ADJUSTWINDOWPOS, so the rectangle is taken as
  // calculated. L_Window_Size omits the flag and leaves that step in.
  lpxwin::PlaceFrame(rec->frame, x, y, w, h, SWP_NOADJUST);
  return 0;
}

int16_t L_Get_Wind_Pos(int16_t window, uint16_t mode, int16_t* x, int16_t* y, int16_t* w,
                       int16_t* h) {
  const LpxWindow* rec = L_get_wind_ptr(window);
  if (!Placeable(rec)) return -1;
  // Here the mode is compared as a whole, not bit by bit: exactly 2 measures the client, and the
  // frame is used for other values or when there is no client.
  const HWND target = mode == 2 && rec->client ? rec->client : rec->frame;
  SWP pos{};
  if (!WinQueryWindowPos(target, &pos)) return -1;
  // The target's top-left corner in its own bottom-up coordinates. Mapping it to the frame's
  // parent makes client and frame positions comparable, and the flip below finishes the job:
  // mapped y 500 in a 600-high parent is reported as 100.
  POINTL topLeft{0, pos.cy};
  const HWND parent = WinQueryWindow(rec->frame, QW_PARENT);
  WinMapWindowPoints(target, parent, &topLeft, 1);
  if (x) *x = lpxwin::Narrow(topLeft.x);
  if (y) *y = lpxwin::Narrow(lpxwin::ParentHeight(rec->frame) - topLeft.y);
  if (w) *w = lpxwin::Narrow(pos.cx);
  if (h) *h = lpxwin::Narrow(pos.cy);
  return 0;
}

int16_t L_Window_Size(int16_t window, int16_t x, int16_t y, int16_t w, int16_t h) {
  const LpxWindow* rec = L_get_wind_ptr(window);
  if (!Placeable(rec)) return -1;
  lpxwin::PlaceFrame(rec->frame, x, y, w, h, 0);
  return 0;
}

// Reports the stored work area without asking PM, so it also answers for a record that has no
// frame.
int16_t L_Get_Wind_Work(int16_t window, int16_t* x, int16_t* y, int16_t* w, int16_t* h) {
  const LpxWindow* rec = L_get_wind_ptr(window);
  if (!rec) return -1;
  if (x) *x = rec->workX;
  if (y) *y = rec->workY;
  if (w) *w = rec->workW;
  if (h) *h = rec->workH;
  return 0;
}

int16_t Li_Set_Desktop(int16_t desktop, uint16_t kind, int16_t x, int16_t y, int16_t w,
                       int16_t h) {
  LpxWindow* rec = L_get_wind_ptr(desktop);
  if (!rec) return -1;
  // The desktop can be set only once: a later call changes nothing and returns the open number,
  // whereas the first returns the kind.
  if (rec->openNumber != 0) return rec->openNumber;
  rec->clientX = rec->workX = x;
  rec->clientY = rec->workY = y;
  rec->clientW = rec->workW = w;
  rec->clientH = rec->workH = h;
  rec->kind = kind;
  // Marks the desktop as set for the check above; the instance's window counter is not raised.
  rec->openNumber = 1;
  return static_cast<int16_t>(kind);
}

int16_t L_Set_Desktop(uint16_t kind, int16_t x, int16_t y, int16_t w, int16_t h) {
  const LpxInstance* record = Li_get_current_record();
  return record ? Li_Set_Desktop(record->desktopWindow, kind, x, y, w, h) : -1;
}

void Lo_change_desktop_style(uint16_t kind) {
  const LpxInstance* record = Li_get_current_record();
  if (!record || !record->mainFrame || record->mainFrame == HWND_DESKTOP) return;
  ULONG flags = 0;
  if (kind & LPX_WKIND_MAXBUTTON) flags |= FCF_MAXBUTTON;
  if (kind & LPX_WKIND_MINBUTTON) flags |= FCF_MINBUTTON;
  // One of the two borders is chosen in every case, with the dialog border as fallback.
  flags |= (kind & LPX_WKIND_SIZEBORDER) ? FCF_SIZEBORDER : FCF_DLGBORDER;
  if (kind & LPX_WKIND_VSLIDER) flags |= FCF_VERTSCROLL;
  if (kind & LPX_WKIND_HSLIDER) flags |= FCF_HORZSCROLL;
  const ULONG style = WinQueryWindowULong(record->mainFrame, QWL_STYLE);
  // Only the bits in kDesktopStyleBits are replaced, so buttons and scroll bars absent from the
  // kind are cleared while the rest of the style survives.
  WinSetWindowULong(record->mainFrame, QWL_STYLE, (style & ~kDesktopStyleBits) | flags);
}

int16_t Li_Desktop_Range(int16_t desktop, int16_t x, int16_t y, int16_t w, int16_t h) {
  const LpxWindow* rec = L_get_wind_ptr(desktop);
  if (!Placeable(rec)) return -1;
  // A -1 in either size maximizes the frame, and the other three values are then ignored.
  if (w == -1 || h == -1) {
    WinSetWindowPos(rec->frame, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
    return 0;
  }
  const LONG screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  // PM wants the lower edge measured from the bottom of the screen: height 768, y 50 and h 400
  // give 318.
  WinSetWindowPos(rec->frame, 0, x, screenHeight - y - h, w, h, SWP_SIZE | SWP_MOVE);
  return 0;
}

int16_t L_Desktop_Range(int16_t x, int16_t y, int16_t w, int16_t h) {
  const LpxInstance* record = Li_get_current_record();
  return record ? Li_Desktop_Range(record->desktopWindow, x, y, w, h) : -1;
}

}  // extern "C"
