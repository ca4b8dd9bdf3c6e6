// The SDL2 backend: a real window that shows the screen surface, and SDL input turned into pm's
// raw input events. The window can be resized: the screen follows the window's drawable size,
// one screen pixel to one pixel of the display (on a HiDPI display the drawable has more pixels
// than the window has points, so text stays sharp).
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "base/codepage.h"
#include "display/backend.h"
#include "display/sdl_keys.h"
#include "win/internal.h"

namespace pm::detail {

namespace {

// Identifiers not listed here get the arrow.
SDL_SystemCursor SystemCursorFor(LONG sptr) {
  switch (sptr) {
    case SPTR_TEXT: return SDL_SYSTEM_CURSOR_IBEAM;
    case SPTR_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case SPTR_SIZE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case SPTR_MOVE: return SDL_SYSTEM_CURSOR_SIZEALL;
    case SPTR_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case SPTR_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case SPTR_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case SPTR_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
    case SPTR_ILLEGAL: return SDL_SYSTEM_CURSOR_NO;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(cairo_surface_t* screen) : screen_(screen) {}
  // Also runs after open has failed half way, hence the null checks. The texture goes before its
  // renderer and the renderer before its window; SDL's video part is shut down last.
  ~SdlBackend() override {
    for (auto& [k, c] : cursors_) SDL_FreeCursor(c);
    for (auto& [k, c] : systemCursors_) SDL_FreeCursor(c);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    w_ = cairo_image_surface_get_width(screen_);
    h_ = cairo_image_surface_get_height(screen_);
    std::string title = std::string("pm: ") + program_invocation_short_name;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w_,
                               h_, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    measureScale();
    // On a HiDPI display the window is made as many points large as the screen has pixels
    // divided by the scale, so that its drawable holds the screen one to one.
    if (scaleX_ != 1.0 || scaleY_ != 1.0) {
      SDL_SetWindowSize(window_, static_cast<int>(w_ / scaleX_), static_cast<int>(h_ / scaleY_));
      measureScale();
    }
    if (!makeTexture()) return false;
    SDL_StartTextInput();
    start_ = SDL_GetTicks();
    dirty_ = SDL_Rect{0, 0, w_, h_};
    haveDirty_ = true;
    return true;
  }

  bool headless() const override { return false; }
  ULONG now() override { return SDL_GetTicks() - start_; }
  void advanceClock(ULONG) override {}

  void pump() override {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev);
  }

  // Flushes first, since changes not yet shown would stay hidden while this blocks. The event that
  // ended the wait is handled here, and pump then takes the rest without blocking.
  bool wait(long timeoutMs) override {
    flush();
    SDL_Event ev;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&ev)
                            : SDL_WaitEventTimeout(&ev, static_cast<int>(timeoutMs));
    if (!got) return false;
    handle(ev);
    pump();
    return true;
  }

  // x1 and y1 lie just outside the rectangle. A single bounding box is kept: (0,0)-(10,10) and
  // (90,90)-(100,100) together make one of 100 by 100.
  void invalidate(int x0, int y0, int x1, int y1) override {
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (!haveDirty_) {
      dirty_ = r;
      haveDirty_ = true;
    } else {
      SDL_UnionRect(&dirty_, &r, &dirty_);
    }
  }

  void flush() override {
    if (!haveDirty_) return;
    haveDirty_ = false;
    cairo_surface_flush(screen_);
    const unsigned char* data = cairo_image_surface_get_data(screen_);
    int stride = cairo_image_surface_get_stride(screen_);
    // SDL wants the address of the first dirty pixel, at 4 bytes per pixel: x = 10, y = 2 with a
    // stride of 400 gives offset 2 * 400 + 10 * 4 = 840.
    SDL_UpdateTexture(texture_, &dirty_, data + dirty_.y * stride + dirty_.x * 4, stride);
    render();
    SDL_RenderPresent(renderer_);
  }

  // A null shape hides the pointer but leaves visible_ alone, so the next real shape appears again
  // unless showPointer has hidden it.
  void setPointer(const PointerShape* shape) override {
    SDL_Cursor* c = nullptr;
    if (!shape) {
      SDL_ShowCursor(SDL_DISABLE);
      return;
    }
    if (shape->image)
      c = imageCursor(shape);
    else
      c = systemCursor(shape->system);
    if (c) SDL_SetCursor(c);
    SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
  }

  void showPointer(bool visible) override {
    visible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  // The cache is keyed by address, so a stale entry would be found by a later shape at the same
  // address. A cursor in use is replaced by the default before it is freed.
  void pointerDestroyed(const PointerShape* shape) override {
    auto it = cursors_.find(shape);
    if (it == cursors_.end()) return;
    if (SDL_GetCursor() == it->second) SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(it->second);
    cursors_.erase(it);
  }

  void warpPointer(LONG x, LONG y) override {
    SDL_WarpMouseInWindow(window_, static_cast<int>(x / scaleX_),
                          static_cast<int>((h_ - 1 - y) / scaleY_));
  }

  void screenResized(cairo_surface_t* screen) override {
    screen_ = screen;
    w_ = cairo_image_surface_get_width(screen_);
    h_ = cairo_image_surface_get_height(screen_);
    makeTexture();
  }

  void resizeHost(int width, int height) override {
    SDL_SetWindowSize(window_, static_cast<int>(width / scaleX_), static_cast<int>(height / scaleY_));
    // Window managers answer in their own time; the screen follows the size SDL reports.
    pump();
  }

  bool screenshot(const std::string& path) override {
    // Read back what the window shows, not the screen surface, so a screenshot proves the
    // picture reached the display.
    flush();
    cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w_, h_);
    if (cairo_surface_status(shot) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(shot);
      return false;
    }
    render();
    cairo_surface_flush(shot);
    // The screen's rectangle of the window: the buffer holds no more, whatever the window's size.
    const SDL_Rect whole{0, 0, w_, h_};
    bool ok = SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_RGB888,
                                   cairo_image_surface_get_data(shot),
                                   cairo_image_surface_get_stride(shot)) == 0;
    SDL_RenderPresent(renderer_);
    cairo_surface_mark_dirty(shot);
    ok = ok && WriteSurfacePng(shot, path);
    cairo_surface_destroy(shot);
    return ok;
  }

  bool setClipboardText(const std::string& utf8) override {
    return SDL_SetClipboardText(utf8.c_str()) == 0;
  }

  // SDL hands over a copy that must be released with SDL_free. *utf8 is written only when true is
  // returned.
  bool clipboardText(std::string* utf8) override {
    if (!SDL_HasClipboardText()) return false;
    char* t = SDL_GetClipboardText();
    if (!t) return false;
    *utf8 = t;
    SDL_free(t);
    return true;
  }

 private:
  // Copies the whole texture even after a small update, since a present may leave the back buffer
  // undefined.
  void render() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }

  // Drawable pixels per window point (1 except on HiDPI displays).
  void measureScale() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || ww <= 0 || wh <= 0) {
      pw = ww;
      ph = wh;
    }
    scaleX_ = ww > 0 ? static_cast<double>(pw) / ww : 1.0;
    scaleY_ = wh > 0 ? static_cast<double>(ph) / wh : 1.0;
    if (scaleX_ <= 0) scaleX_ = 1.0;
    if (scaleY_ <= 0) scaleY_ = 1.0;
  }

  // The texture the screen is copied into, of the screen's size; all of it is shown next.
  bool makeTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    // cairo's RGB24 is 32-bit xRGB in native order, which is SDL's RGB888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 w_, h_);
    dirty_ = SDL_Rect{0, 0, w_, h_};
    haveDirty_ = texture_ != nullptr;
    return texture_ != nullptr;
  }

  // The window got a new size: the screen takes the size of its drawable.
  void hostResized() {
    measureScale();
    int pw = 0, ph = 0;
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) return;
    if (pw == w_ && ph == h_) return;
    // A size the screen cannot take leaves the screen as it is, stretched into the window.
    ResizeScreen(pw, ph);
  }

  // A point of the window (in points) on the screen (pixels, bottom-up).
  LONG screenX(int x) const { return static_cast<LONG>(x * scaleX_); }

  SDL_Cursor* systemCursor(LONG sptr) {
    auto it = systemCursors_.find(sptr);
    if (it != systemCursors_.end()) return it->second;
    SDL_Cursor* c = SDL_CreateSystemCursor(SystemCursorFor(sptr));
    systemCursors_[sptr] = c;
    return c;
  }

  // Made once per shape and kept in cursors_ until pointerDestroyed or the destructor. Null when
  // SDL cannot create the surface.
  SDL_Cursor* imageCursor(const PointerShape* shape) {
    auto it = cursors_.find(shape);
    if (it != cursors_.end()) return it->second;
    cairo_surface_t* img = shape->image;
    cairo_surface_flush(img);
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const unsigned char* src = cairo_image_surface_get_data(img);
    int sstride = cairo_image_surface_get_stride(img);
    // Only ARGB32 has a meaningful top byte; other images are taken as fully opaque.
    bool alpha = cairo_image_surface_get_format(img) == CAIRO_FORMAT_ARGB32;
    for (int y = 0; y < h; ++y) {
      const auto* in = reinterpret_cast<const Uint32*>(src + y * sstride);
      auto* out = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x) {
        Uint32 p = in[x];
        Uint32 a = alpha ? p >> 24 : 255;
        Uint32 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        // cairo stores premultiplied colour; SDL wants it straight.
        if (a && a < 255) {
          // With alpha 128, a stored red of 64 becomes 64 * 255 / 128 = 127. Alpha 0 is left out
          // to avoid dividing by zero, and 255 needs no change.
          r = r * 255 / a;
          g = g * 255 / a;
          b = b * 255 / a;
        }
        out[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
    SDL_Cursor* c = SDL_CreateColorCursor(s, shape->hotX, shape->hotY);
    SDL_FreeSurface(s);
    cursors_[shape] = c;
    return c;
  }

  LONG flipY(int y) const { return h_ - 1 - static_cast<LONG>(y * scaleY_); }

  // Keys and buttons held when another window takes the keyboard (Alt+Tab) would never see
  // their release; they are released here, so no modifier stays stuck.
  void releaseEverything() {
    // physKeys tells what is held: scan codes at their own index, mouse buttons 1 to 3 at 0x101 to
    // 0x103.
    WmState& s = Wm();
    InputEvent ev;
    ev.x = s.pointer.x;
    ev.y = s.pointer.y;
    ev.released = true;
    for (int sc = 1; sc < 0x100; ++sc)
      if (s.physKeys[sc]) {
        ev.kind = InputEvent::KeyUp;
        ev.scan = sc;
        push(ev);
      }
    for (int b = 1; b <= 3; ++b)
      if (s.physKeys[0x100 + b]) {
        ev.kind = InputEvent::Release;
        ev.button = b;
        push(ev);
      }
    // A key still waiting for its text is forgotten, so text arriving later is not tied to it.
    pendingScan_ = 0;
  }

  void push(InputEvent ev) { PushInput(ev); }

  void handle(const SDL_Event& e) {
    InputEvent ev;
    POINTL p = Wm().pointer;
    ev.x = p.x;
    ev.y = p.y;
    switch (e.type) {
      case SDL_MOUSEMOTION:
        ev.kind = InputEvent::Motion;
        ev.x = screenX(e.motion.x);
        ev.y = flipY(e.motion.y);
        push(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int b = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2
                : e.button.button == SDL_BUTTON_MIDDLE ? 3 : 0;
        if (!b) break;
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Press : InputEvent::Release;
        ev.button = b;
        ev.x = screenX(e.button.x);
        ev.y = flipY(e.button.y);
        push(ev);
        break;
      }
      case SDL_MOUSEWHEEL: {
        // SDL counts up as away from the user, which scrolls back towards the start.
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        ev.kind = InputEvent::Wheel;
        ev.wheelDown = -e.wheel.y * flip;
        ev.wheelRight = e.wheel.x * flip;
        if (ev.wheelDown || ev.wheelRight) push(ev);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        int scan = SdlToPcScan(e.key.keysym.scancode);
        if (!scan) break;
        bool down = e.type == SDL_KEYDOWN;
        bool plain = !(e.key.keysym.mod & (KMOD_CTRL | KMOD_LALT));
        if (down && plain && SdlKeyTypesText(e.key.keysym.scancode)) {
          // The character comes with SDL_TEXTINPUT, in the user's keyboard layout.
          pendingScan_ = scan;
          break;
        }
        ev.kind = down ? InputEvent::KeyDown : InputEvent::KeyUp;
        ev.scan = scan;
        push(ev);
        break;
      }
      case SDL_TEXTINPUT: {
        std::string text = Utf8ToCp850(e.text.text);
        for (unsigned char c : text) {
          if (pendingScan_) {
            ev.kind = InputEvent::KeyDown;
            ev.scan = pendingScan_;
            pendingScan_ = 0;
          } else {
            ev.kind = InputEvent::Char;
            ev.scan = 0;
          }
          ev.chr = c;
          push(ev);
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) invalidate(0, 0, w_, h_);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) hostResized();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseEverything();
        break;
      case SDL_QUIT:
        // Closing the display window asks the active window to close; a second request ends
        // the program, so a program that refuses cannot trap the user.
        if (++quitRequests > 1) std::exit(0);
        if (HWND a = WinQueryActiveWindow(HWND_DESKTOP))
          WinPostMsg(a, WM_SYSCOMMAND, MPFROMSHORT(static_cast<SHORT>(SC_CLOSE)),
                     MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        else
          WinPostMsg(0, WM_QUIT, 0, 0);
        break;
      default:
        break;
    }
  }

  cairo_surface_t* screen_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;  // the screen's size in pixels
  double scaleX_ = 1.0, scaleY_ = 1.0;
  Uint32 start_ = 0;
  SDL_Rect dirty_{};
  bool haveDirty_ = false;
  bool visible_ = true;
  // Scan code of a typing key whose character has not arrived yet; 0 when none is waiting.
  int pendingScan_ = 0;
  int quitRequests = 0;
  // Both maps own their cursors. This one is keyed by the shape's address, the other by the SPTR_
  // identifier.
  std::map<const void*, SDL_Cursor*> cursors_;
  std::map<LONG, SDL_Cursor*> systemCursors_;
};

}  // namespace

// When open fails, b is destroyed on return, which releases whatever had been created.
std::unique_ptr<Backend> CreateSdlBackend(cairo_surface_t* screen) {
  auto b = std::make_unique<SdlBackend>(screen);
  if (!b->open()) return nullptr;
  return b;
}

}  // namespace pm::detail
