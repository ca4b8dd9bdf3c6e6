// Dialogs shown inside toolkit windows: the window opened around a dialog, dialogs added to a
// window (docked at its top or bottom, or placed in its work area), and their offsets.
#include <cmath>

#include "lpx/dialogs.h"
#include "lpx/messages.h"
#include "windows/window_internal.h"

using namespace pm;
using lpxwin::Windows;

namespace {

// round(value / 16) * 16: dialog windows sit on a 16-pixel grid.
int16_t Snap16(int16_t value) {
  // Halves round away from zero: 23 gives 16, 24 gives 32 and -24 gives -32.
  return static_cast<int16_t>(std::lround(value / 16.0) * 16);
}

}  // namespace

namespace lpxwin {

void PlaceRoot(const LpxWindow* w, LpxDialogTree* tree, int32_t x, int32_t y) {
  int16_t ox = 0, oy = 0;
  // Ordinary windows keep their areas in their parent's coordinates, the desktop window in
  // those of the main client itself.
  if (w->slotKind == LPX_SLOT_DESKTOP) {
    // A client that is the screen itself needs no offset, so ox and oy stay 0.
    if (w->client && w->client != HWND_DESKTOP) Li_WindowXYToScreen(w->client, &ox, &oy);
  } else if (w->frame && w->frame != HWND_DESKTOP) {
    ParentScreenOrigin(w->frame, &ox, &oy);
  }
  // The sum is formed in 32 bits and saturated by Narrow, so a far-off position cannot wrap to the
  // opposite side.
  tree->objects[0]->x = Narrow(x + ox);
  tree->objects[0]->y = Narrow(y + oy);
}

// Callers run PlaceRoot first, so the root already has its screen position when the showing is
// built. A start object of 0 or less leaves the focus alone.
HWND BuildShowing(int16_t window, LpxDialogTree* tree, int16_t startObject) {
  const LpxWindow* w = L_get_wind_ptr(window);
  if (!w || !w->client) return 0;
  const HWND dialog = Li_lpx_init_object(tree, window, w->client);
  if (dialog && startObject > 0) L_Set_Focus(tree, startObject);
  return dialog;
}

}  // namespace lpxwin

extern "C" {

int16_t L_Open_Wind_Dial(LpxDialogTree* tree, uint16_t state, int16_t startObject,
                         LpxDialogExitHandler exitHandler, LpxWindOpenFunc openFunc) {
  // The text of the root object serves as window title. A null tree is passed on and rejected with
  // -1 by L_Open_Wind_Dial_Extend.
  const char* title = tree ? L_Get_Text_Ptr(tree, 0) : nullptr;
  return L_Open_Wind_Dial_Extend(tree, LPX_WKIND_DIALOG, state, startObject, exitHandler, title,
                                 openFunc, nullptr);
}

int16_t L_Open_Wind_Dial_Extend(LpxDialogTree* tree, uint16_t kind, uint16_t state,
                                int16_t startObject, LpxDialogExitHandler exitHandler,
                                const char* title, LpxWindOpenFunc openFunc,
                                LpxRedrawHandler redraw) {
  if (!tree || tree->objectCount < 1) return -1;
  // A tree that is already the first dialog of an open window is not opened twice. That window
  // comes to the front and keeps its title, state and handlers; the arguments of this call are
  // dropped.
  const int16_t existing = L_Get_Dial_Wind(tree);
  if (existing > 0) {
    L_Bring_Front(existing);
    return existing;
  }
  const LpxObject* root = tree->objects[0];
  // The dialog border is added even when the caller asks for a sizing border;
  // Li_kind_to_frame_flags then lets the sizing border win.
  const uint16_t frameKind = static_cast<uint16_t>(kind | LPX_WKIND_DLGBORDER);
  int16_t x = 0, y = 0, w = 0, h = 0;
  // Direction 0 grows the root's rectangle to the outer frame that Li_Open_Wind expects. Snapping
  // happens before the growth, so it is the requested work area that sits on the grid, not the
  // frame.
  L_Wind_Calc(0, frameKind, Snap16(root->x), Snap16(root->y), root->width, root->height, &x, &y,
              &w, &h);
  lpxwin::State& s = Windows();
  // Li_Open_Wind has no parameters for these three values, so they travel through the shared state
  // and must be set before the call.
  s.pendingOpenFunc = openFunc;
  s.pendingStartObject = startObject;
  s.pendingTitle = title;
  const int16_t instance = tree->instance;
  const int16_t window =
      Li_Open_Wind(instance, 0, x, y, w, h, frameKind,
                   static_cast<uint16_t>(state | LPX_WSTATE_FIT_DIALOG), redraw, tree,
                   exitHandler);
  // Cleared whether or not the open succeeded; otherwise the next plain window would inherit this
  // title, start object and open function.
  s.pendingTitle = nullptr;
  s.pendingOpenFunc = nullptr;
  s.pendingStartObject = 0;
  return window;
}

// Returns 1 on success and 0 on failure, unlike the opening functions, where failure is -1.
int16_t L_Add_Wind_Dial(int16_t window, LpxDialogTree* tree, uint16_t placement,
                        LpxDialogExitHandler exitHandler, int16_t startObject) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w || !tree || tree->objectCount < 1) return 0;
  // A null tree asks for the first free attachment. It is filled in only once the dialog exists,
  // so a failed build leaves it free for a later call.
  LpxDialogAttachment* free = lpxwin::AttachmentOf(w, nullptr);
  if (!free) {
    Li_Message(w->instance, 1, lpxwin::kTooManyDialogs);
    return 0;
  }
  tree->treeFlags |= LPX_TREE_IN_WINDOW;
  // Built at the work area's origin; L_set_dialog_koord moves it to its place below.
  lpxwin::PlaceRoot(w, tree, w->workX, w->workY);
  const HWND dialog = lpxwin::BuildShowing(window, tree, startObject);
  if (!dialog) {
    Li_Message(w->instance, 1, lpxwin::kDialogFailed);
    return 0;
  }
  *free = LpxDialogAttachment{};
  // The record was just reset, which also clears offsets left by an earlier dialog in the same
  // attachment.
  free->tree = tree;
  free->exitHandler = exitHandler;
  free->flags = static_cast<uint16_t>(placement | LPX_ATTACH_ADDED);
  // Both calls need the attachment filled in, since they work from the window's record. The work
  // area is settled first, then the dialog is moved to its place while still hidden from this
  // function's side.
  L_set_wind_work(window);
  L_set_dialog_koord(window, 1);
  if (window != 0 && w->client) {
    // Clipping keeps drawing in the client from running over the dialog windows inside it; the
    // other style bits are kept.
    WinSetWindowULong(w->client, QWL_STYLE,
                      WinQueryWindowULong(w->client, QWL_STYLE) | WS_CLIPCHILDREN);
  }
  WinShowWindow(dialog, TRUE);
  WinInvalidateRect(dialog, nullptr, TRUE);
  return 1;
}

int16_t L_Get_Dial_Wind(LpxDialogTree* tree) {
  if (!tree) return -1;
  // Slot 0 is skipped, and only the first attachment is compared, so a tree held in a later
  // attachment gives -1.
  for (int16_t i = 1; i < LPX_WINDOW_SLOTS; ++i) {
    const LpxWindow* w = L_get_wind_ptr(i);
    if (w && w->openNumber != 0 && w->dialogs[0].tree == tree) return i;
  }
  return -1;
}

int16_t L_Set_Dial_Offset(int16_t window, LpxDialogTree* tree, int16_t x, int16_t y) {
  LpxDialogAttachment* a = lpxwin::AttachmentOf(L_get_wind_ptr(window), tree);
  if (!a) return -1;
  // The offsets replace the earlier ones rather than adding to them, and take effect through the
  // repositioning below.
  a->xOffset = x;
  a->yOffset = y;
  L_set_dialog_koord(window, 1);
  return 0;
}

int16_t L_Get_Dial_Offset(int16_t window, LpxDialogTree* tree, int16_t* x, int16_t* y) {
  const LpxDialogAttachment* a = lpxwin::AttachmentOf(L_get_wind_ptr(window), tree);
  // On failure the outputs stay untouched; on success either pointer may be null.
  if (!a) return -1;
  if (x) *x = a->xOffset;
  if (y) *y = a->yOffset;
  return 0;
}

}  // extern "C"
