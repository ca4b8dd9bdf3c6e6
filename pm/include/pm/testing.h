// The test interface of pm: a headless session under a test's control, injected mouse and
// keyboard input, the virtual clock, pumping, and reading the screen.
//
// Coordinates are pm's screen coordinates: bottom-up, (0, 0) is the bottom-left pixel.
// Injected input is queued like input from a real device and becomes messages when the program
// takes it (WinGetMsg / WinPeekMsg, or PumpUntilIdle).
#pragma once

#include <string>
#include <vector>

#include "pm/types.h"

namespace pm::testing {

// A headless session of cx x cy pixels with an anchor block and the message queue. Everything of
// an earlier session (windows, classes, timers, input) is gone. A program loop that waits at an
// idle point with no queued script left aborts with a message instead of blocking or exiting.
class Session {
 public:
  explicit Session(int cx = 640, int cy = 480);
  // Ends the session as the last WinTerminate does: its windows are destroyed, the clipboard emptied.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  HAB hab() const { return hab_; }
  HMQ hmq() const { return hmq_; }

 private:
  HAB hab_ = 0;
  HMQ hmq_ = 0;
};

// Mouse: button is 1, 2 or 3. Press, release and click move the pointer to the point first.
void MouseMove(LONG x, LONG y);
void MousePress(int button, LONG x, LONG y);
void MouseRelease(int button, LONG x, LONG y);
void Click(int button, LONG x, LONG y);
void DoubleClick(int button, LONG x, LONG y);
// Turns the mouse wheel with the pointer moved to (x, y): notchesDown towards the end of a
// document (negative: back to its start), notchesRight sideways (negative: left).
void Wheel(LONG x, LONG y, int notchesDown, int notchesRight = 0);

// Keyboard by PC set-1 scan code (physical keys, as a keyboard sends them).
void KeyDown(int scancode);
void KeyUp(int scancode);
// A key by name with modifiers, pressed and released: "a", "F1", "enter", "esc", "tab", "left",
// "pgdn", "alt+f4", "ctrl+c", "shift+tab". False for an unknown name.
bool Key(const std::string& chord);
// Types code page 850 text: keys of the keyboard where there are any (with Shift as needed),
// other characters as plain character messages.
void TypeText(const std::string& text);

// Gives the screen a new size, as a resized host window does: the desktop takes it, maximised
// frames fill it, other top-level windows keep their place from its top-left corner. False for
// a side outside 64 ... 8192.
bool ResizeScreen(LONG cx, LONG cy);

// The virtual clock in milliseconds.
ULONG Now();
// Advances the clock by ms, pumping messages on the way so timers fire when they come due.
void AdvanceClock(ULONG ms);
// Moves the clock on by ms without taking or dispatching any message.
void MoveClock(ULONG ms);
// Dispatches messages until nothing is posted, queued, invalid or due; returns the number of
// messages dispatched, or -1 when maxMessages were dispatched without reaching idle.
int PumpUntilIdle(int maxMessages = 100000);

// The kinds of the alarms sounded with WinAlarm in this session (WA_*), in order.
std::vector<ULONG> Alarms();

// Screen pixel as 0xRRGGBB (0 outside the screen).
ULONG ScreenPixel(LONG x, LONG y);
// Copies cx pixels of screen row y, from column x to the right, into rgb as 0xRRGGBB (0 for
// pixels outside the screen): one call for a row where ScreenPixel would take cx.
void ScreenRow(LONG x, LONG y, LONG cx, ULONG* rgb);
// Writes the screen as PNG; false on failure.
bool SaveScreenshot(const std::string& path);

// Input script steps (the PM_INPUT language, docs/pm-input-scripts.md) fed to the program each
// time its loop waits at an idle point (or polls WinGetPhysKeyState): the way to drive code that
// runs its own message loop.
// Returns false and sets *error for a script that does not parse.
bool QueueScript(const std::string& script, std::string* error = nullptr);

}  // namespace pm::testing
