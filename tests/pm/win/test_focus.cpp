// Focus and activation: WM_SETFOCUS / WM_FOCUSCHANGE order, activation of top-level and nested
// frames with WM_ACTIVATE, click-to-activate, and what happens when the active window goes.
#include <algorithm>

#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;
using Strings = std::vector<std::string>;

namespace {

class Focus : public WinTest {
 protected:
  // Frames nested in a client: the logging procedure with the frame class style.
  Focus() {
    // The procedure is taken from the registered Logger class, so messages to SubFrame windows
    // land in the same log. Only the class style differs: CS_FRAME makes a window inside a client
    // count as a frame.
    CLASSINFO ci;
    WinQueryClassInfo(hab(), "Logger", &ci);
    WinRegisterClass(hab(), "SubFrame", ci.pfnWindowProc, CS_FRAME, 0);
  }
  // A main frame whose client holds two nested frames, doc2 above doc1.
  struct Docs {
    HWND main, client, doc1, doc2;
  };
  // Creation order matters here, since the later doc2 lies above doc1. Their rectangles overlap
  // from 50 to 110 in both directions, so a point such as (20, 20) hits doc1 alone.
  Docs MakeDocs() {
    Docs d;
    d.main = Make(HWND_DESKTOP, 0, 0, 300, 300);
    d.client = Make(d.main, 0, 0, 300, 280);
    d.doc1 = Make(d.client, 10, 10, 100, 100, WS_VISIBLE, 0, 0, "SubFrame");
    d.doc2 = Make(d.client, 50, 50, 100, 100, WS_VISIBLE, 0, 0, "SubFrame");
    return d;
  }
  // "who:message(flag)" for focus and activation messages, in order.
  Strings Trace(const std::vector<std::pair<HWND, const char*>>& names) {
    // Windows that are not in the given list appear as "?", so an unexpected receiver still shows
    // up in the comparison and is not silently dropped.
    Strings out;
    for (const Logged& l : Log()) {
      if (l.msg != WM_SETFOCUS && l.msg != WM_ACTIVATE && l.msg != WM_FOCUSCHANGE) continue;
      std::string who = "?";
      for (auto& [h, n] : names)
        if (h == l.hwnd) who = n;
      // Each message carries its gain or loss in a different place: WM_FOCUSCHANGE in the low word
      // of mp2, WM_SETFOCUS in the whole of mp2, and WM_ACTIVATE in the low word of mp1.
      bool flag = l.msg == WM_FOCUSCHANGE ? SHORT1FROMMP(l.mp2) != 0
                  : l.msg == WM_SETFOCUS  ? l.mp2 != 0
                                          : SHORT1FROMMP(l.mp1) != 0;
      out.push_back(who + ":" + MsgName(l.msg) + (flag ? "+" : "-"));
    }
    return out;
  }
};

TEST_F(Focus, FocusMovesWithNotificationsToBothWindows) {
  HWND frame = Make(HWND_DESKTOP, 0, 0, 200, 200);
  HWND a = Make(frame, 0, 0, 50, 50);
  HWND b = Make(frame, 60, 0, 50, 50);
  WinSetFocus(HWND_DESKTOP, a);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), a);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
  // Giving the focus to the first window has already logged messages; only the move from a to b is
  // to be compared.
  Log().clear();
  WinSetFocus(HWND_DESKTOP, b);
  // The window that loses the focus hears both of its messages before the one that gains it hears
  // anything.
  EXPECT_EQ(Trace({{a, "a"}, {b, "b"}}),
            (Strings{"a:FOCUSCHANGE-", "a:SETFOCUS-", "b:FOCUSCHANGE+", "b:SETFOCUS+"}));
  auto sf = Only(WM_SETFOCUS);
  EXPECT_EQ(HWNDFROMMP(sf[0].mp1), b);  // the other window
  EXPECT_EQ(HWNDFROMMP(sf[1].mp1), a);
  EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, 123456));
}

TEST_F(Focus, FocusInAnotherFrameActivatesIt) {
  HWND f1 = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND c1 = Make(f1, 0, 0, 50, 50);
  HWND f2 = Make(HWND_DESKTOP, 50, 50, 100, 100);
  HWND c2 = Make(f2, 0, 0, 50, 50);
  WinSetFocus(HWND_DESKTOP, c2);
  Log().clear();
  WinSetFocus(HWND_DESKTOP, c1);
  // The change of activation falls between the two halves of the focus change: the old window has
  // let go of the focus before its frame is deactivated, and the new frame is active before its
  // child receives the focus.
  EXPECT_EQ(Trace({{f1, "f1"}, {c1, "c1"}, {f2, "f2"}, {c2, "c2"}}),
            (Strings{"c2:FOCUSCHANGE-", "c2:SETFOCUS-", "f2:ACTIVATE-", "f1:ACTIVATE+",
                     "c1:FOCUSCHANGE+", "c1:SETFOCUS+"}));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), f1);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), f1);  // raised
}

TEST_F(Focus, ActivatingAFrameRestoresItsLastFocus) {
  HWND f1 = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND c1 = Make(f1, 0, 0, 50, 50);
  HWND f2 = Make(HWND_DESKTOP, 150, 0, 100, 100);
  WinSetFocus(HWND_DESKTOP, c1);
  WinSetActiveWindow(HWND_DESKTOP, f2);
  // No window inside f2 has had the focus before, so the frame itself takes it. Going back to f1
  // finds c1 again, which had the focus when f1 was left.
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), f2);
  WinSetActiveWindow(HWND_DESKTOP, f1);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), c1);
}

TEST_F(Focus, FramesInsideAClientAreActivatedInTheirParent) {
  auto [main, client, doc1, doc2] = MakeDocs();
  HWND inner1 = Make(doc1, 0, 0, 50, 50);
  WinSetActiveWindow(HWND_DESKTOP, doc2);
  // Each parent has its own active window. Activating doc2 makes it active within the client, and
  // the main frame around it becomes the active one on the desktop.
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), main);
  EXPECT_EQ(WinQueryActiveWindow(client), doc2);
  EXPECT_EQ(WinQueryWindow(client, QW_TOP), doc2);
  Log().clear();
  // The point also lies within inner1, which covers 10 to 60 on the desktop. The click still
  // activates the enclosing frame, and the focus goes to doc1 because inner1 never had it.
  Click(1, 20, 20);  // inside doc1 only
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(client), doc1);
  EXPECT_EQ(WinQueryWindow(client, QW_TOP), doc1);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), main);
  auto act = Trace({{doc1, "doc1"}, {doc2, "doc2"}, {main, "main"}});
  // Further messages may follow; what counts is that doc2 is deactivated first and doc1 activated
  // next.
  ASSERT_GE(act.size(), 2u);
  EXPECT_EQ(act[0], "doc2:ACTIVATE-");
  EXPECT_EQ(act[1], "doc1:ACTIVATE+");
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), doc1);
  (void)inner1;
}

TEST_F(Focus, AClickActivatesAndRaisesAnInactiveFrame) {
  HWND back = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND front = Make(HWND_DESKTOP, 50, 0, 100, 100);
  WinSetActiveWindow(HWND_DESKTOP, front);
  // Delivers what the set-up has queued, so that the click below starts from an empty queue.
  Pump();
  Click(1, 10, 10);
  Pump();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), back);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), back);
  // The click itself still arrived.
  ASSERT_EQ(Only(WM_BUTTON1DOWN).size(), 1u);
  EXPECT_EQ(Only(WM_BUTTON1DOWN)[0].hwnd, back);
}

TEST_F(Focus, DestroyingTheActiveWindowActivatesTheNextOne) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND b = Make(HWND_DESKTOP, 0, 0, 100, 100);
  // Created without WS_VISIBLE, this window is a candidate that must be passed over when the next
  // active window is chosen.
  HWND hidden = Make(HWND_DESKTOP, 0, 0, 100, 100, 0);
  HWND c = Make(b, 0, 0, 10, 10);
  // The focus lies in a child of b, so destroying b takes away the active window and the focus
  // window at once.
  WinSetFocus(HWND_DESKTOP, c);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), b);
  WinDestroyWindow(b);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), a);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), a);
  auto sf = Only(WM_SETFOCUS);
  ASSERT_FALSE(sf.empty());
  (void)hidden;
}

TEST_F(Focus, ANestedFrameThatGoesPassesActivationToItsSibling) {
  auto [main, client, doc1, doc2] = MakeDocs();
  HWND inner2 = Make(doc2, 0, 0, 10, 10);
  WinSetFocus(HWND_DESKTOP, inner2);
  EXPECT_EQ(WinQueryActiveWindow(client), doc2);
  Log().clear();
  WinDestroyWindow(doc2);
  EXPECT_EQ(WinQueryActiveWindow(client), doc1);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), doc1);
  // The sibling is told that it is active, but the doomed doc2 is sent no WM_ACTIVATE about its
  // loss.
  ASSERT_EQ(Only(WM_ACTIVATE).size(), 1u);
  EXPECT_EQ(Only(WM_ACTIVATE)[0].hwnd, doc1);
  Log().clear();
  WinShowWindow(doc1, FALSE);
  // With doc2 destroyed there is no visible sibling left, so the client ends up without an active
  // window. Unlike a destroyed frame, the hidden one still exists and is told that it lost the
  // activation.
  EXPECT_EQ(WinQueryActiveWindow(client), 0u);
  ASSERT_EQ(Only(WM_ACTIVATE).size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(Only(WM_ACTIVATE)[0].mp1), FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client);  // the hidden frame's parent
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), main);
}

TEST_F(Focus, HidingTheActiveWindowActivatesTheNextVisibleOne) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND b = Make(HWND_DESKTOP, 0, 0, 100, 100);
  WinSetActiveWindow(HWND_DESKTOP, b);
  WinShowWindow(b, FALSE);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), a);
  // Showing and activating in one call brings back the hidden window, which showing alone is not
  // asked to do here.
  WinSetWindowPos(b, 0, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), b);
}

}  // namespace

namespace {

class Activation : public WinTest {};

// The two special handles differ: HWND_DESKTOP succeeds without any message, while 0 leaves the
// desktop with no active window and sends a single deactivation.
TEST_F(Activation, TheDesktopAsMainWindowChangesNothingAndZeroDeactivates) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 100, 100);
  WinSetActiveWindow(HWND_DESKTOP, a);
  Log().clear();
  EXPECT_TRUE(WinSetActiveWindow(HWND_DESKTOP, HWND_DESKTOP));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), a);
  EXPECT_TRUE(Only(WM_ACTIVATE).empty());
  EXPECT_TRUE(WinSetActiveWindow(HWND_DESKTOP, 0));
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), 0u);
  ASSERT_EQ(Only(WM_ACTIVATE).size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(Only(WM_ACTIVATE)[0].mp1), FALSE);
}

}  // namespace

namespace {

// Builds on Focus because the random steps need its SubFrame class; the parameter is the seed, so
// a failing run can be repeated exactly.
class ActivationProperty : public Focus, public ::testing::WithParamInterface<unsigned> {};

INSTANTIATE_TEST_SUITE_P(Seeds, ActivationProperty, ::testing::Values(1u, 2u, 3u, 9u, 12u, 34u));

// A nested frame is compared with the active window of its own parent, not with the one of the
// desktop.
bool IsActiveInParent(HWND f) {
  return WinQueryActiveWindow(WinQueryWindow(f, QW_PARENT)) == f;
}

// After random clicks, focus changes, activations, hides and destroys: the last WM_ACTIVATE
// each frame got says whether it is the active one among its siblings, and the focus window
// lies inside active frames only. Seeds 9, 12 and 34 once found a hidden active window that
// lost its activation without being told.
TEST_P(ActivationProperty, ActivationMessagesAgreeWithTheState) {
  unsigned seed = GetParam();
  // A linear congruential generator on wrapping unsigned arithmetic. The result comes from the
  // upper half, as the low bits repeat too soon. Seed 1 first becomes 1103527590, shifted 16838,
  // so next(300) returns 38. The argument n must not be 0.
  auto next = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  std::vector<HWND> frames, all;
  for (int step = 0; step < 200; ++step) {
    // With fewer than three frames a new one is always made, so the other operations never draw
    // from an empty list.
    unsigned op = frames.size() < 3 ? 0 : next(6);
    if (op == 0) {
      bool nested = !frames.empty() && next(2);
      HWND parent = nested ? frames[next(frames.size())] : HWND_DESKTOP;
      HWND f = Make(parent, static_cast<LONG>(next(300)), static_cast<LONG>(next(200)),
                    20 + next(100), 20 + next(100), WS_VISIBLE, 0, 0,
                    nested ? "SubFrame" : "Logger");
      // The inner window gives the focus somewhere to go that is not a frame itself.
      HWND inner = Make(f, 2, 2, 10, 10);
      frames.push_back(f);
      all.push_back(f);
      all.push_back(inner);
    } else if (op == 1) {
      pm::testing::Click(1, static_cast<LONG>(next(400)), static_cast<LONG>(next(300)));
    } else if (op == 2) {
      WinSetFocus(HWND_DESKTOP, all[next(all.size())]);
    } else if (op == 3) {
      WinSetActiveWindow(HWND_DESKTOP, frames[next(frames.size())]);
    } else if (op == 4) {
      // One draw in three hides the frame; the other two show it.
      WinShowWindow(frames[next(frames.size())], next(3) != 0);
    } else {
      WinDestroyWindow(frames[next(frames.size())]);
    }
    Pump();
    std::vector<HWND> alive;
    // Destroying a frame may take nested frames and inner windows with it, so both lists are
    // filtered by what still exists rather than by the handle just destroyed.
    for (HWND h : frames)
      if (WinIsWindow(hab(), h)) alive.push_back(h);
    frames.swap(alive);
    std::vector<HWND> aliveAll;
    for (HWND h : all)
      if (WinIsWindow(hab(), h)) aliveAll.push_back(h);
    all.swap(aliveAll);
    for (HWND f : frames) {
      // The log is kept over all steps, so the last entry found is the frame's latest news. The
      // value -1 means that it never got a WM_ACTIVATE, and then there is nothing to compare.
      int last = -1;
      for (const Logged& l : Log())
        if (l.hwnd == f && l.msg == WM_ACTIVATE) last = SHORT1FROMMP(l.mp1) ? 1 : 0;
      if (last >= 0) {
        EXPECT_EQ(last == 1, IsActiveInParent(f)) << "step " << step << " frame " << f;
      }
    }
    if (HWND focus = WinQueryFocus(HWND_DESKTOP)) {
      // Walks from the focus window up to the desktop. Children of the desktop count as frames,
      // and so do the nested ones in the list; inner windows on the way are skipped.
      for (HWND w = focus; w && w != HWND_DESKTOP; w = WinQueryWindow(w, QW_PARENT)) {
        bool isFrame = WinQueryWindow(w, QW_PARENT) == HWND_DESKTOP ||
                       std::find(frames.begin(), frames.end(), w) != frames.end();
        if (isFrame) {
          EXPECT_TRUE(IsActiveInParent(w)) << "step " << step << " frame " << w;
        }
      }
    }
    // Stops at the first bad step, whose number is in the message; later steps would only repeat
    // the failure.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
