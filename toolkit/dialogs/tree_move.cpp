// Moving the controls of a showing to the positions the tree holds.
//
// Controls are children of the system dialog, placed with the classic bottom-up coordinates:
// an object's control lies at its position relative to the root, plus the border a modal
// showing has around its objects, with y measured from the dialog's bottom edge.
#include "dialogs/tree_internal.h"
#include "pm/win.h"

namespace {

// A modal dialog is made this much larger than its root on every side.
constexpr pm::LONG kModalBorder = 4;

pm::LONG Border(const LpxDialogTree* tree, int16_t window) {
  if (window == -1) window = tree->currentWindow;
  return window == LPX_MODAL_WINDOW ? kModalBorder : 0;
}

int16_t MoveControl(LpxDialogTree* tree, int16_t object, int16_t window, pm::ULONG redrawFlag) {
  pm::HWND dialog = Li_get_tree_handle(tree, window);
  pm::HWND control = Li_get_object_control(tree, object, window);
  pm::SWP dialogPos{};
  if (!control || !pm::WinQueryWindowPos(dialog, &dialogPos)) return 0;
  const LpxObject* o = lpxtree::Object(tree, object);
  int16_t x = 0, y = 0;
  L_Get_Control_Roffset(tree, object, &x, &y);
  const pm::LONG border = Border(tree, window);
  pm::WinSetWindowPos(control, 0, x + border, dialogPos.cy - y - o->height - border, o->width,
                      o->height, pm::SWP_SIZE | pm::SWP_MOVE | redrawFlag);
  return 1;
}

// Moves the dialog to the root's screen position, converted into its parent's coordinates.
int16_t MoveDialog(LpxDialogTree* tree, int16_t window, pm::ULONG redrawFlag) {
  pm::HWND dialog = Li_get_tree_handle(tree, window);
  pm::SWP before{};
  if (!dialog || !pm::WinQueryWindowPos(dialog, &before)) return 0;
  const LpxObject* root = lpxtree::Object(tree, 0);
  pm::RECTL screen{};
  pm::WinQueryWindowRect(pm::HWND_DESKTOP, &screen);
  pm::POINTL topLeft{root->x, screen.yTop - root->y};
  pm::WinMapWindowPoints(pm::HWND_DESKTOP, pm::WinQueryWindow(dialog, pm::QW_PARENT), &topLeft,
                         1);
  const pm::LONG border = Border(tree, window);
  const pm::LONG height = root->height + 2 * border;
  pm::WinSetWindowPos(dialog, 0, topLeft.x - border, topLeft.y - root->height - border,
                      root->width + 2 * border, height,
                      pm::SWP_SIZE | pm::SWP_MOVE | pm::SWP_NOADJUST | redrawFlag);
  // Controls are placed from the bottom edge: a new height moves all of them.
  if (height != before.cy) {
    for (int16_t n = 1; n < tree->objectCount; ++n) MoveControl(tree, n, window, pm::SWP_NOREDRAW);
  }
  return 1;
}

}  // namespace

extern "C" {

int16_t Li_set_control_koor(LpxDialogTree* tree, int16_t object, int16_t window,
                            int16_t redraw) {
  if (!lpxtree::Object(tree, object)) return 0;
  const pm::ULONG redrawFlag = redraw ? 0 : pm::SWP_NOREDRAW;
  return object == 0 ? MoveDialog(tree, window, redrawFlag)
                     : MoveControl(tree, object, window, redrawFlag);
}

}  // extern "C"
