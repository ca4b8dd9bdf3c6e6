// Mouse pointers: the system shapes, pointers loaded from module resources, the pointer shown,
// its visibility and position.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "pm/resources.h"
#include "win/internal.h"

namespace pm {

using namespace detail;

namespace {

// System handles are this base plus the SPTR number, so the same shape has the same handle on
// every query.
constexpr HPOINTER kSystemPointerBase = 0x10;

// A read cursor over resource bytes it does not own; they must stay loaded until cairo has
// finished reading.
struct MemReader {
  const unsigned char* p;
  std::size_t left;
};

// Cairo's read callback is all or nothing: a request past the end copies nothing and fails, which
// turns the whole image into an error surface.
cairo_status_t ReadMem(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<MemReader*>(closure);
  if (length > r->left) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->p, length);
  r->p += length;
  r->left -= length;
  return CAIRO_STATUS_SUCCESS;
}

// PNG stores lengths with the high byte first: the bytes 0, 0, 1, 0 give 256.
std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// The "hotspot" tEXt chunk of a PNG ("x,y"), if there is one; walks the chunks with bounds checks.
bool FindHotspot(const unsigned char* png, std::size_t size, int* x, int* y) {
  // Chunks start after the 8-byte signature. Each is a 4-byte length, a 4-byte type, the data and
  // a 4-byte checksum, hence the 12 bytes of overhead.
  std::size_t at = 8;
  while (at + 12 <= size) {
    std::uint32_t len = Be32(png + at);
    // Compared by subtraction because at + 12 + len could wrap where size_t is 32 bits; the loop
    // condition keeps the right side from going below zero. With size 100 and at 33, a len above
    // 55 is refused.
    if (len > size - at - 12) return false;
    const unsigned char* type = png + at + 4;
    const unsigned char* data = png + at + 8;
    // Eight bytes are compared, so the keyword's terminating zero must match too and a longer
    // keyword such as "hotspot2" does not. The value begins right after it.
    if (std::memcmp(type, "tEXt", 4) == 0 && len > 8 && std::memcmp(data, "hotspot", 8) == 0) {
      // The chunk text has no terminator of its own; the copy gives sscanf one.
      std::string v(reinterpret_cast<const char*>(data + 8), len - 8);
      int a = 0, b = 0;
      if (std::sscanf(v.c_str(), "%d,%d", &a, &b) == 2 && a >= 0 && b >= 0 && a < 256 &&
          b < 256) {
        *x = a;
        *y = b;
        return true;
      }
      // The first hotspot chunk decides: a malformed or out-of-range value ends the search and
      // leaves *x and *y as they were.
      return false;
    }
    if (std::memcmp(type, "IEND", 4) == 0) return false;
    at += 12 + len;
  }
  return false;
}

// Null for an unknown handle. The map owns the shape, so the result is good only until
// WinDestroyPointer erases the entry.
PointerShape* Shape(HPOINTER h) {
  if (!WmActive()) return nullptr;
  auto& map = Wm().pointers;
  auto it = map.find(h);
  return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

HPOINTER WinQuerySysPointer(HWND, LONG iptr, BOOL) {
  if (!WmActive() || iptr < SPTR_ARROW || iptr > SPTR_ILLEGAL) return 0;
  HPOINTER h = kSystemPointerBase + static_cast<HPOINTER>(iptr);
  auto& map = Wm().pointers;
  // The entry is made on the first query and holds just the shape number, no image.
  if (!map.count(h)) {
    auto shape = std::make_unique<PointerShape>();
    shape->system = iptr;
    map.emplace(h, std::move(shape));
  }
  return h;
}

HPOINTER WinLoadPointer(HWND, HMODULE hmod, ULONG idPointer) {
  if (!WmActive()) return 0;
  void* data = nullptr;
  ULONG size = 0;
  if (DosQueryResourceSize(hmod, RT_POINTER, idPointer, &size) != NO_ERROR ||
      DosGetResource(hmod, RT_POINTER, idPointer, &data) != NO_ERROR || !data)
    return 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size test comes first so that memcmp never reads past a tiny resource.
  if (size < 8 || std::memcmp(bytes, kSig, 8) != 0) {
    DosFreeResource(data);
    return 0;
  }
  MemReader reader{bytes, size};
  cairo_surface_t* img = cairo_image_surface_create_from_png_stream(ReadMem, &reader);
  auto shape = std::make_unique<PointerShape>();
  // Must run before the resource is freed, since bytes points into it. Without a usable hotspot
  // the shape keeps its default one.
  FindHotspot(bytes, size, &shape->hotX, &shape->hotY);
  DosFreeResource(data);
  // Cairo reports failure through an error surface, not a null pointer, and that surface still has
  // to be destroyed.
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return 0;
  }
  shape->image = img;
  HPOINTER h = Wm().nextPointer++;
  Wm().pointers.emplace(h, std::move(shape));
  return h;
}

BOOL WinDestroyPointer(HPOINTER hptr) {
  PointerShape* s = Shape(hptr);
  // System shapes stay for good, as their fixed handles may be held anywhere.
  if (!s || s->system) return FALSE;
  WmState& st = Wm();
  // The backend is told to let go of the shape before its image and map entry are destroyed.
  if (st.currentPointer == hptr) {
    st.currentPointer = 0;
    st.backend->setPointer(nullptr);
  }
  st.backend->pointerDestroyed(s);
  if (s->image) cairo_surface_destroy(s->image);
  st.pointers.erase(hptr);
  return TRUE;
}

BOOL WinSetPointer(HWND, HPOINTER hptr) {
  if (!WmActive()) return FALSE;
  PointerShape* s = Shape(hptr);
  // Handle 0 is valid and means no pointer shape; only a nonzero handle that is not in the map
  // fails.
  if (hptr && !s) return FALSE;
  WmState& st = Wm();
  if (st.currentPointer == hptr) return TRUE;
  st.currentPointer = hptr;
  st.backend->setPointer(s);
  return TRUE;
}

HPOINTER WinQueryPointer(HWND) { return WmActive() ? Wm().currentPointer : 0; }

BOOL WinShowPointer(HWND, BOOL fShow) {
  if (!WmActive()) return FALSE;
  WmState& st = Wm();
  // Hides nest but shows do not accumulate: from 0, two hides give -2 and need two shows, while an
  // extra show at 0 is dropped by the cap.
  st.pointerShowCount += fShow ? 1 : -1;
  if (st.pointerShowCount > 0) st.pointerShowCount = 0;
  st.backend->showPointer(st.pointerShowCount >= 0);
  return TRUE;
}

BOOL WinQueryPointerPos(HWND, POINTL* pptl) {
  if (!WmActive() || !pptl) return FALSE;
  *pptl = Wm().pointer;
  return TRUE;
}

BOOL WinSetPointerPos(HWND, LONG x, LONG y) {
  if (!WmActive()) return FALSE;
  WmState& st = Wm();
  // Clamped to the screen: with a width of 640, x = 700 becomes 639 and x = -5 becomes 0.
  x = std::max<LONG>(0, std::min<LONG>(x, st.screenW - 1));
  y = std::max<LONG>(0, std::min<LONG>(y, st.screenH - 1));
  st.backend->warpPointer(x, y);
  // The move is also queued as a motion event, so the program hears of it by the same path as a
  // move by the user.
  InputEvent ev;
  ev.kind = InputEvent::Motion;
  ev.x = x;
  ev.y = y;
  PushInput(ev);
  return TRUE;
}

}  // namespace pm
