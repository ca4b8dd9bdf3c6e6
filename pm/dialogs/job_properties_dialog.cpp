// The job-properties dialog that DevPostDeviceModes shows: paper size, orientation and the
// number of copies of a print job, made from pm's own controls. Registered with the printing
// code when the library is loaded.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogs/dialog_build.h"
#include "dialogs/job_properties_dialog.h"
#include "pm/buttons.h"
#include "pm/dialogs.h"
#include "pm/entryfield.h"
#include "pm/msgbox.h"
#include "pm/statics.h"
#include "print/job_dialog.h"
#include "win/session.h"

namespace pm::detail {

namespace {

// Lets the user edit the paper, orientation and copies of a print job in a modal dialog that works
// on a copy. RunJobPropertiesDialog makes the copy, Show puts it into the controls during
// WM_INITDLG, and Read takes the controls back when OK is pressed. The caller's properties are
// assigned only after the dialog has ended with DID_OK. A static object hands the function to the
// printing code during static initialisation.
constexpr LONG kWidth = 300, kHeight = 190;

struct JobDialog {
  // Not owned. It first holds the caller's pointer and is turned to the local copy before the
  // window is created.
  JobProperties* props;
  std::string title;
};

DLGITEM Item(PCSZ cls, USHORT id, const char* text, ULONG style, LONG x, LONG top, LONG cx, LONG cy) {
  return InsideItem(cls, id, text, style, x, top, cx, cy, kHeight);
}

DLGTEMPLATE Template(const std::string& title) {
  DLGTEMPLATE t;
  t.dialog = CenteredDialogFrame(title, kWidth, kHeight);
  auto& c = t.dialog.children;
  // Radio buttons lie above their group boxes (a group box would hide them); the first of each
  // pair starts its group.
  c.push_back(Item(WC_BUTTON, kJobA4, "~A4", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 20, 30, 110, 20));
  // Without WS_GROUP this button stays in the group that A4 starts, which is what makes the two
  // exclude each other. The same holds for Querformat below.
  c.push_back(Item(WC_BUTTON, kJobLetter, "~Letter", BS_AUTORADIOBUTTON, 20, 55, 110, 20));
  c.push_back(Item(WC_STATIC, 30, "Papier", SS_GROUPBOX | WS_GROUP, 10, 10, 135, 75));
  c.push_back(Item(WC_BUTTON, kJobPortrait, "~Hochformat", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 165, 30,
                   120, 20));
  c.push_back(Item(WC_BUTTON, kJobLandscape, "~Querformat", BS_AUTORADIOBUTTON, 165, 55, 120, 20));
  c.push_back(Item(WC_STATIC, 31, "Ausrichtung", SS_GROUPBOX | WS_GROUP, 155, 10, 135, 75));
  c.push_back(Item(WC_STATIC, 32, "~Kopien:", SS_TEXT | DT_VCENTER | DT_MNEMONIC | WS_GROUP, 10, 100, 70, 22));
  c.push_back(Item(WC_ENTRYFIELD, kJobCopies, "", WS_TABSTOP | WS_GROUP | ES_MARGIN, 80, 100, 60, 22));
  c.push_back(Item(WC_BUTTON, static_cast<USHORT>(DID_OK), "OK",
                   BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP, 80, 150, 96, 28));
  c.push_back(Item(WC_BUTTON, static_cast<USHORT>(DID_CANCEL), "Abbruch", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                   190, 150, 96, 28));
  t.idFocus = kJobA4;
  t.idCancel = static_cast<USHORT>(DID_CANCEL);
  return t;
}

void Show(HWND dlg, const JobProperties& p) {
  // One button of each pair is checked; a paper other than Letter shows as A4, an orientation
  // other than Landscape as Hochformat.
  WinSendDlgItemMsg(dlg, p.paper == PaperSize::Letter ? kJobLetter : kJobA4, BM_SETCHECK, MPFROMSHORT(1), 0);
  WinSendDlgItemMsg(dlg, p.orientation == PageOrientation::Landscape ? kJobLandscape : kJobPortrait, BM_SETCHECK,
                    MPFROMSHORT(1), 0);
  WinSetDlgItemText(dlg, kJobCopies, std::to_string(p.copies).c_str());
  // Three characters are enough for 999 and fit easily into the buffer in Read.
  WinSendDlgItemMsg(dlg, kJobCopies, EM_SETTEXTLIMIT, MPFROMSHORT(3), 0);
}

// Reads the choice back; false (with a message) when the number of copies is not 1 ... 999.
bool Read(HWND dlg, const JobDialog& st) {
  char buf[8];
  WinQueryDlgItemText(dlg, kJobCopies, sizeof buf, buf);
  char* end = nullptr;
  const long copies = std::strtol(buf, &end, 10);
  // An empty field leaves end at buf, "12x" leaves it at the "x", and "0" fails the range; all
  // three get the same message.
  if (end == buf || *end != '\0' || copies < 1 || copies > MAX_COPIES) {
    WinMessageBox(HWND_DESKTOP, dlg, "Die Zahl der Kopien muss zwischen 1 und 999 liegen.", st.title.c_str(), 0,
                  MB_OK | MB_ICONEXCLAMATION);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, kJobCopies));
    return false;
  }
  // Nothing is stored before the number has passed, so a refused OK leaves the properties as they
  // were. Asking one button of each pair is enough, as the other is its opposite.
  st.props->paper = WinSendDlgItemMsg(dlg, kJobLetter, BM_QUERYCHECK, 0, 0) ? PaperSize::Letter : PaperSize::A4;
  st.props->orientation = WinSendDlgItemMsg(dlg, kJobLandscape, BM_QUERYCHECK, 0, 0) ? PageOrientation::Landscape
                                                                                      : PageOrientation::Portrait;
  // The range check above makes this narrowing lossless.
  st.props->copies = static_cast<USHORT>(copies);
  return true;
}

MRESULT JobDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto* st = static_cast<JobDialog*>(WinQueryWindowPtr(hwnd, QWL_USER));
  switch (msg) {
    case WM_INITDLG:
      st = static_cast<JobDialog*>(PVOIDFROMMP(mp2));
      // Kept in the window because only WM_INITDLG carries the pointer; WM_COMMAND needs it again
      // for Read.
      WinSetWindowPtr(hwnd, QWL_USER, st);
      Show(hwnd, *st->props);
      return FALSE;
    case WM_COMMAND:
      // When Read refuses, neither branch dismisses the dialog, so the user can correct the number
      // and press OK again.
      if (st && SHORT1FROMMP(mp1) == static_cast<SHORT>(DID_OK) && Read(hwnd, *st))
        WinDismissDlg(hwnd, DID_OK);
      else if (SHORT1FROMMP(mp1) == static_cast<SHORT>(DID_CANCEL))
        WinDismissDlg(hwnd, DID_CANCEL);
      return 0;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

// Does its work in the constructor, so defining one object is enough to register the dialog.
struct Registration {
  Registration() { SetJobPropertiesDialog(RunJobPropertiesDialog); }
};
// Nothing refers to this object by name, yet without it the registration would not run.
const Registration kRegistration;

}  // namespace

bool RunJobPropertiesDialog(HAB, const PrinterQueue& queue, JobProperties* props) {
  if (!props) return false;
  JobDialog st{props, "Auftragseigenschaften - " + queue.name};
  if (SessionRunsUnattended()) {
    // Nobody can change anything: the properties stay, as if OK had been pressed.
    std::fprintf(stderr, "%s: OK\n", st.title.c_str());
    return true;
  }
  // Read writes into this copy, which with st must live until the window is destroyed.
  JobProperties choice = *props;
  st.props = &choice;
  const DLGTEMPLATE t = Template(st.title);
  // The active window becomes the owner, since the caller passes none.
  HWND dlg = WinCreateDlg(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), JobDialogProc, &t, &st);
  if (!dlg) return false;
  const ULONG result = WinProcessDlg(dlg);
  WinDestroyWindow(dlg);
  // Any other result counts as a cancel and leaves *props untouched.
  if (result != DID_OK) return false;
  *props = choice;
  return true;
}

}  // namespace pm::detail
