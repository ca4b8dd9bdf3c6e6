// Exit pictures as buttons: press, capture, moving out and back in, and releasing inside
// (one WM_COMMAND to the dialog) or outside (none).
#include "class_fixture.h"
#include "lpx/bitmap.h"

namespace classtest {
namespace {

using namespace pm;

class IconButton : public ClassTest {
 protected:
  void SetUp() override {
    ClassTest::SetUp();
    // Every odd column is set, so each row is four bytes of 0x55.
    image_ = monoImage(32, 8, [](int x, int) { return x % 2 != 0; });
    // The block points into image_, which must not be resized or replaced while a control uses it.
    bits_ = LpxBitBlock{image_.data(), 4, 8, 0, 0, 1};
  }

  // Coordinates are relative to the control's top left. Pumping until idle lets the control handle
  // the input and repaint before the test looks at flags or pixels.
  void press(int x, int y) {
    pm::testing::MousePress(1, screenX(x), screenY(y));
    pm::testing::PumpUntilIdle();
  }
  void move(int x, int y) {
    pm::testing::MouseMove(screenX(x), screenY(y));
    pm::testing::PumpUntilIdle();
  }
  void release(int x, int y) {
    pm::testing::MouseRelease(1, screenX(x), screenY(y));
    pm::testing::PumpUntilIdle();
  }
  // Read from the tree's object, not from the window, so it also works after the control has been
  // destroyed.
  bool selected() { return object().flags & LPX_OF_SELECTED; }
  // The bevel's top row shows the pressed look (dark grey) or the raised one (white).
  uint32_t bevelTop() const { return at(kCtlW / 2, 1); }

  std::vector<uint8_t> image_;
  LpxBitBlock bits_{};
};

TEST_F(IconButton, ReleaseInsideSendsOneCommand) {
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT, &bits_);
  press(10, 10);
  EXPECT_TRUE(selected());
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), control_);
  EXPECT_EQ(Li_icon_capture_flag(), 1);
  EXPECT_EQ(bevelTop(), kDarkGrey);
  release(12, 11);
  EXPECT_FALSE(selected());
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_EQ(Li_icon_capture_flag(), 0);
  EXPECT_EQ(bevelTop(), kWhite);
  ASSERT_EQ(commands().size(), 1u);
  // The id is the window id that create gives the control.
  EXPECT_EQ(commands()[0].id, 1);
  EXPECT_EQ(commands()[0].source, CMDSRC_PUSHBUTTON);
  EXPECT_EQ(commands()[0].pointer, TRUE);
}

TEST_F(IconButton, MovingOutAndBackFollowsThePointer) {
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT, &bits_);
  press(10, 10);
  // x = 84 lies beyond the 64-pixel width; the captured mouse still reports to the control, which
  // drops its pressed look.
  move(kCtlW + 20, 10);
  EXPECT_FALSE(selected());
  EXPECT_EQ(bevelTop(), kWhite);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), control_);  // the capture stays
  move(-5, kCtlH / 2);
  EXPECT_FALSE(selected());
  // (63, 39) is the last pixel of the 64 x 40 control and still counts as inside.
  move(kCtlW - 1, kCtlH - 1);
  EXPECT_TRUE(selected());
  EXPECT_EQ(bevelTop(), kDarkGrey);
  release(kCtlW - 1, kCtlH - 1);
  EXPECT_EQ(commands().size(), 1u);
}

TEST_F(IconButton, ReleaseOutsideShowsItUnpressedAndSendsNothing) {
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT, &bits_);
  press(10, 10);
  // No move comes before this, so the control has to go by the position of the release itself,
  // (67, 43).
  release(kCtlW + 3, kCtlH + 3);
  EXPECT_FALSE(selected());
  EXPECT_EQ(bevelTop(), kWhite);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  EXPECT_EQ(Li_icon_capture_flag(), 0);
  EXPECT_TRUE(commands().empty());
}

TEST_F(IconButton, OnlyExitPicturesWithoutTheNoButtonFlagAct) {
  struct Case {
    int16_t type;
    uint16_t flags;
    bool acts;
  };
  LpxIconBlock icon{};
  icon.image = image_.data();
  icon.width = 32;
  icon.height = 8;
  c_bitmap none{};
  // An empty bitmap is enough here, because this test checks flags, capture and commands but no
  // pixels.
  LpxColourBitBlock colour{&none, nullptr, nullptr, 0};
  // The exit flag makes a picture act as a button for all three types, and the no-button flag
  // overrides it.
  const Case cases[] = {
      {LPX_OBJ_BITIMAGE, 0, false},
      {LPX_OBJ_BITIMAGE, LPX_OF_EXIT | LPX_OF_NOBUTTON, false},
      {LPX_OBJ_ICON, LPX_OF_EXIT, true},
      {LPX_OBJ_ICON, LPX_OF_EXIT | LPX_OF_NOBUTTON, false},
      {LPX_OBJ_COLOURICON, LPX_OF_EXIT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.flags);
    // Cleared for each case, so the count below covers one press and release only.
    commands().clear();
    void* block = c.type == LPX_OBJ_ICON ? static_cast<void*>(&icon)
                  : c.type == LPX_OBJ_BITIMAGE ? static_cast<void*>(&bits_)
                                               : static_cast<void*>(&colour);
    create(LPX_CLASS_ICONS, c.type, c.flags, block);
    press(10, 10);
    EXPECT_EQ(selected(), c.acts);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP) == control_, c.acts);
    release(10, 10);
    EXPECT_EQ(commands().size(), c.acts ? 1u : 0u);
    EXPECT_FALSE(selected());
    // Every case puts its control at the same place with the same id, so the old one must go
    // before the next is created.
    WinDestroyWindow(control_);
  }
}

TEST_F(IconButton, DisabledControlTakesNoPress) {
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT | LPX_OF_DISABLED, &bits_);
  // create passes the flags to the object only and makes the window enabled, so the window has to
  // be disabled separately.
  WinEnableWindow(control_, FALSE);  // as the dialog mirrors the disabled flag
  press(10, 10);
  EXPECT_FALSE(selected());
  EXPECT_EQ(Li_icon_capture_flag(), 0);
  release(10, 10);
  EXPECT_TRUE(commands().empty());
}

TEST_F(IconButton, DestroyedWhilePressedLeavesNoCapture) {
  create(LPX_CLASS_ICONS, LPX_OBJ_BITIMAGE, LPX_OF_EXIT, &bits_);
  press(10, 10);
  // Destroyed between press and release, so the control never sees the release that normally ends
  // the capture.
  WinDestroyWindow(control_);
  // The toolkit's own flag and the system's capture are separate states, and both must be reset.
  EXPECT_EQ(Li_icon_capture_flag(), 0);
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), 0u);
  // The pointer is now over the bare dialog, which must not receive a late command from the
  // vanished button.
  release(10, 10);
  EXPECT_TRUE(commands().empty());
}

}  // namespace
}  // namespace classtest
