// The entry field window procedure: text, limit and selection messages, the keyboard and the
// mouse, scrolling to the cursor, and the notifications to the owner.
#include <algorithm>

#include "controls/control_window.h"
#include "controls/entryfield_state.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

// Built afresh for each use, so a changed read-only style applies to the next key. The empty
// lineMove sends Home and End to the ends of the text.
EditKeyContext ContextOf(HWND hwnd, EntryFieldState& s) {
  const ULONG style = ControlStyle(hwnd);
  return EditKeyContext{s.edit, (style & ES_READONLY) != 0, (style & ES_UNREADABLE) != 0, false,
                        &s.insertMode, {}};
}

// Scrolls so that the cursor is inside the text area, and no further than the text needs.
void ScrollToCursor(HWND hwnd, EntryFieldState& s) {
  const RECTL area = EntryFieldTextArea(hwnd);
  // One pixel is held back so that a cursor at the full scroll distance still falls on the last
  // column inside the area. The minimum of 1 covers a window too narrow for text.
  const LONG room = std::max<LONG>(1, area.xRight - area.xLeft - 1);
  const std::string shown = EntryFieldShownText(hwnd, s);
  // Measuring the shown text makes a password field scroll by its asterisks; both strings have the
  // same length, so the cursor offset fits either.
  const LONG cursor = s.metrics.width(std::string_view(shown).substr(0, s.edit.cursor()));
  const LONG width = s.metrics.width(shown);
  LONG scroll = s.scroll;
  // With room 100 and scroll 0, a cursor at 130 scrolls to 30, just into view. Going left, a
  // cursor at 50 with scroll 90 scrolls to 17, which also shows a third of the room before it.
  if (cursor - scroll > room) scroll = cursor - room;
  if (cursor < scroll) scroll = std::max<LONG>(0, cursor - room / 3);
  // After a deletion this pulls the text back: width 120 in room 100 allows at most 20, and a text
  // that fits allows 0.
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
    // Set before the notification, so an owner that sends EM_QUERYCHANGED while handling EN_CHANGE
    // gets TRUE.
    s.changed = true;
    NotifyOwner(hwnd, EN_CHANGE);
  }
  // The owner may destroy the window while handling EN_CHANGE, and the state goes with it, so the
  // window is checked first and s is not used again.
  if (r.overflow && WinIsWindow(0, hwnd)) NotifyOwner(hwnd, EN_OVERFLOW);
}

std::size_t OffsetAtX(HWND hwnd, const EntryFieldState& s, LONG x) {
  // Uses the same origin as the painting, so scrolling and alignment are already accounted for in
  // the hit.
  return s.metrics.offsetAt(EntryFieldShownText(hwnd, s), x - EntryFieldTextOrigin(hwnd, s));
}

MRESULT SetParams(HWND hwnd, EntryFieldState& s, const WNDPARAMS* wp) {
  std::size_t length = 0;
  const char* given = SetTextParams(wp, &length);
  if (!given) return TRUE;
  const std::string_view text(given, length);
  EditKeyResult r;
  r.changed = s.edit.setText(text);
  // setText has put the cursor at the start, so the scroll follows directly and no EN_SCROLL is
  // sent for it.
  s.scroll = 0;
  Changed(hwnd, s, r);
  return TRUE;
}

// The values must follow the field order of EditMessageSet; all are ULONG, so a swapped pair would
// still compile.
constexpr EditMessageSet kEntryFieldMessages{EM_CUT, EM_COPY, EM_CLEAR, EM_PASTE, EM_QUERYCHANGED,
                                             EM_SETREADONLY, EM_QUERYREADONLY, ES_READONLY};

MRESULT EntryFieldWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    EntryFieldState* s = AttachControlState<EntryFieldState>(hwnd);
    s->metrics = TextMetrics::OfWindow(hwnd);
    const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
    // Goes straight to the text instead of through Changed, so the owner gets no EN_CHANGE for the
    // initial text.
    if (cs && cs->pszText) s->edit.setText(cs->pszText);
    return 0;
  }
  if (msg == WM_DESTROY) {
    DetachControlState<EntryFieldState>(hwnd);
    return 0;
  }
  EntryFieldState* s = ControlState<EntryFieldState>(hwnd);
  // Covers messages that arrive before WM_CREATE or after WM_DESTROY, when no state is attached.
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT:
      PaintEntryField(hwnd, *s);
      return 0;
    case WM_SETWINDOWPARAMS:
      return SetParams(hwnd, *s, static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_SIZE:
      ScrollToCursor(hwnd, *s);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case EM_QUERYSEL:
      return MRFROM2SHORT(static_cast<SHORT>(s->edit.selMin()), static_cast<SHORT>(s->edit.selMax()));
    case EM_SETSEL:
      // Read as unsigned, 0xFFFF means 65535, which select clamps to the end of a shorter text.
      s->edit.select(static_cast<USHORT>(SHORT1FROMMP(mp1)), static_cast<USHORT>(SHORT2FROMMP(mp1)));
      Changed(hwnd, *s, {});
      return TRUE;
    case EM_SETTEXTLIMIT: {
      const SHORT n = SHORT1FROMMP(mp1);
      EditKeyResult r;
      // Zero or a negative limit restores the default. Text cut by a lower limit counts as a
      // change and sends EN_CHANGE.
      r.changed = s->edit.setLimit(static_cast<std::size_t>(n > 0 ? n : kEntryFieldDefaultLimit));
      Changed(hwnd, *s, r);
      return TRUE;
    }
    case WM_QUERYDLGCODE:
      return DLGC_ENTRYFIELD;
    default:
      break;
  }
  const EditHooks hooks{[hwnd, s](POINTL p) { return OffsetAtX(hwnd, *s, p.x); },
                        [hwnd, s](const EditKeyResult& r) { Changed(hwnd, *s, r); },
                        [hwnd, s] { return ContextOf(hwnd, *s); }};
  MRESULT result = 0;
  if (EditControlMessage(hwnd, msg, mp1, mp2, *s, kEntryFieldMessages, hooks, &result)) return result;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const SystemClass kEntryFieldClass{WC_ENTRYFIELD, EntryFieldWindowProc, 0, kControlWindowBytes};

}  // namespace
}  // namespace pm::detail
