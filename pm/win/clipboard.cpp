// The clipboard: text and bitmaps owned by the clipboard once set, mirrored to the desktop's
// clipboard under the SDL backend.
#include <cstring>
#include <map>
#include <string>

#include "base/codepage.h"
#include "pm/base.h"
#include "pm/bitmaps.h"
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace {

// Holds at most one text and one bitmap in a static Clipboard, and exchanges the text with the
// desktop. Programs open it, empty, set or query it, then close it; changed text goes out to the
// desktop on closing, and desktop text comes in when CF_TEXT is queried. Data that is set belongs
// to the clipboard, which frees it through Release when it is replaced or emptied.
struct Entry {
  CLIPDATA data = 0;
  ULONG info = 0;
};

struct Clipboard {
  bool open = false;
  bool textChanged = false;
  std::map<ULONG, Entry> formats;
  std::string lastDesktopText;  // what we last gave to (or took from) the desktop
};

Clipboard& Clip() {
  static Clipboard c;
  return c;
}

void Release(ULONG fmt, const Entry& e) {
  // With CFI_OWNERFREE the program that set the data frees it, so the entry is merely forgotten.
  if (e.info & CFI_OWNERFREE) return;
  if (fmt == CF_TEXT)
    DosFreeMem(reinterpret_cast<void*>(e.data));  // refused harmlessly for foreign memory
  else if (fmt == CF_BITMAP)
    GpiDeleteBitmap(static_cast<HBITMAP>(e.data));
}

// Text another program put on the desktop's clipboard replaces ours.
void TakeDesktopText() {
  if (!WmActive() || !Wm().backend) return;
  std::string utf8;
  Clipboard& c = Clip();
  // Text equal to lastDesktopText is our own or was taken before. Taking it again would free the
  // CF_TEXT block and hand out a new address on each query.
  if (!Wm().backend->clipboardText(&utf8) || utf8 == c.lastDesktopText) return;
  c.lastDesktopText = utf8;
  std::string text = Utf8ToCp850(utf8);
  void* mem = nullptr;
  if (DosAllocSharedMem(&mem, nullptr, static_cast<ULONG>(text.size() + 1), OBJ_GIVEABLE) !=
      NO_ERROR)
    return;
  std::memcpy(mem, text.c_str(), text.size() + 1);
  auto it = c.formats.find(CF_TEXT);
  if (it != c.formats.end()) Release(CF_TEXT, it->second);
  c.formats[CF_TEXT] = Entry{reinterpret_cast<CLIPDATA>(mem), CFI_POINTER};
}

}  // namespace

namespace detail {

void ReleaseClipboard() {
  Clipboard& c = Clip();
  for (auto& [fmt, e] : c.formats) Release(fmt, e);
  c = Clipboard{};
}

}  // namespace detail

BOOL WinOpenClipbrd(HAB hab) {
  if (!hab || Clip().open) return FALSE;
  Clip().open = true;
  Clip().textChanged = false;
  return TRUE;
}

BOOL WinCloseClipbrd(HAB) {
  Clipboard& c = Clip();
  if (!c.open) return FALSE;
  c.open = false;
  if (c.textChanged && WmActive() && Wm().backend) {
    auto it = c.formats.find(CF_TEXT);
    std::string utf8;
    // Without a CF_TEXT entry the empty string goes out, so emptying the clipboard also clears the
    // desktop's text.
    if (it != c.formats.end())
      utf8 = Cp850ToUtf8(reinterpret_cast<const char*>(it->second.data));
    if (Wm().backend->setClipboardText(utf8)) c.lastDesktopText = utf8;
  }
  return TRUE;
}

BOOL WinEmptyClipbrd(HAB) {
  Clipboard& c = Clip();
  if (!c.open) return FALSE;
  for (auto& [fmt, e] : c.formats) Release(fmt, e);
  c.formats.clear();
  c.textChanged = true;
  return TRUE;
}

BOOL WinSetClipbrdData(HAB, CLIPDATA ulData, ULONG fmt, ULONG rgfFmtInfo) {
  Clipboard& c = Clip();
  if (!c.open || (fmt != CF_TEXT && fmt != CF_BITMAP)) return FALSE;
  auto it = c.formats.find(fmt);
  if (it != c.formats.end()) {
    // Setting the same handle again must not free it, since it is stored anew below. A ulData of 0
    // just removes the format.
    if (it->second.data != ulData) Release(fmt, it->second);
    c.formats.erase(it);
  }
  if (ulData) c.formats[fmt] = Entry{ulData, rgfFmtInfo};
  if (fmt == CF_TEXT) c.textChanged = true;
  return TRUE;
}

CLIPDATA WinQueryClipbrdData(HAB, ULONG fmt) {
  Clipboard& c = Clip();
  if (!c.open) return 0;
  if (fmt == CF_TEXT) TakeDesktopText();
  auto it = c.formats.find(fmt);
  return it == c.formats.end() ? 0 : it->second.data;
}

BOOL WinQueryClipbrdFmtInfo(HAB, ULONG fmt, ULONG* prgfFmtInfo) {
  // Works while the clipboard is closed, unlike WinQueryClipbrdData.
  auto it = Clip().formats.find(fmt);
  if (it == Clip().formats.end()) return FALSE;
  if (prgfFmtInfo) *prgfFmtInfo = it->second.info;
  return TRUE;
}

}  // namespace pm
