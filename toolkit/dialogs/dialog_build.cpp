// Building a showing from a dialog tree: the dialog frame from template 100 or 200, one
// control per object by the object's type, the objects' states, focus, lists and z-order; and
// destroying it again.
#include <cstring>
#include <string>

#include "dialogs/dialog_internal.h"
#include "dialogs/tree_internal.h"
#include "lpx/controls.h"
#include "lpx/listbox.h"
#include "pm/buttons.h"
#include "pm/combobox.h"
#include "pm/dialogs.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/mle.h"
#include "pm/msgbox.h"
#include "pm/statics.h"

namespace lpxdlg {

State& Dialogs() {
  static State state;
  return state;
}

LpxInstance* InstanceOf(const LpxDialogTree* tree) {
  LpxInstance* record = tree ? Li_get_global_variables(tree->instance) : nullptr;
  return record ? record : Li_get_current_record();
}

bool IsMultiLineEdit(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  return o && o->type == LPX_OBJ_EDIT && o->block.text &&
         (o->block.text->flags & LPX_TF_MULTILINE);
}

void FocusObject(LpxDialogTree* tree, pm::HWND dialog, int16_t object) {
  if (object == 0) return;
  pm::HWND control = pm::WinWindowFromID(dialog, static_cast<pm::ULONG>(object));
  if (!control) return;
  pm::WinSetFocus(pm::HWND_DESKTOP, control);
  const LpxObject* o = lpxtree::Object(tree, object);
  if (o && o->type == LPX_OBJ_EDIT && !IsMultiLineEdit(tree, object)) {
    pm::WinSendMsg(control, pm::EM_SETSEL, pm::MPFROM2SHORT(0, 255), 0);
  }
}

}  // namespace lpxdlg

namespace {

using namespace pm;
using lpxdlg::Dialogs;
using lpxdlg::State;

constexpr ULONG kModalTemplate = 100;
constexpr ULONG kWindowTemplate = 200;
// Texts this long or longer are not given to the control.
constexpr std::size_t kMaxControlText = 80;
// A combo box is made tall enough for a short drop-down; its list sizes it later.
constexpr LONG kComboHeight = 56;

void SystemMessage(const LpxInstance* record, PCSZ text, PCSZ title) {
  WinMessageBox(HWND_DESKTOP, record ? record->mainFrame : HWND_DESKTOP, text, title, 0,
                MB_OK | MB_ERROR);
}

// The control's text: the first "[" (or else the first "&") becomes the mnemonic mark "~".
std::string ControlText(const LpxObject* o) {
  const LpxTextBlock* block = lpxtree::TextBlock(o);
  if (!block || !block->text) return {};
  std::string text = block->text;
  if (text.size() >= kMaxControlText) return {};
  std::size_t mark = text.find('[');
  if (mark == std::string::npos) mark = text.find('&');
  if (mark != std::string::npos) text[mark] = '~';
  return text;
}

uint16_t TextFlags(const LpxObject* o) {
  const LpxTextBlock* block = lpxtree::TextBlock(o);
  return block ? block->flags : 0;
}

// Class and style of the object's control; false for types without a control. Radio buttons
// take a tab stop when they start a group; group boxes and frames with children start one.
bool ControlKind(const LpxObject* o, PCSZ* cls, ULONG* style, LONG* height) {
  State& s = Dialogs();
  const uint16_t tf = TextFlags(o);
  switch (o->type) {
    case LPX_OBJ_BUTTON:
      *cls = WC_BUTTON;
      *style |= WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | ((o->flags & LPX_OF_DEFAULT) ? BS_DEFAULT : 0);
      return true;
    case LPX_OBJ_TEXT:
      *cls = (tf & LPX_TF_SMALL) ? LPX_CLASS_SMALLTEXT : WC_STATIC;
      *style |= SS_TEXT | ((tf & LPX_TF_CENTER) ? DT_CENTER : (tf & LPX_TF_RIGHT) ? DT_RIGHT : 0);
      return true;
    case LPX_OBJ_RADIO:
      *cls = WC_BUTTON;
      *style |= BS_AUTORADIOBUTTON;
      if (s.radioGroup) {
        *style |= WS_TABSTOP;
        s.radioGroup = false;
      }
      return true;
    case LPX_OBJ_CHECK:
      *cls = WC_BUTTON;
      *style |= BS_AUTOCHECKBOX | WS_TABSTOP;
      return true;
    case LPX_OBJ_EDIT:
      if (tf & LPX_TF_MULTILINE) {
        *cls = WC_MLE;
        *style |= WS_TABSTOP | MLS_WORDWRAP | MLS_BORDER | ((tf & LPX_TF_VSCROLL) ? MLS_VSCROLL : 0) |
                  ((tf & LPX_TF_HSCROLL) ? MLS_HSCROLL : 0) | ((tf & LPX_TF_READONLY) ? MLS_READONLY : 0);
      } else {
        *cls = WC_ENTRYFIELD;
        *style |= WS_TABSTOP | ES_AUTOSCROLL | ((tf & LPX_TF_READONLY) ? ES_READONLY : 0);
      }
      return true;
    case LPX_OBJ_GROUP:
    case LPX_OBJ_FRAME:
      *cls = WC_STATIC;
      *style |= WS_GROUP | (o->type == LPX_OBJ_GROUP ? SS_GROUPBOX : SS_FGNDFRAME);
      if (o->head != -1) s.radioGroup = true;
      return true;
    case LPX_OBJ_BITIMAGE:
    case LPX_OBJ_ICON:
    case LPX_OBJ_COLOURICON:
      *cls = LPX_CLASS_ICONS;
      *style |= WS_TABSTOP;
      return true;
    case LPX_OBJ_LISTBOX:
      *cls = WC_LISTBOX;
      *style |= WS_TABSTOP | ((o->flags & LPX_OF_MULTIPLE) ? LS_MULTIPLESEL : 0);
      return true;
    case LPX_OBJ_COMBOBOX:
      *cls = WC_COMBOBOX;
      *style |= WS_TABSTOP | CBS_DROPDOWNLIST;
      *height = kComboHeight;
      return true;
    case LPX_OBJ_USERDRAW:
      *cls = LPX_CLASS_USERDRAWFRAME;
      *style |= WS_CLIPCHILDREN | WS_TABSTOP;
      return true;
    case LPX_OBJ_LINE:
      *cls = LPX_CLASS_LINE;
      *style |= WS_TABSTOP;
      return true;
    default:
      return false;
  }
}

// Creates the controls of the children of `parent`, whose top-left lies at (px, py) relative
// to the root, and recursively their children.
void CreateControls(LpxDialogTree* tree, HWND dialog, int16_t parent, LONG px, LONG py) {
  State& s = Dialogs();
  const LpxObject* p = lpxtree::Object(tree, parent);
  if (!p) return;
  // Children are chained by their next links; the last one links back to the parent.
  int guard = tree->objectCount;
  for (int16_t n = p->head; n > 0 && n != parent && guard-- > 0;) {
    const LpxObject* o = lpxtree::Object(tree, n);
    if (!o) break;
    const LONG x = px + o->x, y = py + o->y;
    ULONG style = WS_VISIBLE | (parent == 0 ? WS_GROUP : 0);
    if (o->flags & LPX_OF_HIDDEN) style &= ~WS_VISIBLE;
    PCSZ cls = nullptr;
    LONG height = o->height;
    if (ControlKind(o, &cls, &style, &height)) {
      const std::string text = ControlText(o);
      WinCreateWindow(dialog, cls, text.c_str(), style, x + s.border,
                      s.dialogHeight - y - height - s.border, o->width, height, dialog, HWND_TOP,
                      static_cast<ULONG>(n), nullptr, nullptr);
    }
    if (o->head != -1) {
      const bool group = s.radioGroup;
      CreateControls(tree, dialog, n, x, y);
      s.radioGroup = group;
    }
    n = o->next;
  }
}

// The frame's position in its parent (bottom-up) for the root's place.
void FramePosition(LpxDialogTree* tree, int16_t window, HWND parent, LONG* x, LONG* y) {
  const LpxObject* root = tree->objects[0];
  if (parent == 0) {
    *x = root->x;
    *y = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - root->y - root->height;
    return;
  }
  *x = *y = 0;
  const LpxWindow* w = L_get_wind_ptr(window);
  if (w && w->client == parent) {
    // The root's place is on the screen, top-left; the client is bottom-up.
    POINTL pt{root->x, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - root->y};
    WinMapWindowPoints(HWND_DESKTOP, parent, &pt, 1);
    *x = pt.x;
    *y = pt.y - root->height;
  }
}

HWND Build(LpxDialogTree* tree, int16_t window, HWND parent) {
  State& s = Dialogs();
  LpxInstance* record = lpxdlg::InstanceOf(tree);
  Li_set_building_tree(tree);
  s.buildingFlag = true;
  const bool modal = parent == 0;
  s.border = modal ? 4 : 0;
  const HWND pmParent = modal ? HWND_DESKTOP : parent;
  const HWND owner = modal ? (record ? record->mainFrame : HWND_DESKTOP) : parent;
  LONG x = 0, y = 0;
  FramePosition(tree, window, parent, &x, &y);
  HWND dialog = WinLoadDlg(pmParent, owner, modal ? lpxdlg::ModalDialogProc : lpxdlg::WindowDialogProc,
                           0, modal ? kModalTemplate : kWindowTemplate, nullptr);
  if (!dialog) {
    SystemMessage(record, "Fehler 2 bei Dialogerzeugung!", "DynTree");
    s.buildingFlag = false;
    Li_set_building_tree(nullptr);
    return 0;
  }
  ULONG style = WinQueryWindowULong(dialog, QWL_STYLE) & ~WS_SYNCPAINT;
  if (pmParent != HWND_DESKTOP) style &= ~WS_SAVEBITS;
  if (pmParent != HWND_DESKTOP && !(record && pmParent == record->mainClient)) style &= ~WS_CLIPSIBLINGS;
  WinSetWindowULong(dialog, QWL_STYLE, style);
  const LpxObject* root = tree->objects[0];
  s.dialogHeight = root->height + 2 * s.border;
  WinSetWindowPos(dialog, 0, x - s.border, y - s.border, root->width + 2 * s.border,
                  s.dialogHeight, SWP_SIZE | SWP_MOVE | SWP_NOREDRAW | SWP_NOADJUST);

  s.radioGroup = true;
  CreateControls(tree, dialog, 0, 0, 0);
  Li_set_dial_list_entry(tree, dialog, window);
  for (int16_t n = 1; n < tree->objectCount; ++n) Li_set_control_state(tree, n, window);
  if (modal) lpxdlg::FocusObject(tree, dialog, s.startObject);
  for (int16_t n = 1; n < tree->objectCount; ++n) {
    const int16_t type = tree->objects[n]->type;
    if (type == LPX_OBJ_LISTBOX || type == LPX_OBJ_COMBOBOX) {
      Li_set_list_control(tree, n, WinWindowFromID(dialog, static_cast<ULONG>(n)));
    }
  }
  // Object 1 ends up on top, every object above the ones after it.
  for (int16_t n = static_cast<int16_t>(tree->objectCount - 1); n >= 1; --n) {
    if (HWND c = WinWindowFromID(dialog, static_cast<ULONG>(n))) {
      WinSetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    }
  }
  s.buildingFlag = false;
  Li_set_building_tree(nullptr);
  return dialog;
}

}  // namespace

extern "C" {

HWND Li_lpx_init_object(LpxDialogTree* tree, int16_t window, HWND parent) {
  if (!tree || !tree->objects || tree->objectCount < 1 || !tree->objects[0]) return 0;
  HWND dialog = Build(tree, window, parent);
  if (dialog && window != LPX_MODAL_WINDOW) WinShowWindow(dialog, TRUE);
  return dialog;
}

int16_t Li_lpx_kill(LpxDialogTree* tree, int16_t window) {
  HWND dialog = Li_get_tree_handle(tree, window);
  if (!dialog) return 0;
  WinShowWindow(dialog, FALSE);
  // The lists keep their entries; only the controls of this showing are forgotten.
  for (int16_t n = 1; n < tree->objectCount; ++n) {
    const LpxObject* o = tree->objects[n];
    if ((o->type == LPX_OBJ_LISTBOX || o->type == LPX_OBJ_COMBOBOX) && o->block.list &&
        o->block.list->control != 0 &&
        o->block.list->control == WinWindowFromID(dialog, static_cast<ULONG>(n))) {
      Li_set_list_control(tree, n, 0);
    }
  }
  Li_delete_dial_list_entry(tree, dialog);
  WinDestroyWindow(dialog);
  return 1;
}

}  // extern "C"
