/*
 * Turns script text into a queue of steps and plays them back as input events. ParseScript checks
 * the whole text before handing over any step, ScriptRunner queues the result, and each feed call
 * either lets time pass in a wait or takes one step off the front and runs it. Pointer and
 * keyboard steps become events for PushInput through the Inject functions, while the other steps
 * act on the session or its backend. The Inject functions expect y counted from the bottom of the
 * screen, so run converts script points before calling them.
 */
#include "win/script.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "win/internal.h"
#include "win/keyboard.h"

namespace pm::detail {

void InjectMove(LONG x, LONG y) {
  InputEvent ev;
  ev.kind = InputEvent::Motion;
  ev.x = x;
  ev.y = y;
  PushInput(ev);
}

void InjectButton(int button, bool press, LONG x, LONG y) {
  WmState& s = Wm();
  // A button event away from the current pointer position is preceded by a motion event, so the
  // pointer arrives before the button changes. At the same position no motion is sent.
  if (s.pointer.x != x || s.pointer.y != y) InjectMove(x, y);
  InputEvent ev;
  ev.kind = press ? InputEvent::Press : InputEvent::Release;
  ev.button = button;
  ev.x = x;
  ev.y = y;
  PushInput(ev);
}

void InjectWheel(LONG x, LONG y, int notchesDown, int notchesRight) {
  WmState& s = Wm();
  if (s.pointer.x != x || s.pointer.y != y) InjectMove(x, y);
  InputEvent ev;
  ev.kind = InputEvent::Wheel;
  ev.x = x;
  ev.y = y;
  ev.wheelDown = notchesDown;
  ev.wheelRight = notchesRight;
  PushInput(ev);
}

// The event carries the pointer position held in the shared state, since a key has no coordinates
// of its own.
void InjectKey(int scan, bool down) {
  InputEvent ev;
  ev.kind = down ? InputEvent::KeyDown : InputEvent::KeyUp;
  ev.scan = scan;
  ev.x = Wm().pointer.x;
  ev.y = Wm().pointer.y;
  PushInput(ev);
}

bool InjectChord(const std::string& chord) {
  Chord c;
  // Parsing comes first, so an unknown chord sends no events at all. The modifiers go down before
  // the key and come up in reverse order: with ctrl and shift set, the events are ctrl down, shift
  // down, key down, key up, shift up, ctrl up.
  if (!ParseChord(chord, &c)) return false;
  if (c.ctrl) InjectKey(SC_CTRL, true);
  if (c.alt) InjectKey(SC_ALT, true);
  if (c.shift) InjectKey(SC_LSHIFT, true);
  InjectKey(c.scan, true);
  InjectKey(c.scan, false);
  if (c.shift) InjectKey(SC_LSHIFT, false);
  if (c.alt) InjectKey(SC_ALT, false);
  if (c.ctrl) InjectKey(SC_CTRL, false);
  return true;
}

void InjectText(const std::string& text) {
  // One byte is one character. Reading it as unsigned keeps bytes above 127 positive for
  // KeyForChar and the Char event.
  for (unsigned char ch : text) {
    int scan = 0;
    bool shift = false;
    if (KeyForChar(ch, &scan, &shift)) {
      if (shift) InjectKey(SC_LSHIFT, true);
      InjectKey(scan, true);
      InjectKey(scan, false);
      if (shift) InjectKey(SC_LSHIFT, false);
      continue;
    }
    // Characters no key of the keyboard gives (accented letters) arrive as composed characters.
    InputEvent ev;
    ev.kind = InputEvent::Char;
    ev.chr = ch;
    ev.x = Wm().pointer.x;
    ev.y = Wm().pointer.y;
    PushInput(ev);
  }
}

namespace {

bool ParseButton(const std::string& w, int* b) {
  if (w == "1" || w == "left") *b = 1;
  else if (w == "2" || w == "right") *b = 2;
  else if (w == "3" || w == "middle") *b = 3;
  else return false;
  return true;
}

// The whole word must be a decimal number within lo and hi, both included; "12x" leaves *end at
// 'x' and fails. On failure *out keeps its value, which lets callers preset a default.
bool ParseNumber(const std::string& w, long lo, long hi, long* out) {
  if (w.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(w.c_str(), &end, 10);
  if (*end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace

// All or nothing: steps gather in a local queue and replace *steps only after the last line has
// parsed, so a failing script leaves *steps alone. Both output pointers may be null.
bool ParseScript(const std::string& text, std::deque<ScriptStep>* steps, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  std::deque<ScriptStep> out;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(n) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++n;
    // getline leaves the '\r' of a CRLF line in place, and it would end up in typed text or a file
    // name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t b = line.find_first_not_of(" \t");
    // Blank and comment lines are skipped after n has counted them, so reported line numbers match
    // the script.
    if (b == std::string::npos || line[b] == '#') continue;
    std::istringstream words(line.substr(b));
    std::string cmd;
    words >> cmd;
    ScriptStep s;
    s.line = n;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // Exactly two words must remain from index at onward, so surplus words are refused too. For
    // "click 2 10 20", at is 1 and the count of 3 fits.
    auto point = [&](std::size_t at) {
      long x = 0, y = 0;
      if (args.size() != at + 2 || !ParseNumber(args[at], -100000, 100000, &x) ||
          !ParseNumber(args[at + 1], -100000, 100000, &y))
        return false;
      s.x = x;
      s.y = y;
      return true;
    };
    if (cmd == "move") {
      s.op = ScriptStep::Move;
      if (!point(0)) return fail("move needs X Y");
    } else if (cmd == "press" || cmd == "release" || cmd == "click" || cmd == "dblclick") {
      s.op = cmd == "press" ? ScriptStep::Press
             : cmd == "release" ? ScriptStep::Release
             : cmd == "click" ? ScriptStep::Click : ScriptStep::DoubleClick;
      std::size_t at = 0;
      // Three words mean that a button comes first; with two, the step keeps its default button 1.
      if (args.size() == 3) {
        if (!ParseButton(args[0], &s.button)) return fail("unknown button '" + args[0] + "'");
        at = 1;
      }
      if (!point(at)) return fail(cmd + " needs [BUTTON] X Y");
    } else if (cmd == "wheel") {
      // wheel X Y DIRECTION [NOTCHES]
      s.op = ScriptStep::Wheel;
      long notches = 1;
      if (args.size() < 3 || args.size() > 4 ||
          (args.size() == 4 && !ParseNumber(args[3], 1, 100, &notches)))
        return fail("wheel needs X Y up|down|left|right [NOTCHES]");
      // The direction is copied before resize destroys args[2]. The cut to two words is needed
      // because point(0) refuses any other count.
      const std::string direction = args[2];
      args.resize(2);
      if (!point(0)) return fail("wheel needs X Y up|down|left|right [NOTCHES]");
      // This n hides the line counter only inside this branch; fail captured the outer one and
      // still reports the right line. Up and left are stored as negative counts, so "wheel 10 20
      // up 3" gives down = -3.
      const int n = static_cast<int>(notches);
      if (direction == "down") s.down = n;
      else if (direction == "up") s.down = -n;
      else if (direction == "right") s.right = n;
      else if (direction == "left") s.right = -n;
      else return fail("unknown wheel direction '" + direction + "'");
    } else if (cmd == "key") {
      s.op = ScriptStep::Key;
      if (args.empty()) return fail("key needs at least one key name");
      for (const std::string& a : args) {
        Chord c;
        // The parsed chord is thrown away: this is a check only, so that a bad key name is
        // reported before any step plays. The step keeps the names as text and run parses them
        // again.
        if (!ParseChord(a, &c)) return fail("unknown key '" + a + "'");
      }
      std::string joined;
      for (const std::string& a : args) joined += (joined.empty() ? "" : " ") + a;
      s.arg = joined;
    } else if (cmd == "text") {
      s.op = ScriptStep::Text;
      // The text comes from the raw line, not from the split words, to keep its spacing. Just one
      // separator is dropped, so two blanks before "hi" type " hi".
      std::size_t p = line.find("text", b) + 4;
      if (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
      s.arg = line.substr(p);
    } else if (cmd == "wait") {
      s.op = ScriptStep::Wait;
      long ms = 0;
      if (args.size() != 1 || !ParseNumber(args[0], 0, 86400000, &ms))
        return fail("wait needs milliseconds");
      s.ms = static_cast<ULONG>(ms);
    } else if (cmd == "resize") {
      s.op = ScriptStep::Resize;
      long w = 0, h = 0;
      if (args.size() != 2 || !ParseNumber(args[0], kMinScreenSide, kMaxScreenSide, &w) ||
          !ParseNumber(args[1], kMinScreenSide, kMaxScreenSide, &h))
        return fail("resize needs WIDTH HEIGHT (64 to 8192)");
      s.x = w;
      s.y = h;
    } else if (cmd == "screenshot") {
      s.op = ScriptStep::Screenshot;
      std::size_t p = line.find("screenshot", b) + 10;
      // The name runs to the end of the line, so a file name may contain spaces.
      std::size_t q = line.find_first_not_of(" \t", p);
      if (q == std::string::npos) return fail("screenshot needs a file name");
      s.arg = line.substr(q);
    } else if (cmd == "quit") {
      s.op = ScriptStep::Quit;
    } else {
      return fail("unknown step '" + cmd + "'");
    }
    out.push_back(s);
  }
  if (steps) *steps = std::move(out);
  return true;
}

void ScriptRunner::append(std::deque<ScriptStep> steps) {
  for (ScriptStep& s : steps) steps_.push_back(std::move(s));
}

void ScriptRunner::feed(const ULONG* timerDue) {
  WmState& st = Wm();
  Backend& be = *st.backend;
  if (waiting_) {
    ULONG now = be.now();
    ULONG until = waitUntil_;
    // Times are compared by the sign of their difference, which stays right when the clock wraps,
    // as long as they lie less than half its range apart. With the wait ending at 1000 and a timer
    // due at 800, the difference is negative and 800 is taken.
    if (timerDue && static_cast<LONG>(*timerDue - until) < 0) until = *timerDue;
    if (static_cast<LONG>(until - now) > 0) {
      if (be.headless())
        be.advanceClock(until - now);
      else
        be.wait(static_cast<long>(until - now));
    }
    // A timer that came first leaves the wait unfinished: after stopping at 800 of 1000, waiting_
    // stays set and a later call covers the remaining 200. Even when the wait is over, the next
    // step is left to the next call.
    if (static_cast<LONG>(be.now() - waitUntil_) >= 0) waiting_ = false;
    return;
  }
  if (steps_.empty()) return;
  ScriptStep s = steps_.front();
  steps_.pop_front();
  run(s);
}

void ScriptRunner::run(const ScriptStep& s) {
  WmState& st = Wm();
  // Script points are image coordinates; pm's screen is bottom-up.
  LONG x = s.x, y = st.screenH - 1 - s.y;
  switch (s.op) {
    case ScriptStep::Move: InjectMove(x, y); break;
    case ScriptStep::Press: InjectButton(s.button, true, x, y); break;
    case ScriptStep::Release: InjectButton(s.button, false, x, y); break;
    case ScriptStep::Click:
      InjectButton(s.button, true, x, y);
      InjectButton(s.button, false, x, y);
      break;
    case ScriptStep::DoubleClick:
      for (int i = 0; i < 2; ++i) {
        InjectButton(s.button, true, x, y);
        InjectButton(s.button, false, x, y);
      }
      break;
    case ScriptStep::Wheel: InjectWheel(x, y, s.down, s.right); break;
    case ScriptStep::Key: {
      std::istringstream words(s.arg);
      // The result can be ignored because ParseScript has already accepted each of these chords.
      for (std::string w; words >> w;) InjectChord(w);
      break;
    }
    case ScriptStep::Text: InjectText(s.arg); break;
    case ScriptStep::Wait:
      // Only the end time is noted here; the following feed calls let the time pass, and steps
      // behind this one stay queued until then.
      waiting_ = true;
      waitUntil_ = st.backend->now() + s.ms;
      break;
    case ScriptStep::Resize:
      st.backend->resizeHost(static_cast<int>(s.x), static_cast<int>(s.y));
      break;
    case ScriptStep::Screenshot:
      // A step may run while the program is busy (polling the key state from a timer, say),
      // before its loop got to the paints that earlier steps caused: paint them first.
      PaintEverythingPending();
      st.backend->flush();
      if (!st.backend->screenshot(s.arg))
        std::fprintf(stderr, "pm: input script line %d: cannot write screenshot '%s'\n", s.line,
                     s.arg.c_str());
      break;
    case ScriptStep::Quit: EndAtIdle();
  }
}

}  // namespace pm::detail
