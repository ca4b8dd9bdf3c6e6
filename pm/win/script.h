// Input scripts: the PM_INPUT language (docs/pm-input-scripts.md). A script is parsed into steps
// that are fed to the program one at a time, whenever its message loop waits at an idle point.
#pragma once

#include <deque>
#include <string>

#include "pm/types.h"

namespace pm::detail {

struct ScriptStep {
  enum Op { Move, Press, Release, Click, DoubleClick, Wheel, Key, Text, Wait, Resize, Screenshot, Quit };
  Op op = Move;
  int button = 1;
  LONG x = 0, y = 0;   // image coordinates: origin top left, y down; resize: the size
  int down = 0, right = 0;  // wheel notches
  std::string arg;     // key chords, text or file name
  ULONG ms = 0;
  int line = 0;
};

// Parses a whole script; false with "line N: problem" in *error.
bool ParseScript(const std::string& text, std::deque<ScriptStep>* steps, std::string* error);

class ScriptRunner {
 public:
  void append(std::deque<ScriptStep> steps);
  // Steps left, or a wait not yet over.
  bool pending() const { return waiting_ || !steps_.empty(); }
  // Called at an idle point: runs the next step, or lets time pass in a wait (up to the next
  // timer, *timerDue, when there is one).
  void feed(const ULONG* timerDue);

 private:
  void run(const ScriptStep& s);
  std::deque<ScriptStep> steps_;
  bool waiting_ = false;
  ULONG waitUntil_ = 0;
};

// Injecting input as a device would (shared by scripts and the test interface).
void InjectMove(LONG x, LONG y);
void InjectButton(int button, bool press, LONG x, LONG y);
void InjectWheel(LONG x, LONG y, int notchesDown, int notchesRight);
void InjectKey(int scan, bool down);
bool InjectChord(const std::string& chord);
void InjectText(const std::string& text);

}  // namespace pm::detail
