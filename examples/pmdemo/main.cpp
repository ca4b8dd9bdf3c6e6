// pmdemo: a frame window with a menu bar whose client shows text in several faces and sizes,
// lines, boxes, ellipses and a bitmap. Under PM_DISPLAY=headless it ends at its first idle
// point (with PM_SCREENSHOT written); under sdl it runs until closed.
#include <cstdio>

#include "painting.h"
#include "pm/frame.h"
#include "pm/gpi.h"
#include "pm/menu.h"
#include "pm/win.h"

using namespace pm;

namespace {

// Creates a standard frame window, adds a menu bar to it and dispatches messages until the loop
// ends. Menu choices reach ClientProc as WM_COMMAND; it changes g_view, updates the check mark
// where there is one and invalidates the client, and the WM_PAINT that follows hands g_view to
// PaintClient. The frame stays hidden until its menu is built and its size is set.
constexpr USHORT ID_FILE = 100, ID_EXIT = 101;
constexpr USHORT ID_VIEW = 200, ID_GRID = 201, ID_BOLD = 202, ID_BIGGER = 203, ID_SMALLER = 204;

pmdemo::View g_view;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT: {
      RECTL update;
      HPS hps = WinBeginPaint(hwnd, 0, &update);
      RECTL r;
      WinQueryWindowRect(hwnd, &r);
      // The window's own rectangle starts at 0,0, so its right and top edges are the width and
      // height. The whole picture is drawn from these, not from the update rectangle.
      pmdemo::PaintClient(hps, r.xRight, r.yTop, g_view);
      WinEndPaint(hps);
      return 0;
    }
    case WM_COMMAND: {
      HWND frame = WinQueryWindow(hwnd, QW_PARENT);
      HWND menu = WinWindowFromID(frame, FID_MENU);
      switch (SHORT1FROMMP(mp1)) {
        case ID_EXIT:
          WinPostMsg(hwnd, WM_CLOSE, 0, 0);
          return 0;
        case ID_GRID:
          g_view.grid = !g_view.grid;
          // TRUE extends the search to submenus, which is needed because the item sits in the View
          // submenu and not in the bar. The second parameter pairs the mask of attributes to
          // change with their new values.
          WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(ID_GRID, TRUE),
                     MPFROM2SHORT(static_cast<SHORT>(MIA_CHECKED),
                                  static_cast<SHORT>(g_view.grid ? MIA_CHECKED : 0)));
          break;
        case ID_BOLD:
          g_view.bold = !g_view.bold;
          WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(ID_BOLD, TRUE),
                     MPFROM2SHORT(static_cast<SHORT>(MIA_CHECKED),
                                  static_cast<SHORT>(g_view.bold ? MIA_CHECKED : 0)));
          break;
        case ID_BIGGER:
          // The scale stays within 1 ... 4; at a limit the choice only repaints.
          if (g_view.bitmapScale < 4) ++g_view.bitmapScale;
          break;
        case ID_SMALLER:
          if (g_view.bitmapScale > 1) --g_view.bitmapScale;
          break;
        default:
          // An id without a case returns here and so skips the repaint below.
          return 0;
      }
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void AddItem(HWND menu, USHORT id, const char* text, USHORT style = MIS_TEXT, USHORT attr = 0,
             HWND sub = 0) {
  // A stack item is enough, since WinSendMsg returns only after the menu has handled the message.
  MENUITEM mi;
  mi.iPosition = MIT_END;
  mi.afStyle = style;
  mi.afAttribute = attr;
  mi.id = id;
  mi.hwndSubMenu = sub;
  WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP(text));
}

HWND Submenu(HWND owner) {
  return WinCreateWindow(HWND_OBJECT, WC_MENU, "", 0, 0, 0, 0, 0, owner, HWND_TOP, 0, nullptr,
                         nullptr);
}

void BuildMenu(HWND frame) {
  HWND bar = WinCreateMenu(frame, nullptr);
  HWND file = Submenu(bar);
  AddItem(file, 102, "~Open...\tCtrl+O", MIS_TEXT, MIA_DISABLED);
  AddItem(file, 0, nullptr, MIS_SEPARATOR);
  AddItem(file, ID_EXIT, "E~xit\tAlt+F4");
  HWND view = Submenu(bar);
  // This mark has to match the initial View::grid, because ClientProc sets it only at the next
  // toggle.
  AddItem(view, ID_GRID, "~Grid", MIS_TEXT, MIA_CHECKED);
  AddItem(view, ID_BOLD, "~Bold text");
  AddItem(view, 0, nullptr, MIS_SEPARATOR);
  AddItem(view, ID_BIGGER, "Bitmap ~larger");
  AddItem(view, ID_SMALLER, "Bitmap ~smaller");
  AddItem(bar, ID_FILE, "~File", MIS_TEXT | MIS_SUBMENU, 0, file);
  AddItem(bar, ID_VIEW, "~View", MIS_TEXT | MIS_SUBMENU, 0, view);
  // The frame was created without FCF_MENU, so it has to be told that a menu has joined its
  // controls.
  WinSendMsg(frame, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
}

}  // namespace

int main() {
  HAB hab = WinInitialize(0);
  if (!hab) {
    std::fprintf(stderr, "pmdemo: no display\n");
    return 1;
  }
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!WinRegisterClass(hab, "PmDemoClient", ClientProc, CS_SIZEREDRAW | CS_MOVENOTIFY, 0))
    return 1;
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "PmDemoClient",
                                  "pm demo: faces, lines, boxes, bitmaps", WS_VISIBLE, 0, 0,
                                  &client);
  if (!frame) return 1;
  BuildMenu(frame);
  LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  // At most 640 x 480, centred: a 1024 x 768 screen gives the position 192,144, a smaller screen
  // is filled from 0,0.
  LONG w = cx < 640 ? cx : 640, h = cy < 480 ? cy : 480;
  WinSetWindowPos(frame, HWND_TOP, (cx - w) / 2, (cy - h) / 2, w, h,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  QMSG msg;
  while (WinGetMsg(hab, &msg, 0, 0, 0)) WinDispatchMsg(hab, &msg);
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
