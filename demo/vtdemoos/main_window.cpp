#include "main_window.h"

#include "LPXDLL.h"
#include "lpx/windows.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "rules.h"
#include "state.h"
#include "toolbar.h"

namespace vtdemoos {

namespace {

using namespace pm;

LpxWindow* MainSlot() { return L_get_wind_ptr(TheBrowser().record.desktopWindow); }

// The screen may have changed its size (a resized host window): the instance record's screen
// size, which the toolkit converts pointer positions with, follows.
void ReadScreenSize() {
  Browser& b = TheBrowser();
  b.record.screenWidth = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  b.record.screenHeight = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
}

// The client's position on the screen with y counted from the top of the screen.
void ClientScreenTopLeft(HWND client, int16_t* x, int16_t* y) {
  RECTL r{};
  WinQueryWindowRect(client, &r);
  L_ClientRectScreen(client, &r);
  *x = static_cast<int16_t>(r.xLeft);
  *y = static_cast<int16_t>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - r.yTop);
}

void Moved(HWND client) {
  ReadScreenSize();
  LpxWindow* slot = MainSlot();
  if (!slot || !slot->move) return;
  int16_t x = 0, y = 0;
  ClientScreenTopLeft(client, &x, &y);
  slot->move(TheBrowser().record.desktopWindow, &x, &y);
}

void Sized(HWND client, MPARAM mp2) {
  Browser& b = TheBrowser();
  ReadScreenSize();
  int16_t width = SHORT1FROMMP(mp2), height = SHORT2FROMMP(mp2);
  b.record.deskW = width;
  b.record.deskH = height;
  LpxWindow* slot = MainSlot();
  if (slot) {
    slot->clientW = width;
    slot->clientH = height;
    // The toolkit reads the client's place back into the slot and works out the work area;
    // the docked tool bar and status line follow before the sizer asks for them.
    L_set_wind_work(b.record.desktopWindow);
    L_set_dialog_koord(b.record.desktopWindow, 1);
    if (slot->sizer) slot->sizer(b.record.desktopWindow, &width, &height);
  }
  WinInvalidateRect(client, nullptr, FALSE);
  WinUpdateWindow(client);
}

void Activated(MPARAM mp1) {
  if (!SHORT1FROMMP(mp1)) return;
  const int16_t front = L_Front_Wind();
  if (front < 1) return;
  L_sort_by_top(front);
  if (front != Lo_Get_Front_Wind()) {
    LpxWindow* w = L_get_wind_ptr(front);
    if (w && w->top) w->top(front);
  }
  Lo_Set_Front_Wind(front);
}

void Paint(HWND client) {
  RECTL update{};
  HPS ps = WinBeginPaint(client, 0, &update);
  WinFillRect(ps, &update, CLR_PALEGRAY);
  WinEndPaint(ps);
  const Browser& b = TheBrowser();
  if (LpxWindow* slot = MainSlot())
    for (const LpxDialogAttachment& a : slot->dialogs)
      if (a.tree)
        if (HWND dialog = Li_get_tree_handle(a.tree, b.record.desktopWindow)) WinUpdateWindow(dialog);
}

void Close() {
  Browser& b = TheBrowser();
  if (b.record.quit) return;
  // The viewer's drawing window is a toolkit window inside the viewer window; closing the
  // viewer window first would leave it in its slot without a frame, and the toolkit could then
  // close no further window. So the viewer goes first (no window of the browser refuses).
  L_delHTMLViewer(b.root, &b.viewer);
  if (L_Close_All_Wind()) b.record.quit = 1;
}

}  // namespace

const char* MainWindowClass(const char* title) { return title && *title ? title : "LPX-Tools"; }

MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Browser& b = TheBrowser();
  switch (msg) {
    case WM_MOVE:
      Moved(hwnd);
      return 0;
    case WM_SIZE:
      Sized(hwnd, mp2);
      return 0;
    case WM_ACTIVATE:
      Activated(mp1);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == LPX_TIMER_INSTANCE && b.record.timerFunc) b.record.timerFunc();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_CHAR:
      // Keys the windows inside did not take come here from their owners.
      if (HistoryKey(CharMsg(mp1, mp2))) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_MOUSEMOVE:
      if (WinQueryPointer(HWND_DESKTOP) != b.record.currentPointer)
        WinSetPointer(HWND_DESKTOP, b.record.currentPointer);
      return MRFROMSHORT(TRUE);
    case WM_CREATE:
      return 0;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

void MainWindowSizer(int16_t, int16_t*, int16_t*) {
  Browser& b = TheBrowser();
  int16_t wx = 0, wy = 0, width = 0, wh = 0;
  L_Get_Wind_Pos(b.record.desktopWindow, 2, &wx, &wy, &width, &wh);
  int16_t tx = 0, ty = 0, tw = 0, th = 0;
  L_Get_Control_Pos(b.toolbar, 0, &tx, &ty, &tw, &th);
  int16_t sx = 0, sy = 0, sw = 0, sh = 0;
  L_Get_Control_Pos(b.status, 0, &sx, &sy, &sw, &sh);
  const int16_t between = static_cast<int16_t>(sy - ty - th);
  L_Set_Wind_Pos(b.viewerWindow, 1, 5, th, static_cast<int16_t>(width - 6),
                 static_cast<int16_t>(between - 6));
  L_posHTMLWindow(b.viewer, 0, 0, static_cast<int16_t>(width - 6), static_cast<int16_t>(between - 8));
  // The status text spans the window at every size, not only the first one.
  int16_t cx = 0, cy = 0, cw = 0, ch = 0;
  L_Get_Control_Pos(b.status, kStatusText, &cx, &cy, &cw, &ch);
  L_Set_Control_Pos(b.status, kStatusText, cx, cy, width, ch);
  L_Set_Control_Pos(b.toolbar, kLogo, static_cast<int16_t>(tw - 55), 4, 46, 54);
  L_Set_Control_Pos(b.toolbar, kHistory, 4, 45, static_cast<int16_t>(tw - 138), 34);
  L_refreshHTMLWindow(b.viewer);
}

}  // namespace vtdemoos
