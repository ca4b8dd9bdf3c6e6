/*
 * Turns key messages and clipboard commands into changes of the EditText held in the context.
 * EditKey sorts the key and hands it to Move, Insert or one of the clipboard functions. The result
 * tells the caller whether the key was used, whether the text changed and whether it overflowed;
 * an empty result leaves the key to others.
 */
#include "controls/control_edit_keys.h"

#include <string>

#include "controls/control_clipboard.h"

namespace pm::detail {
namespace {

EditKeyResult Handled(bool changed = false, bool overflow = false) {
  return EditKeyResult{true, changed, overflow};
}

EditKeyResult Insert(EditKeyContext& ctx, std::string_view s) {
  // A read-only field uses up the key without changing anything, so it does not travel on to the
  // dialog.
  if (ctx.readOnly) return Handled();
  EditKeyResult r = Handled();
  r.changed = ctx.edit.replaceSelection(s, &r.overflow);
  return r;
}

EditKeyResult Move(EditKeyContext& ctx, USHORT vkey, bool shift, bool ctrl) {
  EditText& e = ctx.edit;
  const std::size_t pos = e.cursor();
  std::size_t to = pos;
  switch (vkey) {
    case VK_LEFT:
      // Without Shift a selection collapses to its start.
      if (!shift && e.hasSelection() && !ctrl) to = e.selMin();
      else to = ctrl ? e.wordLeft(pos) : (pos ? pos - 1 : 0);
      break;
    case VK_RIGHT:
      if (!shift && e.hasSelection() && !ctrl) to = e.selMax();
      else to = ctrl ? e.wordRight(pos) : pos + 1;
      break;
    case VK_HOME:
    case VK_END:
      if (ctrl || !ctx.lineMove) to = vkey == VK_HOME ? 0 : e.size();
      else to = ctx.lineMove(vkey, pos);
      break;
    default:
      // Without lineMove there are no lines to move between, so Up, Down and the page keys are
      // left unhandled for the dialog.
      if (!ctx.lineMove) return {};
      to = ctx.lineMove(vkey, pos);
      break;
  }
  e.moveCursor(to, shift);
  return Handled();
}

}  // namespace

bool EditCopy(HWND hwnd, const EditKeyContext& ctx) {
  if (ctx.secret || !ctx.edit.hasSelection()) return false;
  return PutClipboardText(hwnd, ctx.edit.selection());
}

EditKeyResult EditCut(HWND hwnd, EditKeyContext& ctx) {
  // The text is removed only after the copy succeeded, so a clipboard that cannot be opened loses
  // nothing. A secret field refuses the copy and therefore the cut too.
  if (ctx.readOnly || !EditCopy(hwnd, ctx)) return Handled();
  return Handled(ctx.edit.replaceSelection({}));
}

EditKeyResult EditPaste(HWND hwnd, EditKeyContext& ctx) {
  std::string text = ClipboardText(hwnd);
  // A single-line field takes the first line only: "ab\ncd" pastes "ab". Text without a break is
  // kept whole, since find then returns npos.
  if (!ctx.multiLine) text = text.substr(0, text.find('\n'));
  if (text.empty()) return Handled();
  return Insert(ctx, text);
}

EditKeyResult EditClear(EditKeyContext& ctx) {
  if (ctx.readOnly || !ctx.edit.hasSelection()) return Handled();
  return Handled(ctx.edit.replaceSelection({}));
}

EditKeyResult EditKey(HWND hwnd, EditKeyContext& ctx, const CHARMSG& cm) {
  if (cm.fs & KC_KEYUP) return {};
  const bool shift = cm.fs & KC_SHIFT, ctrl = cm.fs & KC_CTRL, alt = cm.fs & KC_ALT;
  if (alt) return {};  // Alt+letter is a mnemonic for the dialog
  if (cm.fs & KC_VIRTUALKEY) {
    switch (cm.vkey) {
      case VK_LEFT:
      case VK_RIGHT:
      case VK_HOME:
      case VK_END:
      case VK_UP:
      case VK_DOWN:
      case VK_PAGEUP:
      case VK_PAGEDOWN:
        return Move(ctx, cm.vkey, shift, ctrl);
      case VK_BACKSPACE:
        if (ctx.readOnly) return Handled();
        return Handled(ctx.edit.deleteBackward());
      case VK_DELETE:
        if (shift) return EditCut(hwnd, ctx);
        if (ctx.readOnly) return Handled();
        return Handled(ctx.edit.deleteForward());
      case VK_INSERT:
        if (shift) return EditPaste(hwnd, ctx);
        if (ctrl) {
          EditCopy(hwnd, ctx);
          return Handled();
        }
        if (ctx.insertMode) *ctx.insertMode = !*ctx.insertMode;
        return Handled();
      case VK_NEWLINE:
      case VK_ENTER:
        // In a single-line field Enter stays unhandled, so the dialog can act on it.
        if (!ctx.multiLine) return {};
        return Insert(ctx, "\n");
      case VK_SPACE:
        break;  // typed as a character below
      default:
        return {};
    }
  }
  if (!(cm.fs & KC_CHAR)) return {};
  if (ctrl) {
    switch (cm.chr) {
      case 'a': ctx.edit.select(0, ctx.edit.size()); return Handled();
      case 'c': EditCopy(hwnd, ctx); return Handled();
      case 'x': return EditCut(hwnd, ctx);
      case 'v': return EditPaste(hwnd, ctx);
      default: return {};
    }
  }
  // Control codes, 0x7F and anything that does not fit one byte are not typed.
  if (cm.chr < 0x20 || cm.chr > 0xFF || cm.chr == 0x7F) return {};
  const char c = static_cast<char>(cm.chr);
  // Without an insertMode pointer the field always inserts.
  if (ctx.insertMode && !*ctx.insertMode) {
    if (ctx.readOnly) return Handled();
    EditKeyResult r = Handled();
    r.changed = ctx.edit.overwrite(c, &r.overflow);
    return r;
  }
  return Insert(ctx, std::string_view(&c, 1));
}

}  // namespace pm::detail
