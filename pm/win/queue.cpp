// The message queue: posting, sending, taking and dispatching messages, with the priorities
// posted > input > WM_PAINT > WM_TIMER.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "win/internal.h"
#include "win/script.h"

namespace pm {

using namespace detail;

namespace detail {

ULONG Now() { return WmActive() && Wm().backend ? Wm().backend->now() : 0; }

// Purges posted and converted input messages of the given windows. Raw input is left alone, since
// it is not yet a message for a window.
void RemoveMessagesFor(const std::vector<HWND>& windows) {
  WmState& s = Wm();
  auto gone = [&](HWND h) { return std::find(windows.begin(), windows.end(), h) != windows.end(); };
  s.posted.erase(std::remove_if(s.posted.begin(), s.posted.end(),
                                [&](const QMSG& m) { return gone(m.hwnd); }),
                 s.posted.end());
  s.input.erase(std::remove_if(s.input.begin(), s.input.end(),
                               [&](const InputMsg& m) { return gone(m.msg.hwnd); }),
                s.input.end());
}

namespace {

// A range of 0 to 0 means no filter; otherwise both ends are included.
bool InRange(ULONG msg, ULONG first, ULONG last) {
  if (first == 0 && last == 0) return true;
  return msg >= first && msg <= last;
}

// A filter window also lets through messages for its descendants.
bool ForWindow(HWND msgHwnd, HWND filter) {
  return filter == 0 || msgHwnd == filter || IsAncestorOrSelf(filter, msgHwnd);
}

// Time and pointer position are those of this call: for a posted message the moment of posting,
// for paint and timer messages the moment they are found.
QMSG Stamp(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMSG q;
  q.hwnd = hwnd;
  q.msg = msg;
  q.mp1 = mp1;
  q.mp2 = mp2;
  q.time = Now();
  q.ptl = Wm().pointer;
  return q;
}

// Finds the next message without waiting; removes it (and lets it take effect) when `remove`.
bool FindMessage(QMSG& out, HWND filter, ULONG first, ULONG last, bool remove) {
  WmState& s = Wm();
  // Messages that miss the filter stay in place and keep their order. WM_QUIT gets no exception
  // here, so a filter that excludes it leaves it queued.
  for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
    if (!InRange(it->msg, first, last) || !ForWindow(it->hwnd, filter)) continue;
    out = *it;
    if (remove) s.posted.erase(it);
    return true;
  }
  // Raw input becomes messages only now, so that the keyboard state changes in step with them.
  while (s.input.empty() && !s.rawInput.empty()) ConvertNextRawInput();
  for (auto it = s.input.begin(); it != s.input.end();) {
    if (it->msg.msg == kStateOnlyMsg) {
      // Nothing to deliver; its state change happens when the program gets this far.
      if (it == s.input.begin() && remove) {
        // Copied first, because the erase destroys the element.
        InputMsg m = *it;
        it = s.input.erase(it);
        ApplyInputState(m);
        while (s.input.empty() && !s.rawInput.empty()) ConvertNextRawInput();
        // Conversion may have added to s.input, so the scan starts over from the front instead of
        // using an old iterator.
        it = s.input.begin();
      } else {
        // A state change behind a skipped message, or seen by a mere peek, stays put: applying it
        // now would let it overtake input the program has not taken yet.
        ++it;
      }
      continue;
    }
    if (!InRange(it->msg.msg, first, last) || !ForWindow(it->msg.hwnd, filter)) {
      ++it;
      continue;
    }
    out = it->msg;
    if (remove) {
      // The input state follows removal, not sight: peeking at a key message without removing it
      // leaves the keyboard state unchanged.
      InputMsg m = *it;
      s.input.erase(it);
      ApplyInputState(m);
    }
    return true;
  }
  // Paint messages are never stored. One is made up whenever a window is invalid, so it comes back
  // on each call until the update region is emptied, as WinBeginPaint does.
  if (InRange(WM_PAINT, first, last)) {
    if (HWND h = FindInvalidWindow(filter)) {
      out = Stamp(h, WM_PAINT, 0, 0);
      return true;
    }
  }
  // Timers come last, and the one longest overdue wins. Times are compared by the sign of their
  // difference, which stays right when the millisecond counter wraps.
  if (InRange(WM_TIMER, first, last)) {
    ULONG now = Now();
    Timer* best = nullptr;
    for (Timer& t : s.timers)
      if (static_cast<LONG>(now - t.due) >= 0 && ForWindow(t.hwnd, filter) &&
          (!best || static_cast<LONG>(t.due - best->due) < 0))
        best = &t;
    // Example: with interval 100 and due 1000, a message taken at 1350 sets the next due time to
    // 1450, not 1100. A peek without removal leaves it due, so it is found again.
    if (best) {
      out = Stamp(best->hwnd, WM_TIMER, best->id, 0);
      // The next one is due an interval after this one is taken, so a slow program never
      // finds a backlog of timer messages.
      if (remove) best->due = now + best->interval;
      return true;
    }
  }
  return false;
}

// Records the message that WinQueryMsgTime and WinQueryMsgPos report; called only for messages
// really removed.
void Took(const QMSG& m) {
  Wm().lastMsg = m;
  if (m.msg == WM_QUIT) WriteScreenshotIfAsked();
}

// Waits at an idle point until something may be waiting. Under the headless backend this feeds
// the next input-script step or, with nothing left, ends the program (or a test's loop).
void WaitAtIdle(HWND filter) {
  WmState& s = Wm();
  // Drawing is flushed before any waiting, so the screen is up to date while the program is idle.
  s.backend->flush();
  s.backend->pump();
  // Input that the pump brought in goes back to FindMessage first; a script step is fed only when
  // none is left.
  if (!s.rawInput.empty()) return;
  ULONG due = 0;
  bool haveTimer = NextTimerDue(&due);
  // The script gets the next timer's due time so that a scripted wait can stop early and let the
  // timer fire.
  if (s.script && s.script->pending()) {
    s.script->feed(haveTimer ? &due : nullptr);
    return;
  }
  if (s.backend->headless()) {
    if (s.testSession) {
      std::fprintf(stderr,
                   "pm: a message loop waits for input at an idle point, and the test has "
                   "queued none (filter window %u)\n",
                   static_cast<unsigned>(filter));
      std::abort();
    }
    EndAtIdle();
  }
  // With no timer the timeout stays -1; a timer already due gives 0. Either way WinGetMsg searches
  // again afterwards.
  long timeout = -1;
  if (haveTimer) {
    ULONG now = Now();
    timeout = static_cast<LONG>(due - now) > 0 ? static_cast<long>(due - now) : 0;
  }
  s.backend->wait(timeout);
}

}  // namespace

// Finds the earliest due time. *due is read only after the first timer has set it, and is left
// untouched when there are no timers.
bool NextTimerDue(ULONG* due) {
  WmState& s = Wm();
  bool have = false;
  for (const Timer& t : s.timers)
    if (!have || static_cast<LONG>(t.due - *due) < 0) {
      *due = t.due;
      have = true;
    }
  return have;
}

}  // namespace detail

HMQ WinCreateMsgQueue(HAB hab, LONG) {
  if (!WmActive() || hab == 0) return 0;
  WmState& s = Wm();
  if (std::find(s.habs.begin(), s.habs.end(), hab) == s.habs.end()) return 0;
  // One queue exists at a time; a second is refused until the first is destroyed.
  if (s.hmq) return 0;
  s.hmq = 0x51;
  return s.hmq;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  if (!WmActive() || hmq == 0 || hmq != Wm().hmq) return FALSE;
  WmState& s = Wm();
  s.posted.clear();
  s.input.clear();
  s.hmq = 0;
  return TRUE;
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (!WmActive() || !Wm().hmq) return FALSE;
  // Window 0 is allowed and posts a message that belongs to no window; any other handle must exist
  // now.
  if (hwnd != 0 && !Win(hwnd)) return FALSE;
  Wm().posted.push_back(Stamp(hwnd, msg, mp1, mp2));
  return TRUE;
}

// Calls the window procedure directly: nothing is queued, no priority applies, and this function
// leaves lastMsg alone.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return CallProc(hwnd, msg, mp1, mp2);
}

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return CallProc(WinWindowFromID(hwndDlg, idItem), msg, mp1, mp2);
}

BOOL WinGetMsg(HAB hab, QMSG* pqmsg, HWND hwndFilter, ULONG msgFirst, ULONG msgLast) {
  if (!WmActive() || !pqmsg || hab == 0 || !Wm().hmq) return FALSE;
  for (;;) {
    QMSG m;
    // Each pass searches all sources from the top, so something posted during the wait still goes
    // ahead of input, paint and timers.
    if (FindMessage(m, hwndFilter, msgFirst, msgLast, true)) {
      *pqmsg = m;
      Took(m);
      // WM_QUIT is stored in *pqmsg like any other message, but returns FALSE to end the caller's
      // loop.
      return m.msg == WM_QUIT ? FALSE : TRUE;
    }
    WaitAtIdle(hwndFilter);
  }
}

BOOL WinPeekMsg(HAB hab, QMSG* pqmsg, HWND hwndFilter, ULONG msgFirst, ULONG msgLast, ULONG fl) {
  if (!WmActive() || !pqmsg || hab == 0 || !Wm().hmq) return FALSE;
  WmState& s = Wm();
  // Pumped only when no input is at hand. Unlike WinGetMsg, this never goes through WaitAtIdle, so
  // it feeds no script step.
  if (s.rawInput.empty() && s.input.empty()) s.backend->pump();
  QMSG m;
  if (!FindMessage(m, hwndFilter, msgFirst, msgLast, (fl & PM_REMOVE) != 0)) return FALSE;
  *pqmsg = m;
  if (fl & PM_REMOVE) Took(m);
  return TRUE;
}

MRESULT WinDispatchMsg(HAB, const QMSG* pqmsg) {
  if (!WmActive() || !pqmsg) return 0;
  // Painting goes through SendPaint and not straight to the window procedure; its result is always
  // 0.
  if (pqmsg->msg == WM_PAINT) {
    SendPaint(pqmsg->hwnd);
    return 0;
  }
  return CallProc(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

ULONG WinQueryQueueStatus(HWND) {
  if (!WmActive()) return 0;
  WmState& s = Wm();
  ULONG st = 0;
  if (!s.posted.empty()) st |= QS_POSTMSG;
  // Raw input counts before it is converted, so the flag can be set for an event that changes only
  // state and yields no message.
  if (!s.input.empty() || !s.rawInput.empty()) st |= QS_INPUT;
  if (FindInvalidWindow(0)) st |= QS_PAINT;
  ULONG due = 0;
  if (NextTimerDue(&due) && static_cast<LONG>(Now() - due) >= 0) st |= QS_TIMER;
  return st;
}

ULONG WinQueryMsgTime(HAB) { return WmActive() ? Wm().lastMsg.time : 0; }

BOOL WinQueryMsgPos(HAB, POINTL* pptl) {
  if (!WmActive() || !pptl) return FALSE;
  *pptl = Wm().lastMsg.ptl;
  return TRUE;
}

ULONG WinGetCurrentTime(HAB) { return Now(); }

}  // namespace pm
