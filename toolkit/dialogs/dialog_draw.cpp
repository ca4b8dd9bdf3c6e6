// Redrawing showings and focusing objects.
#include "dialogs/dialog_internal.h"
#include "dialogs/tree_internal.h"

extern "C" {

int16_t L_Draw_Control(LpxDialogTree* tree, int16_t object, int16_t window, const LpxRect* rect) {
  using namespace pm;
  const HWND dialog = Li_get_tree_handle(tree, window);
  if (!dialog || !lpxtree::Object(tree, object)) return 0;
  // Object states are set again only for the current window or for -1; a showing in another window
  // is just repainted.
  if (window == tree->currentWindow || window == -1) {
    for (int16_t n = 1; n < tree->objectCount; ++n) Li_set_control_state(tree, n, window);
  }
  RECTL area{};
  if (rect) {
    // Screen, top-left origin, x2 / y2 exclusive, into the dialog's bottom-up coordinates.
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // The lower edge y2 goes first because it becomes yBottom: on a screen 768 high, y1 100 and y2
    // 150 give 618 and 668.
    POINTL pts[2] = {{rect->x1, cy - rect->y2}, {rect->x2, cy - rect->y1}};
    WinMapWindowPoints(HWND_DESKTOP, dialog, pts, 2);
    area = RECTL{pts[0].x, pts[0].y, pts[1].x, pts[1].y};
  } else if (object == 0) {
    WinQueryWindowRect(dialog, &area);
  } else {
    const HWND control = Li_get_object_control(tree, object, window);
    // An object without a control yields 0 here, though the states may already have been set
    // above.
    if (!control) return 0;
    WinQueryWindowRect(control, &area);
    // The RECTL is mapped as two points, lower left and upper right.
    WinMapWindowPoints(control, dialog, reinterpret_cast<POINTL*>(&area), 2);
  }
  WinInvalidateRect(dialog, &area, TRUE);
  WinUpdateWindow(dialog);
  return 1;
}

int16_t L_Fulldraw_Control(LpxDialogTree* tree, int16_t object) {
  // Checked here because currentWindow is read before L_Draw_Control runs.
  if (!tree) return 0;
  return L_Draw_Control(tree, object, tree->currentWindow, nullptr);
}

int16_t L_Set_Focus(LpxDialogTree* tree, int16_t object) {
  const pm::HWND control = Li_get_object_control(tree, object, -1);
  if (!control) return 0;
  pm::WinSetFocus(pm::HWND_DESKTOP, control);
  return 1;
}

}  // extern "C"
