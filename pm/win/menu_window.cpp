// The window procedure of menus (class WC_MENU) and WinCreateMenu.
#include "win/frame_internal.h"
#include "win/menu_internal.h"
#include "win/menu_items.h"
#include "win/system_classes.h"

namespace pm {

using namespace detail;

// Returns NULLHANDLE for any template and otherwise builds an empty menu, whose items are added
// later by messages. The parent decides which kind it is.
HWND WinCreateMenu(HWND hwndParent, const void* pmtTemplate) {
  if (pmtTemplate != nullptr) return NULLHANDLE;  // no binary menu templates
  // Under a parent that is not a frame the menu starts hidden, with no owner and id 0.
  if (!IsFrame(hwndParent))
    return WinCreateWindow(hwndParent, WC_MENU, nullptr, 0, 0, 0, 0, 0, NULLHANDLE, HWND_BOTTOM, 0,
                           nullptr, nullptr);
  // The bar starts with zero size. WM_DESTROY relies on FID_MENU to tell it from other menus.
  HWND menu = WinCreateWindow(hwndParent, WC_MENU, nullptr, WS_VISIBLE | MS_ACTIONBAR, 0, 0, 0, 0,
                              hwndParent, HWND_TOP, FID_MENU, nullptr, nullptr);
  // Sent rather than posted, so the frame has handled the new bar before the caller gets its
  // handle.
  if (menu) WinSendMsg(hwndParent, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
  return menu;
}

}  // namespace pm

namespace pm::detail {

// Menu bars are laid out again at every size change, so all of them is repainted.
static const SystemClass kMenuClass{WC_MENU, MenuWindowProc, CS_SIZEREDRAW, 4};

MRESULT MenuWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      MenuModeMenuCreated(hwnd);
      // The low 16 bits of a style belong to the window class, here the MS_ flags.
      CreateMenuData(hwnd, cs ? (cs->flStyle & 0xFFFF) : 0);
      return 0;
    }
    case WM_DESTROY: {
      // Menu mode hears of the loss while the item data still exists.
      MenuModeMenuDestroyed(hwnd);
      DestroyMenuData(hwnd);
      // A frame lays itself out again without its menu bar once the bar is gone.
      HWND parent = WinQueryWindow(hwnd, QW_PARENT);
      if (IsFrame(parent) && WinQueryWindowUShort(hwnd, QWS_ID) == FID_MENU)
        WinPostMsg(parent, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
      return 0;
    }
    case WM_SIZE:
      // Only marks the layout stale; EnsureMenuLayout comes before any use of an item rectangle
      // below.
      if (MenuData* d = MenuOf(hwnd)) d->layoutValid = false;
      return 0;
    case WM_PAINT:
      PaintMenu(hwnd);
      return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      // A press that menu mode does not take gets a second handler. Double clicks count as
      // presses.
      if (!MenuModeMouse(hwnd, msg, mp1)) MenuModePressOutsideMode(hwnd, mp1);
      return TRUE;
    case WM_MOUSEMOVE:
      // Unlike button messages, an untaken move goes on to the default procedure.
      if (MenuModeMouse(hwnd, msg, mp1)) return TRUE;
      break;
    case WM_BUTTON1UP:
    case WM_BUTTON2DOWN:
    case WM_BUTTON2UP:
    case WM_BUTTON3DOWN:
    case WM_BUTTON3UP:
    case WM_BUTTON1CLICK:
    case WM_BUTTON2CLICK:
    case WM_BUTTON3CLICK:
    case WM_BUTTON2DBLCLK:
    case WM_BUTTON3DBLCLK:
      MenuModeMouse(hwnd, msg, mp1);
      return TRUE;
    case WM_CHAR:
      if (MenuModeChar(hwnd, mp1, mp2)) return TRUE;
      break;
    // A zero mp2 means focus is being lost; a menu other than the root ignores that.
    case WM_SETFOCUS:
      // Something else took the keyboard: the menus close.
      if (!mp2 && MenuModeRoot() == hwnd) MenuModeEnd();
      return 0;
    case MM_STARTMENUMODE:
      return MenuModeStartKeyboard(hwnd, SHORT1FROMMP(mp1) != 0) ? TRUE : FALSE;
    case MM_ENDMENUMODE:
      if (MenuModeRoot() == hwnd) MenuModeEnd();
      return TRUE;
    case MM_SELECTITEM: {
      // The index is passed on with hwnd, not ref.menu, so the item must be in this menu itself.
      ItemRef ref = FindItem(hwnd, static_cast<USHORT>(SHORT1FROMMP(mp1)), false);
      return ref && MenuModeStartAt(hwnd, ref.index) ? TRUE : FALSE;
    }
    case MM_QUERYSELITEMID: {
      MenuData* d = MenuOf(hwnd);
      const MenuEntry* e = d ? EntryAt(ItemRef{hwnd, d->selected}) : nullptr;
      return e ? MRFROMSHORT(static_cast<SHORT>(e->item.id)) : MRFROMSHORT(MIT_NONE);
    }
    case MM_QUERYITEMRECT: {
      ItemRef ref = FindItem(hwnd, static_cast<USHORT>(SHORT1FROMMP(mp1)), SHORT2FROMMP(mp1) != 0);
      auto* out = static_cast<RECTL*>(PVOIDFROMMP(mp2));
      if (!ref || !out) return FALSE;
      // The item may be in another menu than hwnd, so the layout of ref.menu is the one brought up
      // to date.
      EnsureMenuLayout(ref.menu);
      *out = EntryAt(ref)->rect;
      return TRUE;
    }
    default: {
      MRESULT result = 0;
      // The answer travels through result because 0 can be a valid reply; the return value only
      // says whether the message was handled.
      if (HandleItemMessage(hwnd, msg, mp1, mp2, &result)) return result;
      break;
    }
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm::detail
