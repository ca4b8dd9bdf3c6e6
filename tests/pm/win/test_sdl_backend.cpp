// The SDL2 backend on SDL's dummy video driver (no display needed): SDL events become pm's
// input messages, the window shows the screen surface, pointers are accepted.
// Only SDL's declarations: the events are pushed through the SDL library that libpm loaded.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "display/backend.h"
#include "pm/frame.h"
#include "pm/gpi.h"
#include "pm/resources.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "win/session.h"
#include "win/wm.h"
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;

namespace {

// SDL_PushEvent of the SDL library libpm uses (the tests do not link SDL themselves).
int PushEvent(SDL_Event* e) {
  using Fn = int (*)(SDL_Event*);
  // The lookup happens once and its result is kept, even a null one, so the first call must come
  // after OpenSession has brought SDL into the process.
  static Fn fn = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, "SDL_PushEvent"));
  return fn ? fn(e) : -1;
}

// Opens a session on the SDL backend with a screen of 320 by 240, so a pm height y is SDL's 239 -
// y. Tests push raw SDL events, call Drain to turn them into messages and dispatch these, and then
// read Log(), which the "Logger" window class fills.
class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closes whatever session an earlier test left, so that OpenSession starts afresh with the
    // options below.
    detail::ResetWm();
    // SDL reads this variable when its video part starts, so it must be set before the session
    // opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    detail::SessionOptions opt;
    opt.backend = detail::SessionOptions::Sdl;
    opt.width = 320;
    opt.height = 240;
    opt.test = true;
    if (!detail::OpenSession(opt)) GTEST_SKIP() << "SDL's dummy video driver is not available";
    hab_ = WinInitialize(0);
    WinCreateMsgQueue(hab_, 0);
    // The log is shared by the tests, so entries from an earlier one are dropped.
    Log().clear();
    WinRegisterClass(hab_, "Logger", LoggerProc, 0, 0);
  }
  void TearDown() override { detail::ResetWm(); }

  static MRESULT LoggerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Logged before any handling, so WM_PAINT is recorded as well although it never reaches the
    // default procedure.
    Log().push_back(Logged{hwnd, msg, mp1, mp2});
    if (msg == WM_PAINT) {
      RECTL r;
      HPS hps = WinBeginPaint(hwnd, 0, &r);
      WinFillRect(hps, &r, CLR_RED);
      WinEndPaint(hps);
      return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }

  // Peeks instead of waiting, so it returns as soon as the queue is empty.
  void Drain() {
    QMSG m;
    while (WinPeekMsg(hab_, &m, 0, 0, 0, PM_REMOVE)) WinDispatchMsg(hab_, &m);
  }

  HAB hab_ = 0;
};

TEST_F(SdlBackend, MouseEventsBecomeButtonMessages) {
  // A headless session would never see the SDL events, so the backend is checked first.
  ASSERT_FALSE(detail::Wm().backend->headless());
  HWND w = WinCreateWindow(HWND_DESKTOP, "Logger", "", WS_VISIBLE, 10, 10, 100, 100, 0, HWND_TOP,
                           0, nullptr, nullptr);
  Drain();
  Log().clear();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 20;
  e.button.y = 239 - 30;  // SDL counts from the top
  PushEvent(&e);
  // The same event is reused: button and position stay as they were, so down and up fall on one
  // spot and make a click.
  e.type = SDL_MOUSEBUTTONUP;
  PushEvent(&e);
  Drain();
  auto downs = Only(WM_BUTTON1DOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, w);
  // The pointer is at (20, 30) on the screen and the window starts at (10, 10), which leaves (10,
  // 20) inside it.
  EXPECT_EQ(SHORT1FROMMP(downs[0].mp1), 10);
  EXPECT_EQ(SHORT2FROMMP(downs[0].mp1), 20);
  EXPECT_EQ(Only(WM_BUTTON1CLICK).size(), 1u);
}

TEST_F(SdlBackend, TheWheelStepsTheBarUnderThePointer) {
  ULONG fcf = FCF_TITLEBAR | FCF_VERTSCROLL;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, "Logger", "", WS_VISIBLE, 0, 1,
                                  &client);
  ASSERT_NE(frame, 0u);
  WinSetWindowPos(frame, 0, 0, 0, 200, 200, SWP_MOVE | SWP_SIZE);
  WinSendMsg(WinWindowFromID(frame, FID_VERTSCROLL), SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 50));
  Drain();
  Log().clear();
  SDL_Event e{};
  // The wheel event below is given no position, so the pointer is first moved over the frame's
  // client.
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 60;
  e.motion.y = 239 - 60;
  PushEvent(&e);
  // One notch towards the user: the end of the document, three lines.
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  // SDL counts a turn towards the user as negative; with the direction set to flipped, the sign
  // would mean the opposite.
  w.wheel.y = -1;
  w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  PushEvent(&w);
  Drain();
  std::vector<int> codes;
  for (const Logged& l : Only(WM_VSCROLL))
    if (l.hwnd == client) codes.push_back(SHORT2FROMMP(l.mp2));
  EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(SdlBackend, AResizedWindowResizesTheScreen) {
  detail::Wm().backend->resizeHost(400, 300);
  // The dummy driver reports the new size as a display would.
  for (int i = 0; i < 10 && WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) != 400; ++i) Drain();
  // The loop gives up after ten rounds, so a resize that never arrives fails here instead of
  // hanging.
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 400);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 300);
  HWND w = WinCreateWindow(HWND_DESKTOP, "Logger", "", WS_VISIBLE, 0, 0, 400, 300, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  ASSERT_NE(w, 0u);
  Drain();
  const std::string shot = ::testing::TempDir() + "sdl_resized_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(detail::Wm().backend->screenshot(shot));
  std::ifstream in(shot, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The height occupies bytes 20 to 23, so a shorter file must stop the test before the header is
  // read.
  ASSERT_GT(png.size(), 24u);
  // The PNG header: width and height, big-endian, at bytes 16 and 20.
  auto be = [&](size_t at) {
    // The casts to unsigned char prevent sign extension: 400 is stored as 00 00 01 90, and 0x90 in
    // a signed char would turn negative and spoil the sum.
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be(16), 400u);
  EXPECT_EQ(be(20), 300u);
  std::remove(shot.c_str());
}

TEST_F(SdlBackend, KeysAndTextBecomeCharMessages) {
  HWND w = WinCreateWindow(HWND_DESKTOP, "Logger", "", WS_VISIBLE, 0, 0, 50, 50, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  // Keyboard messages go to the focus window, so without this the log would hold no WM_CHAR for w.
  WinSetFocus(HWND_DESKTOP, w);
  Drain();
  Log().clear();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  // SDL reports the key and its text as separate events. The four events pushed here make three
  // messages, because the text is joined to the key-down before it.
  e.key.keysym.scancode = SDL_SCANCODE_A;
  PushEvent(&e);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "\xC3\xA4");  // a-umlaut in UTF-8
  PushEvent(&t);
  e.type = SDL_KEYUP;
  PushEvent(&e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_F5;
  PushEvent(&e);
  Drain();
  auto chars = Only(WM_CHAR);
  ASSERT_EQ(chars.size(), 3u);
  CHARMSG a = CharMsg(chars[0].mp1, chars[0].mp2);
  // The UTF-8 bytes C3 A4 are U+00E4, which has the code 0x84 in that code page.
  EXPECT_EQ(a.chr, 0x84);  // code page 850
  // The message carries the PC keyboard's scancode, not SDL's own number for the key.
  EXPECT_EQ(a.scancode, 0x1E);
  EXPECT_TRUE(a.fs & KC_CHAR);
  CHARMSG up = CharMsg(chars[1].mp1, chars[1].mp2);
  EXPECT_TRUE(up.fs & KC_KEYUP);
  CHARMSG f5 = CharMsg(chars[2].mp1, chars[2].mp2);
  // No text event goes with F5, so it is recognised by its virtual key alone.
  EXPECT_EQ(f5.vkey, VK_F5);
  EXPECT_EQ(f5.scancode, 0x3F);
}

// A file that cannot be opened gives an empty string, so callers must check for that themselves.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SdlBackend, TheWindowShowsTheScreen) {
  WinCreateWindow(HWND_DESKTOP, "Logger", "", WS_VISIBLE, 40, 40, 100, 60, 0, HWND_TOP, 0, nullptr,
                  nullptr);
  Drain();
  // The window covers x from 40 to 139 and y from 40 to 99, so this point lies inside it and shows
  // the red fill.
  EXPECT_EQ(pm::testing::ScreenPixel(50, 50), 0xFF0000u);
  std::string dir = ::testing::TempDir();
  ASSERT_TRUE(detail::Wm().backend->screenshot(dir + "/sdl.png"));
  ASSERT_TRUE(pm::testing::SaveScreenshot(dir + "/screen.png"));
  std::string a = ReadFile(dir + "/sdl.png"), b = ReadFile(dir + "/screen.png");
  // Two unreadable files would compare equal below, so at least one must be shown to have content.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST_F(SdlBackend, PointersAreAccepted) {
  for (LONG id : {SPTR_ARROW, SPTR_TEXT, SPTR_WAIT, SPTR_SIZE, SPTR_MOVE})
    EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, id, FALSE)));
  // Static storage keeps the bytes in place for as long as the registration may refer to them.
  static std::string png = PointerPng("3,4");
  RegisterModuleResource(0, RT_POINTER, 200, png.data(), png.size());
  HPOINTER own = WinLoadPointer(HWND_DESKTOP, 0, 200);
  ASSERT_NE(own, 0u);
  EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, own));
  EXPECT_TRUE(WinDestroyPointer(own));
  // Undoes the registration above, so that resource 200 is not left behind for other tests.
  UnregisterModuleResource(0, RT_POINTER, 200);
  EXPECT_TRUE(WinShowPointer(HWND_DESKTOP, FALSE));
  EXPECT_TRUE(WinShowPointer(HWND_DESKTOP, TRUE));
  EXPECT_TRUE(WinSetPointerPos(HWND_DESKTOP, 5, 5));
}

}  // namespace

namespace {

TEST_F(SdlBackend, ClosingTheDisplayWindowAsksTheActiveWindowToClose) {
  HWND w = WinCreateWindow(HWND_DESKTOP, "Logger", "", WS_VISIBLE, 0, 0, 50, 50, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  // The close request is addressed to the active window, so w has to be active before the event is
  // pushed.
  WinSetActiveWindow(HWND_DESKTOP, w);
  Drain();
  SDL_Event e{};
  e.type = SDL_QUIT;
  PushEvent(&e);
  QMSG m;
  bool sawClose = false;
  while (WinPeekMsg(hab_, &m, 0, 0, 0, PM_REMOVE)) {
    // The request is looked for as it leaves the queue, before dispatch hands it to the window.
    if (m.msg == WM_SYSCOMMAND && m.hwnd == w && SHORT1FROMMP(m.mp1) == static_cast<SHORT>(SC_CLOSE))
      sawClose = true;
    WinDispatchMsg(hab_, &m);
  }
  EXPECT_TRUE(sawClose);
}

// Not derived from SdlBackend, so these tests need no SDL driver; each opens its own session and
// only the cleanup is shared.
class Unattended : public ::testing::Test {
 protected:
  void TearDown() override { detail::ResetWm(); }
};

TEST_F(Unattended, OnlyAHeadlessSessionWithoutInputRunsUnattended) {
  detail::ResetWm();
  detail::SessionOptions opt;
  opt.backend = detail::SessionOptions::Headless;
  ASSERT_TRUE(detail::OpenSession(opt));
  EXPECT_TRUE(detail::SessionIsHeadless());
  EXPECT_TRUE(detail::SessionRunsUnattended());
  // The first session has to be closed before the Session object below opens another.
  detail::ResetWm();
  pm::testing::Session test;
  EXPECT_TRUE(detail::SessionIsHeadless());
  EXPECT_FALSE(detail::SessionRunsUnattended());  // the test answers
}

}  // namespace

namespace {

TEST_F(SdlBackend, KeysHeldWhenTheWindowLosesTheKeyboardAreReleased) {
  HWND w = WinCreateWindow(HWND_DESKTOP, "Logger", "", WS_VISIBLE, 0, 0, 50, 50, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  WinSetFocus(HWND_DESKTOP, w);
  Drain();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_LALT;
  PushEvent(&e);
  // Only the loss of focus is pushed, never a key-up for Alt, so the release has to come from the
  // handling of this event.
  SDL_Event f{};
  f.type = SDL_WINDOWEVENT;
  f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  PushEvent(&f);
  Drain();
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_ALT), 0);
  // The physical state is asked by scancode, 0x38 for the left Alt key, and must be cleared along
  // with the state kept by virtual key.
  EXPECT_EQ(WinGetPhysKeyState(HWND_DESKTOP, 0x38), 0);
  // Alt pressed and released "alone" this way is no menu request.
  for (const Logged& l : Log()) EXPECT_NE(l.msg, WM_SYSCOMMAND);
}

}  // namespace
