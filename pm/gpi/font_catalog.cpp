#include "gpi/font_catalog.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <strings.h>
#include <tuple>
#include <unordered_map>

#include "base/codepage.h"

namespace pm::gpi {
namespace {

enum class Generic { Sans, Serif, Mono };

// Families tried for each generic kind, best first: the metric-compatible Liberation fonts,
// then DejaVu, then whatever fontconfig calls the generic family.
const std::vector<const char*>& FamiliesFor(Generic g) {
  static const std::vector<const char*> kSans = {"Liberation Sans", "DejaVu Sans", "sans-serif"};
  static const std::vector<const char*> kSerif = {"Liberation Serif", "DejaVu Serif", "serif"};
  static const std::vector<const char*> kMono = {"Liberation Mono", "DejaVu Sans Mono", "monospace"};
  return g == Generic::Serif ? kSerif : g == Generic::Mono ? kMono : kSans;
}

// The classic faces and what they stand for.
std::optional<Generic> ClassicFace(const std::string& face) {
  struct Entry {
    const char* name;
    Generic generic;
  };
  static const Entry kFaces[] = {
      {"System", Generic::Sans},           {"System Proportional", Generic::Sans},
      {"Helv", Generic::Sans},             {"Helvetica", Generic::Sans},
      {"WarpSans", Generic::Sans},         {"Tms Rmn", Generic::Serif},
      {"Times New Roman", Generic::Serif}, {"Times", Generic::Serif},
      {"Courier", Generic::Mono},          {"Courier New", Generic::Mono},
      {"System Monospaced", Generic::Mono}, {"System VIO", Generic::Mono},
  };
  // Case is ignored, so "helv" gives Sans as "Helv" does. A face outside the table gives nullopt,
  // and ChooseFile then asks fontconfig for it by name.
  for (const Entry& e : kFaces) {
    if (strcasecmp(face.c_str(), e.name) == 0) return e.generic;
  }
  return std::nullopt;
}

// Frequency weights (per 1000) of a ... z and the space for the classic average width.
constexpr int kWidthWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                   56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2,  166};

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// The fontconfig configuration fonts are chosen with. It is our own rather than fontconfig's
// process-wide one, so it can be released at exit (keeping leak checkers quiet) without
// pulling the default configuration from under other users of fontconfig in the process.
class FontConfig {
 public:
  FontConfig() : config_(FcInitLoadConfigAndFonts()) {}
  ~FontConfig() {
    if (config_ != nullptr) FcConfigDestroy(config_);
  }
  FontConfig(const FontConfig&) = delete;
  FontConfig& operator=(const FontConfig&) = delete;
  FcConfig* get() const { return config_; }

 private:
  FcConfig* config_;
};

// The fonts are loaded once, on the first call. Null means that loading failed, and ChooseFile
// then gives up before it builds a pattern.
FcConfig* Config() {
  static FontConfig config;
  return config.get();
}

// A font file chosen for (face, bold, italic), with what has to be synthesised.
struct FileChoice {
  std::string file;
  int index = 0;
  bool matched = false;
  bool synthBold = false;
  bool synthItalic = false;
};

// Lists families in order of preference in a fontconfig pattern and takes the best match. An
// unknown face "Foo" is asked for first with the sans families behind it, so another family can
// still supply the file, with matched left false. Nullopt means no library, configuration, match
// or file name.
std::optional<FileChoice> ChooseFile(const std::string& face, bool bold, bool italic) {
  FcConfig* config = Config();
  if (Library() == nullptr || config == nullptr) return std::nullopt;
  const std::optional<Generic> classic = ClassicFace(face);
  FcPattern* pat = FcPatternCreate();
  // A classic name stays out of the pattern, so "Helv" goes straight to the sans list even if a
  // family of that name is installed.
  if (!classic && !face.empty()) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  for (const char* fam : FamiliesFor(classic.value_or(Generic::Sans))) {
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam));
  }
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  FcPatternDestroy(pat);
  if (match == nullptr) return std::nullopt;
  FileChoice choice;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  // The strings belong to the match pattern, so the file name is copied and the family compared
  // before FcPatternDestroy releases them.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) choice.file = reinterpret_cast<char*>(file);
  FcPatternGetInteger(match, FC_INDEX, 0, &choice.index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    choice.matched = classic.has_value() || strcasecmp(reinterpret_cast<char*>(family), face.c_str()) == 0;
  }
  // A demibold file counts as bold enough and an oblique one as slanted enough; only lighter or
  // roman files are thickened or sheared by FreeTypeFont.
  choice.synthBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  choice.synthItalic = italic && slant == FC_SLANT_ROMAN;
  FcPatternDestroy(match);
  if (choice.file.empty()) return std::nullopt;
  return choice;
}

// Font units to pixels, rounded up. The small subtraction stops floating-point noise from lifting
// an exact result: with 2048 units per em and em 16, 1536 units stay 12, while 1540 units (12.03)
// give 13.
long CeilScaled(long units, double em, long upem) {
  return static_cast<long>(std::ceil(static_cast<double>(units) * em / static_cast<double>(upem) - 1e-6));
}
long RoundScaled(long units, double em, long upem) {
  return std::lround(static_cast<double>(units) * em / static_cast<double>(upem));
}

class FreeTypeFont final : public FontInstance {
 public:
  FreeTypeFont(FT_Face face, const FileChoice& choice, const FontSpec& request, double emX, double emY)
      : face_(face), choice_(choice), emX_(emX), emY_(emY) {
    // The new size has to be active first, because FT_Set_Char_Size changes the face's active
    // size. At 72 dpi a point equals a pixel, so the em goes in directly as 26.6 fixed point: 14.5
    // pixels become 928.
    FT_New_Size(face_, &size_);
    FT_Activate_Size(size_);
    FT_Set_Char_Size(face_, static_cast<FT_F26Dot6>(std::lround(emX_ * 64)),
                     static_cast<FT_F26Dot6>(std::lround(emY_ * 64)), 72, 72);
    activate();
    // Runs last because it measures the average width by loading glyphs at the size just set.
    computeMetrics(request);
  }
  ~FreeTypeFont() override { FT_Done_Size(size_); }

  const FONTMETRICS& metrics() const override { return metrics_; }

  int measureAdvance(unsigned char c) override { return load(c).advance; }
  const GlyphImage& glyph(unsigned char c) override { return render(c).image; }
  // Bytes held by the rendered glyphs.
  std::size_t bytes() const { return bytes_; }
  const std::string& file() const override { return choice_.file; }
  int faceIndex() const override { return choice_.index; }
  unsigned glyphIndex(unsigned char c) override {
    if (c < 0x20 || c == 0x7F) return 0;
    return FT_Get_Char_Index(face_, Cp850ToUnicode(c));
  }
  double emX() const override { return emX_; }
  double emY() const override { return emY_; }
  bool synthBold() const override { return choice_.synthBold; }
  bool synthItalic() const override { return choice_.synthItalic; }

 private:
  // A character's advance is found when it is first measured; its image only when it is
  // first drawn, since most fonts measure far more than they draw.
  struct Cached {
    bool loaded = false;
    bool rendered = false;
    int advance = 0;
    GlyphImage image;
  };

  // Faces are shared between sizes, and the transform belongs to the face.
  void activate() {
    FT_Activate_Size(size_);
    if (choice_.synthItalic) {
      FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // slant of about 12 degrees
      FT_Set_Transform(face_, &shear, nullptr);
    } else {
      // Clears the shear that a synthesised italic of the same file may have left on the shared
      // face.
      FT_Set_Transform(face_, nullptr, nullptr);
    }
  }

  // Loads the outline of c into the face's glyph slot (emboldened when that is synthesised);
  // null for control codes, which take no room and draw nothing, and for missing glyphs.
  FT_GlyphSlot loadOutline(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return nullptr;
    activate();
    const FT_UInt index = FT_Get_Char_Index(face_, Cp850ToUnicode(c));
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_GlyphSlot slot = face_->glyph;
    if (choice_.synthBold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      const FT_Pos strength = std::max<FT_Pos>(64, static_cast<FT_Pos>(emY_ * 64 / 24));
      FT_Outline_EmboldenXY(&slot->outline, strength, 0);
      slot->advance.x += strength;
    }
    return slot;
  }

  Cached& load(unsigned char c) {
    Cached& g = glyphs_[c];
    if (g.loaded) return g;
    g.loaded = true;
    if (FT_GlyphSlot slot = loadOutline(c)) g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    return g;
  }

  Cached& render(unsigned char c) {
    Cached& g = glyphs_[c];
    if (g.rendered) return g;
    g.rendered = g.loaded = true;
    FT_GlyphSlot slot = loadOutline(c);
    if (slot == nullptr) return g;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.image.left = slot->bitmap_left;
    g.image.top = slot->bitmap_top;
    g.image.width = static_cast<int>(bm.width);
    g.image.rows = static_cast<int>(bm.rows);
    g.image.coverage.resize(static_cast<std::size_t>(bm.width) * bm.rows);
    bytes_ += g.image.coverage.size();
    for (unsigned r = 0; r < bm.rows; ++r) {
      const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
      std::copy(src, src + bm.width, g.image.coverage.begin() + static_cast<std::ptrdiff_t>(r) * bm.width);
    }
    return g;
  }

  void computeMetrics(const FontSpec& request) {
    FONTMETRICS& m = metrics_;
    const long upem = face_->units_per_EM > 0 ? face_->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face_, FT_SFNT_POST));
    // The maximum extents cover every glyph of the font (the Windows ascent and descent of
    // TrueType fonts), so text boxes are font-wide.
    const long ascUnits = os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinAscent : face_->bbox.yMax;
    // Tests the ascent here too, so both values come from the same source: a font with a Windows
    // ascent and a Windows descent of 0 keeps that 0. The box's minimum is negative below the
    // baseline, hence the sign change.
    const long descUnits = os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinDescent : -face_->bbox.yMin;
    std::strncpy(m.szFamilyname, face_->family_name != nullptr ? face_->family_name : "", FACESIZE - 1);
    std::strncpy(m.szFacename, request.face.c_str(), FACESIZE - 1);
    m.lMaxAscender = CeilScaled(ascUnits, emY_, upem);
    m.lMaxDescender = CeilScaled(descUnits, emY_, upem);
    m.lMaxBaselineExt = m.lMaxAscender + m.lMaxDescender;
    m.lEmHeight = std::lround(emY_);
    m.lEmInc = std::lround(emX_);
    m.lXHeight = os2 != nullptr && os2->version >= 2 && os2->sxHeight > 0 ? RoundScaled(os2->sxHeight, emY_, upem)
                                                                        : std::lround(emY_ / 2);
    m.lLowerCaseAscent = RoundScaled(face_->ascender, emY_, upem);
    m.lLowerCaseDescent = RoundScaled(-face_->descender, emY_, upem);
    m.lInternalLeading = m.lMaxBaselineExt - m.lEmHeight;
    m.lExternalLeading = os2 != nullptr ? std::max(0L, RoundScaled(os2->sTypoLineGap, emY_, upem)) : 0;
    long weighted = 0;
    long total = 0;
    for (int k = 0; k < 27; ++k) {
      // Advances are weighted by letter frequency, and adding half the total rounds the division
      // to nearest. The weights add up to 1000, so a sum of 5600 gives 6.
      weighted += static_cast<long>(advance(static_cast<unsigned char>(k < 26 ? 'a' + k : ' '))) * kWidthWeights[k];
      total += kWidthWeights[k];
    }
    m.lAveCharWidth = (weighted + total / 2) / total;
    m.lMaxCharInc = CeilScaled(face_->max_advance_width, emX_, upem);
    m.usWeightClass = (request.selection & FATTR_SEL_BOLD) ? 7 : 5;
    m.sNominalPointSize = static_cast<SHORT>(std::lround(emY_ * 72.0 / 96.0 * 10.0));
    m.sMinimumPointSize = 10;
    m.sMaximumPointSize = 7200;
    m.fsType = FT_IS_FIXED_WIDTH(face_) ? FM_TYPE_FIXED : 0;
    m.fsDefn = FM_DEFN_OUTLINE;
    m.fsSelection = request.selection & (FATTR_SEL_BOLD | FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT);
    if (post != nullptr) {
      // The font states this as a negative offset below the baseline; the sign is turned because
      // WinDrawText subtracts it from the baseline row. The minimum of 1 keeps small sizes from
      // rounding it to nothing.
      m.lUnderscorePosition = std::max(1L, RoundScaled(-post->underlinePosition, emY_, upem));
      m.lUnderscoreSize = std::max(1L, RoundScaled(post->underlineThickness, emY_, upem));
    }
    if (os2 != nullptr) {
      m.lStrikeoutPosition = std::max(1L, RoundScaled(os2->yStrikeoutPosition, emY_, upem));
      m.lStrikeoutSize = std::max(1L, RoundScaled(os2->yStrikeoutSize, emY_, upem));
    } else {
      m.lStrikeoutPosition = m.lXHeight / 2;
    }
  }

  FT_Face face_;
  FT_Size size_ = nullptr;
  FileChoice choice_;
  double emX_;
  double emY_;
  FONTMETRICS metrics_;
  std::array<Cached, 256> glyphs_;
  std::size_t bytes_ = 0;
};

// Realised fonts are kept for the next call; past these limits the cache starts afresh (no
// caller keeps a font beyond one call).
constexpr std::size_t kMaxCachedFonts = 64;
constexpr std::size_t kMaxCachedGlyphBytes = 64u << 20;
// Largest em drawn, in pixels: far beyond any text size in use, small enough that a glyph
// stays a modest bitmap.
constexpr double kMaxEmPixels = 512;

// Requests answered before, by the request itself, with what they were answered with. Text is
// measured word by word with the same fonts, so most requests are found here without building
// the catalogue's keys (which compare font file paths).
// The key holds the face in a field of its own (face names are short; longer ones are not
// kept), so looking a request up copies and allocates nothing.
struct RequestKey {
  static constexpr std::size_t kFaceBytes = 48;
  char face[kFaceBytes] = {};
  std::size_t faceLength = 0;
  USHORT selection = 0;
  double emX = 0, emY = 0;
  long baselineExtent = 0;
  std::size_t hash = 0;

  // False when the request cannot be a key (its face is too long).
  bool set(const FontSpec& r) {
    if (r.face.size() >= kFaceBytes) return false;
    std::memcpy(face, r.face.data(), r.face.size());
    faceLength = r.face.size();
    selection = r.selection;
    emX = r.emX;
    emY = r.emY;
    baselineExtent = r.baselineExtent;
    // FNV-1a over the face, then the numbers mixed in.
    std::size_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < faceLength; ++i) h = (h ^ static_cast<unsigned char>(face[i])) * 1099511628211ull;
    std::uint64_t x, y;
    std::memcpy(&x, &emX, sizeof x);
    std::memcpy(&y, &emY, sizeof y);
    for (std::uint64_t v : {x, y, std::uint64_t(selection), std::uint64_t(baselineExtent)}) {
      h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    hash = h;
    return true;
  }
  bool operator==(const RequestKey& o) const {
    return hash == o.hash && emY == o.emY && emX == o.emX && selection == o.selection &&
           baselineExtent == o.baselineExtent && faceLength == o.faceLength && std::memcmp(face, o.face, faceLength) == 0;
  }
};
struct RequestHash {
  std::size_t operator()(const RequestKey& k) const { return k.hash; }
};
struct Answer {
  FontInstance* font = nullptr;
  bool matched = false;
};
// More distinct requests than this and the table starts afresh.
constexpr std::size_t kMaxAnsweredRequests = 4096;
// The same for the files chosen per face name: documents name faces of their own (HTML's FONT
// FACE), and every new name would otherwise stay for the rest of the process.
constexpr std::size_t kMaxFileChoices = 256;

struct Registry {
  ~Registry() {
    forgetInstances();
    for (auto& [key, face] : faces) FT_Done_Face(face);
  }
  void forgetInstances() {
    answered.clear();
    instances.clear();
    ++generation;
  }
  unsigned generation = 1;
  std::unordered_map<RequestKey, Answer, RequestHash> answered;
  std::map<std::tuple<std::string, bool, bool>, std::optional<FileChoice>> choices;
  std::map<std::pair<std::string, int>, FT_Face> faces;
  std::map<std::tuple<std::string, int, long, long, bool, bool, USHORT, std::string>, std::unique_ptr<FreeTypeFont>>
      instances;
};

Registry& Fonts() {
  static Registry registry;
  return registry;
}

FT_Face OpenFace(const FileChoice& choice) {
  Registry& r = Fonts();
  const auto key = std::make_pair(choice.file, choice.index);
  auto it = r.faces.find(key);
  if (it != r.faces.end()) return it->second;
  FT_Face face = nullptr;
  if (Library() == nullptr || FT_New_Face(Library(), choice.file.c_str(), choice.index, &face) != 0) face = nullptr;
  // Faces with only fixed bitmap sizes are refused, since fonts here are scaled to any em from
  // outlines.
  if (face != nullptr && !FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    face = nullptr;
  }
  r.faces[key] = face;
  return face;
}

// The em at which a face's maximum baseline extent comes out at `extent` pixels.
double EmForExtent(FT_Face face, long extent) {
  // Uses the same height source as computeMetrics, so em and metrics rest on the same units. With
  // 2560 units in all and 2048 per em, an extent of 20 gives em 16.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const long total = os2 != nullptr && os2->usWinAscent > 0 ? os2->usWinAscent + os2->usWinDescent
                                                             : face->bbox.yMax - face->bbox.yMin;
  const double upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  return total > 0 ? static_cast<double>(extent) * upem / static_cast<double>(total) : static_cast<double>(extent);
}

}  // namespace

FontInstance* RealiseFont(const FontSpec& request, bool* matched) {
  Registry& r = Fonts();
  RequestKey asked;
  const bool keyed = asked.set(request);
  if (auto seen = keyed ? r.answered.find(asked) : r.answered.end(); seen != r.answered.end()) {
    if (matched != nullptr) *matched = seen->second.matched;
    return seen->second.font;
  }
  const bool bold = (request.selection & FATTR_SEL_BOLD) != 0;
  const bool italic = (request.selection & FATTR_SEL_ITALIC) != 0;
  const auto choiceKey = std::make_tuple(request.face, bold, italic);
  auto c = r.choices.find(choiceKey);
  if (c == r.choices.end()) {
    if (r.choices.size() >= kMaxFileChoices) r.choices.clear();
    c = r.choices.emplace(choiceKey, ChooseFile(request.face, bold, italic)).first;
  }
  if (!c->second) return nullptr;
  const FileChoice& choice = *c->second;
  FT_Face face = OpenFace(choice);
  if (face == nullptr) return nullptr;
  if (matched != nullptr) *matched = choice.matched;
  double emY = request.emY;
  double emX = request.emX;
  if (request.baselineExtent > 0) {
    emY = EmForExtent(face, request.baselineExtent);
    emX = emY;
  }
  emY = std::clamp(emY, 1.0, kMaxEmPixels);
  emX = std::clamp(emX > 0 ? emX : emY, 1.0, kMaxEmPixels);
  const auto key = std::make_tuple(choice.file, choice.index, std::lround(emX * 64), std::lround(emY * 64), bold,
                                   italic, static_cast<USHORT>(request.selection), request.face);
  auto it = r.instances.find(key);
  if (it == r.instances.end()) {
    std::size_t bytes = 0;
    for (const auto& [k, font] : r.instances) bytes += font->bytes();
    if (r.instances.size() >= kMaxCachedFonts || bytes > kMaxCachedGlyphBytes) r.forgetInstances();
    it = r.instances.emplace(key, std::make_unique<FreeTypeFont>(face, choice, request, emX, emY)).first;
  }
  FontInstance* font = it->second.get();
  // A request that never equals itself (an em that is not a number) is not kept.
  if (keyed && asked == asked) {
    if (r.answered.size() >= kMaxAnsweredRequests) r.answered.clear();
    r.answered.emplace(std::move(asked), Answer{font, choice.matched});
  }
  return font;
}

unsigned FontGeneration() { return Fonts().generation; }

const FontSpec& DefaultFontSpec() {
  static const FontSpec request = [] {
    // The classic system font has a cell of 8 x 16 (average width 6 plus 2, baseline extent
    // 16); the sans family reaches it at some whole pixel em, which is searched for so a
    // different installed family still gets the nearest match.
    FontSpec s;
    s.face = "System";
    s.emX = s.emY = 14;
    long bestScore = -1;
    for (int em = 10; em <= 20; ++em) {
      FontSpec probe = s;
      probe.emX = probe.emY = em;
      FontInstance* f = RealiseFont(probe);
      if (f == nullptr) break;
      // Height errors weigh four times as much as width errors: extent 17 with width 6 scores 4,
      // extent 16 with width 7 scores 1 and wins. On a tie the smaller em stays.
      const long score = std::labs(f->metrics().lMaxBaselineExt - 16) * 4 + std::labs(f->metrics().lAveCharWidth - 6);
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        s.emX = s.emY = em;
      }
      if (score == 0) break;
    }
    return s;
  }();
  return request;
}

double FaceScale(const std::string& face) {
  if (strcasecmp(face.c_str(), "System") != 0 && strcasecmp(face.c_str(), "System Proportional") != 0) return 1.0;
  // Ten points at 96 dpi are 13.33 pixels, so if the search settled on em 14 the factor is 1.05.
  return DefaultFontSpec().emY / (10.0 * 96.0 / 72.0);
}

const std::vector<std::string>& CatalogFaces() {
  // Each name is also in ClassicFace's table, so it resolves through a generic family. Reordering
  // the list changes the lMatch a face is known by.
  static const std::vector<std::string> kFaces = {"System Proportional", "System Monospaced", "Courier", "Helv",
                                                  "Tms Rmn", "Helvetica", "Times New Roman", "Courier New",
                                                  "System"};
  return kFaces;
}

}  // namespace pm::gpi
