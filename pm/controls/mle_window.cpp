// The multi-line edit window procedure: text with line breaks, limits and selections, keyboard
// and mouse editing, its scroll bars, and the notifications to the owner.
#include <algorithm>
#include <cstring>

#include "controls/control_window.h"
#include "controls/mle_state.h"
#include "pm/frame.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

// Handles every message of the control through one window procedure, with all state in a MleState
// attached at WM_CREATE and detached at WM_DESTROY. Text edits go to s.edit. Changed then brings
// layout, scroll position, painting and owner notifications into line with the new text, in that
// order. Messages that depend on lines are answered here, while the rest go to EditControlMessage
// with hooks that call back for hit testing, finished edits and line movement. Line positions come
// from the last MleLayout, so text must be laid out again before lines are used.
constexpr LONG kHorzLineStep = 8;

// Line breaks arrive as "\n", "\r\n" or "\r" and are kept as "\n".
std::string UnifyBreaks(std::string_view text) {
  // The result is never longer than the input, so one reserve is enough. "a\r\nb\rc" becomes
  // "a\nb\nc", while "\n\r" counts as two breaks.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// These are the keys for which LineMove uses wantedX. WM_CHAR keeps the column for exactly this
// set; a key left out here would lose its column before each move.
bool IsVertical(USHORT vkey) {
  return vkey == VK_UP || vkey == VK_DOWN || vkey == VK_PAGEUP || vkey == VK_PAGEDOWN;
}

// The offset on `line` nearest to column x, staying on the line when it is wrapped.
std::size_t OnLineAt(const MleState& s, std::size_t line, LONG x) {
  std::size_t at = s.metrics.offsetAt(MleLineText(s, line), x);
  // The offset just past a wrapped line is also the start of the next one, so without the step
  // back the cursor would land a line too low.
  if (at == s.lines[line].length && at > 0 && MleIsWrapped(s, line)) --at;
  return s.lines[line].start + at;
}

std::size_t LineMove(HWND hwnd, MleState& s, USHORT vkey, std::size_t pos) {
  const std::size_t line = MleLineOf(s, pos);
  const MleLine& l = s.lines[line];
  if (vkey == VK_HOME) return l.start;
  // End stops before the last character of a wrapped line: with start 10 and length 5 it gives 14,
  // because 15 already belongs to the next line. At the end of a paragraph it gives 15.
  if (vkey == VK_END) return l.start + l.length - ((MleIsWrapped(s, line) && l.length > 0) ? 1 : 0);
  if (s.wantedX < 0) s.wantedX = s.metrics.width(MleLineText(s, line).substr(0, pos - l.start));
  // A page keeps one line of the old view in sight: 10 visible lines move by 9. With a single
  // visible line it still moves by 1.
  const std::size_t page = std::max<std::size_t>(1, MleVisibleLines(hwnd, s) - (MleVisibleLines(hwnd, s) > 1 ? 1 : 0));
  const std::size_t last = s.lines.size() - 1;
  std::size_t to = line;
  switch (vkey) {
    case VK_UP: to = line ? line - 1 : 0; break;
    case VK_DOWN: to = std::min(last, line + 1); break;
    case VK_PAGEUP: to = line > page ? line - page : 0; break;
    case VK_PAGEDOWN: to = std::min(last, line + page); break;
    default: break;
  }
  return OnLineAt(s, to, s.wantedX);
}

EditKeyContext ContextOf(HWND hwnd, MleState& s) {
  EditKeyContext ctx{s.edit, (ControlStyle(hwnd) & MLS_READONLY) != 0, false, true, &s.insertMode, {}};
  // The callback holds s by reference, so the context must not outlive the control's state.
  ctx.lineMove = [hwnd, &s](USHORT vkey, std::size_t pos) { return LineMove(hwnd, s, vkey, pos); };
  return ctx;
}

// Follows every edit or selection change. The layout has to be current before scrolling, since the
// cursor's line is looked up in it. Notifications come last because the owner may destroy the
// window while handling one; callers therefore must not touch s after this returns.
void Changed(HWND hwnd, MleState& s, const EditKeyResult& r) {
  if (r.changed) MleLayout(hwnd, s);
  MleScrollToCursor(hwnd, s);
  WinInvalidateRect(hwnd, nullptr, FALSE);
  if (r.changed) {
    s.changed = true;
    NotifyOwner(hwnd, MLN_CHANGE);
  }
  // MLN_CHANGE may have ended the window, so its existence is checked again before the second
  // notification.
  if (r.overflow && WinIsWindow(0, hwnd)) NotifyOwner(hwnd, MLN_OVERFLOW);
}

MRESULT SetParams(HWND hwnd, MleState& s, const WNDPARAMS* wp) {
  std::size_t length = 0;
  const char* given = SetTextParams(wp, &length);
  // Parameters that carry no text leave the edit as it is.
  if (!given) return TRUE;
  const std::string_view text(given, length);
  EditKeyResult r;
  r.changed = s.edit.setText(UnifyBreaks(text));
  s.firstLine = 0;
  s.xScroll = 0;
  MleLayout(hwnd, s);
  Changed(hwnd, s, r);
  return TRUE;
}

void Scrolled(HWND hwnd, MleState& s, bool vertical, USHORT code, SHORT pos) {
  if (vertical) {
    const std::size_t visible = MleVisibleLines(hwnd, s);
    // The last page stays full: 30 lines with 10 visible allow a first line of at most 20. When
    // everything fits, the only position is 0.
    const std::size_t maxFirst = s.lines.size() > visible ? s.lines.size() - visible : 0;
    LONG first = static_cast<LONG>(s.firstLine);
    switch (code) {
      case SB_LINEUP: --first; break;
      case SB_LINEDOWN: ++first; break;
      case SB_PAGEUP: first -= static_cast<LONG>(visible); break;
      case SB_PAGEDOWN: first += static_cast<LONG>(visible); break;
      case SB_SLIDERTRACK:
      case SB_SLIDERPOSITION: first = pos; break;
      default: return;
    }
    s.firstLine = static_cast<std::size_t>(std::clamp<LONG>(first, 0, static_cast<LONG>(maxFirst)));
  } else {
    const RECTL a = MleTextArea(hwnd, s);
    // The horizontal limit is read back from the scroll bar's range rather than measured again
    // from the text.
    const SHORT last = SHORT2FROMMR(WinSendMsg(s.hbar, SBM_QUERYRANGE, 0, 0));
    LONG x = s.xScroll;
    switch (code) {
      case SB_LINELEFT: x -= kHorzLineStep; break;
      case SB_LINERIGHT: x += kHorzLineStep; break;
      case SB_PAGELEFT: x -= a.xRight - a.xLeft; break;
      case SB_PAGERIGHT: x += a.xRight - a.xLeft; break;
      case SB_SLIDERTRACK:
      case SB_SLIDERPOSITION: x = pos; break;
      default: return;
    }
    s.xScroll = std::clamp<LONG>(x, 0, std::max<LONG>(0, last));
  }
  MleUpdateBars(hwnd, s);
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void Create(HWND hwnd, const CREATESTRUCT* cs) {
  MleState* s = AttachControlState<MleState>(hwnd);
  // The layout at the end of this function measures text, so the metrics must be set first.
  s->metrics = TextMetrics::OfWindow(hwnd);
  const ULONG style = ControlStyle(hwnd);
  // The bars start with no size; MlePlaceBars gives them their place on WM_SIZE. They exist before
  // the first layout because the text area lies beside them.
  if (style & MLS_VSCROLL)
    s->vbar = WinCreateWindow(hwnd, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, hwnd, HWND_TOP,
                              FID_VERTSCROLL, nullptr, nullptr);
  if (style & MLS_HSCROLL)
    s->hbar = WinCreateWindow(hwnd, WC_SCROLLBAR, "", WS_VISIBLE | SBS_HORZ, 0, 0, 0, 0, hwnd, HWND_TOP,
                              FID_HORZSCROLL, nullptr, nullptr);
  // The initial text is set without going through Changed, so the owner gets no MLN_CHANGE for it.
  if (cs && cs->pszText) s->edit.setText(UnifyBreaks(cs->pszText));
  MleLayout(hwnd, *s);
}

MRESULT QuerySel(const MleState& s, ULONG mode) {
  switch (mode) {
    case MLFQS_MINSEL: return static_cast<MRESULT>(s.edit.selMin());
    case MLFQS_MAXSEL: return static_cast<MRESULT>(s.edit.selMax());
    case MLFQS_ANCHORSEL: return static_cast<MRESULT>(s.edit.anchor());
    case MLFQS_CURSORSEL: return static_cast<MRESULT>(s.edit.cursor());
    default:
      // The combined answer has 16 bits for each end, so an offset of 70000 is reported as 65535.
      // The modes above return one offset uncut.
      return MRFROM2SHORT(static_cast<SHORT>(std::min<std::size_t>(s.edit.selMin(), 0xFFFF)),
                          static_cast<SHORT>(std::min<std::size_t>(s.edit.selMax(), 0xFFFF)));
  }
}

// Message offsets are signed; a negative one is handed on as EditText::kNoLimit.
std::size_t Offset(MPARAM mp) {
  const auto v = static_cast<LONG>(LONGFROMMP(mp));
  return v < 0 ? EditText::kNoLimit : static_cast<std::size_t>(v);
}

// Gives the shared edit code this control's own message numbers and read-only style.
constexpr EditMessageSet kMleMessages{MLM_CUT, MLM_COPY, MLM_CLEAR, MLM_PASTE, MLM_QUERYCHANGED,
                                      MLM_SETREADONLY, MLM_QUERYREADONLY, MLS_READONLY};

MRESULT MleWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    Create(hwnd, static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2)));
    return 0;
  }
  if (msg == WM_DESTROY) {
    DetachControlState<MleState>(hwnd);
    return 0;
  }
  MleState* s = ControlState<MleState>(hwnd);
  // Without state, before WM_CREATE or after WM_DESTROY, only default processing is possible.
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT:
      PaintMle(hwnd, *s);
      return 0;
    case WM_SIZE:
      // Bars, layout, scrolling: the new width decides the line breaks, and those decide where the
      // cursor's line is.
      MlePlaceBars(hwnd, *s);
      MleLayout(hwnd, *s);
      MleScrollToCursor(hwnd, *s);
      return 0;
    case WM_SETWINDOWPARAMS:
      return SetParams(hwnd, *s, static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1)));
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      s->wantedX = -1;  // and on below
      break;
    case WM_CHAR: {
      // Up and Down keep to the column they started in; every other key forgets it.
      const CHARMSG cm = CharMsg(mp1, mp2);
      // Key releases are ignored, so letting go of Shift between two Down presses does not lose
      // the column. The key itself is handled after the switch.
      if (!(cm.fs & KC_KEYUP) && !((cm.fs & KC_VIRTUALKEY) && IsVertical(cm.vkey))) s->wantedX = -1;
      break;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scrolled(hwnd, *s, msg == WM_VSCROLL, static_cast<USHORT>(SHORT2FROMMP(mp2)), SHORT1FROMMP(mp2));
      return 0;
    case MLM_SETTEXTLIMIT: {
      const auto n = static_cast<LONG>(LONGFROMMP(mp1));
      EditKeyResult r;
      // Zero or a negative number removes the limit, and MLM_QUERYTEXTLIMIT then answers -1.
      r.changed = s->edit.setLimit(n > 0 ? static_cast<std::size_t>(n) : EditText::kNoLimit);
      Changed(hwnd, *s, r);
      return TRUE;
    }
    case MLM_QUERYTEXTLIMIT:
      return s->edit.limit() == EditText::kNoLimit ? static_cast<MRESULT>(-1) : static_cast<MRESULT>(s->edit.limit());
    case MLM_SETSEL:
      s->edit.select(Offset(mp1), Offset(mp2));
      s->wantedX = -1;
      Changed(hwnd, *s, {});
      return TRUE;
    case MLM_QUERYSEL:
      return QuerySel(*s, LONGFROMMP(mp1));
    case MLM_QUERYSELTEXT: {
      const std::string sel = s->edit.selection();
      // The buffer must hold the selection plus a terminating zero. With a null buffer only the
      // length is returned, so a caller can ask for the size first.
      if (char* buf = static_cast<char*>(PVOIDFROMMP(mp1))) {
        std::memcpy(buf, sel.data(), sel.size());
        buf[sel.size()] = 0;
      }
      return static_cast<MRESULT>(sel.size());
    }
    case MLM_QUERYLINECOUNT:
      return static_cast<MRESULT>(s->lines.size());
    case MLM_QUERYTEXTLENGTH:
      return static_cast<MRESULT>(s->edit.size());
    case MLM_SETFIRSTLINE:
      // Setting the first line takes the path of a slider move, and so gets the same clamping and
      // bar update.
      Scrolled(hwnd, *s, true, SB_SLIDERPOSITION, SHORT1FROMMP(mp1));
      return TRUE;
    case MLM_QUERYFIRSTLINE:
      return static_cast<MRESULT>(s->firstLine);
    case MLM_INSERT: {
      EditKeyResult r{true, false, false};
      if (const char* text = static_cast<const char*>(PVOIDFROMMP(mp1)))
        r.changed = s->edit.replaceSelection(UnifyBreaks(text), &r.overflow);
      Changed(hwnd, *s, r);
      return TRUE;
    }
    case WM_QUERYDLGCODE:
      return DLGC_MLE;
    default:
      break;
  }
  // The hooks capture the state pointer and are built afresh for each message, so they are valid
  // only during this call.
  const EditHooks hooks{[hwnd, s](POINTL p) { return MleOffsetAt(hwnd, *s, p); },
                        [hwnd, s](const EditKeyResult& r) { Changed(hwnd, *s, r); },
                        [hwnd, s] { return ContextOf(hwnd, *s); }};
  MRESULT result = 0;
  if (EditControlMessage(hwnd, msg, mp1, mp2, *s, kMleMessages, hooks, &result)) return result;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const SystemClass kMleClass{WC_MLE, MleWindowProc, CS_SIZEREDRAW | CS_CLIPCHILDREN, kControlWindowBytes};

}  // namespace
}  // namespace pm::detail
