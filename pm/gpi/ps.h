// Presentation spaces: the attribute state, the colour table, the current position, logical
// fonts and the way a space reaches its pixels (a window's DrawTarget through the window
// manager's resolver, or the bitmap selected into a memory space).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "gpi/canvas.h"
#include "gpi/target.h"
#include "pm/gpi.h"

namespace pm::gpi {

struct Bitmap;

// Colours and mixes of one primitive kind.
struct Bundle {
  LONG color = CLR_DEFAULT;
  LONG backColor = CLR_DEFAULT;
  LONG mix = FM_DEFAULT;
  LONG backMix = BM_DEFAULT;
};

struct ColorTable {
  bool rgb = false;     // RGB mode: colours are 0xRRGGBB
  bool loaded = false;  // a table of our own replaces the default one
  int count = 16;       // entries of a loaded table
  std::array<Rgb, 256> entries{};
};

// Everything GpiSavePS keeps.
struct PsState {
  ULONG units = PU_PELS;  // page units (GpiSetPS changes them; GpiRestorePS brings them back)
  Bundle line, chr, marker, area, image;
  LONG pattern = PATSYM_DEFAULT;
  LONG lineType = LINETYPE_DEFAULT;
  FIXED lineWidth = LINEWIDTH_DEFAULT;
  ARCPARAMS arc;
  LONG alignH = TA_NORMAL_HORIZ;
  LONG alignV = TA_NORMAL_VERT;
  SIZEF charBox;        // em width and height in page units; set from the default font
  LONG charSet = LCID_DEFAULT;
  ColorTable colors;
  POINTL current;
  long long stylePos = 0;  // position in the line-type pattern, in pixels
  std::optional<RECTL> clip;  // page coordinates
};

class FontInstance;

struct PresentationSpace {
  HAB hab = NULLHANDLE;
  HWND owner = NULLHANDLE;
  bool windowSpace = false;         // made by the window manager (CreateTargetPS)
  detail::TargetResolver resolver;  // window and printer spaces
  int dpi = 96;                     // resolution of the device, for page units and fonts
  HDC hdc = NULLHANDLE;             // the associated device context
  bool ownsDc = false;              // window spaces own their context
  HBITMAP bitmap = NULLHANDLE;      // memory spaces: the selected bitmap
  ULONG options = PU_PELS;          // creation options (the units live in the state)
  SIZEL page;
  PsState state;
  std::vector<PsState> saved;
  std::map<LONG, FATTRS> fonts;     // logical fonts by local id
  unsigned fontsSerial = 0;         // changes with every change of `fonts`
  // The fonts the text calls found last and what they found them for (text_render.cpp): a
  // few, since text switches between the logical fonts of a space word by word.
  struct FontMemo {
    FontInstance* font = nullptr;
    unsigned generation = 0;  // FontGeneration() then
    unsigned fontsSerial = 0;
    LONG charSet = 0;
    SIZEF charBox{};
    double scaleX = 0, scaleY = 0;
  };
  static constexpr int kFontMemos = 8;
  mutable std::array<FontMemo, kFontMemos> fontMemos{};
  mutable int lastFontMemo = 0;  // the entry found or made last
  mutable int nextFontMemo = 0;  // the entry the next font found takes
  // Area construction (GpiBeginArea ... GpiEndArea).
  bool inArea = false;
  ULONG areaOptions = 0;
  std::vector<std::vector<POINTL>> figures;
};

// The space behind a handle, or null.
PresentationSpace* FindPS(HPS hps);
// The attributes a new (or reset) space starts with, in its current page units.
PsState InitialState(const PresentationSpace& ps);
// Called when device context `hdc` closes: the spaces on it lose their device (and bitmap)
// and draw nowhere from then on.
void ForgetDevice(HDC hdc);
// The bitmap a memory space draws into, or null.
Bitmap* SelectedBitmap(const PresentationSpace& ps);

// Fills `target` with what the space draws on now; false when it draws nowhere (no bitmap
// selected, the window is gone, no device).
bool ResolveTarget(PresentationSpace& ps, DrawTarget& target);

// Scale from page units to device pixels (1 for PU_PELS). Inline: every coordinate and every
// measured length goes through it.
double UnitScale(ULONG units, int dpi);
inline double PageScaleX(const PresentationSpace& ps) {
  return ps.state.units == PU_PELS ? 1.0 : UnitScale(ps.state.units, ps.dpi);
}
inline double PageScaleY(const PresentationSpace& ps) { return PageScaleX(ps); }
// A point of the space as device pixel coordinates of `target` (row 0 at the top).
struct DevPoint {
  long long x = 0;
  long long y = 0;
};
DevPoint ToDevice(const PresentationSpace& ps, const DrawTarget& target, const POINTL& p);
// A length in page units as pixels, horizontally / vertically.
long long ToPixelsX(const PresentationSpace& ps, long long v);
long long ToPixelsY(const PresentationSpace& ps, long long v);

// The clip rectangle of the space as device pixels of `target`, if one is set.
std::optional<DeviceRect> DeviceClip(const PresentationSpace& ps, const DrawTarget& target);

// The RGB value of a colour value in this space; `background` decides what CLR_DEFAULT means.
Rgb ResolveColor(const ColorTable& table, LONG color, bool background);
// The Ink for drawing with a bundle (its pattern solid unless given).
Ink MakeInk(const PresentationSpace& ps, const Bundle& b, LONG pattern = PATSYM_SOLID);

}  // namespace pm::gpi
