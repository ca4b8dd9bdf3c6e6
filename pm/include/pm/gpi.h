// Graphics: presentation spaces, colours and colour tables, mixes, lines, areas, boxes, arcs,
// single pels and clipping. Fonts and text are declared in pm/fonts.h, bitmaps and bit blits in
// pm/bitmaps.h, device contexts in pm/dev.h; this header includes all three, so a client
// includes pm/gpi.h and has every graphics call.
//
// Coordinates are the classic bottom-up ones: (0, 0) is the bottom-left pixel of the window or
// bitmap, y grows upwards. A presentation space draws without anti-aliasing, pixel for pixel,
// and only inside the visible part of its window (or inside its bitmap).
//
// Results follow the classic convention: GPI_OK (1) for success, GPI_ERROR (0) for failure
// (a bad handle or argument); BOOL calls return TRUE or FALSE.
#pragma once

#include "pm/types.h"

namespace pm {

// 16.16 fixed-point number (65536 = 1.0).
using FIXED = LONG;
constexpr FIXED MAKEFIXED(SHORT whole, USHORT fraction) {
  return static_cast<FIXED>((static_cast<ULONG>(static_cast<USHORT>(whole)) << 16) | fraction);
}

constexpr LONG GPI_ERROR = 0;
constexpr LONG GPI_OK = 1;
constexpr LONG GPI_ALTERROR = -1;

// ---------------------------------------------------------------------------------------------
// Presentation spaces
// ---------------------------------------------------------------------------------------------

// GpiCreatePS options: page units (low bits), format, type and association.
constexpr ULONG PU_ARBITRARY = 0x0004;
constexpr ULONG PU_PELS = 0x0008;      // one unit = one device pixel
constexpr ULONG PU_LOMETRIC = 0x000C;  // 0.1 mm
constexpr ULONG PU_HIMETRIC = 0x0010;  // 0.01 mm
constexpr ULONG PU_LOENGLISH = 0x0014; // 0.01 inch
constexpr ULONG PU_HIENGLISH = 0x0018; // 0.001 inch
constexpr ULONG PU_TWIPS = 0x001C;     // 1/1440 inch
constexpr ULONG PU_MASK = 0x001C;
constexpr ULONG GPIF_DEFAULT = 0x0000;
constexpr ULONG GPIF_SHORT = 0x0100;
constexpr ULONG GPIF_LONG = 0x0200;
constexpr ULONG GPIT_NORMAL = 0x0000;
constexpr ULONG GPIT_MICRO = 0x1000;
constexpr ULONG GPIA_NOASSOC = 0x0000;
constexpr ULONG GPIA_ASSOC = 0x4000;

// Creates a presentation space for device context `hdc` (a memory context from DevOpenDC, or
// NULLHANDLE for a space that draws nowhere but can measure text). `psizl` is the page size in
// page units (0 x 0 = the size of the device); `flOptions` holds the page units and GPIA_ASSOC.
// Returns the space or NULLHANDLE.
HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL* psizl, ULONG flOptions);
// Destroys a space made by GpiCreatePS; a bitmap selected into it is deselected first.
BOOL GpiDestroyPS(HPS hps);
// Associates `hps` with device context `hdc` (NULLHANDLE dissociates).
BOOL GpiAssociate(HPS hps, HDC hdc);
// Stores the page size in *psizl (when not null) and returns the creation options (page units
// included), or GPI_ERROR.
ULONG GpiQueryPS(HPS hps, SIZEL* psizl);
// Changes the page size and page units of a space (the options as for GpiCreatePS); the
// attributes stay, and the units are part of what GpiSavePS keeps.
BOOL GpiSetPS(HPS hps, const SIZEL* psizl, ULONG flOptions);
// The device context the space draws on; window spaces have a context of their own.
HDC GpiQueryDevice(HPS hps);
// Saves the attributes, colour table, current position, character box, clip rectangle and
// page units; returns the new save level (1, 2, ...) or GPI_ERROR.
LONG GpiSavePS(HPS hps);
// Restores the state saved at level `lPSid` (> 0), or `-lPSid` levels back (< 0).
BOOL GpiRestorePS(HPS hps, LONG lPSid);
// Resets the space to its initial attributes (GRES_ATTRS), or also drops its saved states and
// logical fonts (GRES_ALL); the page units stay.
constexpr ULONG GRES_ATTRS = 0x0001;
constexpr ULONG GRES_SEGMENTS = 0x0002;
constexpr ULONG GRES_ALL = 0x0004;
BOOL GpiResetPS(HPS hps, ULONG flOptions);

// Coordinate spaces for GpiConvert. World, model, default page and page coordinates are the
// same here (no transforms); device coordinates are pixels, bottom-up.
constexpr LONG CVTC_WORLD = 1;
constexpr LONG CVTC_MODEL = 2;
constexpr LONG CVTC_DEFAULTPAGE = 3;
constexpr LONG CVTC_PAGE = 4;
constexpr LONG CVTC_DEVICE = 5;
// Converts `lCount` points in place from space `lSrc` to space `lTarg`.
BOOL GpiConvert(HPS hps, LONG lSrc, LONG lTarg, LONG lCount, POINTL* aptlPoints);

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------

// Special and default colour indices. In index mode 0 ... 15 select the entries of the default
// colour table (or of a table loaded with GpiCreateLogColorTable); in RGB mode a colour is
// 0xRRGGBB. The negative values mean the same in both modes.
constexpr LONG CLR_FALSE = -5;      // all bits zero (black); the 0 of monochrome images
constexpr LONG CLR_TRUE = -4;       // all bits one (white); the 1 of monochrome images
constexpr LONG CLR_DEFAULT = -3;    // black as a foreground, white as a background
constexpr LONG CLR_WHITE = -2;
constexpr LONG CLR_BLACK = -1;
constexpr LONG CLR_BACKGROUND = 0;  // white
constexpr LONG CLR_BLUE = 1;        // 0, 0, 255
constexpr LONG CLR_RED = 2;         // 255, 0, 0
constexpr LONG CLR_PINK = 3;        // 255, 0, 255
constexpr LONG CLR_GREEN = 4;       // 0, 255, 0
constexpr LONG CLR_CYAN = 5;        // 0, 255, 255
constexpr LONG CLR_YELLOW = 6;      // 255, 255, 0
constexpr LONG CLR_NEUTRAL = 7;     // black
constexpr LONG CLR_DARKGRAY = 8;    // 128, 128, 128
constexpr LONG CLR_DARKBLUE = 9;    // 0, 0, 128
constexpr LONG CLR_DARKRED = 10;    // 128, 0, 0
constexpr LONG CLR_DARKPINK = 11;   // 128, 0, 128
constexpr LONG CLR_DARKGREEN = 12;  // 0, 128, 0
constexpr LONG CLR_DARKCYAN = 13;   // 0, 128, 128
constexpr LONG CLR_BROWN = 14;      // 128, 128, 0
constexpr LONG CLR_PALEGRAY = 15;   // 204, 204, 204
constexpr LONG CLR_ERROR = -255;    // what colour queries return for a bad handle

// The RGB value (0xRRGGBB) of a default-table index (CLR_FALSE ... CLR_PALEGRAY), as a
// foreground colour; -1 for an index outside that range.
LONG DefaultColorRGB(LONG lColor);

// GpiCreateLogColorTable options and formats.
constexpr ULONG LCOL_RESET = 0x0001;        // back to the default table (in index mode)
constexpr ULONG LCOL_REALIZABLE = 0x0002;
constexpr ULONG LCOL_PURECOLOR = 0x0004;
constexpr LONG LCOLF_DEFAULT = 0;    // no table data (only LCOL_RESET matters)
constexpr LONG LCOLF_INDRGB = 1;     // alData holds pairs (index, 0xRRGGBB)
constexpr LONG LCOLF_CONSECRGB = 2;  // alData holds RGB values for indices lStart, lStart+1, ...
constexpr LONG LCOLF_RGB = 3;        // RGB mode: colour values are 0xRRGGBB
// Loads or resets the logical colour table. Index tables hold up to 256 entries.
BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount,
                            const LONG* alTable);
// LCOLF_RGB when the space is in RGB mode, else LCOLF_INDRGB (a loaded table) or
// LCOLF_DEFAULT.
LONG GpiQueryColorData(HPS hps);
// The RGB value a colour value stands for in this space (foreground meaning of CLR_DEFAULT),
// or GPI_ALTERROR for an index without an entry.
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColor);
// The index of the table entry nearest to an RGB value (in RGB mode the value itself).
LONG GpiQueryColorIndex(HPS hps, ULONG flOptions, LONG lRgbColor);

// Sets the foreground / background colour of every primitive kind (lines, text, areas, images).
BOOL GpiSetColor(HPS hps, LONG lColor);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
// The current foreground / background colour (of lines, which GpiSetColor sets with the rest).
LONG GpiQueryColor(HPS hps);
LONG GpiQueryBackColor(HPS hps);

// ---------------------------------------------------------------------------------------------
// Mixes: how a drawn colour S combines with the pixel D already there (bitwise on RGB values).
// ---------------------------------------------------------------------------------------------
constexpr LONG FM_DEFAULT = 0;       // = FM_OVERPAINT
constexpr LONG FM_OR = 1;            // S | D
constexpr LONG FM_OVERPAINT = 2;     // S
constexpr LONG FM_XOR = 4;           // S ^ D
constexpr LONG FM_LEAVEALONE = 5;    // D
constexpr LONG FM_AND = 6;           // S & D
constexpr LONG FM_SUBTRACT = 7;      // ~S & D
constexpr LONG FM_MASKSRCNOT = 8;    // S & ~D
constexpr LONG FM_ZERO = 9;          // 0 (black)
constexpr LONG FM_NOTMERGESRC = 10;  // ~(S | D)
constexpr LONG FM_NOTXORSRC = 11;    // ~(S ^ D)
constexpr LONG FM_INVERT = 12;       // ~D (the colour plays no part)
constexpr LONG FM_MERGESRCNOT = 13;  // S | ~D
constexpr LONG FM_NOTCOPYSRC = 14;   // ~S
constexpr LONG FM_MERGENOTSRC = 15;  // ~S | D
constexpr LONG FM_NOTMASKSRC = 16;   // ~(S & D)
constexpr LONG FM_ONE = 17;          // all ones (white)
// Background mixes: how the background of text and of area patterns is drawn.
constexpr LONG BM_DEFAULT = 0;       // = BM_LEAVEALONE
constexpr LONG BM_OR = 1;
constexpr LONG BM_OVERPAINT = 2;
constexpr LONG BM_XOR = 4;
constexpr LONG BM_LEAVEALONE = 5;
constexpr LONG FM_ERROR = -1;  // what mix queries return for a bad handle
constexpr LONG BM_ERROR = -1;

// Sets the foreground / background mix of every primitive kind.
BOOL GpiSetMix(HPS hps, LONG lMixMode);
BOOL GpiSetBackMix(HPS hps, LONG lMixMode);
// The current foreground / background mix (of lines).
LONG GpiQueryMix(HPS hps);
LONG GpiQueryBackMix(HPS hps);

// Attribute bundles for GpiSetAttrs / GpiQueryAttrs: the colours and mixes of one primitive
// kind. The mask bits select the fields to set; the default mask the fields to reset.
constexpr LONG PRIM_LINE = 1;
constexpr LONG PRIM_CHAR = 2;
constexpr LONG PRIM_MARKER = 3;
constexpr LONG PRIM_AREA = 4;
constexpr LONG PRIM_IMAGE = 5;
constexpr ULONG ABB_COLOR = 0x0001;      // for every kind: the colour field
constexpr ULONG ABB_BACK_COLOR = 0x0002;
constexpr ULONG ABB_MIX_MODE = 0x0004;
constexpr ULONG ABB_BACK_MIX_MODE = 0x0008;
constexpr ULONG ABB_SET = 0x0010;        // areas: the pattern set (only the default exists)
constexpr ULONG ABB_SYMBOL = 0x0020;     // areas: the pattern symbol
constexpr ULONG LBB_COLOR = ABB_COLOR;
constexpr ULONG LBB_BACK_COLOR = ABB_BACK_COLOR;
constexpr ULONG LBB_MIX_MODE = ABB_MIX_MODE;
constexpr ULONG LBB_BACK_MIX_MODE = ABB_BACK_MIX_MODE;
constexpr ULONG CBB_COLOR = ABB_COLOR;
constexpr ULONG CBB_BACK_COLOR = ABB_BACK_COLOR;
constexpr ULONG CBB_MIX_MODE = ABB_MIX_MODE;
constexpr ULONG CBB_BACK_MIX_MODE = ABB_BACK_MIX_MODE;
constexpr ULONG IBB_COLOR = ABB_COLOR;
constexpr ULONG IBB_BACK_COLOR = ABB_BACK_COLOR;
constexpr ULONG IBB_MIX_MODE = ABB_MIX_MODE;
constexpr ULONG IBB_BACK_MIX_MODE = ABB_BACK_MIX_MODE;
// The common head of every bundle; AREABUNDLE adds the pattern.
struct ATTRBUNDLE {
  LONG lColor = CLR_DEFAULT;
  LONG lBackColor = CLR_DEFAULT;
  USHORT usMixMode = FM_DEFAULT;
  USHORT usBackMixMode = BM_DEFAULT;
};
using LINEBUNDLE = ATTRBUNDLE;
using CHARBUNDLE = ATTRBUNDLE;
using IMAGEBUNDLE = ATTRBUNDLE;
struct AREABUNDLE {
  LONG lColor = CLR_DEFAULT;
  LONG lBackColor = CLR_DEFAULT;
  USHORT usMixMode = FM_DEFAULT;
  USHORT usBackMixMode = BM_DEFAULT;
  USHORT usSet = 0;
  USHORT usSymbol = 0;  // PATSYM_*
};
// Sets the fields of primitive kind `lPrimType` named by `flAttrMask` from `ppbunAttrs`
// (an AREABUNDLE for PRIM_AREA, else an ATTRBUNDLE); fields in `flDefMask` return to default.
BOOL GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask,
                 const void* ppbunAttrs);
// Reads the fields named by `flAttrMask`; returns the mask of fields still at their defaults,
// or GPI_ALTERROR.
LONG GpiQueryAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, void* ppbunAttrs);

// ---------------------------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------------------------
constexpr LONG LINETYPE_DEFAULT = 0;  // solid
constexpr LONG LINETYPE_DOT = 1;
constexpr LONG LINETYPE_SHORTDASH = 2;
constexpr LONG LINETYPE_DASHDOT = 3;
constexpr LONG LINETYPE_DOUBLEDOT = 4;
constexpr LONG LINETYPE_LONGDASH = 5;
constexpr LONG LINETYPE_DASHDOUBLEDOT = 6;
constexpr LONG LINETYPE_SOLID = 7;
constexpr LONG LINETYPE_INVISIBLE = 8;
constexpr LONG LINETYPE_ALTERNATE = 9;  // every other pixel
// Line widths are fixed-point multiples of the normal width. Widths below 2 x LINEWIDTH_NORMAL
// (1 and 12 included) draw cosmetic 1-pixel lines; from 2 x on, lines are that many pixels
// thick (the integer part).
constexpr FIXED LINEWIDTH_DEFAULT = 0;
constexpr FIXED LINEWIDTH_NORMAL = 0x00010000;
constexpr FIXED LINEWIDTH_THICK = 0x00020000;

// Sets / reads the line type of lines, polylines, box outlines and area boundaries.
BOOL GpiSetLineType(HPS hps, LONG lLineType);
LONG GpiQueryLineType(HPS hps);
// Sets / reads the line width (fixed point; negative values are refused).
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth);
FIXED GpiQueryLineWidth(HPS hps);

// Sets the current position (and restarts the line-type pattern).
BOOL GpiMove(HPS hps, const POINTL* pptlPoint);
// The same as GpiMove.
BOOL GpiSetCurrentPosition(HPS hps, const POINTL* pptlPoint);
// Stores the current position.
BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint);
// Draws a line from the current position to the point, both end pixels included, and makes the
// point the current position. Returns GPI_OK or GPI_ERROR.
LONG GpiLine(HPS hps, const POINTL* pptlEndPoint);
// Draws lines from the current position through `lCount` points; a pixel shared by two segments
// is drawn once (so FM_INVERT inverts it once).
LONG GpiPolyLine(HPS hps, LONG lCount, const POINTL* aptlPoints);

// ---------------------------------------------------------------------------------------------
// Areas and patterns
// ---------------------------------------------------------------------------------------------
constexpr LONG PATSYM_DEFAULT = 0;  // solid
constexpr LONG PATSYM_DENSE1 = 1;   // DENSE1 ... DENSE8: ever fewer foreground pixels
constexpr LONG PATSYM_DENSE2 = 2;
constexpr LONG PATSYM_DENSE3 = 3;
constexpr LONG PATSYM_DENSE4 = 4;
constexpr LONG PATSYM_DENSE5 = 5;
constexpr LONG PATSYM_DENSE6 = 6;
constexpr LONG PATSYM_DENSE7 = 7;
constexpr LONG PATSYM_DENSE8 = 8;
constexpr LONG PATSYM_VERT = 9;
constexpr LONG PATSYM_HORIZ = 10;
constexpr LONG PATSYM_DIAG1 = 11;
constexpr LONG PATSYM_DIAG2 = 12;
constexpr LONG PATSYM_DIAG3 = 13;
constexpr LONG PATSYM_DIAG4 = 14;
constexpr LONG PATSYM_NOSHADE = 15;   // background only
constexpr LONG PATSYM_SOLID = 16;
constexpr LONG PATSYM_HALFTONE = 17;  // checkerboard: foreground where x + y is even
constexpr LONG PATSYM_HATCH = 18;
constexpr LONG PATSYM_DIAGHATCH = 19;
constexpr LONG PATSYM_BLANK = 64;     // background only
// Selects the area pattern (also the pattern P of raster operations). Pattern pixels that are
// not foreground are drawn in the area background colour with the background mix.
BOOL GpiSetPattern(HPS hps, LONG lPatternSymbol);
// The current pattern symbol.
LONG GpiQueryPattern(HPS hps);

// Areas: lines and moves between GpiBeginArea and GpiEndArea are collected as closed figures
// (each GpiMove starts one) and filled at GpiEndArea, boundary pixels included.
constexpr ULONG BA_NOBOUNDARY = 0x0000;
constexpr ULONG BA_BOUNDARY = 0x0001;   // also draw the outline with the line attributes
constexpr ULONG BA_ALTERNATE = 0x0000;  // even-odd rule
constexpr ULONG BA_WINDING = 0x0002;    // non-zero winding rule
// Starts collecting an area (BA_* options); FALSE while one is open.
BOOL GpiBeginArea(HPS hps, ULONG flOptions);
// Fills the collected figures; GPI_ERROR without GpiBeginArea.
LONG GpiEndArea(HPS hps);

// ---------------------------------------------------------------------------------------------
// Boxes and arcs
// ---------------------------------------------------------------------------------------------
constexpr LONG DRO_FILL = 1;         // interior in the area attributes
constexpr LONG DRO_OUTLINE = 2;      // outline in the line attributes
constexpr LONG DRO_OUTLINEFILL = 3;  // both
// Draws the box with corners at the current position and at *pptlPoint, both corners included.
// lHRound and lVRound are the horizontal and vertical diameters of the corner rounding; a
// rounding equal to the box's extent (right - left, top - bottom) gives the inscribed ellipse.
// The current position is not changed.
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound);

// Arc parameters: an ellipse of unit multiplier has horizontal radius lP and vertical radius lQ
// (lR and lS, the shear terms, are kept but not drawn). Default 1, 1, 0, 0.
struct ARCPARAMS {
  LONG lP = 1;
  LONG lQ = 1;
  LONG lR = 0;
  LONG lS = 0;
};
// Sets / reads the arc parameters used by GpiFullArc.
BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* parcpArcParams);
BOOL GpiQueryArcParams(HPS hps, ARCPARAMS* parcpArcParams);
// Draws the full ellipse centred on the current position with radii lP x fxMultiplier and
// lQ x fxMultiplier (fixed point), outlined and/or filled as for GpiBox.
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier);

// ---------------------------------------------------------------------------------------------
// Pels, erasing and clipping
// ---------------------------------------------------------------------------------------------
// Draws one pixel in the line colour and mix.
LONG GpiSetPel(HPS hps, const POINTL* pptlPoint);
// The colour of a pixel: its RGB value in RGB mode, else the nearest index; GPI_ALTERROR when
// the pixel lies outside the device.
LONG GpiQueryPel(HPS hps, const POINTL* pptlPoint);
// Fills the whole drawing area (as far as visible) with CLR_BACKGROUND.
BOOL GpiErase(HPS hps);
// Narrows the clip area to the intersection with a rectangle (left and bottom edges included,
// right and top edges excluded). Returns the complexity (RGN_RECT, RGN_NULL) or RGN_ERROR.
constexpr LONG RGN_ERROR = 0;
constexpr LONG RGN_NULL = 1;
constexpr LONG RGN_RECT = 2;
LONG GpiIntersectClipRectangle(HPS hps, const RECTL* prclRectangle);
// Removes the clip rectangle again (drawing is then limited by the window or bitmap only).
LONG GpiResetClipRectangle(HPS hps);
// Stores the clip rectangle in page coordinates (the bounds of the drawable area when none is
// set) and returns its complexity.
LONG GpiQueryClipBox(HPS hps, RECTL* prclBound);

}  // namespace pm

#include "pm/bitmaps.h"
#include "pm/dev.h"
#include "pm/fonts.h"
