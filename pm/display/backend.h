// The display backends: where the screen surface is shown and where input comes from.
// The window manager owns the screen surface; a backend presents it and delivers input events
// (screen coordinates, bottom-up) into the window manager's input queue.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "pm/types.h"

namespace pm::detail {

struct PointerShape;

// One raw input event, as a device reports it.
struct InputEvent {
  enum Kind { Motion, Press, Release, KeyDown, KeyUp, Char, Wheel };
  Kind kind = Motion;
  LONG x = 0;  // pointer position on the screen (bottom-up)
  LONG y = 0;
  int button = 0;    // 1..3 for Press/Release
  int scan = 0;      // PC set-1 scan code for KeyDown/KeyUp (0: none)
  USHORT chr = 0;    // Char: the code page 850 character; KeyDown: a character the device
                     // resolved for this key (0: take it from the key table)
  bool released = false;  // KeyUp / Release made up because the display lost the keyboard
  int wheelDown = 0;      // Wheel: notches towards the end of a document (negative: back)
  int wheelRight = 0;     // Wheel: notches to the right (negative: left)
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool headless() const = 0;
  // Milliseconds since the session began (virtual for the headless backend).
  virtual ULONG now() = 0;
  // Headless: moves the virtual clock on. Real backends ignore it.
  virtual void advanceClock(ULONG ms) = 0;
  // Collects pending device input without blocking.
  virtual void pump() = 0;
  // Blocks up to timeoutMs (negative: no limit) until input arrives; true when some did.
  // The headless backend never blocks and returns false.
  virtual bool wait(long timeoutMs) = 0;
  // Pixels of the screen surface in this device rectangle changed.
  virtual void invalidate(int x0, int y0, int x1, int y1) = 0;
  // Shows what changed since the last call.
  virtual void flush() = 0;
  // The mouse pointer's look and visibility; its position is moved by the program.
  virtual void setPointer(const PointerShape* shape) = 0;
  virtual void showPointer(bool visible) = 0;
  // A loaded pointer is going away; whatever the backend made of it must go too.
  virtual void pointerDestroyed(const PointerShape* shape) = 0;
  virtual void warpPointer(LONG x, LONG y) = 0;
  // The window manager gave the screen a new surface (of a new size); the old one goes.
  virtual void screenResized(cairo_surface_t* screen) = 0;
  // Asks for the host window to get this size (an input script's resize step); the screen
  // follows once the host reports the new size. The headless backend has no host: the screen
  // is resized at once.
  virtual void resizeHost(int width, int height) = 0;
  // Writes what the display shows as PNG (the SDL backend reads its window back).
  virtual bool screenshot(const std::string& path) = 0;
  // The desktop's clipboard text (UTF-8), where there is one; the headless backend has none.
  virtual bool setClipboardText(const std::string& utf8) = 0;
  virtual bool clipboardText(std::string* utf8) = 0;
};

// The headless backend over the window manager's screen surface.
std::unique_ptr<Backend> CreateHeadlessBackend(cairo_surface_t* screen);
// The SDL2 backend: a window of the screen's size; null when no display can be opened. It
// lives in the module libpm-sdl.so, the only part of pm that links SDL2.
std::unique_ptr<Backend> CreateSdlBackend(cairo_surface_t* screen);
// CreateSdlBackend through the module, loaded on first use; null (with the reason on stderr
// when the module cannot be loaded) when there is no display.
std::unique_ptr<Backend> LoadSdlBackend(cairo_surface_t* screen);

// Writes a cairo surface as PNG; false on failure.
bool WriteSurfacePng(cairo_surface_t* surface, const std::string& path);

}  // namespace pm::detail
