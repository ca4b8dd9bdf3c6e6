// Opening a session (used by WinInitialize and by the test interface), and what other parts of
// pm need to know about the running session.
#pragma once

namespace pm::detail {

struct SessionOptions {
  enum Kind { Auto, Headless, Sdl };
  Kind backend = Auto;
  int width = 1024;
  int height = 768;
  bool test = false;  // under a test's control: never ends the program at an idle point
};

// Creates the screen, the backend and the desktop; true when it was open already.
bool OpenSession(const SessionOptions& opt);

// True for the headless display.
bool SessionIsHeadless();
// True when nobody can answer a dialog: the headless display with no input script and not
// under a test's control. Message boxes then print their text to standard error and return
// their default button instead of waiting.
bool SessionRunsUnattended();

}  // namespace pm::detail
