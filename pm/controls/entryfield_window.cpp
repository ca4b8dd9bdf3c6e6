// The entry field window procedure: text, limit and selection messages, the keyboard and the
// mouse, scrolling to the cursor, and the notifications to the owner.
#include <algorithm>
#include <cstring>

#include "controls/control_edit_keys.h"
#include "controls/control_window.h"
#include "controls/entryfield_state.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

EditKeyContext ContextOf(HWND hwnd, EntryFieldState& s) {
  const ULONG style = ControlStyle(hwnd);
  return EditKeyContext{s.edit, (style & ES_READONLY) != 0, (style & ES_UNREADABLE) != 0, false,
                        &s.insertMode, {}};
}

// Scrolls so that the cursor is inside the text area, and no further than the text needs.
void ScrollToCursor(HWND hwnd, EntryFieldState& s) {
  const RECTL area = EntryFieldTextArea(hwnd);
  const LONG room = std::max<LONG>(1, area.xRight - area.xLeft - 1);
  const std::string shown = EntryFieldShownText(hwnd, s);
  const LONG cursor = s.metrics.width(std::string_view(shown).substr(0, s.edit.cursor()));
  const LONG width = s.metrics.width(shown);
  LONG scroll = s.scroll;
  if (cursor - scroll > room) scroll = cursor - room;
  if (cursor < scroll) scroll = std::max<LONG>(0, cursor - room / 3);
  scroll = std::clamp<LONG>(scroll, 0, std::max<LONG>(0, width - room));
  if (scroll == s.scroll) return;
  s.scroll = scroll;
  NotifyOwner(hwnd, EN_SCROLL);
}

// After the text or the selection changed: keep the cursor shown, repaint, tell the owner.
void Changed(HWND hwnd, EntryFieldState& s, const EditKeyResult& r) {
  ScrollToCursor(hwnd, s);
  WinInvalidateRect(hwnd, nullptr, FALSE);
  if (r.changed) {
    s.changed = true;
    NotifyOwner(hwnd, EN_CHANGE);
  }
  if (r.overflow && WinIsWindow(0, hwnd)) NotifyOwner(hwnd, EN_OVERFLOW);
}

std::size_t OffsetAtX(HWND hwnd, const EntryFieldState& s, LONG x) {
  return s.metrics.offsetAt(EntryFieldShownText(hwnd, s), x - EntryFieldTextOrigin(hwnd, s));
}

MRESULT SetParams(HWND hwnd, EntryFieldState& s, const WNDPARAMS* wp) {
  if (!wp || !(wp->fsStatus & WPM_TEXT)) return TRUE;
  const std::string_view text(wp->pszText ? wp->pszText : "", wp->pszText ? wp->cchText : 0);
  EditKeyResult r;
  r.changed = s.edit.setText(text);
  s.scroll = 0;
  Changed(hwnd, s, r);
  return TRUE;
}

MRESULT QueryParams(const EntryFieldState& s, WNDPARAMS* wp) {
  if (!wp) return FALSE;
  const std::string& text = s.edit.text();
  if (wp->fsStatus & WPM_TEXT) {
    ULONG n = 0;
    if (wp->pszText && wp->cchText > 0) {
      n = std::min<ULONG>(static_cast<ULONG>(text.size()), wp->cchText - 1);
      std::memcpy(wp->pszText, text.data(), n);
      wp->pszText[n] = 0;
    }
    wp->cchText = n;
  } else if (wp->fsStatus & WPM_CCHTEXT) {
    wp->cchText = static_cast<ULONG>(text.size());
  }
  return TRUE;
}

void Press(HWND hwnd, EntryFieldState& s, MPARAM mp1, MPARAM mp2, bool dblclk) {
  WinSetFocus(HWND_DESKTOP, hwnd);
  const std::size_t at = OffsetAtX(hwnd, s, MousePoint(mp1).x);
  if (dblclk) {
    const auto [from, to] = s.edit.wordAt(at);
    s.edit.select(from, to);
  } else {
    s.edit.moveCursor(at, (static_cast<USHORT>(SHORT2FROMMP(mp2)) & KC_SHIFT) != 0);
    s.tracking = true;
    WinSetCapture(HWND_DESKTOP, hwnd);
  }
  Changed(hwnd, s, {});
}

void Focus(HWND hwnd, EntryFieldState& s, bool gained) {
  if (!gained && s.tracking) {
    s.tracking = false;
    if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  }
  WinInvalidateRect(hwnd, nullptr, FALSE);
  NotifyOwner(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

MRESULT EntryFieldWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    EntryFieldState* s = AttachControlState<EntryFieldState>(hwnd);
    s->metrics = TextMetrics::OfWindow(hwnd);
    const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
    if (cs && cs->pszText) s->edit.setText(cs->pszText);
    return 0;
  }
  if (msg == WM_DESTROY) {
    DetachControlState<EntryFieldState>(hwnd);
    return 0;
  }
  EntryFieldState* s = ControlState<EntryFieldState>(hwnd);
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT:
      PaintEntryField(hwnd, *s);
      return 0;
    case WM_SETWINDOWPARAMS:
      return SetParams(hwnd, *s, static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_QUERYWINDOWPARAMS:
      return QueryParams(*s, static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_SIZE:
      ScrollToCursor(hwnd, *s);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
      Focus(hwnd, *s, SHORT1FROMMP(mp2) != 0);
      return 0;
    case WM_ENABLE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      Press(hwnd, *s, mp1, mp2, msg == WM_BUTTON1DBLCLK);
      return TRUE;
    case WM_MOUSEMOVE:
      WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE));
      if (s->tracking) {
        s->edit.moveCursor(OffsetAtX(hwnd, *s, MousePoint(mp1).x), true);
        Changed(hwnd, *s, {});
      }
      return TRUE;
    case WM_BUTTON1UP:
      if (!s->tracking) break;
      s->tracking = false;
      if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
      return TRUE;
    case WM_CHAR: {
      EditKeyContext ctx = ContextOf(hwnd, *s);
      const EditKeyResult r = EditKey(hwnd, ctx, CharMsg(mp1, mp2));
      if (!r.handled) break;
      Changed(hwnd, *s, r);
      return TRUE;
    }
    case EM_QUERYCHANGED: {
      const bool was = s->changed;
      s->changed = false;
      return was ? TRUE : FALSE;
    }
    case EM_QUERYSEL:
      return MRFROM2SHORT(static_cast<SHORT>(s->edit.selMin()), static_cast<SHORT>(s->edit.selMax()));
    case EM_SETSEL:
      s->edit.select(static_cast<USHORT>(SHORT1FROMMP(mp1)), static_cast<USHORT>(SHORT2FROMMP(mp1)));
      Changed(hwnd, *s, {});
      return TRUE;
    case EM_SETTEXTLIMIT: {
      const SHORT n = SHORT1FROMMP(mp1);
      EditKeyResult r;
      r.changed = s->edit.setLimit(static_cast<std::size_t>(n > 0 ? n : kEntryFieldDefaultLimit));
      Changed(hwnd, *s, r);
      return TRUE;
    }
    case EM_CUT:
    case EM_COPY:
    case EM_CLEAR:
    case EM_PASTE: {
      EditKeyContext ctx = ContextOf(hwnd, *s);
      if (msg == EM_COPY) return EditCopy(hwnd, ctx) ? TRUE : FALSE;
      const EditKeyResult r = msg == EM_CUT ? EditCut(hwnd, ctx)
                              : msg == EM_PASTE ? EditPaste(hwnd, ctx) : EditClear(ctx);
      Changed(hwnd, *s, r);
      return r.changed ? TRUE : FALSE;
    }
    case EM_QUERYREADONLY:
      return (ControlStyle(hwnd) & ES_READONLY) ? TRUE : FALSE;
    case EM_SETREADONLY: {
      const ULONG style = ControlStyle(hwnd);
      WinSetWindowULong(hwnd, QWL_STYLE, SHORT1FROMMP(mp1) ? (style | ES_READONLY) : (style & ~ES_READONLY));
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return (style & ES_READONLY) ? TRUE : FALSE;
    }
    case WM_QUERYDLGCODE:
      return DLGC_ENTRYFIELD;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const SystemClass kEntryFieldClass{WC_ENTRYFIELD, EntryFieldWindowProc, 0, kControlWindowBytes};

}  // namespace
}  // namespace pm::detail
