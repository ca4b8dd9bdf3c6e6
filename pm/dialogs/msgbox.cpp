// WinMessageBox: the box made as a dialog from a template built for its text and buttons.
#include <cstdio>
#include <string>

#include "dialogs/msgbox_draw.h"
#include "dialogs/msgbox_layout.h"
#include "base/codepage.h"
#include "pm/buttons.h"
#include "pm/dialogs.h"
#include "pm/fonts.h"
#include "win/frame_draw.h"
#include "win/session.h"

namespace pm {

using namespace detail;

namespace {

// A button's text minus its "~" markers, as it is measured.
std::string Label(const char* text) {
  std::string s;
  for (const char* p = text; *p; ++p)
    if (*p != '~') s.push_back(*p);
  return s;
}

// Ends the box with the id of the button pressed.
MRESULT MessageBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    // The id comes back as the result of WinProcessDlg. The cast to USHORT keeps an id with its
    // top bit set from being sign-extended.
    WinDismissDlg(hwnd, static_cast<USHORT>(SHORT1FROMMP(mp1)));
    return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Measures first and lays out afterwards: the text is wrapped and cut before the widest line is
// taken, so the box is sized for the lines it really shows.
DLGTEMPLATE BuildTemplate(const std::string& text, const std::string& title, ULONG idWindow,
                          ULONG flStyle) {
  const ULONG icon = flStyle & kMessageIconMask;
  const std::vector<MsgBoxButton> buttons = MsgBoxButtons(flStyle);
  const ULONG defId = MsgBoxDefaultId(flStyle);

  HPS hps = WinGetPS(HWND_DESKTOP);
  const FontExtent fe = QueryFontExtent(hps);
  auto width = [hps](std::string_view s) { return TextWidth(hps, s); };
  // On a screen 640 pixels wide three quarters are 480, equal to the fixed limit; narrower screens
  // wrap earlier.
  const LONG maxWidth = std::min<LONG>(kMsgBoxMaxTextWidth,
                                       WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) * 3 / 4);
  std::vector<std::string> lines = WrapMessageText(text, maxWidth, width);
  // Room for the title, the buttons and the margins is kept free on the screen.
  const LONG chrome = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + fe.height() + 10 +
                      3 * kMsgBoxMargin + 2 * WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME);
  // With 480 pixels of screen, 100 of them taken and lines of 16, (480 - 100) / 16 leaves 23
  // lines. The lower bound of 1 prevents a division by zero.
  LimitMessageLines(&lines, static_cast<int>((WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - chrome) /
                                             std::max<LONG>(fe.height(), 1)));
  LONG textWidth = 0;
  for (const std::string& l : lines) textWidth = std::max(textWidth, width(l));
  std::vector<LONG> buttonWidths;
  // 24 pixels of padding around the label, but at least 72, so short labels such as "OK" and "~Ja"
  // get equal buttons.
  for (const MsgBoxButton& b : buttons) buttonWidths.push_back(std::max<LONG>(72, width(Label(b.text)) + 24));
  // The width function uses hps, so it must not be called after this.
  WinReleasePS(hps);

  MsgBoxMetrics m;
  m.border = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
  m.titleHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  m.lineHeight = fe.height();
  m.iconSize = icon ? kMessageIconSize : 0;
  const MsgBoxLayout l = LayoutMessageBox(m, textWidth, static_cast<int>(lines.size()), buttonWidths);

  DLGTEMPLATE t;
  t.dialog.flStyle = FS_DLGBORDER | FCF_TITLEBAR | FCF_SYSMENU;
  t.dialog.text = title;
  t.dialog.id = static_cast<USHORT>(idWindow);
  t.dialog.cx = l.cx;
  t.dialog.cy = l.cy;
  t.dialog.x = (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - l.cx) / 2;
  t.dialog.y = (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - l.cy) / 2;
  t.idFocus = static_cast<USHORT>(defId);
  // 0 when the style has no button for Esc.
  t.idCancel = static_cast<USHORT>(MsgBoxCancelId(flStyle));

  DLGITEM area;
  area.className = kMessageTextClass;
  // The wrapped lines go into a single child, joined by line feeds, with the icon bits in its
  // style.
  for (std::size_t i = 0; i < lines.size(); ++i) area.text += (i ? "\n" : "") + lines[i];
  area.flStyle = WS_VISIBLE | icon;
  area.x = l.text.xLeft;
  area.y = l.text.yBottom;
  area.cx = l.text.xRight - l.text.xLeft;
  area.cy = l.text.yTop - l.text.yBottom;
  t.dialog.children.push_back(area);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    DLGITEM b;
    b.className = WC_BUTTON;
    b.text = buttons[i].text;
    // Only the first button starts a group, so the arrow keys move among them all. BS_HELP makes a
    // button send WM_HELP instead of WM_COMMAND, so Hilfe does not end the box.
    b.flStyle = WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | BS_PUSHBUTTON |
                (buttons[i].id == defId ? BS_DEFAULT : 0) |
                (buttons[i].id == MBID_HELP ? BS_HELP : 0);
    // The layout returns one rectangle for each width passed in, in the same order, so i fits both
    // lists.
    const RECTL& r = l.buttons[i];
    b.x = r.xLeft;
    b.y = r.yBottom;
    b.cx = r.xRight - r.xLeft;
    b.cy = r.yTop - r.yBottom;
    b.id = static_cast<USHORT>(buttons[i].id);
    t.dialog.children.push_back(b);
  }
  return t;
}

}  // namespace

ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle) {
  const std::string text = pszText ? pszText : "";
  const std::string title = pszCaption ? pszCaption : "";
  if (SessionRunsUnattended()) {
    // Nobody can answer: say what the box would have said and take its default.
    std::fprintf(stderr, "%s: %s\n", Cp850ToUtf8(title).c_str(), Cp850ToUtf8(text).c_str());
    return MsgBoxDefaultId(flStyle);
  }
  if (hwndParent == 0) hwndParent = HWND_DESKTOP;
  // A parent that is no longer a window is reported as an error before anything is built.
  if (hwndParent != HWND_DESKTOP && !WinIsWindow(0, hwndParent)) return MBID_ERROR;
  const DLGTEMPLATE t = BuildTemplate(text, title, idWindow, flStyle);
  HWND dlg = WinCreateDlg(hwndParent, hwndOwner, MessageBoxProc, &t, nullptr);
  if (!dlg) return MBID_ERROR;
  const ULONG result = WinProcessDlg(dlg);
  WinDestroyWindow(dlg);
  // Translates the dialog manager's failure code into the one callers of a message box test for.
  return result == DID_ERROR ? MBID_ERROR : result;
}

}  // namespace pm
