// Window words, the reserved words (id, style, procedure) and the window text.
#include <cstring>

#include "win/internal.h"

namespace pm {

using namespace detail;

namespace {

// The slot of a non-negative offset, or null outside the class's window words.
MPARAM* Slot(Window* w, LONG index) {
  // Even offsets pass, so that the USHORT calls can reach the upper half of a slot: offset 6 gives
  // slot 1. The ULONG and pointer calls turn down offsets that are not multiples of four
  // themselves.
  if (!w || index < 0 || (index % 2) != 0) return nullptr;
  std::size_t slot = static_cast<std::size_t>(index) / 4;
  return slot < w->words.size() ? &w->words[slot] : nullptr;
}

}  // namespace

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
  Window* w = Win(hwnd);
  if (!w) return 0;
  switch (index) {
    case QWL_STYLE: return w->style;
    case QWS_ID: return w->id;
    case QWL_HMQ: return Wm().hmq;
    case QWL_HWNDFOCUSSAVE: return w->focusSave;
  }
  // A bad offset and a stored zero both come back as 0, so a caller cannot tell them apart.
  MPARAM* s = Slot(w, index);
  return s && index % 4 == 0 ? static_cast<ULONG>(*s) : 0;
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  switch (index) {
    case QWL_STYLE:
      // Visibility and the clip styles decide who owns which pixels.
      if ((w->style ^ ul) & (WS_VISIBLE | WS_CLIPCHILDREN | WS_SEETHROUGH)) GeometryChanged();
      // Only the bits change here: unlike WinSetWindowPos, this sends no WM_SHOW and exposes
      // nothing.
      w->style = ul;
      return TRUE;
    case QWS_ID: w->id = static_cast<USHORT>(ul); return TRUE;
    // A handle that names no window is stored as 0, and the call still succeeds.
    case QWL_HWNDFOCUSSAVE: w->focusSave = Win(ul) ? ul : 0; return TRUE;
  }
  MPARAM* s = Slot(w, index);
  if (!s || index % 4 != 0) return FALSE;
  *s = ul;
  return TRUE;
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
  Window* w = Win(hwnd);
  if (!w) return 0;
  if (index == QWS_ID) return w->id;
  MPARAM* s = Slot(w, index);
  if (!s) return 0;
  // Offset 4 gives shift 0, the low half of slot 1; offset 6 gives shift 16, its high half.
  int shift = (index % 4) * 8;
  return static_cast<USHORT>((*s >> shift) & 0xFFFF);
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  if (index == QWS_ID) {
    w->id = us;
    return TRUE;
  }
  MPARAM* s = Slot(w, index);
  if (!s) return FALSE;
  int shift = (index % 4) * 8;
  // Only the low 32 bits of a slot are its ULONG; writing a half keeps the rest.
  MPARAM v = *s & 0xFFFFFFFFu;
  // Writing 0x1234 at offset 2 over 0xAAAABBBB first leaves 0x0000BBBB, then makes 0x1234BBBB.
  v &= ~(static_cast<MPARAM>(0xFFFF) << shift);
  v |= static_cast<MPARAM>(us) << shift;
  *s = v;
  return TRUE;
}

void* WinQueryWindowPtr(HWND hwnd, LONG index) {
  Window* w = Win(hwnd);
  if (!w) return nullptr;
  if (index == QWP_PFNWP) return reinterpret_cast<void*>(w->proc);
  MPARAM* s = Slot(w, index);
  return s && index % 4 == 0 ? reinterpret_cast<void*>(*s) : nullptr;
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, void* p) {
  Window* w = Win(hwnd);
  if (!w) return FALSE;
  if (index == QWP_PFNWP) {
    // A null procedure is refused and the present one stays in place.
    if (!p) return FALSE;
    w->proc = reinterpret_cast<PFNWP>(p);
    return TRUE;
  }
  // A pointer fills one whole slot, yet its offset still counts in steps of four bytes.
  MPARAM* s = Slot(w, index);
  if (!s || index % 4 != 0) return FALSE;
  *s = reinterpret_cast<MPARAM>(p);
  return TRUE;
}

PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
  Window* w = Win(hwnd);
  if (!w || !pfnwp) return nullptr;
  PFNWP old = w->proc;
  // CallProc reads this field at each call, so the next message already reaches the new procedure.
  // The old one is returned for the new one to pass messages on to.
  w->proc = pfnwp;
  return old;
}

PFNWP WinQueryWindowProc(HWND hwnd) {
  Window* w = Win(hwnd);
  return w ? w->proc : nullptr;
}

// The text travels as a message, so the window's procedure may keep it in its own way;
// DefWindowParams stores it in the record if the message gets that far. Null is sent as an empty
// string.
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
  if (!Win(hwnd)) return FALSE;
  WNDPARAMS wp;
  wp.fsStatus = WPM_TEXT;
  wp.cchText = pszText ? static_cast<ULONG>(std::strlen(pszText)) : 0;
  wp.pszText = const_cast<PSZ>(pszText ? pszText : "");
  return WinSendMsg(hwnd, WM_SETWINDOWPARAMS, MPFROMP(&wp), 0) ? TRUE : FALSE;
}

LONG WinQueryWindowTextLength(HWND hwnd) {
  if (!Win(hwnd)) return 0;
  WNDPARAMS wp;
  wp.fsStatus = WPM_CCHTEXT;
  WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, MPFROMP(&wp), 0);
  return static_cast<LONG>(wp.cchText);
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, char* pchBuffer) {
  if (!pchBuffer || cchBufferMax <= 0) return 0;
  // Terminated before the window is looked up, so an unknown handle still leaves the caller an
  // empty string.
  pchBuffer[0] = 0;
  if (!Win(hwnd)) return 0;
  WNDPARAMS wp;
  wp.fsStatus = WPM_TEXT;
  wp.cchText = static_cast<ULONG>(cchBufferMax);
  wp.pszText = pchBuffer;
  WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, MPFROMP(&wp), 0);
  LONG n = static_cast<LONG>(wp.cchText);
  // The count comes from whichever procedure answered and may exceed the buffer: with 10 bytes, a
  // reported 15 becomes 9, which leaves room for the terminator.
  if (n > cchBufferMax - 1) n = cchBufferMax - 1;
  if (n < 0) n = 0;
  pchBuffer[n] = 0;
  return n;
}

namespace detail {

// The default handling of the window-parameter messages: the text kept in the window record.
MRESULT DefWindowParams(HWND hwnd, ULONG msg, WNDPARAMS* wp) {
  Window* w = Win(hwnd);
  if (!w || !wp) return FALSE;
  if (msg == WM_SETWINDOWPARAMS) {
    if (wp->fsStatus & WPM_TEXT)
      w->text.assign(wp->pszText ? wp->pszText : "", wp->pszText ? wp->cchText : 0);
    return TRUE;
  }
  ULONG asked = wp->fsStatus;
  if (asked & WPM_TEXT) {
    // cchText is the buffer size on the way in and the text length on the way out.
    ULONG room = wp->cchText;
    ULONG n = static_cast<ULONG>(w->text.size());
    if (room == 0 || !wp->pszText) {
      n = 0;
    } else {
      // One byte is kept for the terminator: "window" with room for 5 is copied as "wind", and
      // cchText becomes 4.
      if (n > room - 1) n = room - 1;
      std::memcpy(wp->pszText, w->text.data(), n);
      wp->pszText[n] = 0;
    }
    // This is the number of characters copied. The full length is reported only when WPM_CCHTEXT
    // is asked for without WPM_TEXT.
    wp->cchText = n;
  } else if (asked & WPM_CCHTEXT) {
    wp->cchText = static_cast<ULONG>(w->text.size());
  }
  return TRUE;
}

}  // namespace detail

}  // namespace pm
