// The window manager's state: windows, classes, the message queue, timers, input state, the
// screen and its backend. One instance per process (pm is single-threaded); a test session
// replaces it with a fresh one.
#pragma once

#include <cairo.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/backend.h"
#include "pm/win.h"
#include "win/region.h"

namespace pm::detail {

struct WindowClass {
  std::string name;
  PFNWP proc = nullptr;
  ULONG style = 0;
  ULONG cbWindowData = 0;
};

struct Window {
  HWND hwnd = 0;
  std::string className;
  ULONG classStyle = 0;
  PFNWP proc = nullptr;
  HWND parent = 0;
  HWND owner = 0;
  std::vector<HWND> children;  // z-order: front (topmost) first
  ULONG style = 0;
  USHORT id = 0;
  LONG x = 0, y = 0, cx = 0, cy = 0;  // relative to the parent, bottom-up
  std::string text;
  std::vector<MPARAM> words;  // one slot per 4 bytes of window words
  Region update;              // update region, window coordinates
  HWND activeChild = 0;       // the active frame among the children
  HWND focusSave = 0;         // focus window to restore when this frame is activated again
  bool updateEnabled = true;  // WinEnableWindowUpdate
  bool destroying = false;
  bool created = false;       // WM_CREATE has returned
  bool havePosNotified = false;
  POINTL posNotified;         // screen position last reported with WM_MOVE
  SWP restore;                // position before minimise/maximise
  bool haveRestore = false;
  int paintBegun = 0;         // WinBeginPaint calls while a WM_PAINT is dispatched
  // Visible regions (without / with the children cut out) as of geometry epoch visEpoch[i].
  Region visCache[2];
  unsigned long long visEpoch[2] = {0, 0};
};

struct Timer {
  HWND hwnd = 0;
  ULONG id = 0;
  ULONG interval = 0;
  ULONG due = 0;
};

// A message made from input, with what it does to the keyboard state when it is taken.
struct InputMsg {
  QMSG msg;
  int vk = 0;          // VK_ whose state changes (0: none)
  bool down = false;
  bool toggles = false;
};

struct PointerShape {
  LONG system = 0;                     // SPTR_* for a system pointer, 0 for a loaded one
  cairo_surface_t* image = nullptr;    // ARGB32, loaded pointers only
  int hotX = 0, hotY = 0;              // from the top left
};

struct WmState {
  ~WmState();

  // Session.
  std::vector<HAB> habs;
  HAB nextHab = 1;
  HMQ hmq = 0;
  bool testSession = false;
  bool screenshotWritten = false;
  std::string screenshotPath;  // PM_SCREENSHOT

  // Screen and backend.
  cairo_surface_t* screen = nullptr;
  int screenW = 1024, screenH = 768;
  std::unique_ptr<Backend> backend;

  // Counts changes of the window tree's geometry (position, size, z-order, parent, visibility,
  // clip styles); cached visible regions older than this are recomputed.
  unsigned long long geometryEpoch = 1;

  // Windows and classes.
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::map<std::string, WindowClass> classes;
  HWND nextHwnd = 0x100;

  // Focus, capture, locking.
  HWND focus = 0;
  HWND capture = 0;
  HWND lockWindow = 0;

  // Queue.
  std::deque<QMSG> posted;
  std::deque<InputEvent> rawInput;
  std::deque<InputMsg> input;
  std::vector<Timer> timers;
  ULONG nextSystemTimer = TID_USERMAX + 1;
  QMSG lastMsg;

  // Input state.
  BYTE keyState[256] = {};   // as of the message last taken
  bool physKeys[0x104] = {}; // by scan code, and PHYS_BUTTONn
  POINTL pointer;            // pointer position (bottom-up screen)
  // Double-click and click generation.
  struct ButtonTrack {
    ULONG pressTime = 0;
    POINTL pressPos;
    HWND pressWindow = 0;
    bool pressed = false;
    bool moved = false;
    bool lastWasDown = false;  // the press produced DOWN (so a CLICK may follow)
    bool armed = false;        // a press that a second one may turn into a double click
  } buttons[3];
  bool altAlone = false;  // Alt went down and no other key followed
  int pollsWithoutInput = 0;  // WinGetPhysKeyState calls since input last arrived

  // Pointers.
  std::unordered_map<HPOINTER, std::unique_ptr<PointerShape>> pointers;
  HPOINTER nextPointer = 0x40;
  HPOINTER currentPointer = 0;
  int pointerShowCount = 0;

  // Presentation spaces made by WinGetPS / WinGetScreenPS / WinBeginPaint.
  std::unordered_map<HPS, HWND> spaces;

  // The kinds of the alarms sounded (WinAlarm), in order.
  std::vector<ULONG> alarms;

  // Script steps waiting to be fed at idle points (PM_INPUT or a test's QueueScript).
  class ScriptRunner* script = nullptr;
};

WmState& Wm();
// Discards all state (windows are freed without messages) and starts a fresh one.
void ResetWm();
bool WmActive();

// Marks every cached visible region stale; called by whatever changes the geometry.
void GeometryChanged();

Window* Win(HWND hwnd);  // null for 0, HWND_DESKTOP's record for HWND_DESKTOP
Window* Desktop();
bool IsDesktop(const Window* w);

// Screen position of a window's bottom-left pixel, bottom-up.
POINTL ScreenOrigin(const Window* w);
// The window's rectangle in device coordinates (top-down).
IRect DeviceRectOf(const Window* w);
// Window coordinates (bottom-up, relative to w) <-> device coordinates.
IRect WindowToDevice(const Window* w, const IRect& r);
IRect DeviceToWindow(const Window* w, const IRect& r);

// The message call with the current procedure, guarded against vanished windows.
MRESULT CallProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::detail
