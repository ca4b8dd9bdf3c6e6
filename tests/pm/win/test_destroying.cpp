// WinIsWindowDestroying: which windows count as going while a subtree is destroyed.
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;

namespace {

class Destroying : public WinTest {};

TEST_F(Destroying, TheWholeSubtreeIsGoingDuringItsDestroyMessages) {
  HWND parent = Make(HWND_DESKTOP, 0, 0, 50, 50);
  HWND child = Make(parent, 0, 0, 10, 10);
  HWND sibling = Make(HWND_DESKTOP, 60, 0, 10, 10);
  EXPECT_FALSE(WinIsWindowDestroying(parent));
  EXPECT_FALSE(WinIsWindowDestroying(child));
  // Seen from the child's WM_DESTROY: its parent is going too, a bystander is not.
  bool parentGoing = false, siblingGoing = true;
  LoggerHook() = [&](HWND h, ULONG msg, MPARAM, MPARAM, MRESULT*) {
    if (msg == WM_DESTROY && h == child) {
      parentGoing = WinIsWindowDestroying(parent);
      siblingGoing = WinIsWindowDestroying(sibling);
    }
    return false;
  };
  ASSERT_TRUE(WinDestroyWindow(parent));
  EXPECT_TRUE(parentGoing);
  EXPECT_FALSE(siblingGoing);
  // Freed windows and unknown handles are not going: they are gone.
  EXPECT_FALSE(WinIsWindowDestroying(parent));
  EXPECT_FALSE(WinIsWindowDestroying(0));
}

}  // namespace
