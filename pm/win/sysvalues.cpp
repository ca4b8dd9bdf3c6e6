// System values: screen size, frame metrics, double-click rules.
#include "win/internal.h"

namespace pm {

using namespace detail;

LONG WinQuerySysValue(HWND, LONG iSysValue) {
  switch (iSysValue) {
    case SV_SWAPBUTTON: return 0;
    case SV_DBLCLKTIME: return 500;
    case SV_CXDBLCLK:
    case SV_CYDBLCLK: return 4;
    case SV_CXSIZEBORDER:
    case SV_CYSIZEBORDER: return 4;
    case SV_CXBORDER:
    case SV_CYBORDER: return 1;
    // Dialog frames are 4 pixels wide: a modal dialog is placed 4 px out and made 8 px larger
    // so that its controls line up with the template.
    case SV_CXDLGFRAME:
    case SV_CYDLGFRAME: return 4;
    case SV_CXSCREEN:
    case SV_CXFULLSCREEN: return WmActive() ? Wm().screenW : 1024;
    case SV_CYSCREEN:
    case SV_CYFULLSCREEN: return WmActive() ? Wm().screenH : 768;
    case SV_CXVSCROLL:
    case SV_CYHSCROLL: return 16;
    case SV_CYVSCROLLARROW:
    case SV_CXHSCROLLARROW: return 16;
    case SV_CYTITLEBAR: return 20;
    case SV_CYMENU: return 20;
    case SV_CXMINMAXBUTTON:
    case SV_CYMINMAXBUTTON: return 18;
    case SV_CXICON:
    case SV_CYICON: return 32;
    case SV_CXPOINTER:
    case SV_CYPOINTER: return 32;
    case SV_CURSORRATE: return 500;
    case SV_CMOUSEBUTTONS: return 3;
    case SV_MOUSEPRESENT: return 1;
    case SV_POINTERLEVEL: return WmActive() ? -Wm().pointerShowCount : 0;
  }
  return 0;
}

}  // namespace pm
