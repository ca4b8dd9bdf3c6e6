/*
 * Runs controls inside an owner window and records what reaches that window. OwnerProc appends
 * messages to one process-wide log, which Notes, Codes and KeysAtOwner read back through different
 * filters. The input helpers turn window points into screen points, inject the event and pump
 * until idle, so the log and the pixels have settled when they return. The pixel helpers read the
 * screen one point at a time, and the colour tests and boxes are built on that.
 */
#include "control_fixture.h"

#include <algorithm>

#include <cstring>

#include "pm/entryfield.h"
#include "pm/gpi.h"
#include "pm/mle.h"

using namespace pm;

namespace ctltest {
namespace {

struct Logged {
  ULONG msg;
  MPARAM mp1, mp2;
};

// Lives outside the fixture because OwnerProc is a plain function with no fixture pointer. The
// tests of one process share it, so the fixture empties it at both ends of its life.
std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CONTROL:
    case WM_COMMAND:
    case WM_HELP:
    case WM_SYSCOMMAND:
      Log().push_back(Logged{msg, mp1, mp2});
      return 0;
    case WM_CHAR:
      Log().push_back(Logged{msg, mp1, mp2});
      // TRUE marks the key as handled, so it is not offered further up the window chain.
      return TRUE;
    case WM_PAINT: {
      RECTL r;
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
      WinFillRect(hps, &r, CLR_PALEGRAY);
      WinEndPaint(hps);
      return 0;
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

ControlTest::ControlTest() {
  Log().clear();
  WinRegisterClass(session_.hab(), "CtlTestOwner", OwnerProc, 0, 0);
  owner = WinCreateWindow(HWND_DESKTOP, "CtlTestOwner", "", WS_VISIBLE, 0, 0, 400, 300, 0,
                          HWND_TOP, 1, nullptr, nullptr);
  Pump();
}

ControlTest::~ControlTest() {
  // This body runs before the member session_ is destroyed, so its hab() can still be used to open
  // the clipboard.
  Log().clear();
  // Text the controls copied belongs to the clipboard, which outlives the session.
  if (WinOpenClipbrd(session_.hab())) {
    WinEmptyClipbrd(session_.hab());
    WinCloseClipbrd(session_.hab());
  }
}

HWND ControlTest::Make(PCSZ cls, const char* text, ULONG style, LONG x, LONG y, LONG cx, LONG cy,
                       USHORT id) {
  HWND h = WinCreateWindow(owner, cls, text, style | WS_VISIBLE, x, y, cx, cy, owner, HWND_TOP, id,
                           nullptr, nullptr);
  // A failed creation is reported but does not end the test, which then goes on with handle 0.
  EXPECT_NE(h, 0u) << cls;
  Pump();
  return h;
}

std::vector<Note> ControlTest::Notes(ULONG msg) const {
  std::vector<Note> out;
  for (const Logged& l : Log()) {
    // Keys are skipped even when msg is WM_CHAR, so asking for that kind gives an empty list;
    // KeysAtOwner reads them.
    if (l.msg == WM_CHAR || (msg && l.msg != msg)) continue;
    // WM_CONTROL packs id and notify code into the two halves of mp1. The other kinds carry the
    // source in the low half of mp2.
    const int second = l.msg == WM_CONTROL ? static_cast<USHORT>(SHORT2FROMMP(l.mp1))
                                           : static_cast<USHORT>(SHORT1FROMMP(l.mp2));
    out.push_back(Note{l.msg, static_cast<USHORT>(SHORT1FROMMP(l.mp1)), second});
  }
  return out;
}

std::vector<int> ControlTest::Codes(USHORT id) const {
  std::vector<int> out;
  for (const Note& n : Notes(WM_CONTROL))
    if (n.id == id) out.push_back(n.code);
  return out;
}

std::vector<USHORT> ControlTest::KeysAtOwner() const {
  std::vector<USHORT> out;
  for (const Logged& l : Log()) {
    if (l.msg != WM_CHAR) continue;
    const CHARMSG cm = CharMsg(l.mp1, l.mp2);
    // Key-up messages are dropped so that a stroke counts once.
    if (!(cm.fs & KC_KEYUP)) out.push_back((cm.fs & KC_VIRTUALKEY) ? cm.vkey : cm.chr);
  }
  return out;
}

void ControlTest::ClearNotes() { Log().clear(); }

POINTL ControlTest::ScreenPoint(HWND hwnd, LONG x, LONG y) {
  POINTL p{x, y};
  WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
  return p;
}

void ControlTest::ClickAt(HWND hwnd, LONG x, LONG y) {
  const POINTL p = ScreenPoint(hwnd, x, y);
  pm::testing::Click(1, p.x, p.y);
  Pump();
}

// Leaves button 1 down, so MoveTo calls before the matching Release act as a drag.
void ControlTest::Press(HWND hwnd, LONG x, LONG y) {
  const POINTL p = ScreenPoint(hwnd, x, y);
  pm::testing::MousePress(1, p.x, p.y);
  Pump();
}

void ControlTest::MoveTo(HWND hwnd, LONG x, LONG y) {
  const POINTL p = ScreenPoint(hwnd, x, y);
  pm::testing::MouseMove(p.x, p.y);
  Pump();
}

void ControlTest::Release(HWND hwnd, LONG x, LONG y) {
  const POINTL p = ScreenPoint(hwnd, x, y);
  pm::testing::MouseRelease(1, p.x, p.y);
  Pump();
}

void ControlTest::ClickCenter(HWND hwnd) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  // A window's own rectangle starts at (0, 0), so halving the far corner gives the centre: 100 x
  // 20 gives (50, 10).
  ClickAt(hwnd, r.xRight / 2, r.yTop / 2);
}

ULONG ControlTest::Pixel(HWND hwnd, LONG x, LONG y) {
  const POINTL p = ScreenPoint(hwnd, x, y);
  return pm::testing::ScreenPixel(p.x, p.y);
}

int ControlTest::CountPixels(HWND hwnd, LONG x0, LONG y0, LONG x1, LONG y1, ULONG color) {
  int n = 0;
  for (LONG y = y0; y < y1; ++y)
    for (LONG x = x0; x < x1; ++x)
      if (Pixel(hwnd, x, y) == color) ++n;
  return n;
}

namespace {
// Both bounds are inclusive and must hold for each channel. Dark blue 0x000080 is therefore not
// dark, as its last channel exceeds 0x5F, while a 0x808080 frame does count as grey.
bool Channels(ULONG c, ULONG lo, ULONG hi) {
  for (int shift : {0, 8, 16}) {
    const ULONG v = (c >> shift) & 0xFF;
    if (v < lo || v > hi) return false;
  }
  return true;
}
}  // namespace

bool ControlTest::IsDark(ULONG c) { return Channels(c, 0, 0x5F); }
bool ControlTest::IsGrey(ULONG c) { return Channels(c, 0x70, 0xA0); }

int ControlTest::CountDark(HWND hwnd, LONG x0, LONG y0, LONG x1, LONG y1) {
  int n = 0;
  for (LONG y = y0; y < y1; ++y)
    for (LONG x = x0; x < x1; ++x) n += IsDark(Pixel(hwnd, x, y)) ? 1 : 0;
  return n;
}

int ControlTest::CountGrey(HWND hwnd, LONG x0, LONG y0, LONG x1, LONG y1) {
  int n = 0;
  for (LONG y = y0; y < y1; ++y)
    for (LONG x = x0; x < x1; ++x) n += IsGrey(Pixel(hwnd, x, y)) ? 1 : 0;
  return n;
}

RECTL ControlTest::DarkBox(HWND hwnd, LONG cx, LONG cy) {
  // Starts inside out so that the first dark pixel sets all four edges; a lone one at (3, 5) gives
  // {3, 5, 3, 5}.
  RECTL box{cx, cy, -1, -1};
  for (LONG y = 0; y < cy; ++y)
    for (LONG x = 0; x < cx; ++x)
      if (IsDark(Pixel(hwnd, x, y))) {
        box.xLeft = std::min(box.xLeft, x);
        box.yBottom = std::min(box.yBottom, y);
        box.xRight = std::max(box.xRight, x);
        box.yTop = std::max(box.yTop, y);
      }
  return box;
}

std::string ControlTest::Text(HWND hwnd) {
  // The extra byte holds the terminator, and the resize then drops it: "Hallo" needs 6 bytes and
  // ends as 5.
  std::string text(static_cast<std::size_t>(WinQueryWindowTextLength(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(WinQueryWindowText(hwnd, static_cast<LONG>(text.size()), text.data())));
  return text;
}

}  // namespace ctltest

namespace ctltest {

LONG ControlTest::MeasureText(HWND hwnd, const std::string& text) {
  HPS hps = WinGetPS(hwnd);
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(hps, static_cast<LONG>(text.size()), text.data(), TXTBOX_COUNT, box);
  WinReleasePS(hps);
  // The concatenation point is where following text would start, so trailing blanks count too.
  return box[TXTBOX_CONCAT].x;
}

}  // namespace ctltest

namespace ctltest {

std::pair<int, int> ControlTest::Sel(HWND hwnd) {
  char cls[8] = {};
  WinQueryClassName(hwnd, sizeof cls, cls);
  const MRESULT r = std::strcmp(cls, WC_MLE) == 0
                        ? WinSendMsg(hwnd, MLM_QUERYSEL, MPFROMLONG(MLFQS_MINMAXSEL), 0)
                        : WinSendMsg(hwnd, EM_QUERYSEL, 0, 0);
  // Both offsets come packed in one result; the unsigned casts keep those above 32767 from turning
  // negative.
  return {static_cast<USHORT>(SHORT1FROMMR(r)), static_cast<USHORT>(SHORT2FROMMR(r))};
}

}  // namespace ctltest
