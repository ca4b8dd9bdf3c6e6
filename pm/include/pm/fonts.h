// Fonts and text: logical fonts by face name and attributes, the character box, text
// alignment, drawing code page 850 strings, text boxes, font metrics and the font list.
//
// Every face is scalable (drawn with FreeType through fontconfig). The classic faces map to
// installed families: "Helv", "Helvetica", "System" and "System Proportional" to a sans
// (Liberation Sans, else DejaVu Sans), "Tms Rmn" and "Times New Roman" to a serif, "Courier"
// and "System Monospaced" to a monospace. GpiQueryFonts reports outline fonts only.
//
// A space starts with the default font ("System" at 10 points), whose cell is 8 x 16 pixels:
// lAveCharWidth 6 and lMaxBaselineExt 16. A logical font is drawn at the space's character
// box (GpiSetCharBox: the em height and width in page units), unless its FATTRS asks for a
// maximum baseline extent of its own.
#pragma once

#include "pm/types.h"

namespace pm {

using FIXED = LONG;

constexpr LONG FACESIZE = 32;

// Selection flags of FATTRS and FONTMETRICS.
constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;  // hollow letters: drawn as ordinary letters
constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
constexpr USHORT FATTR_SEL_BOLD = 0x0020;
// Type flags (kept, no effect on drawing).
constexpr USHORT FATTR_TYPE_KERNING = 0x0004;
constexpr USHORT FATTR_TYPE_MBCS = 0x0008;
constexpr USHORT FATTR_TYPE_DBCS = 0x0010;
constexpr USHORT FATTR_TYPE_ANTIALIASED = 0x0020;
// Font use flags (kept, no effect: every font is an outline font).
constexpr USHORT FATTR_FONTUSE_NOMIX = 0x0002;
constexpr USHORT FATTR_FONTUSE_OUTLINE = 0x0004;
constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 0x0008;

// The request for a logical font.
struct FATTRS {
  USHORT usRecordLength = sizeof(FATTRS);
  USHORT fsSelection = 0;        // FATTR_SEL_*
  LONG lMatch = 0;               // a match number from GpiQueryFonts, or 0
  CHAR szFacename[FACESIZE] = {};
  USHORT idRegistry = 0;
  USHORT usCodePage = 850;       // kept; text is always taken as code page 850
  LONG lMaxBaselineExt = 0;      // > 0: size the font to this baseline extent in pixels
  LONG lAveCharWidth = 0;        // > 0 with lMaxBaselineExt: width of the character box
  USHORT fsType = 0;             // FATTR_TYPE_*
  USHORT fsFontUse = 0;          // FATTR_FONTUSE_*
};

// fsDefn and fsType of FONTMETRICS.
constexpr USHORT FM_DEFN_OUTLINE = 0x0001;
constexpr USHORT FM_DEFN_GENERIC = 0x0002;
constexpr USHORT FM_TYPE_FIXED = 0x0001;  // monospaced

// Metrics of a realised font, in pixels (page units for PU_PELS spaces).
struct FONTMETRICS {
  CHAR szFamilyname[FACESIZE] = {};  // the installed family, e.g. "Liberation Sans"
  CHAR szFacename[FACESIZE] = {};    // the face asked for, e.g. "Helv"
  USHORT idRegistry = 0;
  USHORT usCodePage = 850;
  LONG lEmHeight = 0;
  LONG lXHeight = 0;
  LONG lMaxAscender = 0;        // above the baseline, covering every glyph
  LONG lMaxDescender = 0;       // below the baseline, covering every glyph
  LONG lLowerCaseAscent = 0;
  LONG lLowerCaseDescent = 0;
  LONG lInternalLeading = 0;    // lMaxBaselineExt - lEmHeight
  LONG lExternalLeading = 0;
  LONG lAveCharWidth = 0;       // weighted average of a ... z and the space
  LONG lMaxCharInc = 0;
  LONG lEmInc = 0;
  LONG lMaxBaselineExt = 0;     // lMaxAscender + lMaxDescender
  SHORT sCharSlope = 0;
  SHORT sInlineDir = 0;
  SHORT sCharRot = 0;
  USHORT usWeightClass = 5;     // 1 ... 9; 5 normal, 7 bold
  USHORT usWidthClass = 5;
  SHORT sXDeviceRes = 96;       // font resolution of the device, dots per inch
  SHORT sYDeviceRes = 96;
  SHORT sFirstChar = 1;
  SHORT sLastChar = 254;
  SHORT sDefaultChar = '?';
  SHORT sBreakChar = ' ';
  SHORT sNominalPointSize = 0;  // decipoints
  SHORT sMinimumPointSize = 0;
  SHORT sMaximumPointSize = 0;
  USHORT fsType = 0;            // FM_TYPE_*
  USHORT fsDefn = FM_DEFN_OUTLINE;
  USHORT fsSelection = 0;       // FATTR_SEL_* of the realised font
  USHORT fsCapabilities = 0;
  LONG lSubscriptXSize = 0;
  LONG lSubscriptYSize = 0;
  LONG lSubscriptXOffset = 0;
  LONG lSubscriptYOffset = 0;
  LONG lSuperscriptXSize = 0;
  LONG lSuperscriptYSize = 0;
  LONG lSuperscriptXOffset = 0;
  LONG lSuperscriptYOffset = 0;
  LONG lUnderscoreSize = 1;
  LONG lUnderscorePosition = 1;  // below the baseline
  LONG lStrikeoutSize = 1;
  LONG lStrikeoutPosition = 0;   // above the baseline
  SHORT sKerningPairs = 0;
  SHORT sFamilyClass = 0;
  LONG lMatch = 0;               // identifies the entry for FATTRS.lMatch
};

// GpiCreateLogFont results.
constexpr LONG FONT_DEFAULT = 1;  // no face of that name: a default family was used
constexpr LONG FONT_MATCH = 2;    // the face was found
// Local identifiers for logical fonts are 1 ... 254; LCID_DEFAULT selects the default font.
constexpr LONG LCID_DEFAULT = 0;
constexpr LONG LCID_ALL = -1;

// Creates logical font `lLcid` (1 ... 254) from `pfat`. A font of that id is replaced, even
// while selected (the new font is then used from the next text call on), so a space can
// switch fonts under one id during a paint. `pName` (an 8-character logical name) is not
// needed. Returns FONT_MATCH, FONT_DEFAULT, or GPI_ERROR for a bad id or record.
LONG GpiCreateLogFont(HPS hps, const char* pName, LONG lLcid, const FATTRS* pfat);
// Deletes logical font `lLcid` (LCID_ALL: every one); deleting the selected font selects the
// default font.
BOOL GpiDeleteSetId(HPS hps, LONG lLcid);
// Selects logical font `llcid` (or LCID_DEFAULT) for text.
BOOL GpiSetCharSet(HPS hps, LONG llcid);
// The selected local id (LCID_DEFAULT for the default font).
LONG GpiQueryCharSet(HPS hps);

// The character box: em width and height of outline fonts, in page units, fixed point.
struct SIZEF {
  FIXED cx = 0;
  FIXED cy = 0;
};
// Sets / reads the character box of the space.
BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox);
BOOL GpiQueryCharBox(HPS hps, SIZEF* psizfxSize);

// Text alignment: horizontal (TA_LEFT, TA_CENTER, TA_RIGHT) relative to the text's advance
// width, vertical relative to the font: TA_TOP = top of lMaxAscender, TA_BASE = baseline,
// TA_BOTTOM = bottom of lMaxDescender, TA_HALF = the middle between them.
constexpr LONG TA_NORMAL_HORIZ = 1;  // = TA_LEFT
constexpr LONG TA_LEFT = 2;
constexpr LONG TA_CENTER = 3;
constexpr LONG TA_RIGHT = 4;
constexpr LONG TA_STANDARD_HORIZ = 5;  // = TA_LEFT
constexpr LONG TA_NORMAL_VERT = 6;     // = TA_BASE
constexpr LONG TA_TOP = 7;
constexpr LONG TA_HALF = 8;
constexpr LONG TA_BASE = 9;
constexpr LONG TA_BOTTOM = 10;
constexpr LONG TA_STANDARD_VERT = 11;  // = TA_BASE
// Sets / reads the alignment (FALSE for values outside the TA_ ranges).
BOOL GpiSetTextAlignment(HPS hps, LONG lHoriz, LONG lVert);
BOOL GpiQueryTextAlignment(HPS hps, LONG* plHoriz, LONG* plVert);

// Draws `lCount` code page 850 bytes at the current position / at *pptlPoint in the text
// colour and mix; with BM_OVERPAINT the text box behind the letters is filled with the
// background colour first. The current position moves to the end of the text (on the
// alignment line). Returns GPI_OK, or GPI_ERROR for a bad handle or a negative count.
LONG GpiCharString(HPS hps, LONG lCount, const char* pchString);
LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, const char* pchString);

// Options of GpiCharStringPos(At).
constexpr ULONG CHS_OPAQUE = 0x0001;    // fill *prclRect with the background colour first
constexpr ULONG CHS_VECTOR = 0x0002;    // alAdx holds the advance of each character
constexpr ULONG CHS_LEAVEPOS = 0x0008;  // keep the current position
constexpr ULONG CHS_CLIP = 0x0010;      // draw only inside *prclRect
// GpiCharStringAt with a rectangle (left/bottom included, right/top excluded) for CHS_OPAQUE
// and CHS_CLIP and optional per-character advances.
LONG GpiCharStringPos(HPS hps, const RECTL* prclRect, ULONG flOptions, LONG lCount,
                      const char* pchString, const LONG* alAdx);
LONG GpiCharStringPosAt(HPS hps, const POINTL* pptlStart, const RECTL* prclRect,
                        ULONG flOptions, LONG lCount, const char* pchString, const LONG* alAdx);

// Points of the text box, relative to the reference point of the text (alignment applied).
constexpr LONG TXTBOX_TOPLEFT = 0;
constexpr LONG TXTBOX_BOTTOMLEFT = 1;
constexpr LONG TXTBOX_TOPRIGHT = 2;
constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
constexpr LONG TXTBOX_CONCAT = 4;  // where the next text would start
constexpr LONG TXTBOX_COUNT = 5;
// Fills up to `lCount2` points of the box the text would cover: its width is the sum of the
// advances (trailing spaces included), its height the font-wide extent lMaxAscender +
// lMaxDescender, the same for every string of the font.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, const char* pchString, LONG lCount2,
                     POINTL* aptlPoints);
// The metrics of the selected font (lMetricsLength bytes of *pfmMetrics are filled).
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics);
// Advance widths of `lCount` code page 850 characters from `lFirstChar`.
BOOL GpiQueryWidthTable(HPS hps, LONG lFirstChar, LONG lCount, LONG* alData);

// Options of GpiQueryFonts.
constexpr ULONG QF_PUBLIC = 0x0001;
constexpr ULONG QF_PRIVATE = 0x0002;
constexpr ULONG QF_NO_GENERIC = 0x0004;
constexpr ULONG QF_NO_DEVICE = 0x0008;
// Lists the fonts of face `pszFacename` (null: every face) as FONTMETRICS records (at a
// nominal 10 points). On entry *plReqFonts is the number of records wanted (0 counts only);
// on return the number stored. Returns the number of fonts not returned, or GPI_ALTERROR.
LONG GpiQueryFonts(HPS hps, ULONG flOptions, const char* pszFacename, LONG* plReqFonts,
                   LONG lMetricsLength, FONTMETRICS* afmMetrics);

// WinDrawText flags: horizontal and vertical placement in the rectangle and options.
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_QUERYEXTENT = 0x0002;  // draw nothing; *prcl becomes the text's box
constexpr ULONG DT_UNDERSCORE = 0x0010;
constexpr ULONG DT_STRIKEOUT = 0x0020;
constexpr ULONG DT_TEXTATTRS = 0x0040;    // use the space's text colours, not clrFore/clrBack
constexpr ULONG DT_EXTERNALLEADING = 0x0080;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG DT_BOTTOM = 0x0800;
constexpr ULONG DT_HALFTONE = 0x1000;     // every other pixel of the letters (disabled look)
constexpr ULONG DT_MNEMONIC = 0x2000;     // "~x" underlines x; "~~" shows a tilde
constexpr ULONG DT_WORDBREAK = 0x4000;    // only the words that fit the width
constexpr ULONG DT_ERASERECT = 0x8000;    // fill *prcl with clrBack first

// Draws the first line of `cchText` code page 850 bytes (-1: up to the terminating zero) in
// rectangle *prcl (left and bottom included, right and top excluded), clipped to it, placed by
// the DT_ flags, in colours clrFore / clrBack of the space's colour mode. The space's
// attributes are unchanged afterwards. Returns the number of bytes consumed: the line and its
// line break, or with DT_WORDBREAK the words that fit and the spaces after them (at least one
// word), so a caller can draw a paragraph line by line.
LONG WinDrawText(HPS hps, LONG cchText, const char* lpchText, RECTL* prcl, LONG clrFore, LONG clrBack,
                 ULONG flCmd);

}  // namespace pm
