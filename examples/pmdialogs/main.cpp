// pmdialogs: a main window and, over it, a form with every kind of control (entry field,
// multi-line edit, radio buttons in a group box, check box, list box, combo box, push buttons)
// made from a dialog template carried as the program's resource. "Nachricht..." shows what was
// filled in in a message box, "Datei..." chooses a file for the name field. OK prints the
// values to standard output; Abbruch or Esc leaves without. Under PM_DISPLAY=headless drive it
// with a PM_INPUT script; without one it ends at its first idle point.
#include <cstdio>
#include <string>
#include <vector>

#include "form.h"
#include "pm/buttons.h"
#include "pm/filedlg.h"
#include "pm/frame.h"
#include "pm/gpi.h"
#include "pm/listbox.h"
#include "pm/msgbox.h"
#include "pm/resources.h"

using namespace pm;
using namespace pmdialogs;

namespace {

constexpr ULONG kFormResource = 1;

std::string Text(HWND dlg, USHORT id) {
  char buf[1024];
  WinQueryDlgItemText(dlg, id, sizeof buf, buf);
  return buf;
}

std::string Selected(HWND dlg, USHORT id) {
  const SHORT i = SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
  if (i == LIT_NONE) return "-";
  char buf[256];
  WinSendDlgItemMsg(dlg, id, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), MPFROMP(buf));
  return buf;
}

std::string Size(HWND dlg) {
  const char* names[] = {"klein", "mittel", "gross"};
  for (USHORT id = kSmall; id <= kLarge; ++id)
    if (WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, 0, 0)) return names[id - kSmall];
  return "-";
}

// The form's values, one per line.
std::string Summary(HWND dlg) {
  return "Name: " + Text(dlg, kName) + "\nBemerkung: " + Text(dlg, kNotes) + "\nSchrift: " + Size(dlg) +
         "\nBilder: " + (WinSendDlgItemMsg(dlg, kImages, BM_QUERYCHECK, 0, 0) ? "ja" : "nein") +
         "\nVerlauf: " + Selected(dlg, kHistory) + "\nDrucker: " + Selected(dlg, kPrinter);
}

void Fill(HWND dlg, USHORT id, const std::vector<const char*>& items) {
  for (const char* s : items) WinSendDlgItemMsg(dlg, id, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(s));
}

MRESULT FormProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      Fill(hwnd, kHistory, {"index.htm", "suche.htm", "hilfe.htm", "impressum.htm", "preise.htm",
                            "kontakt.htm", "anfahrt.htm"});
      Fill(hwnd, kPrinter, {"PDF", "Laser im Flur", "Farbdrucker"});
      WinSendDlgItemMsg(hwnd, kPrinter, LM_SELECTITEM, MPFROMSHORT(0), TRUE);
      WinSendDlgItemMsg(hwnd, kMedium, BM_SETCHECK, MPFROMSHORT(1), 0);
      return FALSE;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case kMessage:
          WinMessageBox(HWND_DESKTOP, hwnd, Summary(hwnd).c_str(), "Eingaben", 1,
                        MB_OK | MB_INFORMATION | MB_MOVEABLE);
          return 0;
        case kChooseFile: {
          FILEDLG fd;
          fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
          fd.pszTitle = "HTMLdatei";
          fd.pszFilter = "*.HTM;*.HTML";
          std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s", Text(hwnd, kName).c_str());
          if (WinFileDlg(HWND_DESKTOP, hwnd, &fd) && fd.lReturn == static_cast<LONG>(DID_OK))
            WinSetDlgItemText(hwnd, kName, fd.szFullFile);
          return 0;
        }
        case DID_OK:
          if (WinMessageBox(HWND_DESKTOP, hwnd, "Eingaben \x81" "bernehmen?", "Einstellungen", 2,
                            MB_YESNO | MB_ICONQUESTION) == MBID_YES) {
            std::printf("%s\n", Summary(hwnd).c_str());
            WinDismissDlg(hwnd, DID_OK);
          }
          return 0;
        case DID_CANCEL:
          WinDismissDlg(hwnd, DID_CANCEL);
          return 0;
        default:
          return 0;
      }
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT MainClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    RECTL r;
    HPS hps = WinBeginPaint(hwnd, 0, &r);
    WinFillRect(hps, &r, CLR_PALEGRAY);
    WinEndPaint(hps);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

int main() {
  static const std::vector<BYTE> form = BuildDialogTemplate(FormTemplate());
  RegisterModuleResource(0, RT_DIALOG, kFormResource, form.data(), form.size());
  HAB hab = WinInitialize(0);
  if (!hab) return 1;
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, "PmDialogsMain", MainClientProc, CS_SIZEREDRAW, 0);
  ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "PmDialogsMain", "pm-Dialoge", 0, 0, 0, &client);
  WinSetWindowPos(frame, HWND_TOP, 20, 20, 600, 500, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
  const ULONG result = WinDlgBox(HWND_DESKTOP, client, FormProc, 0, kFormResource, nullptr);
  std::printf("Ergebnis: %s\n", result == DID_OK ? "OK" : "Abbruch");
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
