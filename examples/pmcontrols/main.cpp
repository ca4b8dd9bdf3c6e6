// pmcontrols: a frame whose client holds a small form made of pm's own controls: labels,
// entry fields (one for a password), a multi-line edit, check boxes, a group of radio buttons
// in a group box, and push buttons. Tab and Shift+Tab move between the controls, Enter presses
// the default button; "Zeigen" shows what was filled in, "Leeren" empties the form. Under
// PM_DISPLAY=headless it ends at its first idle point (with PM_SCREENSHOT written).
#include <cstdio>
#include <string>

#include "pm/buttons.h"
#include "pm/entryfield.h"
#include "pm/frame.h"
#include "pm/mle.h"
#include "pm/statics.h"
#include "pm/win.h"

using namespace pm;

namespace {

// The three radio ids must stay adjacent and in screen order, since FormKey steps through them by
// adding or subtracting 1: ID_SMALL is 15, ID_MEDIUM 16 and ID_LARGE 17. The labels and frames use
// 1 to 5, clear of this range.
enum : USHORT {
  ID_NAME = 10, ID_PASSWORD, ID_NOTES, ID_BOLD, ID_ITALIC, ID_SMALL, ID_MEDIUM, ID_LARGE,
  ID_SHOW, ID_CLEAR, ID_STATUS,
};

// The buffer has one extra place for the terminating null, and the result is then cut to the count
// copied. "Anna" needs 5 places and ends as a string of 4; an empty field gives an empty string.
std::string TextOf(HWND hwnd) {
  std::string t(static_cast<std::size_t>(WinQueryWindowTextLength(hwnd)) + 1, '\0');
  t.resize(static_cast<std::size_t>(WinQueryWindowText(hwnd, static_cast<LONG>(t.size()), t.data())));
  return t;
}

bool Checked(HWND client, USHORT id) {
  return SHORT1FROMMR(WinSendDlgItemMsg(client, id, BM_QUERYCHECK, 0, 0)) != 0;
}

void ShowSummary(HWND client) {
  // The medium size is the fallback, so it is also named if no radio button is checked.
  const char* size = Checked(client, ID_SMALL) ? "klein" : Checked(client, ID_LARGE) ? "gross" : "mittel";
  const std::string name = TextOf(WinWindowFromID(client, ID_NAME));
  const std::string summary = "Name: " + name + ", Kennwort: " +
                              std::to_string(TextOf(WinWindowFromID(client, ID_PASSWORD)).size()) +
                              " Zeichen, Notiz: " +
                              std::to_string(TextOf(WinWindowFromID(client, ID_NOTES)).size()) +
                              " Zeichen, " + (Checked(client, ID_BOLD) ? "fett, " : "") +
                              (Checked(client, ID_ITALIC) ? "kursiv, " : "") + size;
  WinSetWindowText(WinWindowFromID(client, ID_STATUS), summary.c_str());
}

void ClearForm(HWND client) {
  for (USHORT id : {ID_NAME, ID_PASSWORD, ID_NOTES}) WinSetWindowText(WinWindowFromID(client, id), "");
  for (USHORT id : {ID_BOLD, ID_ITALIC}) WinSendDlgItemMsg(client, id, BM_SETCHECK, MPFROMSHORT(0), 0);
  // A click is sent so that the automatic radio button also takes the check from the others in its
  // group; checking "mittel" must not leave "klein" or "gross" checked.
  WinSendDlgItemMsg(client, ID_MEDIUM, BM_CLICK, 0, 0);
  WinSetWindowText(WinWindowFromID(client, ID_STATUS), "Leer.");
  // Typing can start again at the first field, whichever control had the focus before.
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(client, ID_NAME));
}

// The next (or previous) control with WS_TABSTOP in z-order, going round.
HWND NextTabStop(HWND client, HWND from, bool backwards) {
  HWND h = from;
  // The bound ends the walk even if it does not come back to its starting window; the focus then
  // stays where it was.
  for (int guard = 0; guard < 64; ++guard) {
    h = WinQueryWindow(h, backwards ? QW_PREV : QW_NEXT);
    // Past the last sibling the search goes on from the other end: forwards from the top,
    // backwards from the bottom.
    if (!h) h = WinQueryWindow(client, backwards ? QW_BOTTOM : QW_TOP);
    // Back at the start means that no other control can take the focus.
    if (h == from || !h) return from;
    // Labels and frames lack WS_TABSTOP and are passed over, as are disabled controls.
    if ((WinQueryWindowULong(h, QWL_STYLE) & WS_TABSTOP) && WinIsWindowEnabled(h)) return h;
  }
  return from;
}

// Keys the controls pass on: Tab and Shift+Tab move the focus, Enter presses "Zeigen", the
// arrows move within the radio group.
bool FormKey(HWND client, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  // Key releases are ignored, otherwise one press would move the focus twice. Plain characters are
  // left to default processing.
  if ((cm.fs & KC_KEYUP) || !(cm.fs & KC_VIRTUALKEY)) return false;
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  switch (cm.vkey) {
    case VK_TAB:
    case VK_BACKTAB:
      WinSetFocus(HWND_DESKTOP, NextTabStop(client, focus, cm.vkey == VK_BACKTAB));
      return true;
    case VK_NEWLINE:
    case VK_ENTER:
      // The click makes the button send its usual WM_COMMAND, so the key and the mouse both end in
      // ShowSummary.
      WinSendDlgItemMsg(client, ID_SHOW, BM_CLICK, 0, 0);
      return true;
    case VK_UP:
    case VK_DOWN: {
      const USHORT id = WinQueryWindowUShort(focus, QWS_ID);
      // Outside the radio group the arrows are not used here, and false hands them to the default
      // procedure.
      if (id < ID_SMALL || id > ID_LARGE) return false;
      // The group wraps at both ends: down from 17 goes to 15, up from 15 goes to 17, and down
      // from 15 goes to 16.
      const USHORT next = static_cast<USHORT>(cm.vkey == VK_DOWN ? (id == ID_LARGE ? ID_SMALL : id + 1)
                                                                 : (id == ID_SMALL ? ID_LARGE : id - 1));
      HWND target = WinWindowFromID(client, next);
      WinSetFocus(HWND_DESKTOP, target);
      // Moving the focus alone need not change the choice; the click checks the button reached.
      WinSendMsg(target, BM_CLICK, 0, 0);
      return true;
    }
    default:
      return false;
  }
}

// Window coordinates start at the bottom left, while the form is laid out downwards. The caller
// gives the upper edge and cy is subtracted: yTop 200 with height 22 puts the lower edge at 178.
// The client is both parent and owner, so it receives the controls' commands and the keys they
// pass on.
HWND Add(HWND client, PCSZ cls, const char* text, ULONG style, LONG x, LONG yTop, LONG cx, LONG cy,
         USHORT id) {
  // Made at the bottom of the z-order, so the order of the calls is the tab order.
  return WinCreateWindow(client, cls, text, style | WS_VISIBLE, x, yTop - cy, cx, cy, client,
                         HWND_BOTTOM, id, nullptr, nullptr);
}

void BuildForm(HWND client) {
  RECTL r;
  WinQueryWindowRect(client, &r);
  // Rows are measured down from the client's upper edge and are not placed again later, so the
  // frame needs its final size before this runs.
  const LONG top = r.yTop - 12;
  Add(client, WC_STATIC, "~Name:", SS_TEXT | DT_MNEMONIC | DT_VCENTER, 12, top, 90, 22, 1);
  Add(client, WC_ENTRYFIELD, "", ES_MARGIN | ES_AUTOSCROLL | WS_TABSTOP | WS_GROUP, 104, top, 220, 22, ID_NAME);
  Add(client, WC_STATIC, "~Kennwort:", SS_TEXT | DT_MNEMONIC | DT_VCENTER | WS_GROUP, 12, top - 30, 90, 22, 2);
  Add(client, WC_ENTRYFIELD, "", ES_MARGIN | ES_UNREADABLE | WS_TABSTOP | WS_GROUP, 104, top - 30, 220, 22, ID_PASSWORD);
  Add(client, WC_STATIC, "No~tiz:", SS_TEXT | DT_MNEMONIC | WS_GROUP, 12, top - 60, 90, 22, 3);
  Add(client, WC_MLE, "Zeilen umbrechen\r\nsich von selbst.", MLS_BORDER | MLS_WORDWRAP | MLS_VSCROLL | WS_TABSTOP | WS_GROUP,
      104, top - 60, 220, 90, ID_NOTES);
  Add(client, WC_BUTTON, "~Fett", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 340, top, 120, 22, ID_BOLD);
  Add(client, WC_BUTTON, "~Kursiv", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 340, top - 26, 120, 22, ID_ITALIC);
  // WS_GROUP here starts the radio group, and the same style on the group box ends it. Only this
  // button is a tab stop; the arrow keys reach the other two.
  Add(client, WC_BUTTON, "~klein", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 350, top - 76, 100, 22, ID_SMALL);
  Add(client, WC_BUTTON, "~mittel", BS_AUTORADIOBUTTON, 350, top - 100, 100, 22, ID_MEDIUM);
  Add(client, WC_BUTTON, "~gross", BS_AUTORADIOBUTTON, 350, top - 124, 100, 22, ID_LARGE);
  // The group box lies below the radio buttons in z-order, so they are not hidden behind it.
  Add(client, WC_STATIC, "Schriftgrad", SS_GROUPBOX | WS_GROUP, 340, top - 56, 130, 100, 4);
  Add(client, WC_BUTTON, "~Zeigen", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP, 104, top - 170, 100, 28, ID_SHOW);
  Add(client, WC_BUTTON, "~Leeren", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 224, top - 170, 100, 28, ID_CLEAR);
  // The status text is made before its frame and so lies above it in z-order. The frame leaves 2
  // pixels above and below the text and 4 at each side.
  Add(client, WC_STATIC, "Bitte ausfuellen.", SS_TEXT | DT_VCENTER | WS_GROUP, 16, top - 212, 452, 22, ID_STATUS);
  Add(client, WC_STATIC, "", SS_HALFTONEFRAME | WS_GROUP, 12, top - 210, 460, 26, 5);
  WinSendDlgItemMsg(client, ID_MEDIUM, BM_SETCHECK, MPFROMSHORT(1), 0);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(client, ID_NAME));
}

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT: {
      RECTL update;
      HPS hps = WinBeginPaint(hwnd, 0, &update);
      // The client is created with WS_CLIPCHILDREN, so this fill does not paint over the controls.
      WinFillRect(hps, &update, 15 /* CLR_PALEGRAY */);
      WinEndPaint(hps);
      return 0;
    }
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == ID_SHOW) ShowSummary(hwnd);
      if (SHORT1FROMMP(mp1) == ID_CLEAR) ClearForm(hwnd);
      return 0;
    case WM_CHAR:
      // TRUE reports the key as used; other keys go on to the default procedure below.
      if (FormKey(hwnd, mp1, mp2)) return TRUE;
      break;
    default:
      break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

int main() {
  HAB hab = WinInitialize(0);
  if (!hab) {
    std::fprintf(stderr, "pmcontrols: no display\n");
    return 1;
  }
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!WinRegisterClass(hab, "PmControlsClient", ClientProc, CS_SIZEREDRAW, 0)) return 1;
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "PmControlsClient", "pm controls: ein Formular",
                                  WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, &client);
  if (!frame) return 1;
  const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  const LONG w = 500, h = 300;
  // Centres the frame on the screen: a width of 1024 gives (1024 - 500) / 2 = 262 as its left
  // edge.
  WinSetWindowPos(frame, HWND_TOP, (cx - w) / 2, (cy - h) / 2, w, h,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  // Follows the sizing above, because the form reads the client's rectangle once.
  BuildForm(client);
  QMSG msg;
  while (WinGetMsg(hab, &msg, 0, 0, 0)) WinDispatchMsg(hab, &msg);
  // Torn down in reverse order of creation: the window needs its queue, and the queue needs the
  // anchor block.
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
