// Moving a frame by its title bar and sizing it by its border, following the mouse live.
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
  LONG x = t.startPos.x, y = t.startPos.y, cx = t.startPos.cx, cy = t.startPos.cy;
  if (t.edges & kTrackMove) {
    x += dx;
    y += dy;
    // The title bar stays within reach: not above the parent's top, not below its bottom, and
    // part of it inside the parent horizontally.
    RECTL parent;
    WinQueryWindowRect(WinQueryWindow(t.frame, QW_PARENT), &parent);
    const LONG grip = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    y = std::min(y, parent.yTop - cy);
    y = std::max(y, grip - cy);
    x = std::clamp(x, 2 * grip - cx, std::max<LONG>(parent.xRight - 2 * grip, 2 * grip - cx));
    WinSetWindowPos(t.frame, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
    return;
  }
  const SIZEL min = MinimumFrameSize(t.frame);
  if (t.edges & kTrackRight) cx = std::max(min.cx, t.startPos.cx + dx);
  if (t.edges & kTrackLeft) {
    cx = std::max(min.cx, t.startPos.cx - dx);
    x = t.startPos.x + t.startPos.cx - cx;
  }
  if (t.edges & kTrackTop) cy = std::max(min.cy, t.startPos.cy + dy);
  if (t.edges & kTrackBottom) {
    cy = std::max(min.cy, t.startPos.cy - dy);
    y = t.startPos.y + t.startPos.cy - cy;
  }
  WinSetWindowPos(t.frame, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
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
