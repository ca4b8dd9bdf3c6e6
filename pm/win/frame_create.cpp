// Creating frames and their controls: WinCreateStdWindow, WinCreateFrameControls, the system
// menu and the minimise / maximise buttons kept in step with the frame's style bits.
#include <string_view>
#include <vector>

#include "win/frame_internal.h"
#include "win/menu_internal.h"

namespace pm {

using namespace detail;

namespace {

// The system menu's texts, in code page 850.
constexpr const char* kRestoreText = "~Wiederherstellen";
constexpr const char* kMoveText = "~Verschieben";
constexpr const char* kSizeText =
    "~Gr\x94\xE1"
    "e \x84ndern";
constexpr const char* kMinimizeText = "Mi~nimieren";
constexpr const char* kMaximizeText = "Ma~ximieren";
constexpr const char* kCloseText =
    "~Schlie\xE1"
    "en\tAlt+F4";

void InsertItem(HWND menu, USHORT style, USHORT id, HWND sub, const char* text) {
  MENUITEM mi;
  mi.afStyle = style;
  mi.id = id;
  mi.hwndSubMenu = sub;
  WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP(text));
}

struct ItemSpec {
  USHORT style;
  USHORT id;
  const char* text;
};

// Makes a menu hold exactly these items, rebuilding it only when the ids differ.
void SetItems(HWND menu, const std::vector<ItemSpec>& want) {
  std::vector<USHORT> have;
  const int n = SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0));
  for (int i = 0; i < n; ++i)
    have.push_back(static_cast<USHORT>(SHORT1FROMMR(
        WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(static_cast<SHORT>(i)), 0))));
  bool same = have.size() == want.size();
  for (std::size_t i = 0; same && i < want.size(); ++i) same = have[i] == want[i].id;
  if (same) return;
  while (SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0)) > 0)
    WinSendMsg(menu, MM_DELETEITEM,
               MPFROM2SHORT(SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, 0, 0)), FALSE), 0);
  for (const ItemSpec& s : want) InsertItem(menu, s.style, s.id, 0, s.text);
}

// The system menu offers restore, minimise and maximise as far as the frame has the buttons,
// move with a title bar and size with a sizing border.
std::vector<ItemSpec> SystemMenuItems(ULONG style) {
  const USHORT cmd = MIS_TEXT | MIS_SYSCOMMAND;
  std::vector<ItemSpec> items;
  if (style & FCF_MINMAX) items.push_back({cmd, SC_RESTORE, kRestoreText});
  if (style & FCF_TITLEBAR) items.push_back({cmd, SC_MOVE, kMoveText});
  if (style & FCF_SIZEBORDER) items.push_back({cmd, SC_SIZE, kSizeText});
  if (style & FCF_MINBUTTON) items.push_back({cmd, SC_MINIMIZE, kMinimizeText});
  if (style & FCF_MAXBUTTON) items.push_back({cmd, SC_MAXIMIZE, kMaximizeText});
  if (style & FCF_MINMAX) items.push_back({MIS_SEPARATOR, 0, nullptr});
  items.push_back({cmd, SC_CLOSE, kCloseText});
  return items;
}

HWND CreateSystemMenu(HWND frame) {
  HWND bar = WinCreateWindow(frame, WC_MENU, nullptr, WS_VISIBLE | MS_TITLEBUTTON, 0, 0, 0, 0,
                             frame, HWND_TOP, FID_SYSMENU, nullptr, nullptr);
  if (!bar) return NULLHANDLE;
  HWND popup = WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, 0, 0, 0, 0, 0, bar, HWND_BOTTOM, 0,
                               nullptr, nullptr);
  if (!popup) {
    WinDestroyWindow(bar);
    return NULLHANDLE;
  }
  SetItems(popup, SystemMenuItems(WinQueryWindowULong(frame, QWL_STYLE)));
  InsertItem(bar, MIS_BITMAP | MIS_SUBMENU | MIS_SYSCOMMAND, SC_SYSMENU, popup, nullptr);
  return bar;
}

HWND CreateChild(HWND frame, PCSZ cls, ULONG style, USHORT id) {
  return WinCreateWindow(frame, cls, nullptr, WS_VISIBLE | style, 0, 0, 0, 0, frame, HWND_TOP, id,
                         nullptr, nullptr);
}

// A cascaded place for the n-th frame of a parent: three quarters of the parent, moved down
// and right by a title height per frame.
void ShellPosition(HWND frame, HWND parent) {
  RECTL pr;
  WinQueryWindowRect(parent, &pr);
  int n = 0;
  for (HWND h = WinQueryWindow(parent, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT))
    if (h != frame && IsFrame(h) && WinIsWindowVisible(h)) ++n;
  const LONG step = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + 4;
  const LONG offset = 16 + (n % 8) * step;
  const LONG cx = pr.xRight * 3 / 4, cy = pr.yTop * 3 / 4;
  LONG y = pr.yTop - offset - cy;
  if (y < 0) y = 0;
  WinSetWindowPos(frame, NULLHANDLE, offset, y, cx, cy, SWP_MOVE | SWP_SIZE);
}

}  // namespace

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG* pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG flClientStyle, HMODULE hmod, ULONG idResources,
                        HWND* phwndClient) {
  if (phwndClient) *phwndClient = NULLHANDLE;
  const ULONG fcf = pflCreateFlags ? *pflCreateFlags : 0;
  FRAMECDATA fcd;
  fcd.flCreateFlags = fcf;
  fcd.hmodResources = static_cast<USHORT>(hmod);
  fcd.idResources = static_cast<USHORT>(idResources);
  // The frame starts hidden so that its controls and client are in place before it shows.
  const ULONG style =
      (flStyle & ~(WS_VISIBLE | FS_FCFMASK)) | ((flStyle | fcf) & FS_FCFMASK) | WS_CLIPCHILDREN;
  HWND frame = WinCreateWindow(hwndParent, WC_FRAME, pszTitle, style, 0, 0, 0, 0, NULLHANDLE,
                               HWND_TOP, idResources, &fcd, nullptr);
  if (!frame) return NULLHANDLE;
  HWND client = NULLHANDLE;
  if (pszClientClass && *pszClientClass) {
    client = WinCreateWindow(frame, pszClientClass, nullptr, flClientStyle, 0, 0, 0, 0, frame,
                             HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    if (!client) {
      WinDestroyWindow(frame);
      return NULLHANDLE;
    }
  }
  if (fcf & FCF_SHELLPOSITION)
    ShellPosition(frame, hwndParent);
  else
    FormatFrame(frame);
  if (flStyle & WS_VISIBLE)
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  if (phwndClient) *phwndClient = client;
  return frame;
}

BOOL WinCreateFrameControls(HWND hwndFrame, const FRAMECDATA* pfcdata, PCSZ pszTitle) {
  if (!IsFrame(hwndFrame) || !pfcdata) return FALSE;
  const ULONG fl = pfcdata->flCreateFlags;
  // Title bar, system menu, buttons and menu bar are recorded in the style word, so that the
  // frame's kind can be read back from it; the border bits passed along with scroll bars are not.
  const ULONG recorded = fl & (FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_MENU);
  WinSetWindowULong(hwndFrame, QWL_STYLE, WinQueryWindowULong(hwndFrame, QWL_STYLE) | recorded);
  bool ok = true;
  auto need = [&](ULONG flag, USHORT id) { return (fl & flag) && !WinWindowFromID(hwndFrame, id); };
  if (pszTitle) WinSetWindowText(hwndFrame, pszTitle);
  if (need(FCF_TITLEBAR, FID_TITLEBAR))
    ok &= CreateChild(hwndFrame, WC_TITLEBAR, 0, FID_TITLEBAR) != NULLHANDLE;
  if (need(FCF_SYSMENU, FID_SYSMENU)) ok &= CreateSystemMenu(hwndFrame) != NULLHANDLE;
  if (need(FCF_MENU, FID_MENU)) ok &= WinCreateMenu(hwndFrame, nullptr) != NULLHANDLE;
  if (need(FCF_VERTSCROLL, FID_VERTSCROLL))
    ok &= CreateChild(hwndFrame, WC_SCROLLBAR, SBS_VERT, FID_VERTSCROLL) != NULLHANDLE;
  if (need(FCF_HORZSCROLL, FID_HORZSCROLL))
    ok &= CreateChild(hwndFrame, WC_SCROLLBAR, SBS_HORZ, FID_HORZSCROLL) != NULLHANDLE;
  FormatFrame(hwndFrame);  // also makes the min/max buttons
  return ok ? TRUE : FALSE;
}

}  // namespace pm

namespace pm::detail {

void SyncMinMaxButtons(HWND frame) {
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  const ULONG state = FrameMinMaxState(frame);
  if (HWND sys = WinWindowFromID(frame, FID_SYSMENU)) {
    MENUITEM mi;
    if (WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(static_cast<SHORT>(SC_SYSMENU), FALSE),
                   MPFROMP(&mi)) &&
        mi.hwndSubMenu)
      SetItems(mi.hwndSubMenu, SystemMenuItems(style));
  }
  const USHORT button = MIS_BITMAP | MIS_SYSCOMMAND;
  std::vector<ItemSpec> want;
  if (style & FCF_MINBUTTON)
    want.push_back({button, state == SWP_MINIMIZE ? SC_RESTORE : SC_MINIMIZE, nullptr});
  if (style & FCF_MAXBUTTON)
    want.push_back({button, state == SWP_MAXIMIZE ? SC_RESTORE : SC_MAXIMIZE, nullptr});
  HWND mm = WinWindowFromID(frame, FID_MINMAX);
  if (want.empty()) {
    if (mm) WinDestroyWindow(mm);
    return;
  }
  if (!mm) mm = CreateChild(frame, WC_MENU, MS_TITLEBUTTON, FID_MINMAX);
  if (mm) SetItems(mm, want);
}

bool IsFrame(HWND hwnd) {
  if (hwnd == NULLHANDLE || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return false;
  char name[8];
  return WinQueryClassName(hwnd, sizeof name, name) > 0 && std::string_view(name) == WC_FRAME;
}

}  // namespace pm::detail
