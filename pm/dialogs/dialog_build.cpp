// Frames and controls of pm's own dialogs.
#include "dialogs/dialog_build.h"

namespace pm::detail {

// Builds dialog templates from the size of the inside: the frame adds the system's border and
// title bar around it, and InsideItem shifts controls by the same border, so both must be given
// the same innerHeight.
DLGITEM CenteredDialogFrame(const std::string& title, LONG innerWidth, LONG innerHeight) {
  const LONG b = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
  DLGITEM d;
  d.flStyle = FS_DLGBORDER | FCF_TITLEBAR | FCF_SYSMENU;
  d.text = title;
  d.cx = innerWidth + 2 * b;
  d.cy = innerHeight + 2 * b + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  d.x = (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - d.cx) / 2;
  d.y = (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - d.cy) / 2;
  return d;
}

DLGITEM InsideItem(PCSZ cls, USHORT id, const std::string& text, ULONG style, LONG x, LONG top,
                   LONG cx, LONG cy, LONG innerHeight) {
  const LONG b = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
  DLGITEM it;
  it.className = cls;
  it.id = id;
  it.text = text;
  it.flStyle = WS_VISIBLE | style;
  it.x = b + x;
  // Turns top-down into bottom-up: innerHeight 100, top 10 and cy 20 give 70 above the border.
  it.y = b + innerHeight - top - cy;
  it.cx = cx;
  it.cy = cy;
  return it;
}

}  // namespace pm::detail
