// Sessions: choosing and opening the display backend, the desktop window, anchor blocks, the
// screenshot at the end, and ending a headless program at its first idle point.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "win/internal.h"
#include "win/script.h"
#include "win/session.h"
#include "win/system_classes.h"

namespace pm {

using namespace detail;

namespace detail {

MRESULT DesktopProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

namespace {

struct SystemClassEntry {
  PCSZ name;
  PFNWP proc;
  ULONG style;
  ULONG cb;
};

// SystemClass objects at namespace scope in different files are constructed in no fixed order. A
// static inside the function is created at the first call, so the list exists whichever object
// comes first.
std::vector<SystemClassEntry>& SystemClassList() {
  static std::vector<SystemClassEntry> list;
  return list;
}

// Puts the two roots of the window tree straight into the window table. The desktop starts wholly
// invalid so that its first paint covers the screen. Windows under the object root never count as
// shown, since IsShown accepts only a chain that ends at the desktop.
void AddRootWindows(WmState& s) {
  auto desk = std::make_unique<Window>();
  desk->hwnd = HWND_DESKTOP;
  desk->className = "#32766";
  desk->proc = DesktopProc;
  desk->style = WS_VISIBLE | WS_CLIPCHILDREN;
  desk->cx = s.screenW;
  desk->cy = s.screenH;
  desk->created = true;
  desk->update.add(IRect{0, 0, s.screenW, s.screenH});
  s.windows.emplace(HWND_DESKTOP, std::move(desk));
  auto obj = std::make_unique<Window>();
  obj->hwnd = HWND_OBJECT;
  obj->className = "#32767";
  obj->proc = WinDefWindowProc;
  obj->created = true;
  s.windows.emplace(HWND_OBJECT, std::move(obj));
}

bool ParseScreenSize(const char* text, int* w, int* h) {
  int a = 0, b = 0;
  char x = 0, extra = 0;
  // The fourth conversion is there to catch trailing characters: "800x600" converts three items
  // and passes, "800x600a" converts four and fails. The outputs are written only after every
  // check, so a refused size leaves the caller's defaults in place.
  if (std::sscanf(text, "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X'))
    return false;
  if (a < kMinScreenSide || b < kMinScreenSide || a > kMaxScreenSide || b > kMaxScreenSide)
    return false;
  *w = a;
  *h = b;
  return true;
}

bool LoadInputScript(const char* path, WmState& s) {
  // Binary mode hands over the bytes unchanged; ParseScript removes carriage returns itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pm: PM_INPUT: cannot read '%s'\n", path);
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  std::deque<ScriptStep> steps;
  std::string error;
  if (!ParseScript(buf.str(), &steps, &error)) {
    std::fprintf(stderr, "pm: PM_INPUT '%s': %s\n", path, error.c_str());
    return false;
  }
  s.script = new ScriptRunner;
  s.script->append(std::move(steps));
  return true;
}

}  // namespace

SystemClass::SystemClass(PCSZ name, PFNWP proc, ULONG style, ULONG cbWindowData) {
  SystemClassList().push_back(SystemClassEntry{name, proc, style, cbWindowData});
}

void RegisterSystemClasses(HAB hab) {
  for (const SystemClassEntry& e : SystemClassList())
    WinRegisterClass(hab, e.name, e.proc, e.style, e.cb);
}

bool OpenSession(const SessionOptions& opt) {
  WmState& s = Wm();
  // A non-null screen marks the session as open, and opt is then ignored.
  if (s.screen) return true;
  s.screenW = opt.width;
  s.screenH = opt.height;
  s.testSession = opt.test;
  s.screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.screenW, s.screenH);
  // Cairo returns an error surface rather than null, and it still has to be destroyed. Clearing
  // the pointer matters because a leftover one would make the next call report an open session.
  if (cairo_surface_status(s.screen) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s.screen);
    s.screen = nullptr;
    return false;
  }
  if (opt.backend == SessionOptions::Sdl || opt.backend == SessionOptions::Auto) {
    s.backend = LoadSdlBackend(s.screen);
    // Only an explicit request for SDL fails here; Auto goes on to the headless backend below.
    if (!s.backend && opt.backend == SessionOptions::Sdl) {
      std::fprintf(stderr, "pm: PM_DISPLAY=sdl, but no display can be opened\n");
      cairo_surface_destroy(s.screen);
      s.screen = nullptr;
      return false;
    }
  }
  if (!s.backend) s.backend = CreateHeadlessBackend(s.screen);
  AddRootWindows(s);
  s.pointer = POINTL{s.screenW / 2, s.screenH / 2};
  return true;
}

bool SessionIsHeadless() { return WmActive() && Wm().backend && Wm().backend->headless(); }

bool SessionRunsUnattended() {
  WmState& s = Wm();
  // The answer can change during a session: while script steps or a wait are left it is false, and
  // once they run out a headless session outside a test becomes unattended.
  return SessionIsHeadless() && !s.testSession && !(s.script && s.script->pending());
}

void WriteScreenshotIfAsked() {
  WmState& s = Wm();
  if (s.screenshotPath.empty() || !s.backend) return;
  // What is invalid now would be painted before anyone looked; paint it first.
  PaintEverythingPending();
  s.backend->flush();
  if (!s.backend->screenshot(s.screenshotPath))
    std::fprintf(stderr, "pm: cannot write the screenshot '%s'\n", s.screenshotPath.c_str());
  // Set even when writing failed, so WinTerminate does not try a second time.
  s.screenshotWritten = true;
}

void EndSession() {
  if (!WmActive()) {
    ReleaseClipboard();
    return;
  }
  // Top windows first, each with its subtree. A procedure may make new windows while it is
  // destroyed; a few rounds catch those without looping for ever on one that always does.
  for (int round = 0; round < 8; ++round) {
    // The handles are copied into a separate list because destroying windows changes the child
    // lists being read.
    std::vector<HWND> tops;
    for (HWND root : {HWND_DESKTOP, HWND_OBJECT})
      if (const Window* r = Win(root)) tops.insert(tops.end(), r->children.begin(), r->children.end());
    if (tops.empty()) break;
    for (HWND h : tops) WinDestroyWindow(h);
  }
  ReleaseClipboard();
}

// Does not return: the process exits with status 0, and this path does not call EndSession to
// destroy the windows.
void EndAtIdle() {
  WriteScreenshotIfAsked();
  std::fflush(nullptr);
  std::exit(0);
}

}  // namespace detail

HAB WinInitialize(ULONG) {
  WmState& s = Wm();
  // The environment is read only when no screen is open yet. Later calls join the running session
  // and just get another anchor block.
  if (!s.screen) {
    SessionOptions opt;
    const char* display = std::getenv("PM_DISPLAY");
    if (display && std::strcmp(display, "headless") == 0)
      opt.backend = SessionOptions::Headless;
    else if (display && std::strcmp(display, "sdl") == 0)
      opt.backend = SessionOptions::Sdl;
    else if (display && *display)
      std::fprintf(stderr, "pm: PM_DISPLAY='%s' is neither headless nor sdl\n", display);
    // With neither variable set, Auto does not even try SDL. An explicit "sdl" is still attempted,
    // and an unknown PM_DISPLAY value is reported and treated as Auto.
    if (opt.backend == SessionOptions::Auto && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
      opt.backend = SessionOptions::Headless;
    if (const char* size = std::getenv("PM_SCREEN"); size && *size)
      if (!ParseScreenSize(size, &opt.width, &opt.height))
        std::fprintf(stderr, "pm: PM_SCREEN='%s' is not WxH (64..8192); using %dx%d\n", size,
                     opt.width, opt.height);
    if (!OpenSession(opt)) return 0;
    if (const char* shot = std::getenv("PM_SCREENSHOT"); shot && *shot) s.screenshotPath = shot;
    if (const char* input = std::getenv("PM_INPUT"); input && *input)
      if (!LoadInputScript(input, s)) std::exit(2);
  }
  HAB hab = s.nextHab++;
  s.habs.push_back(hab);
  RegisterSystemClasses(hab);
  return hab;
}

BOOL WinTerminate(HAB hab) {
  if (!WmActive()) return FALSE;
  WmState& s = Wm();
  auto it = std::find(s.habs.begin(), s.habs.end(), hab);
  if (it == s.habs.end()) return FALSE;
  s.habs.erase(it);
  // The session is shared by all anchor blocks and ends only when the last one is given back.
  if (!s.habs.empty()) return TRUE;
  // Must come before EndSession, since pending paints need the windows to exist.
  if (!s.screenshotWritten) WriteScreenshotIfAsked();
  EndSession();
  return TRUE;
}

HAB WinQueryAnchorBlock(HWND hwnd) {
  if (!WmActive() || !Win(hwnd) || Wm().habs.empty()) return 0;
  return Wm().habs.front();
}

BOOL WinSessionUnattended() { return detail::SessionRunsUnattended(); }

}  // namespace pm
