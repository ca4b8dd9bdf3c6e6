// Presentation space objects: creation for windows (through the window manager's resolver)
// and device contexts, page units and conversion, saving and restoring the state.
#include "gpi/ps.h"

#include <cmath>

#include "gpi/bitmap_store.h"
#include "gpi/devices.h"
#include "gpi/font_catalog.h"
#include "gpi/handles.h"
#include "gpi/printer_devices.h"

namespace pm::gpi {
namespace {

// The table is built at the first call, so it does not depend on the order in which static objects
// of different files are initialised.
HandleTable<PresentationSpace>& Spaces() {
  static HandleTable<PresentationSpace> table(0x50);
  return table;
}

// GpiCreatePS and GpiSetPS both replace 0 by PU_PELS before asking, so 0 needs no case of its own
// here.
bool KnownUnits(ULONG units) {
  switch (units) {
    case PU_ARBITRARY:
    case PU_PELS:
    case PU_LOMETRIC:
    case PU_HIMETRIC:
    case PU_LOENGLISH:
    case PU_HIENGLISH:
    case PU_TWIPS:
      return true;
    default:
      return false;
  }
}

// The resolution of a printer context from its capabilities (pels per metre), else 96.
int PrinterDpi(HDC hdc) {
  // An inch is 0.0254 m, so 11811 pels per metre give 299.9994, rounded to 300 dpi. No service, a
  // failed query or a resolution of 0 or less gives 96.
  LONG res = 0;
  const detail::PrinterDevices* printers = detail::RegisteredPrinterDevices();
  if (printers == nullptr || !printers->queryCaps(hdc, CAPS_HORIZONTAL_RESOLUTION, 1, &res) || res <= 0) return 96;
  return static_cast<int>(std::lround(res * 0.0254));
}

// Binds a space to a printer context: it draws on the page the printing service gives out.
void BindPrinter(PresentationSpace& ps, HDC hdc) {
  ps.hdc = hdc;
  ps.dpi = PrinterDpi(hdc);
  // Only the handle is captured and the service is looked up at each call, so a service registered
  // later in place of the first is the one used. Without a service the space draws nowhere.
  ps.resolver = [hdc](DrawTarget& target) {
    const detail::PrinterDevices* printers = detail::RegisteredPrinterDevices();
    return printers != nullptr && printers->drawTarget(hdc, target);
  };
}


// Makes a space and puts it in the table. dpi keeps its default of 96 here; callers that bind a
// device with another resolution set it afterwards.
HPS NewSpace(HAB hab, HWND owner, detail::TargetResolver resolver, HDC hdc, ULONG options,
             const SIZEL* page) {
  auto ps = std::make_unique<PresentationSpace>();
  ps->hab = hab;
  ps->owner = owner;
  ps->resolver = std::move(resolver);
  ps->hdc = hdc;
  ps->options = options;
  if (page != nullptr) ps->page = *page;
  // The units must be in place before InitialState runs, since it copies them and scales the
  // character box by them.
  ps->state.units = options & PU_MASK;
  // The pointer is taken before the move below leaves `ps` empty.
  PresentationSpace* raw = ps.get();
  const HPS hps = Spaces().add(std::move(ps));
  raw->state = InitialState(*raw);
  return hps;
}

// Undoes the links to other objects first and removes the table entry last: `ps` refers to the
// object in the table and must not be used after the removal.
void ReleaseSpace(HPS hps, PresentationSpace& ps) {
  if (Bitmap* bm = SelectedBitmap(ps)) bm->selectedInto = NULLHANDLE;
  // The context's link is cleared only if it points back to this space, so a link to another space
  // survives.
  if (DeviceContext* dc = FindDC(ps.hdc); dc != nullptr && dc->ps == hps) dc->ps = NULLHANDLE;
  if (ps.ownsDc) DestroyDC(ps.hdc);
  Spaces().remove(hps);
}

// The size in pixels of the device a space draws on (0 x 0 when there is none).
void DevicePixels(PresentationSpace& ps, LONG& w, LONG& h) {
  w = h = 0;
  // Printers are asked for their capabilities, not for a target, because drawTarget gives nothing
  // while no page is being drawn.
  if (detail::IsRegisteredPrinterDC(ps.hdc)) {
    LONG caps[2] = {};  // CAPS_HEIGHT, CAPS_WIDTH
    if (detail::RegisteredPrinterDevices()->queryCaps(ps.hdc, CAPS_HEIGHT, 2, caps)) h = caps[0], w = caps[1];
    return;
  }
  DrawTarget target;
  if (ResolveTarget(ps, target)) w = target.width, h = target.height;
}

}  // namespace

// Pixels per page unit at `dpi`.
double UnitScale(ULONG units, int dpi) {
  // At 96 dpi, 254 units of PU_LOMETRIC or 1440 of PU_TWIPS come to 96 pixels, one inch. PU_PELS
  // and PU_ARBITRARY take the default and map one to one, whatever the dpi.
  switch (units) {
    case PU_LOMETRIC: return dpi / 254.0;
    case PU_HIMETRIC: return dpi / 2540.0;
    case PU_LOENGLISH: return dpi / 100.0;
    case PU_HIENGLISH: return dpi / 1000.0;
    case PU_TWIPS: return dpi / 1440.0;
    default: return 1.0;
  }
}

PresentationSpace* FindPS(HPS hps) { return Spaces().find(hps); }

// The spaces stay alive with their attributes. With neither a resolver nor a bitmap left,
// ResolveTarget returns false for them. Window spaces are passed over, and a bitmap that was
// selected is released so that it no longer names the space.
void ForgetDevice(HDC hdc) {
  Spaces().forEach([hdc](HPS, PresentationSpace& ps) {
    if (ps.windowSpace || ps.hdc != hdc) return;
    if (Bitmap* bm = SelectedBitmap(ps)) bm->selectedInto = NULLHANDLE;
    ps.bitmap = NULLHANDLE;
    ps.hdc = NULLHANDLE;
    ps.resolver = nullptr;
  });
}

Bitmap* SelectedBitmap(const PresentationSpace& ps) {
  return ps.bitmap != NULLHANDLE ? FindBitmap(ps.bitmap) : nullptr;
}

// Takes only the units and, through the page scale, the dpi from `ps`; everything else gets its
// default, including colours, clip and current position. It must run again when the dpi changes if
// the character box is to keep its size in pixels.
PsState InitialState(const PresentationSpace& ps) {
  PsState s;
  s.units = ps.state.units;
  const double em = DefaultFontSpec().emY;
  // An em of 12 at 96 dpi in PU_TWIPS, where a unit is 1/15 pixel, gives 180 units, stored as 180
  // * 65536 in 16.16 fixed point.
  s.charBox.cx = static_cast<FIXED>(std::lround(em / PageScaleX(ps) * 65536.0));
  s.charBox.cy = static_cast<FIXED>(std::lround(em / PageScaleY(ps) * 65536.0));
  return s;
}

bool ResolveTarget(PresentationSpace& ps, DrawTarget& target) {
  // A resolver takes precedence over a selected bitmap, and its success counts only if it also
  // delivered a surface.
  if (ps.resolver) return ps.resolver(target) && target.surface != nullptr;
  Bitmap* bm = SelectedBitmap(ps);
  if (bm == nullptr) return false;
  target = DrawTarget{};
  target.surface = bm->surface;
  target.originX = 0;
  // Page y runs upwards and rows run downwards, so y = 0 is the bottom row: in a bitmap 100 high,
  // y = 0 is row 99 and y = 99 is row 0.
  target.originY = bm->height - 1;
  target.clip = {DeviceRect{0, 0, bm->width, bm->height}};
  target.width = bm->width;
  target.height = bm->height;
  return true;
}


long long ToPixelsX(const PresentationSpace& ps, long long v) { return std::llround(v * PageScaleX(ps)); }
long long ToPixelsY(const PresentationSpace& ps, long long v) { return std::llround(v * PageScaleY(ps)); }

// The offset from the origin is scaled and rounded before the origin is applied, so moving the
// target's origin shifts a drawing without changing its shape.
DevPoint ToDevice(const PresentationSpace& ps, const DrawTarget& target, const POINTL& p) {
  return {target.originX + ToPixelsX(ps, p.x), target.originY - ToPixelsY(ps, p.y)};
}

std::optional<DeviceRect> DeviceClip(const PresentationSpace& ps, const DrawTarget& target) {
  if (!ps.state.clip) return std::nullopt;
  const RECTL& r = *ps.state.clip;
  // Left and bottom included, right and top excluded: device rows run the other way, so the
  // top edge (excluded) becomes the first row below it.
  const long long x0 = target.originX + ToPixelsX(ps, r.xLeft);
  const long long x1 = target.originX + ToPixelsX(ps, r.xRight);
  // With originY 99 in pels, yBottom 10 and yTop 20 give y1 = 90 and y0 = 80: rows 80 to 89, which
  // are y 19 down to 10.
  const long long y1 = target.originY - ToPixelsY(ps, r.yBottom) + 1;
  const long long y0 = target.originY - ToPixelsY(ps, r.yTop) + 1;
  // The values are limited while still 64 bits wide, because narrowing a larger one to int would
  // change it.
  auto clampInt = [](long long v) {
    return static_cast<int>(v < -(1LL << 30) ? -(1LL << 30) : v > (1LL << 30) ? (1LL << 30) : v);
  };
  DeviceRect d{clampInt(x0), clampInt(y0), clampInt(x1), clampInt(y1)};
  // An empty clip is returned as a rectangle of no size, not as nullopt, which would mean that no
  // clip is set.
  if (d.empty()) d = DeviceRect{0, 0, 0, 0};
  return d;
}

}  // namespace pm::gpi

namespace pm::detail {

// The space is made first because its window context is created from the space's handle. Setting
// ownsDc makes ReleaseSpace destroy that context together with the space.
HPS CreateTargetPS(HAB hab, HWND owner, TargetResolver resolver) {
  if (!resolver) return NULLHANDLE;
  const HPS hps = gpi::NewSpace(hab, owner, std::move(resolver), NULLHANDLE, PU_PELS, nullptr);
  gpi::PresentationSpace* ps = gpi::FindPS(hps);
  ps->windowSpace = true;
  ps->hdc = gpi::CreateWindowDC(hps);
  ps->ownsDc = true;
  return hps;
}

// The counterpart of CreateTargetPS. Handles of other spaces are ignored; those go through
// GpiDestroyPS, which in turn refuses window spaces.
void DestroyTargetPS(HPS hps) {
  gpi::PresentationSpace* ps = gpi::FindPS(hps);
  if (ps == nullptr || !ps->windowSpace) return;
  gpi::ReleaseSpace(hps, *ps);
}

}  // namespace pm::detail

namespace pm {

using gpi::FindPS;
using gpi::PresentationSpace;

HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL* psizl, ULONG flOptions) {
  ULONG units = flOptions & PU_MASK;
  if (units == 0) units = PU_PELS;
  if (!gpi::KnownUnits(units)) return NULLHANDLE;
  const ULONG options = (flOptions & ~PU_MASK) | units;
  const bool assoc = (flOptions & GPIA_ASSOC) != 0;
  if (detail::IsRegisteredPrinterDC(hdc)) {
    // The space starts without a device, and BindPrinter then sets context, dpi and resolver
    // together. Without GPIA_ASSOC it stays unbound and keeps 96 dpi.
    const HPS hps = gpi::NewSpace(hab, NULLHANDLE, nullptr, NULLHANDLE, options, psizl);
    if (assoc) gpi::BindPrinter(*FindPS(hps), hdc);
    FindPS(hps)->state = gpi::InitialState(*FindPS(hps));  // units now scale by the printer's resolution
    return hps;
  }
  gpi::DeviceContext* dc = nullptr;
  if (hdc != NULLHANDLE) {
    dc = gpi::FindDC(hdc);
    if (dc == nullptr || dc->kind == gpi::DcKind::Window) return NULLHANDLE;
    // A context serves one space at a time, so an associated one is refused.
    if (assoc && dc->ps != NULLHANDLE) return NULLHANDLE;
  }
  const HPS hps = gpi::NewSpace(hab, NULLHANDLE, nullptr, assoc ? hdc : NULLHANDLE, options, psizl);
  if (dc != nullptr && assoc) dc->ps = hps;
  return hps;
}

BOOL GpiDestroyPS(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || ps->windowSpace) return FALSE;  // window spaces go back to the window manager
  gpi::ReleaseSpace(hps, *ps);
  return TRUE;
}

// A null context detaches the space from its device and bitmap, and succeeds even when there is
// none. Changing to another context takes two calls, since a space that still has one is refused
// below.
BOOL GpiAssociate(HPS hps, HDC hdc) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || ps->windowSpace) return FALSE;
  if (hdc == NULLHANDLE) {
    if (gpi::DeviceContext* old = gpi::FindDC(ps->hdc); old != nullptr && old->ps == hps) old->ps = NULLHANDLE;
    if (gpi::Bitmap* bm = gpi::SelectedBitmap(*ps)) bm->selectedInto = NULLHANDLE;
    ps->bitmap = NULLHANDLE;
    ps->hdc = NULLHANDLE;
    ps->resolver = nullptr;
    return TRUE;
  }
  if (ps->hdc != NULLHANDLE) return FALSE;
  if (detail::IsRegisteredPrinterDC(hdc)) {
    gpi::BindPrinter(*ps, hdc);
    return TRUE;
  }
  gpi::DeviceContext* dc = gpi::FindDC(hdc);
  // Accepts a context that is free or already names this space; window contexts belong to the
  // window manager's spaces.
  if (dc == nullptr || dc->kind == gpi::DcKind::Window || (dc->ps != NULLHANDLE && dc->ps != hps)) return FALSE;
  dc->ps = hps;
  ps->hdc = hdc;
  ps->dpi = dc->dpi;
  return TRUE;
}

ULONG GpiQueryPS(HPS hps, SIZEL* psizl) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return GPI_ERROR;
  if (psizl != nullptr) {
    *psizl = ps->page;
    // For example, a device 960 pixels wide at 96 dpi is reported as 2540 units in PU_LOMETRIC.
    // With no device the result is 0 x 0.
    if (ps->page.cx == 0 && ps->page.cy == 0) {
      // A page of 0 x 0 is the size of the device, in page units.
      LONG w, h;
      gpi::DevicePixels(*ps, w, h);
      psizl->cx = static_cast<LONG>(std::lround(w / gpi::PageScaleX(*ps)));
      psizl->cy = static_cast<LONG>(std::lround(h / gpi::PageScaleY(*ps)));
    }
  }
  // The units come from the state, not from the creation options, because GpiSetPS and
  // GpiRestorePS change them only there.
  return (ps->options & ~PU_MASK) | ps->state.units;
}

BOOL GpiSetPS(HPS hps, const SIZEL* psizl, ULONG flOptions) {
  PresentationSpace* ps = FindPS(hps);
  ULONG units = flOptions & PU_MASK;
  if (units == 0) units = PU_PELS;
  if (ps == nullptr || !gpi::KnownUnits(units)) return FALSE;
  // Only the page changes: attributes and saved states stay, so a caller can save the state,
  // switch to pels for a while and restore.
  ps->state.units = units;
  // A null size sets the page to 0 x 0, which GpiQueryPS reports as the size of the device.
  ps->page = psizl != nullptr ? *psizl : SIZEL{};
  return TRUE;
}

HDC GpiQueryDevice(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->hdc : HDC{NULLHANDLE};
}

// Keeps PsState only: the page size, the logical fonts and an area under construction are not part
// of it. The result is the new depth, so the first save has the id 1.
LONG GpiSavePS(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return GPI_ERROR;
  ps->saved.push_back(ps->state);
  return static_cast<LONG>(ps->saved.size());
}

BOOL GpiRestorePS(HPS hps, LONG lPSid) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || lPSid == 0) return FALSE;
  const long long depth = static_cast<long long>(ps->saved.size());
  // With three saves, -1 means level 3 and -3 level 1, while -4 gives 0 and is refused.
  const long long level = lPSid > 0 ? lPSid : depth + 1 + lPSid;  // -1 = the last save
  if (level < 1 || level > depth) return FALSE;
  // The state is copied before the list shrinks. The restored level goes too: going back to level
  // 2 of 3 leaves only level 1.
  ps->state = ps->saved[static_cast<std::size_t>(level - 1)];
  ps->saved.resize(static_cast<std::size_t>(level - 1));
  return TRUE;
}

BOOL GpiResetPS(HPS hps, ULONG flOptions) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return FALSE;
  // The page units survive a reset, since InitialState copies them. An area under construction is
  // dropped without being drawn.
  ps->state = gpi::InitialState(*ps);
  ps->inArea = false;
  ps->figures.clear();
  if (flOptions & GRES_ALL) {
    ps->saved.clear();
    ps->fonts.clear();
    // The font memos record this serial, so a new value keeps entries found for the old fonts from
    // matching.
    ++ps->fontsSerial;
  }
  return TRUE;
}

BOOL GpiConvert(HPS hps, LONG lSrc, LONG lTarg, LONG lCount, POINTL* aptlPoints) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || lCount < 0 || (lCount > 0 && aptlPoints == nullptr)) return FALSE;
  // The range check relies on CVTC_WORLD being the lowest and CVTC_DEVICE the highest of the
  // coordinate space constants.
  if (lSrc < CVTC_WORLD || lSrc > CVTC_DEVICE || lTarg < CVTC_WORLD || lTarg > CVTC_DEVICE) return FALSE;
  const bool fromDevice = lSrc == CVTC_DEVICE;
  const bool toDevice = lTarg == CVTC_DEVICE;
  if (fromDevice == toDevice) return TRUE;  // world, model and page coincide
  const double sx = gpi::PageScaleX(*ps);
  const double sy = gpi::PageScaleY(*ps);
  // Converts in place and only scales: no target origin is added and y is not turned round.
  // Rounding loses detail; in PU_TWIPS at 96 dpi a pixel is 15 units, so 7 units become 0 pixels
  // and come back as 0.
  for (LONG i = 0; i < lCount; ++i) {
    POINTL& p = aptlPoints[i];
    if (toDevice) {
      p.x = static_cast<LONG>(std::lround(p.x * sx));
      p.y = static_cast<LONG>(std::lround(p.y * sy));
    } else {
      p.x = static_cast<LONG>(std::lround(p.x / sx));
      p.y = static_cast<LONG>(std::lround(p.y / sy));
    }
  }
  return TRUE;
}

}  // namespace pm
