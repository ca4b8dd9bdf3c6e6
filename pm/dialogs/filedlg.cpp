// WinFileDlg: the file dialog as a dialog made from a template built in memory.
#include "pm/filedlg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "dialogs/dialog_build.h"
#include "dialogs/file_names.h"
#include "dialogs/filedlg_ids.h"
#include "pm/buttons.h"
#include "pm/dialogs.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/msgbox.h"
#include "pm/statics.h"
#include "win/session.h"

namespace pm {

using namespace detail;

namespace {

// Runs a modal dialog for choosing a file and puts the answer into the caller's FILEDLG.
// WinFileDlg keeps the state in a FileDialog on its stack, StartFrom fills in the first directory,
// filter and name, and BuildTemplate lays out the controls. The window procedure reaches the same
// state through the QWL_USER pointer, so the state must outlive the window. Handlers change the
// directory or the patterns first and then call Refresh, which rebuilds the lists from them.
// Accept is where a name becomes the result.
constexpr USHORT kNameField = kFileDlgName;
constexpr USHORT kDirText = kFileDlgDirText;
constexpr USHORT kDirList = kFileDlgDirList;
constexpr USHORT kFileList = kFileDlgFileList;
constexpr USHORT kFilterText = kFileDlgFilterText;

// Inner size of the dialog (inside the border and below the title bar).
constexpr LONG kInnerWidth = 432;
constexpr LONG kInnerHeight = 304;
constexpr LONG kMargin = 10;
// Two lists side by side with a margin at the left, between them and at the right: (432 - 3 * 10)
// / 2 = 201.
constexpr LONG kListWidth = (kInnerWidth - 3 * kMargin) / 2;

struct FileDialog {
  // Borrowed from the caller of WinFileDlg; results are written straight into it.
  FILEDLG* fd = nullptr;
  // Must stay absolute and normalised, because ResolvePath and ParentOf expect that.
  std::string dir;
  std::vector<std::string> patterns;
  std::string filterText;
  std::string title;
};

// Gives back the form SplitPatterns reads: {"*.HTM", "*.HTML"} becomes "*.HTM;*.HTML". The
// separator is added only once s holds text, so none leads.
std::string JoinPatterns(const std::vector<std::string>& patterns) {
  std::string s;
  for (const std::string& p : patterns) s += (s.empty() ? "" : ";") + p;
  return s;
}

std::string ItemText(HWND list, SHORT index) {
  const SHORT len = SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(index), 0));
  // Checked before the casts below, since a negative length would wrap when converted to an
  // unsigned size.
  if (len < 0) return {};
  // One byte more than the text, for the terminating zero the query writes; the resize below takes
  // it off again.
  std::string s(static_cast<std::size_t>(len) + 1, '\0');
  WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(index, static_cast<SHORT>(len + 1)), MPFROMP(s.data()));
  s.resize(static_cast<std::size_t>(len));
  return s;
}

// Spaces at both ends are dropped, so a field of nothing but spaces comes back empty and Accept
// ignores it.
std::string FieldText(HWND dlg) {
  char buf[CCHMAXPATH * 2];
  WinQueryDlgItemText(dlg, kNameField, sizeof buf, buf);
  std::string s = buf;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// LIT_END appends, so the list keeps the order of the items it is given, including a leading "..".
void FillList(HWND list, const std::vector<std::string>& items) {
  WinSendMsg(list, LM_DELETEALL, 0, 0);
  for (const std::string& s : items) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(s.c_str()));
}

// Shows the current directory and its lists.
void Refresh(HWND dlg, FileDialog& st) {
  DirListing l = ListDirectory(st.dir, st.patterns);
  if (!l.ok) {
    WinMessageBox(HWND_DESKTOP, dlg, ("Das Verzeichnis " + st.dir + " kann nicht gelesen werden.").c_str(),
                  st.title.c_str(), 0, MB_OK | MB_ICONEXCLAMATION);
    // Moves up only after the message has named the directory that failed: from "/a/b" the lists
    // go on with "/a".
    st.dir = ParentOf(st.dir);
    l = ListDirectory(st.dir, st.patterns);
  }
  WinSetDlgItemText(dlg, kDirText, st.dir.c_str());
  WinSetDlgItemText(dlg, kFilterText, JoinPatterns(st.patterns).c_str());
  FillList(WinWindowFromID(dlg, kDirList), l.dirs);
  FillList(WinWindowFromID(dlg, kFileList), l.files);
}

void Problem(HWND dlg, const FileDialog& st, const std::string& text) {
  WinMessageBox(HWND_DESKTOP, dlg, text.c_str(), st.title.c_str(), 0, MB_OK | MB_ICONEXCLAMATION);
}

// OK with a typed or chosen name: open a directory, take a pattern as the filter, or end with
// the full name.
void Accept(HWND dlg, FileDialog& st, const std::string& typed) {
  // An empty name would resolve to the current directory and merely reload the lists.
  if (typed.empty()) return;
  // Tested before the text is resolved, so a pattern is not taken for a file name. Typing
  // "*.c;*.h" sets two patterns and stays in the same directory.
  if (HasWildcards(typed)) {
    st.patterns = SplitPatterns(typed);
    WinSetDlgItemText(dlg, kNameField, "");
    Refresh(dlg, st);
    return;
  }
  // With the directory "/home/a", typing "..\b.txt" gives "/home/b.txt".
  const std::string path = ResolvePath(st.dir, typed);
  if (IsDirectory(path)) {
    st.dir = path;
    WinSetDlgItemText(dlg, kNameField, "");
    Refresh(dlg, st);
    return;
  }
  // Equality is refused too, because the copy into szFullFile below also needs a byte for the
  // terminating zero.
  if (path.size() >= CCHMAXPATH) {
    Problem(dlg, st, "Der Name ist zu lang.");
    return;
  }
  // Only the parent directory has to exist. The file itself is not looked for, so the name of a
  // new file passes, and a caller that wants to open it must be ready for a missing one.
  if (!IsDirectory(ParentOf(path))) {
    Problem(dlg, st, "Das Verzeichnis " + ParentOf(path) + " gibt es nicht.");
    return;
  }
  std::memcpy(st.fd->szFullFile, path.c_str(), path.size() + 1);
  st.fd->lReturn = static_cast<LONG>(DID_OK);
  WinDismissDlg(dlg, DID_OK);
}

MRESULT FileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Null until WM_INITDLG has stored the pointer, hence the tests before it is used.
  auto* st = static_cast<FileDialog*>(WinQueryWindowPtr(hwnd, QWL_USER));
  switch (msg) {
    case WM_INITDLG:
      st = static_cast<FileDialog*>(PVOIDFROMMP(mp2));
      // Stored before Refresh, so that a notification arriving while the lists are filled already
      // finds the state.
      WinSetWindowPtr(hwnd, QWL_USER, st);
      Refresh(hwnd, *st);
      return FALSE;
    case WM_COMMAND:
      if (!st) return 0;
      if (SHORT1FROMMP(mp1) == static_cast<SHORT>(DID_OK)) {
        Accept(hwnd, *st, FieldText(hwnd));
      } else if (SHORT1FROMMP(mp1) == static_cast<SHORT>(DID_CANCEL)) {
        st->fd->lReturn = static_cast<LONG>(DID_CANCEL);
        WinDismissDlg(hwnd, DID_CANCEL);
      }
      // Commands are not passed on, because WinDefDlgProc would dismiss the dialog, and a refused
      // name has to leave it open.
      return 0;
    case WM_CONTROL: {
      if (!st) return 0;
      const USHORT id = static_cast<USHORT>(SHORT1FROMMP(mp1));
      const USHORT code = static_cast<USHORT>(SHORT2FROMMP(mp1));
      // The code below treats mp2 as a listbox, so notifications from other controls must end
      // here.
      if (id != kDirList && id != kFileList) return 0;
      HWND list = HWNDFROMMP(mp2);
      const SHORT sel = SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
      if (sel == LIT_NONE) return 0;
      // A copy, not a view into the list: Refresh empties the list while the text may still be
      // needed.
      const std::string item = ItemText(list, sel);
      // Choosing ".." in "/a/b" resolves to "/a". Unlike Accept, this leaves the name field alone,
      // so a name typed for saving survives the change of directory.
      if (id == kDirList && code == LN_ENTER) {
        st->dir = ResolvePath(st->dir, item);
        Refresh(hwnd, *st);
      } else if (id == kFileList && code == LN_SELECT) {
        WinSetDlgItemText(hwnd, kNameField, item.c_str());
      } else if (id == kFileList && code == LN_ENTER) {
        Accept(hwnd, *st, item);
      }
      return 0;
    }
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

// An item at (x, top) from the top left of the inside of the dialog.
DLGITEM Item(PCSZ cls, USHORT id, const std::string& text, ULONG style, LONG x, LONG top, LONG cx,
             LONG cy) {
  return InsideItem(cls, id, text, style, x, top, cx, cy, kInnerHeight);
}

DLGTEMPLATE BuildTemplate(const FileDialog& st, const FILEDLG& fd) {
  DLGTEMPLATE t;
  DLGITEM& d = t.dialog;
  d = CenteredDialogFrame(st.title, kInnerWidth, kInnerHeight);
  // The frame comes centred; without FDS_CENTER the caller's position replaces that, while the
  // size stays.
  if (!(fd.fl & FDS_CENTER)) {
    d.x = fd.x;
    d.y = fd.y;
  }
  const ULONG label = SS_TEXT | DT_LEFT | DT_VCENTER | DT_MNEMONIC | WS_GROUP;
  const LONG full = kInnerWidth - 2 * kMargin;
  // 2 * 10 + 201 = 221, so the right-hand list ends at 422, one margin short of the inner width of
  // 432.
  const LONG right = 2 * kMargin + kListWidth;
  std::vector<DLGITEM>& c = d.children;
  // The order of the children matters: Tab follows it through the field, the two lists and the
  // buttons.
  c.push_back(Item(WC_STATIC, 20, "~Dateiname:", label, kMargin, 6, full, 16));
  c.push_back(Item(WC_ENTRYFIELD, kNameField, "", WS_TABSTOP | WS_GROUP | ES_AUTOSCROLL | ES_MARGIN,
                   kMargin, 24, full, 24));
  c.push_back(Item(WC_STATIC, 21, "Verzeichnis:", SS_TEXT | DT_VCENTER | WS_GROUP, kMargin, 54, 90, 16));
  c.push_back(Item(WC_STATIC, kDirText, "", SS_TEXT | DT_VCENTER | WS_GROUP, kMargin + 90, 54, full - 90, 16));
  c.push_back(Item(WC_STATIC, 22, "~Verzeichnisse:", label, kMargin, 78, kListWidth, 16));
  c.push_back(Item(WC_LISTBOX, kDirList, "", WS_TABSTOP | WS_GROUP, kMargin, 96, kListWidth, 164));
  c.push_back(Item(WC_STATIC, 23, "Da~teien:", label, right, 78, 70, 16));
  c.push_back(Item(WC_STATIC, kFilterText, "", SS_TEXT | DT_VCENTER | DT_RIGHT | WS_GROUP, right + 70,
                   78, kListWidth - 70, 16));
  c.push_back(Item(WC_LISTBOX, kFileList, "", WS_TABSTOP | WS_GROUP, right, 96, kListWidth, 164));
  // The buttons start at 304 - 10 - 28 = 266 from the top, just below the lists, which end at 96 +
  // 164 = 260.
  const LONG bw = 96, bh = 28, by = kInnerHeight - kMargin - bh;
  c.push_back(Item(WC_BUTTON, static_cast<USHORT>(DID_OK), fd.pszOKButton ? fd.pszOKButton : "OK",
                   BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP, kInnerWidth - 2 * (bw + kMargin), by, bw, bh));
  c.push_back(Item(WC_BUTTON, static_cast<USHORT>(DID_CANCEL), "Abbruch",
                   BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kInnerWidth - bw - kMargin, by, bw, bh));
  t.idFocus = kNameField;
  t.idCancel = static_cast<USHORT>(DID_CANCEL);
  return t;
}

// Where the dialog starts, from the initial full name and the filter.
void StartFrom(const FILEDLG& fd, FileDialog* st, std::string* name) {
  // Reads at most CCHMAXPATH bytes, so a buffer without a terminating zero is not overrun.
  const std::string initial(fd.szFullFile, strnlen(fd.szFullFile, CCHMAXPATH));
  const std::string cwd = CurrentDirectory();
  std::string path = initial.empty() ? cwd : ResolvePath(cwd, initial);
  if (IsDirectory(path)) {
    st->dir = path;
  } else {
    // "/home/a/x.txt" starts in "/home/a" with the name "x.txt". If that directory does not exist,
    // the current one is used but the name is kept.
    st->dir = ParentOf(path);
    *name = LastPart(path);
    if (!IsDirectory(st->dir)) st->dir = cwd;
  }
  // The caller's filter comes first, then a pattern given as the initial name, then everything.
  if (fd.pszFilter && *fd.pszFilter) {
    st->patterns = SplitPatterns(fd.pszFilter);
  } else if (HasWildcards(*name)) {
    st->patterns = SplitPatterns(*name);
  } else {
    st->patterns = {"*"};
  }
  // Also needed when pszFilter was used: a pattern left in the field would be taken as a new
  // filter on OK.
  if (HasWildcards(*name)) name->clear();
}

}  // namespace

HWND WinFileDlg(HWND hwndParent, HWND hwndOwner, FILEDLG* pfild) {
  if (!pfild) return NULLHANDLE;
  FileDialog st;
  st.fd = pfild;
  const bool save = (pfild->fl & FDS_SAVEAS_DIALOG) != 0;
  // The literal is split after \x94 because the hex escape would otherwise take in the "ff" that
  // follows.
  st.title = pfild->pszTitle ? pfild->pszTitle : (save ? "Datei sichern unter" : "Datei \x94" "ffnen");
  // Preset, so that any way out that does not pass through Accept reports a cancel.
  pfild->lReturn = static_cast<LONG>(DID_CANCEL);
  pfild->lSRC = FDS_SUCCESSFUL;
  if (SessionRunsUnattended()) {
    std::fprintf(stderr, "%s: (Dateiauswahl ohne Eingabe: Abbruch)\n", Cp850ToUtf8(st.title).c_str());
    // Not null, so the caller sees a cancelled dialog and not a failed one.
    return HWND_DESKTOP;
  }
  std::string name;
  StartFrom(*pfild, &st, &name);
  const DLGTEMPLATE t = BuildTemplate(st, *pfild);
  if (hwndParent == 0) hwndParent = HWND_DESKTOP;
  HWND dlg = WinCreateDlg(hwndParent, hwndOwner, FileDialogProc, &t, &st);
  if (!dlg) {
    pfild->lSRC = FDS_ERR_DIALOG_LOAD;
    return NULLHANDLE;
  }
  WinSetDlgItemText(dlg, kNameField, name.c_str());
  WinSendDlgItemMsg(dlg, kNameField, EM_SETSEL, MPFROM2SHORT(0, static_cast<SHORT>(0x7FFF)), 0);
  WinProcessDlg(dlg);
  WinDestroyWindow(dlg);
  // The window is already destroyed; the handle only says that the dialog ran, and the outcome is
  // in lReturn.
  return dlg;
}

}  // namespace pm
