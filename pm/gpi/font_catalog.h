// Fonts behind the text calls: the classic face names mapped to installed families through
// fontconfig, FreeType faces opened once per file and sized once per character box, their
// metrics in the classic form and their glyphs rendered (and kept) per code page 850 byte.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pm/fonts.h"

namespace pm::gpi {

// What to realise: a face name as the caller gave it, selection flags (bold and italic choose
// the face; underscore and strikeout are drawn by the text code) and the em size in pixels.
// With `baselineExtent` > 0 the em is chosen so that lMaxBaselineExt comes out at that value.
struct FontSpec {
  std::string face;
  USHORT selection = 0;
  double emX = 0;
  double emY = 0;
  long baselineExtent = 0;
};

// One rendered glyph: coverage rows (width x rows, 0 ... 255) placed with its top-left pixel
// at (pen + left, baseline - top).
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

class FontInstance {
 public:
  FontInstance() { advances_.fill(-1); }
  virtual ~FontInstance() = default;
  virtual const FONTMETRICS& metrics() const = 0;
  // Advance of a code page 850 byte in whole pixels (control codes advance 0). Text is
  // measured far more often than drawn, so the advances are a table of their own, filled as
  // characters are first measured: a word's width is a sum of look-ups.
  int advance(unsigned char c) {
    const int a = advances_[c];
    return a >= 0 ? a : (advances_[c] = measureAdvance(c));
  }
  virtual const GlyphImage& glyph(unsigned char c) = 0;
  // For drawing the font as text of a vector device: its file, face index, glyph index of a
  // code page 850 byte (0 for control codes), em in pixels, and what is synthesised.
  virtual const std::string& file() const = 0;
  virtual int faceIndex() const = 0;
  virtual unsigned glyphIndex(unsigned char c) = 0;
  virtual double emX() const = 0;
  virtual double emY() const = 0;
  virtual bool synthBold() const = 0;
  virtual bool synthItalic() const = 0;

 protected:
  // The advance of c as the font gives it (called once per character).
  virtual int measureAdvance(unsigned char c) = 0;

 private:
  std::array<int, 256> advances_;  // -1: not measured yet
};

// The realised font for a request (cached; lives until the process ends), or null when no font
// can be found at all. *matched tells whether the face name was found (else a default family
// stands in).
FontInstance* RealiseFont(const FontSpec& request, bool* matched = nullptr);

// Changes whenever realised fonts are released (the cache starting afresh), so that a font
// remembered from an earlier call is known to be gone.
unsigned FontGeneration();

// The default font of every space: "System" at 10 points, at the em size (in pixels) that
// gives the 8 x 16 character cell (lAveCharWidth 6, lMaxBaselineExt 16).
const FontSpec& DefaultFontSpec();

// The factor by which the em of a face is enlarged: for "System" and "System Proportional",
// the one that makes 10 points (at 96 dpi) come out as the default font, so a logical
// "System" font at 10 points has the 8 x 16 cell too; 1 for every other face.
double FaceScale(const std::string& face);

// The faces GpiQueryFonts reports, in order (lMatch = index + 1).
const std::vector<std::string>& CatalogFaces();

}  // namespace pm::gpi
