// The window procedure of frames (class WC_FRAME).
#include <unordered_map>
#include <vector>

#include "win/frame_internal.h"
#include "win/menu_internal.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

// Controls a frame hid when it was minimised, shown again when it is restored. Made at
// WM_CREATE, dropped at WM_DESTROY.
std::unordered_map<HWND, std::vector<HWND>>& HiddenWhileMinimized() {
  static std::unordered_map<HWND, std::vector<HWND>> hidden;
  return hidden;
}

HWND Client(HWND frame) { return WinWindowFromID(frame, FID_CLIENT); }

HWND ShownMenu(HWND frame, USHORT id) {
  HWND h = WinWindowFromID(frame, id);
  return h && WinIsWindowVisible(h) ? h : NULLHANDLE;
}

bool MenuModeInFrame(HWND frame) {
  HWND root = MenuModeRoot();
  return root && WinQueryWindow(root, QW_PARENT) == frame;
}

// Called with the change about to be applied (the state bits already show the new state):
// a minimised frame shows only its title row.
void OnMinMax(HWND frame, const SWP* change) {
  if (!change) return;
  auto& hidden = HiddenWhileMinimized()[frame];
  if (change->fl & SWP_MINIMIZE) {
    if (MenuModeInFrame(frame)) MenuModeEnd();
    for (USHORT id : {FID_CLIENT, FID_MENU, FID_VERTSCROLL, FID_HORZSCROLL}) {
      HWND h = WinWindowFromID(frame, id);
      if (h && (WinQueryWindowULong(h, QWL_STYLE) & WS_VISIBLE)) {
        WinShowWindow(h, FALSE);
        hidden.push_back(h);
      }
    }
    return;
  }
  for (HWND h : hidden)
    if (WinIsWindow(0, h)) WinShowWindow(h, TRUE);
  hidden.clear();
}

// WM_SYSCOMMAND: the buttons, the system menu and the system keys.
MRESULT OnSysCommand(HWND frame, MPARAM mp1, MPARAM mp2) {
  // A disabled frame (behind a modal dialog) takes no input, system keys included.
  if (SHORT1FROMMP(mp2) == CMDSRC_ACCELERATOR && !WinIsWindowEnabled(frame)) return 0;
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  const ULONG state = FrameMinMaxState(frame);
  switch (static_cast<USHORT>(SHORT1FROMMP(mp1))) {
    case SC_MINIMIZE:
      if ((style & FCF_MINBUTTON) && state != SWP_MINIMIZE)
        WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      if ((style & FCF_MAXBUTTON) && state != SWP_MAXIMIZE)
        WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
      return 0;
    case SC_RESTORE:
      if (state != 0) WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
      return 0;
    case SC_MOVE:
    case SC_SIZE:
      KeyTrackBegin(frame, static_cast<USHORT>(SHORT1FROMMP(mp1)) == SC_SIZE);
      return 0;
    case SC_APPMENU: {
      // F10 or Alt: into the menu bar (the system menu when there is none), or back out.
      if (MenuModeInFrame(frame)) {
        MenuModeEnd();
        return 0;
      }
      if (HWND bar = ShownMenu(frame, FID_MENU)) {
        if (MenuModeStartKeyboard(bar, false)) return 0;
      }
      if (HWND sys = ShownMenu(frame, FID_SYSMENU)) MenuModeStartKeyboard(sys, true);
      return 0;
    }
    case SC_SYSMENU: {
      const bool wasOpen = MenuModeRoot() == WinWindowFromID(frame, FID_SYSMENU);
      if (MenuModeInFrame(frame)) MenuModeEnd();
      if (HWND sys = ShownMenu(frame, FID_SYSMENU); sys && !wasOpen)
        MenuModeStartKeyboard(sys, true);
      return 0;
    }
    default:
      return WinDefWindowProc(frame, WM_SYSCOMMAND, mp1, mp2);
  }
}

// The system menu shows only what can be done now.
void UpdateSystemMenu(HWND frame, HWND popup) {
  const ULONG state = FrameMinMaxState(frame);
  auto set = [&](USHORT id, bool disabled) {
    WinSendMsg(popup, MM_SETITEMATTR, MPFROM2SHORT(static_cast<SHORT>(id), FALSE),
               MPFROM2SHORT(static_cast<SHORT>(MIA_DISABLED),
                            static_cast<SHORT>(disabled ? MIA_DISABLED : 0)));
  };
  set(SC_RESTORE, state == 0);
  set(SC_MOVE, state == SWP_MAXIMIZE);
  set(SC_SIZE, state != 0);
  set(SC_MINIMIZE, state == SWP_MINIMIZE);
  set(SC_MAXIMIZE, state == SWP_MAXIMIZE);
}

// Alt+letter that reached the frame unhandled opens the menu bar item with that mnemonic.
bool OnMnemonic(HWND frame, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  if ((cm.fs & (KC_KEYUP | KC_CTRL)) || !(cm.fs & KC_ALT) || !(cm.fs & KC_CHAR)) return false;
  HWND bar = ShownMenu(frame, FID_MENU);
  if (!bar || MenuMnemonicIndex(bar, static_cast<unsigned char>(cm.chr)) < 0) return false;
  if (!MenuModeStartKeyboard(bar, false)) return false;
  WinSendMsg(bar, WM_CHAR, mp1, mp2);
  return true;
}

MRESULT ToClient(HWND frame, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND client = Client(frame);
  return client ? WinSendMsg(client, msg, mp1, mp2) : WinDefWindowProc(frame, msg, mp1, mp2);
}

}  // namespace

}  // namespace pm::detail

namespace pm {

using namespace detail;

// Frames keep window word 0 (QWL_USER) free for their program, as dialogs need it. The whole
// frame is repainted at a size change because its border moves with the edges.
static const SystemClass kFrameClass{WC_FRAME, FrameWindowProc, CS_FRAME | CS_SIZEREDRAW, 8};

MRESULT FrameWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      HiddenWhileMinimized()[hwnd].clear();
      auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      if (cs && cs->pCtlData) {
        const auto* fcd = static_cast<const FRAMECDATA*>(cs->pCtlData);
        WinCreateFrameControls(hwnd, fcd, nullptr);
      }
      return 0;
    }
    case WM_DESTROY:
      if (MenuModeInFrame(hwnd)) MenuModeEnd();
      KeyTrackEnd(hwnd);
      HiddenWhileMinimized().erase(hwnd);
      return 0;
    case WM_SIZE:
    case WM_UPDATEFRAME:
      FormatFrame(hwnd);
      return 0;
    case WM_FORMATFRAME: {
      auto* swps = static_cast<SWP*>(PVOIDFROMMP(mp1));
      auto* rect = static_cast<const RECTL*>(PVOIDFROMMP(mp2));
      if (!swps) return 0;
      RECTL r;
      if (rect)
        r = *rect;
      else
        WinQueryWindowRect(hwnd, &r);
      return static_cast<MRESULT>(
          ComputeFrameSwps(hwnd, r.xRight - r.xLeft, r.yTop - r.yBottom, swps));
    }
    case WM_MINMAXFRAME:
      OnMinMax(hwnd, static_cast<const SWP*>(PVOIDFROMMP(mp1)));
      return FALSE;
    case WM_PAINT:
      PaintFrame(hwnd);
      return 0;
    case WM_ERASEBACKGROUND:
      return FALSE;
    case WM_ACTIVATE: {
      const BOOL active = SHORT1FROMMP(mp1) ? TRUE : FALSE;
      if (HWND title = WinWindowFromID(hwnd, FID_TITLEBAR))
        WinSendMsg(title, TBM_SETHILITE, active, 0);
      if (!active && MenuModeInFrame(hwnd)) MenuModeEnd();
      if (HWND client = Client(hwnd)) WinSendMsg(client, WM_ACTIVATE, mp1, mp2);
      return 0;
    }
    case WM_SETFOCUS:
      if (KeyTracking(hwnd)) {
        if (!mp2) KeyTrackEnd(hwnd);  // the keyboard went elsewhere: the frame stays there
        return 0;
      }
      // Given the focus itself (on activation), the frame hands it to its client.
      if (mp2) {
        HWND client = Client(hwnd);
        if (client && WinIsWindowVisible(client) && WinIsWindowEnabled(client))
          WinSetFocus(HWND_DESKTOP, client);
      }
      return 0;
    case WM_SETWINDOWPARAMS: {
      MRESULT r = WinDefWindowProc(hwnd, msg, mp1, mp2);
      if (HWND title = WinWindowFromID(hwnd, FID_TITLEBAR))
        WinInvalidateRect(title, nullptr, FALSE);
      return r;
    }
    case WM_SYSCOMMAND:
      return OnSysCommand(hwnd, mp1, mp2);
    case WM_INITMENU: {
      HWND sys = WinWindowFromID(hwnd, FID_SYSMENU);
      if (sys && HWNDFROMMP(mp2) != sys && WinQueryWindow(HWNDFROMMP(mp2), QW_OWNER) == sys) {
        UpdateSystemMenu(hwnd, HWNDFROMMP(mp2));
        return 0;
      }
      return ToClient(hwnd, msg, mp1, mp2);
    }
    case WM_CHAR:
      if (KeyTrackChar(hwnd, mp1, mp2)) return TRUE;
      // A frame without a matching menu bar lets the frames around it try: a window opened
      // inside a main window's client shares the main window's menu.
      for (HWND f = hwnd; f && f != HWND_DESKTOP; f = WinQueryWindow(f, QW_PARENT))
        if (IsFrame(f) && OnMnemonic(f, mp1, mp2)) return TRUE;
      break;
    case WM_CLOSE:
    case WM_COMMAND:
    case WM_CONTROL:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MENUSELECT:
    case WM_MENUEND:
      return ToClient(hwnd, msg, mp1, mp2);
    case WM_BUTTON1DOWN: {
      POINTL pt{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
      if (ULONG edges = SizingEdgesAt(hwnd, pt)) TrackBegin(hwnd, hwnd, edges, mp1);
      return TRUE;
    }
    case WM_MOUSEMOVE: {
      POINTL pt{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
      // While sizing, the pointer keeps the shape of the edges it grabbed.
      ULONG edges = TrackingEdges(hwnd);
      if (edges)
        TrackUpdate(hwnd, mp1);
      else
        edges = SizingEdgesAt(hwnd, pt);
      if (!edges) break;
      const bool horiz = edges & (kTrackLeft | kTrackRight);
      const bool vert = edges & (kTrackTop | kTrackBottom);
      LONG ptr = horiz ? SPTR_SIZEWE : SPTR_SIZENS;
      if (horiz && vert) {
        const bool nwse = ((edges & kTrackLeft) && (edges & kTrackTop)) ||
                          ((edges & kTrackRight) && (edges & kTrackBottom));
        ptr = nwse ? SPTR_SIZENWSE : SPTR_SIZENESW;
      }
      WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, ptr, FALSE));
      return TRUE;
    }
    case WM_BUTTON1UP:
      if (Tracking(hwnd)) {
        TrackUpdate(hwnd, mp1);
        TrackEnd(hwnd);
      }
      return TRUE;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
