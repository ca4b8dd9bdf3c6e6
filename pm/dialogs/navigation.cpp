// Keyboard navigation in dialogs: tab stops and groups in z-order, mnemonic letters, Enter and
// Esc.
#include <vector>

#include <cstring>

#include "dialogs/dialog_state.h"
#include "pm/buttons.h"
#include "pm/entryfield.h"

namespace pm {

using namespace detail;

namespace {

// Frame controls of the dialog (title bar, system menu, ...) take no part in navigation.
bool IsFrameControl(HWND h) {
  const USHORT id = WinQueryWindowUShort(h, QWS_ID);
  return id >= FID_SYSMENU && id <= FID_CLIENT;
}

// The dialog's controls in z-order, topmost first.
std::vector<HWND> Items(HWND dlg) {
  std::vector<HWND> items;
  for (HWND h = WinQueryWindow(dlg, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT))
    if (!IsFrameControl(h)) items.push_back(h);
  return items;
}

ULONG Style(HWND h) { return WinQueryWindowULong(h, QWL_STYLE); }

// A control that can take the focus now.
bool Focusable(HWND h) { return ItemAvailable(h) && !(DialogCode(h) & DLGC_STATIC); }

// The direct child of dlg that is hwnd or holds it (the focus may sit inside a combo box).
HWND ItemOf(HWND dlg, HWND hwnd) {
  while (hwnd && hwnd != HWND_DESKTOP) {
    HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    if (parent == dlg) return hwnd;
    hwnd = parent;
  }
  return NULLHANDLE;
}

int IndexOf(const std::vector<HWND>& items, HWND h) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == h) return static_cast<int>(i);
  return -1;
}

// The group around index i: from the WS_GROUP control at or above it to the one before the
// next WS_GROUP control.
void GroupBounds(const std::vector<HWND>& items, int i, int* first, int* last) {
  int f = i;
  while (f > 0 && !(Style(items[static_cast<std::size_t>(f)]) & WS_GROUP)) --f;
  int l = i + 1;
  while (l < static_cast<int>(items.size()) && !(Style(items[static_cast<std::size_t>(l)]) & WS_GROUP)) ++l;
  *first = f;
  *last = l - 1;
}

// Steps from index `from` by `dir` within [first, last], wrapping, to the first control that
// passes `ok`; -1 when none does (the start itself is tried last).
template <typename Ok>
int Step(const std::vector<HWND>& items, int from, int dir, int first, int last, Ok ok) {
  const int n = last - first + 1;
  if (n <= 0) return -1;
  for (int k = 1; k <= n; ++k) {
    int i = first + (((from - first) + dir * k) % n + n) % n;
    if (ok(items[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

bool TabItem(HWND h) { return (Style(h) & WS_TABSTOP) && Focusable(h); }

// The control says itself whether its text marks the letter (a static only when it shows
// mnemonics at all).
bool MatchesMnemonic(HWND h, unsigned char chr) {
  return WinSendMsg(h, WM_MATCHMNEMONIC, MPFROMSHORT(static_cast<SHORT>(chr)), 0) != 0;
}

void FocusAndClick(HWND h, bool click) {
  WinSetFocus(HWND_DESKTOP, h);
  if (click) ClickControl(h);
}

// Moving onto an auto radio button by arrow keys checks it.
bool ChecksOnArrival(HWND h) {
  char cls[8];
  WinQueryClassName(h, sizeof cls, cls);
  return std::strcmp(cls, WC_BUTTON) == 0 && (DialogCode(h) & DLGC_RADIOBUTTON) &&
         (WinQueryWindowULong(h, QWL_STYLE) & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON;
}

// Tabbing into a group of radio buttons lands on the checked one.
HWND CheckedRadioOfGroup(HWND dlg, HWND h) {
  if (!(DialogCode(h) & DLGC_RADIOBUTTON)) return h;
  const std::vector<HWND> items = Items(dlg);
  int first = 0, last = 0;
  GroupBounds(items, IndexOf(items, h), &first, &last);
  for (int i = first; i <= last; ++i) {
    HWND r = items[static_cast<std::size_t>(i)];
    if ((DialogCode(r) & DLGC_RADIOBUTTON) && Focusable(r) && WinSendMsg(r, BM_QUERYCHECK, 0, 0))
      return r;
  }
  return h;
}

bool OnMnemonic(HWND dlg, unsigned char chr) {
  if (chr <= ' ') return false;
  const std::vector<HWND> items = Items(dlg);
  if (items.empty()) return false;
  const int n = static_cast<int>(items.size());
  int start = IndexOf(items, ItemOf(dlg, WinQueryFocus(HWND_DESKTOP)));
  if (start < 0) start = n - 1;
  int hit = Step(items, start, 1, 0, n - 1, [&](HWND h) {
    return ItemAvailable(h) && MatchesMnemonic(h, chr);
  });
  if (hit < 0) return false;
  HWND h = items[static_cast<std::size_t>(hit)];
  const ULONG code = DialogCode(h);
  if (code & DLGC_STATIC) {
    // A label hands the focus to the control after it.
    int next = Step(items, hit, 1, 0, n - 1, Focusable);
    if (next >= 0) WinSetFocus(HWND_DESKTOP, items[static_cast<std::size_t>(next)]);
    return true;
  }
  FocusAndClick(h, (code & DLGC_BUTTON) != 0);
  return true;
}

HWND FindDefaultButton(HWND dlg) {
  HWND focus = ItemOf(dlg, WinQueryFocus(HWND_DESKTOP));
  if (focus && (DialogCode(focus) & DLGC_PUSHBUTTON)) return focus;
  for (HWND h : Items(dlg))
    if ((DialogCode(h) & DLGC_DEFAULT) && ItemAvailable(h)) return h;
  return NULLHANDLE;
}

}  // namespace

namespace detail {

bool ItemAvailable(HWND control) {
  const ULONG style = WinQueryWindowULong(control, QWL_STYLE);
  return WinIsWindow(0, control) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

ULONG DialogCode(HWND control) {
  return static_cast<ULONG>(WinSendMsg(control, WM_QUERYDLGCODE, 0, 0));
}

void ClickControl(HWND control) { WinSendMsg(control, BM_CLICK, 0, 0); }

bool DialogKey(HWND dlg, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  if (cm.fs & KC_KEYUP) {
    // Esc belongs to the dialog on the way up as well as down.
    return (cm.fs & KC_VIRTUALKEY) && cm.vkey == VK_ESC;
  }
  HWND focus = ItemOf(dlg, WinQueryFocus(HWND_DESKTOP));
  if ((cm.fs & KC_VIRTUALKEY) && !(cm.fs & (KC_ALT | KC_CTRL))) {
    switch (cm.vkey) {
      case VK_TAB:
      case VK_BACKTAB: {
        const bool back = cm.vkey == VK_BACKTAB || (cm.fs & KC_SHIFT);
        HWND next = WinEnumDlgItem(dlg, focus, back ? EDI_PREVTABITEM : EDI_NEXTTABITEM);
        if (!next) return true;
        next = CheckedRadioOfGroup(dlg, next);
        WinSetFocus(HWND_DESKTOP, next);
        // Tabbing into an entry field selects its text, ready to be typed over.
        if (DialogCode(next) & DLGC_ENTRYFIELD)
          WinSendMsg(next, EM_SETSEL, MPFROM2SHORT(0, static_cast<SHORT>(0x7FFF)), 0);
        return true;
      }
      case VK_UP:
      case VK_LEFT:
      case VK_DOWN:
      case VK_RIGHT: {
        if (!focus) return false;
        const bool back = cm.vkey == VK_UP || cm.vkey == VK_LEFT;
        HWND next = WinEnumDlgItem(dlg, focus, back ? EDI_PREVGROUPITEM : EDI_NEXTGROUPITEM);
        if (!next || next == focus) return true;
        FocusAndClick(next, ChecksOnArrival(next));
        return true;
      }
      case VK_NEWLINE:
      case VK_ENTER:
        // Without a push button to click, Enter does nothing: no command is made up.
        if (HWND b = FindDefaultButton(dlg)) ClickControl(b);
        return true;
      case VK_ESC:
        if (DialogState* st = FindDialog(dlg); st && st->idCancel) {
          HWND c = WinWindowFromID(dlg, st->idCancel);
          if (c && ItemAvailable(c)) ClickControl(c);
        }
        return true;
      default:
        break;
    }
  }
  if ((cm.fs & KC_CHAR) && !(cm.fs & KC_CTRL) && cm.chr > ' ' && cm.chr < 0x100)
    return OnMnemonic(dlg, static_cast<unsigned char>(cm.chr));
  return false;
}

}  // namespace detail

HWND WinEnumDlgItem(HWND hwndDlg, HWND hwnd, ULONG code) {
  const std::vector<HWND> items = Items(hwndDlg);
  const int n = static_cast<int>(items.size());
  if (n == 0) return NULLHANDLE;
  int at = IndexOf(items, ItemOf(hwndDlg, hwnd));
  int found = -1;
  switch (code) {
    case EDI_FIRSTTABITEM:
      found = Step(items, n - 1, 1, 0, n - 1, TabItem);
      break;
    case EDI_LASTTABITEM:
      found = Step(items, 0, -1, 0, n - 1, TabItem);
      break;
    case EDI_NEXTTABITEM:
    case EDI_PREVTABITEM:
      if (at < 0) at = code == EDI_NEXTTABITEM ? n - 1 : 0;
      found = Step(items, at, code == EDI_NEXTTABITEM ? 1 : -1, 0, n - 1, TabItem);
      break;
    case EDI_FIRSTGROUPITEM:
    case EDI_LASTGROUPITEM:
    case EDI_NEXTGROUPITEM:
    case EDI_PREVGROUPITEM: {
      if (at < 0) return NULLHANDLE;
      int first = 0, last = 0;
      GroupBounds(items, at, &first, &last);
      if (code == EDI_FIRSTGROUPITEM)
        found = Step(items, last, 1, first, last, Focusable);
      else if (code == EDI_LASTGROUPITEM)
        found = Step(items, first, -1, first, last, Focusable);
      else
        found = Step(items, at, code == EDI_NEXTGROUPITEM ? 1 : -1, first, last, Focusable);
      break;
    }
    default:
      return NULLHANDLE;
  }
  return found >= 0 ? items[static_cast<std::size_t>(found)] : NULLHANDLE;
}

}  // namespace pm
