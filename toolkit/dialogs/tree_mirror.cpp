// Mirroring objects into the controls of a showing, and reading the controls back.
//
// The tree is the master copy. A change is applied to the control of the object in the
// showing of the tree's current window; the controls the user works are read back into the
// tree before an exit is reported.
#include <cstring>
#include <string>

#include "dialogs/list_control.h"
#include "dialogs/tree_internal.h"
#include "pm/buttons.h"
#include "pm/entryfield.h"
#include "pm/win.h"
#include "pm/mle.h"

namespace {

// Single-line edit fields without a limit of their own take 255 characters.
constexpr int16_t kDefaultEditLimit = 255;

bool IsMultiLineEdit(const LpxObject* o) {
  return o->type == LPX_OBJ_EDIT && o->block.text && (o->block.text->flags & LPX_TF_MULTILINE);
}

// The system marks a mnemonic with "~"; designer texts use "[" or "&".
std::string WithMnemonic(const char* text) {
  std::string s = text ? text : "";
  size_t at = s.find('[');
  if (at == std::string::npos) at = s.find('&');
  if (at != std::string::npos) s[at] = '~';
  return s;
}

void SetEditText(pm::HWND control, const LpxObject* o) {
  const LpxTextBlock* block = o->block.text;
  const char* text = block ? block->text : "";
  const int16_t limit = block ? block->maxLength : 0;
  if (IsMultiLineEdit(o)) {
    if (limit > 0) {
      pm::WinSendMsg(control, pm::MLM_SETTEXTLIMIT, pm::MPFROMLONG(limit), 0);
      // The text shown is cut at the limit.
      std::string cut(text, strnlen(text, static_cast<size_t>(limit)));
      pm::WinSetWindowText(control, cut.c_str());
      return;
    }
    pm::WinSetWindowText(control, text);
    return;
  }
  pm::WinSendMsg(control, pm::EM_SETTEXTLIMIT,
                 pm::MPFROMSHORT(limit > 0 ? limit : kDefaultEditLimit), 0);
  pm::WinSetWindowText(control, text);
}

void ApplyText(pm::HWND control, const LpxObject* o) {
  const char* text = o->block.text ? o->block.text->text : nullptr;
  switch (o->type) {
    case LPX_OBJ_TEXT:
      pm::WinSetWindowText(control, text ? text : "");
      break;
    case LPX_OBJ_EDIT:
      SetEditText(control, o);
      break;
    case LPX_OBJ_BUTTON:
    case LPX_OBJ_RADIO:
    case LPX_OBJ_CHECK:
    case LPX_OBJ_GROUP:
    case LPX_OBJ_BOX:
      pm::WinSetWindowText(control, WithMnemonic(text).c_str());
      break;
    default:
      break;
  }
}

bool ShowsCheck(int16_t type) {
  return type == LPX_OBJ_BUTTON || type == LPX_OBJ_RADIO || type == LPX_OBJ_CHECK ||
         type == LPX_OBJ_BITIMAGE || type == LPX_OBJ_ICON;
}

// Replaces the edit field's text in the tree by the control's.
void ReadBackEdit(LpxDialogTree* tree, int16_t object, pm::HWND control) {
  LpxObject* o = lpxtree::Object(tree, object);
  pm::LONG length = pm::WinQueryWindowTextLength(control);
  if (length < 0) return;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  pm::WinQueryWindowText(control, length + 1, text.data());
  text.resize(std::strlen(text.c_str()));
  LpxTextBlock* block = Li_set_new_text_blk(tree->instance, o->block.text, text.c_str());
  if (block) o->block.text = block;
}

}  // namespace

extern "C" {

int16_t Li_set_control_state(LpxDialogTree* tree, int16_t object, int16_t window) {
  if (!tree) return 0;
  if (window == -1) window = tree->currentWindow;
  if (window != tree->currentWindow) return 0;
  const LpxObject* o = lpxtree::Object(tree, object);
  pm::HWND control = Li_get_object_control(tree, object, window);
  if (!o || !control) return 0;
  pm::WinLockWindowUpdate(pm::HWND_DESKTOP, control);
  if (ShowsCheck(o->type)) {
    pm::WinSendMsg(control, pm::BM_SETCHECK, pm::MPFROMSHORT(o->flags & LPX_OF_SELECTED), 0);
  }
  pm::WinEnableWindow(control, (o->flags & LPX_OF_DISABLED) == 0);
  if (o->flags & LPX_OF_HIDDEN) {
    pm::WinShowWindow(control, pm::FALSE);
  } else if (!pm::WinIsWindowVisible(control)) {
    pm::WinShowWindow(control, pm::TRUE);
  }
  ApplyText(control, o);
  pm::WinLockWindowUpdate(pm::HWND_DESKTOP, 0);
  return 1;
}

void Li_read_back_dialog(pm::HWND dialog, LpxDialogTree* tree) {
  if (!tree || !dialog) return;
  for (int16_t n = 1; n < tree->objectCount; ++n) {
    LpxObject* o = lpxtree::Object(tree, n);
    pm::HWND control = o ? pm::WinWindowFromID(dialog, static_cast<pm::ULONG>(n)) : 0;
    if (!control) continue;
    switch (o->type) {
      case LPX_OBJ_RADIO:
      case LPX_OBJ_CHECK: {
        bool checked = pm::SHORT1FROMMR(pm::WinSendMsg(control, pm::BM_QUERYCHECK, 0, 0)) != 0;
        o->flags = static_cast<uint16_t>(checked ? o->flags | LPX_OF_SELECTED
                                                 : o->flags & ~LPX_OF_SELECTED);
        break;
      }
      case LPX_OBJ_EDIT:
        ReadBackEdit(tree, n, control);
        break;
      case LPX_OBJ_LISTBOX:
      case LPX_OBJ_COMBOBOX:
        lpxlist::ReadBackSelection(tree, n, control);
        break;
      default:
        break;
    }
  }
}

}  // extern "C"
