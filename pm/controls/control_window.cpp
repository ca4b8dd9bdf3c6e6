/*
 * Wraps window queries, owner notifications and text parameter blocks for the controls, and works
 * out mnemonics and sibling groups. It keeps no state of its own: the answers come from the window
 * or from the arguments at each call.
 */
#include "controls/control_window.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/codepage.h"

namespace pm::detail {

HWND NotifyTarget(HWND hwnd) {
  HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  return owner ? owner : WinQueryWindow(hwnd, QW_PARENT);
}

void NotifyOwner(HWND hwnd, USHORT code) {
  WinSendMsg(NotifyTarget(hwnd), WM_CONTROL,
             MPFROM2SHORT(static_cast<SHORT>(ControlId(hwnd)), static_cast<SHORT>(code)),
             MPFROMHWND(hwnd));
}

USHORT ControlId(HWND hwnd) { return WinQueryWindowUShort(hwnd, QWS_ID); }

ULONG ControlStyle(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE); }

std::string ControlText(HWND hwnd) {
  // The extra byte makes room for the terminating zero; the resize then cuts the string to the
  // count actually copied.
  std::string text(static_cast<std::size_t>(WinQueryWindowTextLength(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(WinQueryWindowText(hwnd, static_cast<LONG>(text.size()), text.data())));
  return text;
}

MRESULT QueryTextParams(const std::string& text, WNDPARAMS* wp) {
  if (!wp) return FALSE;
  // cchText is the buffer size on entry and the number of bytes copied on return: a size of 10
  // takes at most 9 bytes and the zero. A null or empty buffer gets a count of 0. If both flags
  // are set, the text request wins.
  if (wp->fsStatus & WPM_TEXT) {
    ULONG n = 0;
    if (wp->pszText && wp->cchText > 0) {
      n = std::min<ULONG>(static_cast<ULONG>(text.size()), wp->cchText - 1);
      std::memcpy(wp->pszText, text.data(), n);
      wp->pszText[n] = 0;
    }
    wp->cchText = n;
  } else if (wp->fsStatus & WPM_CCHTEXT) {
    wp->cchText = static_cast<ULONG>(text.size());
  }
  return TRUE;
}

const char* SetTextParams(const WNDPARAMS* wp, std::size_t* length) {
  if (!wp || !(wp->fsStatus & WPM_TEXT)) return nullptr;
  *length = wp->pszText ? wp->cchText : 0;
  // WPM_TEXT with a null pointer yields an empty text of length 0, which clears the control,
  // whereas a null return means leave the text alone.
  return wp->pszText ? wp->pszText : "";
}

namespace {

// Upper case of a code page 850 letter, through its Latin-1 code point.
unsigned char UpperCp850(unsigned char c) {
  if (c < 0x80) return static_cast<unsigned char>(std::toupper(c));
  const char32_t u = Cp850ToUnicode(c);
  // Latin-1 small letters in this range lie 0x20 above their capitals, as 0xE9 does above 0xC9;
  // 0xF7 is the division sign. A capital without a code page 850 byte leaves c as it was.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) {
    const int up = UnicodeToCp850(u - 0x20);
    if (up >= 0) return static_cast<unsigned char>(up);
  }
  return c;
}

}  // namespace

bool MnemonicMatches(const std::string& text, USHORT chr) {
  if (chr == 0 || chr > 0xFF) return false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '~') continue;
    // A doubled tilde is skipped as a pair, so in "A~~B~c" only c matches. The first single tilde
    // decides the result.
    if (text[i + 1] == '~') {
      ++i;
      continue;
    }
    const auto a = static_cast<unsigned char>(text[i + 1]);
    const auto b = static_cast<unsigned char>(chr);
    return UpperCp850(a) == UpperCp850(b);
  }
  return false;
}

std::vector<HWND> GroupOf(HWND hwnd) {
  HWND first = hwnd;
  while (!(ControlStyle(first) & WS_GROUP)) {
    HWND prev = WinQueryWindow(first, QW_PREV);
    if (!prev) break;
    first = prev;
  }
  // The first window goes in before the loop, because its own WS_GROUP bit would end the loop at
  // once.
  std::vector<HWND> group{first};
  for (HWND h = WinQueryWindow(first, QW_NEXT); h && !(ControlStyle(h) & WS_GROUP);
       h = WinQueryWindow(h, QW_NEXT))
    group.push_back(h);
  return group;
}

bool InsideWindow(HWND hwnd, POINTL p) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  return p.x >= r.xLeft && p.x < r.xRight && p.y >= r.yBottom && p.y < r.yTop;
}

}  // namespace pm::detail
