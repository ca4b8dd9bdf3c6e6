// Scroll bars (class WC_SCROLLBAR), as frames and user-draw areas use them: two arrow buttons,
// a shaft and a thumb whose length shows the visible part. Presses on the arrows and the shaft
// report line and page steps (repeated while held), dragging the thumb reports its position;
// the owner moves the bar itself with SBM_SETPOS. The arrow keys, Page up/down, Home and End
// given to the bar report the same steps.
#include <algorithm>
#include <unordered_map>

#include "pm/frame.h"
#include "win/frame_draw.h"
#include "win/system_classes.h"

namespace pm::detail {
namespace {

enum class Part { None, Back, Forward, PageBack, PageForward, Thumb };

constexpr ULONG kRepeatTimer = 1;
constexpr ULONG kFirstRepeatMs = 300;
constexpr ULONG kRepeatMs = 60;
constexpr LONG kMinThumb = 8;

struct BarState {
  bool vertical = false;
  SHORT first = 0, last = 0, pos = 0;
  SHORT visible = 0, total = 0;  // thumb size; total 0: the thumb fills what it can
  Part pressed = Part::None;
  POINTL pointer;      // last pointer position while pressed
  LONG grab = 0;       // thumb drag: pointer offset into the thumb along the bar
  SHORT trackPos = 0;  // thumb drag: the position shown and reported
};

std::unordered_map<HWND, BarState>& Bars() {
  static std::unordered_map<HWND, BarState> bars;
  return bars;
}

BarState* StateOf(HWND hwnd) {
  auto it = Bars().find(hwnd);
  return it == Bars().end() ? nullptr : &it->second;
}

// Geometry along the bar's axis, measured from its "first" end (top or left).
struct Geometry {
  LONG length = 0, thickness = 0;  // of the whole bar
  LONG arrow = 0;                  // each arrow button
  LONG shaft0 = 0, shaft1 = 0;     // the shaft between the arrows
  LONG thumb0 = 0, thumb1 = 0;     // the thumb inside the shaft
};

Geometry Measure(HWND hwnd, const BarState& s) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  Geometry g;
  g.length = s.vertical ? r.yTop : r.xRight;
  g.thickness = s.vertical ? r.xRight : r.yTop;
  g.arrow = std::min(g.thickness, g.length / 2);
  g.shaft0 = g.arrow;
  g.shaft1 = g.length - g.arrow;
  const LONG shaft = std::max<LONG>(0, g.shaft1 - g.shaft0);
  // Without a thumb size the thumb is square; with one it shows visible / total of the shaft.
  LONG thumb = std::min(shaft, g.thickness);
  if (s.total > 0)
    thumb = s.visible >= s.total ? shaft
                                 : std::max<LONG>(std::min(kMinThumb, shaft),
                                                  shaft * std::max<SHORT>(s.visible, 0) / s.total);
  const LONG range = s.last - s.first;
  const SHORT shown = s.pressed == Part::Thumb ? s.trackPos : s.pos;
  const LONG offset = range > 0 ? (shaft - thumb) * (shown - s.first) / range : 0;
  g.thumb0 = g.shaft0 + offset;
  g.thumb1 = g.thumb0 + thumb;
  return g;
}

// Distance of a window point from the bar's first end.
LONG Along(HWND hwnd, const BarState& s, POINTL p) {
  if (!s.vertical) return p.x;
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  return r.yTop - 1 - p.y;
}

Part PartAt(HWND hwnd, const BarState& s, POINTL p) {
  const Geometry g = Measure(hwnd, s);
  const LONG a = Along(hwnd, s, p);
  if (a < 0 || a >= g.length) return Part::None;
  if (a < g.shaft0) return Part::Back;
  if (a >= g.shaft1) return Part::Forward;
  if (s.last <= s.first) return Part::None;  // nothing to scroll: the shaft is inert
  if (a < g.thumb0) return Part::PageBack;
  if (a >= g.thumb1) return Part::PageForward;
  return Part::Thumb;
}

void Notify(HWND hwnd, const BarState& s, USHORT code, SHORT pos) {
  HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  if (!owner) owner = WinQueryWindow(hwnd, QW_PARENT);
  WinSendMsg(owner, s.vertical ? WM_VSCROLL : WM_HSCROLL,
             MPFROMSHORT(static_cast<SHORT>(WinQueryWindowUShort(hwnd, QWS_ID))),
             MPFROM2SHORT(pos, static_cast<SHORT>(code)));
}

void Step(HWND hwnd, const BarState& s, Part part) {
  switch (part) {
    case Part::Back:
      Notify(hwnd, s, SB_LINEUP, s.pos);
      break;
    case Part::Forward:
      Notify(hwnd, s, SB_LINEDOWN, s.pos);
      break;
    case Part::PageBack:
      Notify(hwnd, s, SB_PAGEUP, s.pos);
      break;
    case Part::PageForward:
      Notify(hwnd, s, SB_PAGEDOWN, s.pos);
      break;
    default:
      break;
  }
}

SHORT Clamp(const BarState& s, LONG pos) {
  return static_cast<SHORT>(std::clamp<LONG>(pos, s.first, std::max(s.first, s.last)));
}

// The position for a thumb whose first end is at `a` along the bar.
SHORT PositionAt(HWND hwnd, const BarState& s, LONG a) {
  const Geometry g = Measure(hwnd, s);
  const LONG free = (g.shaft1 - g.shaft0) - (g.thumb1 - g.thumb0);
  if (free <= 0) return s.first;
  const LONG range = s.last - s.first;
  const LONG offset = std::clamp<LONG>(a - g.shaft0, 0, free);
  return Clamp(s, s.first + (offset * range + free / 2) / free);
}

RECTL AlongRect(HWND hwnd, const BarState& s, LONG a0, LONG a1) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  if (!s.vertical) return RECTL{a0, 0, a1, r.yTop};
  return RECTL{0, r.yTop - a1, r.xRight, r.yTop - a0};
}

void Button(HPS hps, const RECTL& r, bool pressed) {
  FillBox(hps, r, kFaceColor);
  if (pressed)
    Bevel(hps, r, kShadowColor, kShadowColor);
  else
    Bevel(hps, Bevel(hps, r, kHighlightColor, kOutlineColor), kFaceColor, kShadowColor);
}

void Paint(HWND hwnd) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  if (BarState* s = StateOf(hwnd)) {
    const Geometry g = Measure(hwnd, *s);
    const bool enabled = s->last > s->first && WinIsWindowEnabled(hwnd);
    FillBox(hps, AlongRect(hwnd, *s, g.shaft0, g.shaft1), kHighlightColor);
    const RECTL back = AlongRect(hwnd, *s, 0, g.shaft0);
    const RECTL fwd = AlongRect(hwnd, *s, g.shaft1, g.length);
    Button(hps, back, s->pressed == Part::Back);
    Button(hps, fwd, s->pressed == Part::Forward);
    const Ink arrowInk = enabled ? kTextColor : kDisabledTextColor;
    DrawGlyph(hps, s->vertical ? Glyph::ArrowUp : Glyph::ArrowLeft, back, arrowInk);
    DrawGlyph(hps, s->vertical ? Glyph::ArrowDown : Glyph::ArrowRight, fwd, arrowInk);
    if (enabled && g.thumb1 > g.thumb0) Button(hps, AlongRect(hwnd, *s, g.thumb0, g.thumb1), false);
  }
  WinEndPaint(hps);
}

void Press(HWND hwnd, BarState& s, POINTL p) {
  s.pressed = PartAt(hwnd, s, p);
  s.pointer = p;
  if (s.pressed == Part::None) return;
  WinSetCapture(HWND_DESKTOP, hwnd);
  if (s.pressed == Part::Thumb) {
    s.grab = Along(hwnd, s, p) - Measure(hwnd, s).thumb0;
    s.trackPos = s.pos;
  } else {
    Step(hwnd, s, s.pressed);
    WinStartTimer(WinQueryAnchorBlock(hwnd), hwnd, kRepeatTimer, kFirstRepeatMs);
  }
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void Release(HWND hwnd, BarState& s) {
  const Part was = s.pressed;
  s.pressed = Part::None;
  WinStopTimer(WinQueryAnchorBlock(hwnd), hwnd, kRepeatTimer);
  if (WinQueryCapture(HWND_DESKTOP) == hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  if (was == Part::None) return;
  WinInvalidateRect(hwnd, nullptr, FALSE);
  if (was == Part::Thumb) {
    Notify(hwnd, s, SB_SLIDERPOSITION, s.trackPos);
    // The owner may have destroyed the bar in answer; then there is no end to report.
    if (!StateOf(hwnd)) return;
  }
  Notify(hwnd, s, SB_ENDSCROLL, s.pos);
}

bool Key(HWND hwnd, BarState& s, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  if (!(cm.fs & KC_VIRTUALKEY)) return false;
  if (cm.fs & KC_KEYUP) return true;
  switch (cm.vkey) {
    case VK_UP:
    case VK_LEFT:
      Notify(hwnd, s, SB_LINEUP, s.pos);
      return true;
    case VK_DOWN:
    case VK_RIGHT:
      Notify(hwnd, s, SB_LINEDOWN, s.pos);
      return true;
    case VK_PAGEUP:
      Notify(hwnd, s, SB_PAGEUP, s.pos);
      return true;
    case VK_PAGEDOWN:
      Notify(hwnd, s, SB_PAGEDOWN, s.pos);
      return true;
    case VK_HOME:
      Notify(hwnd, s, SB_SLIDERPOSITION, s.first);
      return true;
    case VK_END:
      Notify(hwnd, s, SB_SLIDERPOSITION, s.last);
      return true;
    default:
      return false;
  }
}

MRESULT ScrollBarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  BarState* s = StateOf(hwnd);
  switch (msg) {
    case WM_CREATE: {
      auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      BarState& fresh = Bars()[hwnd];
      fresh = BarState{};
      fresh.vertical = cs && (cs->flStyle & SBS_VERT);
      return 0;
    }
    case WM_DESTROY:
      Bars().erase(hwnd);
      return 0;
    default:
      break;
  }
  if (!s) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const POINTL p{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case SBM_SETSCROLLBAR:
      s->first = SHORT1FROMMP(mp2);
      s->last = std::max(s->first, SHORT2FROMMP(mp2));
      s->pos = Clamp(*s, SHORT1FROMMP(mp1));
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case SBM_SETPOS:
      s->pos = Clamp(*s, SHORT1FROMMP(mp1));
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case SBM_QUERYPOS:
      return MRFROMSHORT(s->pos);
    case SBM_QUERYRANGE:
      return MRFROM2SHORT(s->first, s->last);
    case SBM_SETTHUMBSIZE:
      s->visible = SHORT1FROMMP(mp1);
      s->total = SHORT2FROMMP(mp1);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      Press(hwnd, *s, p);
      return TRUE;
    case WM_MOUSEMOVE:
      if (s->pressed == Part::None) break;
      s->pointer = p;
      if (s->pressed == Part::Thumb) {
        const SHORT pos = PositionAt(hwnd, *s, Along(hwnd, *s, p) - s->grab);
        if (pos != s->trackPos) {
          s->trackPos = pos;
          WinInvalidateRect(hwnd, nullptr, FALSE);
          Notify(hwnd, *s, SB_SLIDERTRACK, pos);
        }
      }
      return TRUE;
    case WM_BUTTON1UP:
      Release(hwnd, *s);
      return TRUE;
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) != static_cast<SHORT>(kRepeatTimer)) break;
      // Held down: step again while the pointer is still over the part first pressed.
      if (s->pressed != Part::None && s->pressed != Part::Thumb &&
          PartAt(hwnd, *s, s->pointer) == s->pressed)
        Step(hwnd, *s, s->pressed);
      WinStartTimer(WinQueryAnchorBlock(hwnd), hwnd, kRepeatTimer, kRepeatMs);
      return 0;
    case WM_CHAR:
      if (Key(hwnd, *s, mp1, mp2)) return TRUE;
      break;
    case WM_ENABLE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

const SystemClass kScrollBarClass{WC_SCROLLBAR, ScrollBarWindowProc, CS_SIZEREDRAW, 4};

}  // namespace
}  // namespace pm::detail
