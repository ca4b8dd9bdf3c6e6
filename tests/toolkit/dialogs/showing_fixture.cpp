/*
 * Builds a window with real controls for objects of the first tree, so that calls on the tree can
 * be checked against what the controls hold and show. SetUp creates the controls from the tree's
 * geometry, enters the window as the tree's modal showing and only then applies the object states,
 * since that step finds the controls through the entry. The other methods read or click a control
 * by its object number. TearDown goes backwards: entry, window, then the tree.
 */
#include "dialogs/showing_fixture.h"

#include <string>

#include "pm/buttons.h"
#include "pm/combobox.h"
#include "pm/entryfield.h"
#include "pm/gpi.h"
#include "pm/listbox.h"
#include "pm/mle.h"
#include "pm/statics.h"

namespace dialogtest {
namespace {

using namespace pm;

// Paints the dialog white, so that a control that goes leaves white behind.
MRESULT DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    RECTL r;
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
    WinFillRect(hps, &r, CLR_WHITE);
    WinEndPaint(hps);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The style leaves out WS_VISIBLE, which is decided from the object's flags when the control is
// made.
struct ControlKind {
  int16_t object;
  PCSZ cls;
  ULONG style;
};

}  // namespace

void ShowingTest::SetUp() {
  DialogTest::SetUp();
  record_.hab = session_.hab();
  ASSERT_TRUE(WinRegisterClass(session_.hab(), "LpxTestDialog", DialogProc, 0, 0));
  const LpxObject* root = object(0);
  const LONG w = root->width + 2 * kBorder, h = root->height + 2 * kBorder;
  dialog_ = WinCreateWindow(HWND_DESKTOP, "LpxTestDialog", "", WS_VISIBLE, kDialogX, kDialogY,
                            w, h, 0, HWND_TOP, 0, nullptr, nullptr);
  ASSERT_NE(dialog_, 0u);
  const ControlKind kinds[] = {
      {kOk, WC_BUTTON, BS_PUSHBUTTON | BS_DEFAULT},
      {kCancel, WC_BUTTON, BS_PUSHBUTTON},
      {kName, WC_STATIC, SS_TEXT},
      {kEdit, WC_ENTRYFIELD, ES_AUTOSCROLL},
      {kMultiEdit, WC_MLE, MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL},
      {kGroup, WC_STATIC, SS_GROUPBOX},
      {kBold, WC_BUTTON, BS_AUTOCHECKBOX},
      {kLeft, WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP},
      {kRight, WC_BUTTON, BS_AUTORADIOBUTTON},
      {kDeep, WC_STATIC, SS_TEXT},
      {kList, WC_LISTBOX, LS_MULTIPLESEL},
      {kCombo, WC_COMBOBOX, CBS_DROPDOWNLIST},
      {kFrame, WC_STATIC, SS_FGNDFRAME},
      {kHiddenButton, WC_BUTTON, BS_PUSHBUTTON},
  };
  // Each control goes below the ones before it, so that object 1 lies on top, as in a
  // dialog: radio groups run down the z-order.
  for (const ControlKind& k : kinds) {
    int16_t x = 0, y = 0;
    L_Get_Control_Roffset(tree(), k.object, &x, &y);
    const LpxObject* o = object(k.object);
    // A hidden object gets a control as well, only an invisible one, so that it can be shown
    // later.
    const ULONG visible = (o->flags & LPX_OF_HIDDEN) ? 0 : WS_VISIBLE;
    // Combo boxes get room for their drop-down, as dialogs make them.
    const LONG height = k.object == kCombo ? 56 : o->height;
    // Turns the top-down y of the tree into a bottom-up one. With a root 200 high, h is 208, and
    // an object at y 40 with height 16 lands at 208 - 40 - 16 - 4 = 148. The taller combo box uses
    // its own height here, so its top edge stays in place and the extra room lies below.
    HWND c = WinCreateWindow(dialog_, k.cls, "", k.style | visible, x + kBorder,
                             h - y - height - kBorder, o->width, height, dialog_, HWND_BOTTOM,
                             static_cast<ULONG>(k.object), nullptr, nullptr);
    ASSERT_NE(c, 0u) << k.object;
  }
  ASSERT_EQ(Li_set_dial_list_entry(tree(), dialog_, LPX_MODAL_WINDOW), 1);
  // A showing starts with every object's state applied to its control.
  for (int16_t n = 1; n < tree()->objectCount; ++n) {
    // Starts at 1 because the root is the dialog window itself. Objects without a control, such as
    // kInner, go through the call too.
    Li_set_control_state(tree(), n, LPX_MODAL_WINDOW);
  }
  pm::testing::PumpUntilIdle();
}

void ShowingTest::TearDown() {
  // Still 0 when SetUp stopped before the window was made. The entry is removed while the tree
  // exists, because the base class frees it.
  if (dialog_) {
    Li_delete_dial_list_entry(tree(), dialog_);
    WinDestroyWindow(dialog_);
  }
  DialogTest::TearDown();
}

SWP ShowingTest::pos(int16_t n) const {
  SWP swp{};
  // An object without a control fails the check and yields an empty rectangle.
  EXPECT_TRUE(WinQueryWindowPos(control(n), &swp)) << n;
  return swp;
}

std::string ShowingTest::windowText(int16_t n) const {
  char buffer[256] = "";
  WinQueryWindowText(control(n), sizeof buffer, buffer);
  return buffer;
}

int ShowingTest::whitePixels(int16_t n) const {
  const SWP p = pos(n);
  POINTL corner{p.x, p.y};
  // Moves the corner from dialog to screen coordinates: (14, 100) becomes (34, 120) with the
  // dialog at (20, 20).
  WinMapWindowPoints(dialog_, HWND_DESKTOP, &corner, 1);
  int white = 0;
  for (LONG y = 0; y < p.cy; ++y) {
    for (LONG x = 0; x < p.cx; ++x) {
      // The dialog paints itself in this white, so a vanished control of 80 x 16 with nothing else
      // in its place counts 1280.
      if (pm::testing::ScreenPixel(corner.x + x, corner.y + y) == 0xFFFFFF) ++white;
    }
  }
  return white;
}

void ShowingTest::clickIn(int16_t n, LONG x, LONG y) const {
  POINTL p{x, y};
  WinMapWindowPoints(control(n), HWND_DESKTOP, &p, 1);
  pm::testing::Click(1, p.x, p.y);
  // The click is fully handled on return, so callers can check its effect at once.
  pm::testing::PumpUntilIdle();
}

}  // namespace dialogtest
