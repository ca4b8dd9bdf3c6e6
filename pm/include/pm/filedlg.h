// The file dialog: choosing a file to open or a name to save under, built by pm from its own
// controls.
//
// The dialog shows the current directory, a list of its subdirectories ("..", the parent,
// first), a list of the files that match the filter, and a field for the name. A double click
// (or Enter) on a directory opens it; a click on a file puts its name into the field, a double
// click chooses it. OK (or Enter in the field) takes the typed name: a directory is opened, a
// pattern with "*" or "?" becomes the filter, anything else is the choice, relative to the
// current directory. Abbruch or Esc cancels. Tab moves through the field, the lists and the
// buttons; Alt and the underlined letter of a label jumps to its control.
//
// Paths use "/" ("\" is accepted as a separator in typed names); file names are taken as the
// bytes the file system gives, matched against the filter without regard to case.
#pragma once

#include "pm/win.h"

namespace pm {

// Size of FILEDLG::szFullFile, the longest full name with its terminating zero.
constexpr ULONG CCHMAXPATH = 260;

// FILEDLG::fl flags.
constexpr ULONG FDS_CENTER = 0x00000001;           // centred on the screen (else at x, y)
constexpr ULONG FDS_ENABLEFILELB = 0x00000010;     // accepted: the file list is always there
constexpr ULONG FDS_PRELOAD_VOLINFO = 0x00000040;  // accepted: there are no volumes to load
constexpr ULONG FDS_OPEN_DIALOG = 0x00000100;
constexpr ULONG FDS_SAVEAS_DIALOG = 0x00000200;

// FILEDLG::lSRC results.
constexpr LONG FDS_SUCCESSFUL = 0;
constexpr LONG FDS_ERR_DIALOG_LOAD = 1;  // the dialog could not be made

struct FILEDLG {
  ULONG fl = FDS_OPEN_DIALOG | FDS_CENTER;
  LONG lReturn = 0;              // out: DID_OK when a name was chosen, DID_CANCEL otherwise
  LONG lSRC = FDS_SUCCESSFUL;    // out: FDS_ERR_ when the dialog could not deliver a choice
  PCSZ pszTitle = nullptr;       // title bar text (null: "Datei öffnen" / "Datei sichern unter")
  PCSZ pszOKButton = nullptr;    // text of the OK button (null: "OK")
  // Patterns separated by ";" such as "*.HTM;*.HTML" (null: a pattern given as the name part of
  // szFullFile, else "*").
  PCSZ pszFilter = nullptr;
  LONG x = 0, y = 0;             // position (screen, bottom-up) without FDS_CENTER
  // In: the initial full name: a directory, a file name in one (relative to the current
  // directory when it does not start with "/"), or a pattern. Out: the chosen full name;
  // unchanged when cancelled.
  char szFullFile[CCHMAXPATH] = {};
};

// Runs the file dialog modally over hwndOwner (whose top-level window is disabled meanwhile)
// and fills in the result. Returns a non-zero value when the dialog ran (chosen or cancelled),
// 0 for a null record or when it could not be made. A headless program that nobody can answer
// prints the title to standard error and gets DID_CANCEL.
HWND WinFileDlg(HWND hwndParent, HWND hwndOwner, FILEDLG* pfild);

}  // namespace pm
