// Moving a frame by its title bar and sizing it by its border, following the mouse live; and
// the same from the keyboard after the system menu's Move and Size.
#include <algorithm>

#include "win/frame_internal.h"

namespace pm::detail {
namespace {

struct TrackState {
  HWND capture = NULLHANDLE;
  HWND frame = NULLHANDLE;
  ULONG edges = 0;
  POINTL start;  // pointer at the press, in the frame's parent's coordinates
  SWP startPos;
};

TrackState& Track() {
  static TrackState state;
  return state;
}

POINTL InParent(HWND capture, HWND frame, MPARAM mp1) {
  POINTL p{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  WinMapWindowPoints(capture, WinQueryWindow(frame, QW_PARENT), &p, 1);
  return p;
}

// Moves the frame to (x, y), keeping the title bar within reach: not above the parent's top,
// not below its bottom, and part of it inside the parent horizontally.
void MoveWithinReach(HWND frame, LONG x, LONG y, LONG cx, LONG cy) {
  RECTL parent;
  WinQueryWindowRect(WinQueryWindow(frame, QW_PARENT), &parent);
  const LONG grip = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  y = std::min(y, parent.yTop - cy);
  y = std::max(y, grip - cy);
  x = std::clamp(x, 2 * grip - cx, std::max<LONG>(parent.xRight - 2 * grip, 2 * grip - cx));
  WinSetWindowPos(frame, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

// Edges follow (dx, dy); the frame keeps its minimum size, the opposite edges stay.
void SizeEdges(HWND frame, const SWP& from, ULONG edges, LONG dx, LONG dy) {
  const SIZEL min = MinimumFrameSize(frame);
  LONG x = from.x, y = from.y, cx = from.cx, cy = from.cy;
  if (edges & kTrackRight) cx = std::max(min.cx, from.cx + dx);
  if (edges & kTrackLeft) {
    cx = std::max(min.cx, from.cx - dx);
    x = from.x + from.cx - cx;
  }
  if (edges & kTrackTop) cy = std::max(min.cy, from.cy + dy);
  if (edges & kTrackBottom) {
    cy = std::max(min.cy, from.cy - dy);
    y = from.y + from.cy - cy;
  }
  WinSetWindowPos(frame, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
}

struct KeyTrackState {
  HWND frame = NULLHANDLE;
  bool size = false;
  SWP startPos;
  HWND focusBefore = NULLHANDLE;
};

KeyTrackState& KeyTrack() {
  static KeyTrackState state;
  return state;
}

}  // namespace

void TrackBegin(HWND capture, HWND frame, ULONG edges, MPARAM mp1) {
  TrackState& t = Track();
  t.capture = capture;
  t.frame = frame;
  t.edges = edges;
  t.start = InParent(capture, frame, mp1);
  WinQueryWindowPos(frame, &t.startPos);
  WinSetCapture(HWND_DESKTOP, capture);
}

bool Tracking(HWND capture) {
  TrackState& t = Track();
  if (t.capture == NULLHANDLE || t.capture != capture) return false;
  if (!WinIsWindow(0, t.frame) || WinQueryCapture(HWND_DESKTOP) != capture) {
    t = TrackState{};  // the capture was taken away or the frame went
    return false;
  }
  return true;
}

ULONG TrackingEdges(HWND capture) { return Tracking(capture) ? Track().edges : 0; }

void TrackUpdate(HWND capture, MPARAM mp1) {
  if (!Tracking(capture)) return;
  TrackState& t = Track();
  const POINTL p = InParent(capture, t.frame, mp1);
  const LONG dx = p.x - t.start.x;
  const LONG dy = p.y - t.start.y;
  const SWP& s = t.startPos;
  if (t.edges & kTrackMove)
    MoveWithinReach(t.frame, s.x + dx, s.y + dy, s.cx, s.cy);
  else
    SizeEdges(t.frame, s, t.edges, dx, dy);
}

bool KeyTrackBegin(HWND frame, bool size) {
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  const ULONG state = FrameMinMaxState(frame);
  if (state == SWP_MAXIMIZE || (size && (state != 0 || !(style & FCF_SIZEBORDER)))) return false;
  KeyTrackState& k = KeyTrack();
  k.frame = frame;
  k.size = size;
  WinQueryWindowPos(frame, &k.startPos);
  k.focusBefore = WinQueryFocus(HWND_DESKTOP);
  WinSetFocus(HWND_DESKTOP, frame);
  return true;
}

bool KeyTracking(HWND frame) {
  KeyTrackState& k = KeyTrack();
  if (k.frame == NULLHANDLE || k.frame != frame) return false;
  if (!WinIsWindow(0, frame)) {
    k = KeyTrackState{};
    return false;
  }
  return true;
}

void KeyTrackEnd(HWND frame) {
  if (!KeyTracking(frame)) return;
  const HWND back = KeyTrack().focusBefore;
  KeyTrack() = KeyTrackState{};
  if (WinQueryFocus(HWND_DESKTOP) == frame)
    WinSetFocus(HWND_DESKTOP,
                WinIsWindow(0, back) && back != frame ? back : WinWindowFromID(frame, FID_CLIENT));
}

bool KeyTrackChar(HWND frame, MPARAM mp1, MPARAM mp2) {
  if (!KeyTracking(frame)) return false;
  const CHARMSG cm = CharMsg(mp1, mp2);
  if ((cm.fs & KC_KEYUP) || !(cm.fs & KC_VIRTUALKEY)) return true;
  // Eight pixels a key, one with Ctrl for fine placing.
  const LONG step = (cm.fs & KC_CTRL) ? 1 : 8;
  LONG dx = 0, dy = 0;
  switch (cm.vkey) {
    case VK_LEFT:
      dx = -step;
      break;
    case VK_RIGHT:
      dx = step;
      break;
    case VK_UP:
      dy = step;
      break;
    case VK_DOWN:
      dy = -step;
      break;
    case VK_NEWLINE:
    case VK_ENTER:
      KeyTrackEnd(frame);
      return true;
    case VK_ESC: {
      const SWP s = KeyTrack().startPos;
      WinSetWindowPos(frame, NULLHANDLE, s.x, s.y, s.cx, s.cy, SWP_MOVE | SWP_SIZE);
      KeyTrackEnd(frame);
      return true;
    }
    default:
      return true;
  }
  SWP now;
  WinQueryWindowPos(frame, &now);
  if (KeyTrack().size)
    SizeEdges(frame, now, kTrackRight | kTrackBottom, dx, dy);  // the top-left corner stays
  else
    MoveWithinReach(frame, now.x + dx, now.y + dy, now.cx, now.cy);
  return true;
}

void TrackEnd(HWND capture) {
  if (!Tracking(capture)) return;
  Track() = TrackState{};
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
}

ULONG SizingEdgesAt(HWND frame, POINTL pt) {
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  if (!(style & FCF_SIZEBORDER) || FrameMinMaxState(frame) != 0) return 0;
  int bx = 0, by = 0;
  FrameBorder(style, CurrentFrameMetrics(), &bx, &by);
  RECTL r;
  WinQueryWindowRect(frame, &r);
  ULONG edges = 0;
  if (pt.x < bx) edges |= kTrackLeft;
  if (pt.x >= r.xRight - bx) edges |= kTrackRight;
  if (pt.y < by) edges |= kTrackBottom;
  if (pt.y >= r.yTop - by) edges |= kTrackTop;
  if (edges == 0) return 0;
  // Near a corner the border grabs both edges, as on the classic desktop.
  const LONG corner = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + std::max(bx, by);
  if (edges & (kTrackLeft | kTrackRight)) {
    if (pt.y < corner) edges |= kTrackBottom;
    if (pt.y >= r.yTop - corner) edges |= kTrackTop;
  }
  if (edges & (kTrackBottom | kTrackTop)) {
    if (pt.x < corner) edges |= kTrackLeft;
    if (pt.x >= r.xRight - corner) edges |= kTrackRight;
  }
  return edges;
}

}  // namespace pm::detail
