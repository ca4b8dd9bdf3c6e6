// Shared pieces of the control window procedures.
#include "dialogs/class_common.h"

using namespace pm;

namespace lpxctl {

LpxObject* ObjectOf(HWND hwnd, LpxDialogTree** treeOut) {
  auto* tree = static_cast<LpxDialogTree*>(WinQueryWindowPtr(hwnd, QWL_USER));
  // The tree is handed back even when the lookup below fails, so a caller can receive a tree
  // together with a null object.
  if (treeOut) *treeOut = tree;
  if (!tree || !tree->objects) return nullptr;
  const int id = WinQueryWindowUShort(hwnd, QWS_ID);
  // The id is unsigned, so only the upper bound needs checking: with objectCount 5, ids 0 to 4
  // pass.
  if (id >= tree->objectCount) return nullptr;
  return tree->objects[id];
}

void TakeBuildingTree(HWND hwnd) { WinSetWindowPtr(hwnd, QWL_USER, Li_get_building_tree()); }

bool CreateOrPaint(HWND hwnd, ULONG msg, void (*paint)(HWND)) {
  if (msg == WM_CREATE) {
    TakeBuildingTree(hwnd);
    return true;
  }
  if (msg == WM_PAINT) {
    paint(hwnd);
    return true;
  }
  return false;
}

void RedrawInDialog(HWND hwnd) {
  const HWND dialog = WinQueryWindow(hwnd, QW_PARENT);
  SWP swp;
  if (!dialog || !WinQueryWindowPos(hwnd, &swp)) return;
  // WinQueryWindowPos reports the position relative to the parent, so these are already dialog
  // coordinates and need no mapping.
  const RECTL area{swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
  WinInvalidateRect(dialog, &area, TRUE);
  WinUpdateWindow(dialog);
}

void RedrawControl(HWND hwnd) {
  WinInvalidateRect(hwnd, nullptr, FALSE);
  WinUpdateWindow(hwnd);
}

bool PointOnControl(HWND hwnd, MPARAM mp1) {
  RECTL r;
  if (!WinQueryWindowRect(hwnd, &r)) return false;
  const LONG x = SHORT1FROMMP(mp1), y = SHORT2FROMMP(mp1);
  // Right and top edges are exclusive: on a control 20 wide, x from 0 to 19 hits and 20 misses.
  return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
}

Paint::Paint(HWND hwnd) {
  RECTL update;
  hps_ = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL r;
  // If the query fails, width and height stay 0.
  if (WinQueryWindowRect(hwnd, &r)) {
    width_ = r.xRight - r.xLeft;
    height_ = r.yTop - r.yBottom;
  }
}

Paint::~Paint() {
  if (hps_) WinEndPaint(hps_);
}

void Paint::Line(LONG x1, LONG y1, LONG x2, LONG y2, LONG color) {
  GpiSetColor(hps_, color);
  // Flips a top-left pixel row to bottom-up: with height 20, row 0 becomes 19.
  const POINTL from{x1, height_ - 1 - y1};
  const POINTL to{x2, height_ - 1 - y2};
  GpiMove(hps_, &from);
  GpiLine(hps_, &to);
}

void Paint::Fill(LONG x, LONG y, LONG w, LONG h, LONG color) {
  // No -1 here, unlike Line, because a RECTL excludes its top edge: height 20, y 0, h 5 covers
  // rows 15 to 19.
  const RECTL r{x, height_ - y - h, x + w, height_ - y};
  WinFillRect(hps_, &r, color);
}

}  // namespace lpxctl
