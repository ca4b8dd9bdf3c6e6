// Window classes: registration and queries.
#include <cstring>

#include "win/internal.h"

namespace pm {

using namespace detail;

// Keeps the window classes in a map by name on the window manager's state, from which
// WinQueryClassInfo copies them back. Registering a name again overwrites its procedure, style and
// window-word size and still returns TRUE. WinQueryClassName takes the name from the window
// itself.
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle,
                      ULONG cbWindowData) {
  if (!WmActive() || hab == 0 || !pszClassName || !*pszClassName || !pfnWndProc) return FALSE;
  // A window-word area beyond this is a caller's mistake (a negative size cast to ULONG).
  if (cbWindowData > 0x10000) return FALSE;
  WindowClass& c = Wm().classes[pszClassName];
  c.name = pszClassName;
  c.proc = pfnWndProc;
  c.style = flStyle;
  c.cbWindowData = cbWindowData;
  return TRUE;
}

BOOL WinQueryClassInfo(HAB, PCSZ pszClassName, CLASSINFO* pci) {
  if (!WmActive() || !pszClassName || !pci) return FALSE;
  auto it = Wm().classes.find(pszClassName);
  if (it == Wm().classes.end()) return FALSE;
  pci->flClassStyle = it->second.style;
  pci->pfnWindowProc = it->second.proc;
  pci->cbWindowData = it->second.cbWindowData;
  return TRUE;
}

LONG WinQueryClassName(HWND hwnd, LONG cchMax, char* pch) {
  Window* w = Win(hwnd);
  if (!w || !pch || cchMax <= 0) return 0;
  LONG n = static_cast<LONG>(w->className.size());
  // One byte is kept for the terminator: with cchMax 4, "Button" is cut to "But" and 3 is
  // returned.
  if (n > cchMax - 1) n = cchMax - 1;
  std::memcpy(pch, w->className.data(), static_cast<std::size_t>(n));
  pch[n] = 0;
  return n;
}

}  // namespace pm
