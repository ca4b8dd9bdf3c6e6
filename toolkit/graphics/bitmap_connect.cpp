// Windows connected to an off-screen bitmap: their drawing goes into a memory presentation
// space, and their paint routine copies the bitmap into the work area at the scroll position.
// One memory context exists per process.
#include "graphics/draw_surface.h"
#include "lpx/bitmap.h"
#include "lpx/instance.h"
#include "pm/gpi.h"
#include "pm/win.h"

using namespace pm;

namespace {

struct Connection {
  int16_t window = 0;  // the connected window, 0 for none
  HDC dc = NULLHANDLE;
  HPS ps = NULLHANDLE;
  HBITMAP bitmap = NULLHANDLE;
  int32_t width = 0;
  int32_t height = 0;
  LpxRedrawHandler previousRedraw = nullptr;  // given back on disconnection
};

Connection g_connection;
HBITMAP g_windowBitmaps[LPX_WINDOW_SLOTS] = {};

bool validSlot(int16_t window) { return window > 0 && window < LPX_WINDOW_SLOTS; }

// Returns the window to the ordinary kind and releases the memory context.
void disconnect() {
  if (LpxWindow* w = g_connection.window ? L_get_wind_ptr(g_connection.window) : nullptr) {
    w->slotKind = LPX_SLOT_WINDOW;
    if (w->redraw == Lw_drawBitmap) w->redraw = g_connection.previousRedraw;
  }
  if (g_connection.window) Li_SetFensterBMP(g_connection.window, NULLHANDLE);
  Lw_DeleteHDCBmp();
  g_connection = Connection{};
}

}  // namespace

pm::HPS Lpx_Connected_PS(int16_t window) {
  return window && window == g_connection.window ? g_connection.ps : NULLHANDLE;
}

int32_t Lpx_Connected_Height(int16_t window) {
  return window && window == g_connection.window ? g_connection.height : 0;
}

extern "C" {

int16_t L_Connect_Wind_to_BMP(int16_t window, int16_t width, int16_t height, int16_t bits) {
  LpxWindow* w = validSlot(window) ? L_get_wind_ptr(window) : nullptr;
  if (!w) return -1;
  if (Li_GetFensterBMP(window)) return -2;
  // The one memory context moves to the new window; the window it served before becomes an
  // ordinary window again rather than drawing into the new window's bitmap.
  if (g_connection.window) disconnect();
  LpxInstance* inst = Li_get_global_variables(w->instance);
  const HAB hab = inst && inst->hab ? inst->hab : 1;
  Connection c;
  c.dc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  if (c.dc == DEV_ERROR) return -1;
  SIZEL page{0, 0};
  c.ps = GpiCreatePS(hab, c.dc, &page, PU_PELS | GPIA_ASSOC);
  BITMAPINFOHEADER2 hdr;
  hdr.cx = static_cast<ULONG>(width > 0 ? width : 0);
  hdr.cy = static_cast<ULONG>(height > 0 ? height : 0);
  hdr.cPlanes = 1;
  hdr.cBitCount = static_cast<USHORT>(bits);
  c.bitmap = c.ps ? GpiCreateBitmap(c.ps, &hdr, 0, nullptr, nullptr) : NULLHANDLE;
  if (!c.bitmap || GpiSetBitmap(c.ps, c.bitmap) == HBM_ERROR) {
    if (c.bitmap) GpiDeleteBitmap(c.bitmap);
    if (c.ps) GpiDestroyPS(c.ps);
    DevCloseDC(c.dc);
    return -3;
  }
  c.window = window;
  c.width = width;
  c.height = height;
  c.previousRedraw = w->redraw;
  g_connection = c;
  Li_SetFensterBMP(window, c.bitmap);
  w->slotKind = LPX_SLOT_BITMAP;
  w->redraw = Lw_drawBitmap;
  return 0;
}

int16_t L_Disconnect_Wind_from_BMP(int16_t window, int16_t) {
  if (window && window == g_connection.window) disconnect();
  return 0;
}

void Lw_drawBitmap(int16_t window, LpxRect*, int32_t xOffset, int32_t yOffset) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w || window != g_connection.window) return;
  LpxInstance* inst = Li_get_global_variables(w->instance);
  const HPS own = inst && inst->paintPs ? NULLHANDLE : WinGetPS(w->client);
  const HPS hps = own ? own : inst ? inst->paintPs : NULLHANDLE;
  if (!hps) return;
  // The offsets are the negated slider positions: bitmap column -xOffset and row -yOffset
  // (from the top) come to the top-left corner of the work area.
  const int32_t top = w->clientY + w->clientH - w->workY;  // bottom-up, just above the work area
  const int32_t left = w->workX - w->clientX;
  const POINTL points[3] = {{left, top - w->workH},
                            {left + w->workW, top},
                            {-xOffset, g_connection.height + yOffset - w->workH}};
  GpiBitBlt(hps, g_connection.ps, 3, points, ROP_SRCCOPY, BBO_IGNORE);
  if (own) WinReleasePS(own);
}

void Lw_DeleteHDCBmp(void) {
  if (g_connection.ps) {
    GpiSetBitmap(g_connection.ps, NULLHANDLE);
    GpiDestroyPS(g_connection.ps);
  }
  if (g_connection.dc) DevCloseDC(g_connection.dc);
  if (g_connection.bitmap) Lw_DestroyBitmap(g_connection.bitmap);
  g_connection.ps = NULLHANDLE;
  g_connection.dc = NULLHANDLE;
  g_connection.bitmap = NULLHANDLE;
}

void Lw_DestroyBitmap(pm::HBITMAP bitmap) {
  if (bitmap) GpiDeleteBitmap(bitmap);
}

pm::HBITMAP Li_GetFensterBMP(int16_t window) {
  return validSlot(window) ? g_windowBitmaps[window] : NULLHANDLE;
}

void Li_SetFensterBMP(int16_t window, pm::HBITMAP bitmap) {
  if (validSlot(window)) g_windowBitmaps[window] = bitmap;
}

}  // extern "C"
