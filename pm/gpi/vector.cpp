/*
 * Draws lines, boxes, polygons, text and images through cairo on surfaces that are not image
 * surfaces. IsVectorTarget tells such targets apart; the caller then makes a VectorCanvas, which
 * owns the cairo context and clips it to the visible rectangles, and passes it to the drawing
 * functions. Most of these build a path and hand it to `fill` or `stroke`, which use up the path
 * even when the ink draws nothing. The context is shared between calls, so line width, caps and
 * dashes persist until set again. Coordinates are device pixels: strokes go through pixel centres,
 * areas along pixel edges.
 */
#include "gpi/vector.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "base/codepage.h"
#include "gpi/bitmap_store.h"

namespace pm::gpi {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The colour holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 becomes
// 1.0, about 0.5 and 0.
void SetRgb(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// The outline of a rounded box between x0 ... x1 and y0 ... y1 with corner radii a and b.
void RoundedPath(cairo_t* cr, double x0, double y0, double x1, double y1, double a, double b) {
  cairo_new_path(cr);
  // Square corners need no arcs, and scaling by a zero radius would put the cairo context into an
  // error state.
  if (a <= 0 || b <= 0) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    return;
  }
  // Draws a unit circle's arc under a scaled matrix to get an elliptical corner. The matrix is
  // restored at once, so a later stroke keeps an even width; the path itself survives the restore.
  auto corner = [&](double cx, double cy, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, a, b);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
  };
  // The corners run clockwise from the upper right, since cairo's angles grow clockwise when y
  // points down. Each arc is joined to the previous one by a straight line, which forms the sides.
  corner(x1 - a, y0 + b, -kPi / 2, 0);
  corner(x1 - a, y1 - b, 0, kPi / 2);
  corner(x0 + a, y1 - b, kPi / 2, kPi);
  corner(x0 + a, y0 + b, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// cairo faces of font files, opened by cairo itself so its sizing never touches the faces the
// pixel renderer uses.
cairo_font_face_t* CairoFace(const FontInstance& font) {
  // The map keeps each face for the life of the process and owns it, so callers must not destroy
  // what they get. Bold and oblique synthesis are part of the key because they are set on the face
  // itself.
  static std::map<std::tuple<std::string, int, bool, bool>, cairo_font_face_t*> faces;
  const auto key = std::make_tuple(font.file(), font.faceIndex(), font.synthBold(), font.synthItalic());
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(font.file().c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, font.faceIndex());
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  unsigned synth = 0;
  if (font.synthBold()) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
  if (font.synthItalic()) synth |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
  if (synth != 0) cairo_ft_font_face_set_synthesize(face, synth);
  faces.emplace(key, face);
  return face;
}

}  // namespace

// A target without a surface counts as not vector, so DrawString sends it to the pixel canvas.
bool IsVectorTarget(const DrawTarget& target) {
  return target.surface != nullptr && cairo_surface_get_type(target.surface) != CAIRO_SURFACE_TYPE_IMAGE;
}

// Clips to the target's rectangles, each cut by `extraClip` when there is one, and collects their
// union in `bounds_`. The target's surface must be valid.
VectorCanvas::VectorCanvas(const DrawTarget& target, const DeviceRect* extraClip)
    : originX_(target.originX), originY_(target.originY) {
  cr_ = cairo_create(target.surface);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_new_path(cr_);
  for (const DeviceRect& c : target.clip) {
    const DeviceRect r = extraClip != nullptr ? Intersect(c, *extraClip) : c;
    if (r.empty()) continue;
    cairo_rectangle(cr_, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    bounds_ = Union(bounds_, r);
  }
  // Clipping also clears the path, so the first drawing starts empty. Overlapping rectangles stay
  // visible under cairo's default winding rule.
  cairo_clip(cr_);  // nothing visible when no rectangle was added
}

VectorCanvas::~VectorCanvas() { cairo_destroy(cr_); }

// Sets the paint for the next fill; false means the ink draws nothing and the caller must discard
// its path.
bool VectorCanvas::source(const Ink& ink) {
  if (ink.mix == FM_LEAVEALONE) return false;
  if (ink.pattern == PATSYM_DEFAULT || ink.pattern == PATSYM_SOLID) {
    SetRgb(cr_, ink.fg);
    return true;
  }
  // Every pattern repeats within 8 x 8 pixels: one tile, aligned like the pixel patterns.
  const bool back = ink.backMix != BM_LEAVEALONE && ink.backMix != BM_DEFAULT;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  const int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < 8; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < 8; ++x) {
      // The tile repeats from device (0, 0), but the pattern is tied to the space's origin with y
      // up. With `originX` 3, tile column 3 asks for pattern column 0, so neighbouring fills join
      // without a seam.
      const bool fore = PatternBit(ink.pattern, static_cast<long long>(x) - originX_, static_cast<long long>(originY_) - y);
      row[x] = fore ? 0xFF000000u | ink.fg : back ? 0xFF000000u | ink.bg : 0u;
    }
  }
  // Cairo has to be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr_, p);
  // The context holds its own reference to the pattern, and the pattern one to the tile, so both
  // can be released here.
  cairo_pattern_destroy(p);
  cairo_surface_destroy(tile);
  return true;
}

void VectorCanvas::fill(const Ink& ink) {
  if (source(ink)) {
    cairo_fill(cr_);
  } else {
    // The unused path is dropped, or it would be added to the next shape.
    cairo_new_path(cr_);
  }
}

// Uses the plain foreground colour and ignores the ink's pattern. Line width, cap, join and dash
// must have been set by the caller.
void VectorCanvas::stroke(const Ink& ink) {
  if (ink.mix == FM_LEAVEALONE) {
    cairo_new_path(cr_);
    return;
  }
  SetRgb(cr_, ink.fg);
  cairo_stroke(cr_);
}

// Draws connected lines `pen` pixels wide. An empty `pattern` means a solid line; otherwise each
// entry is one pixel on or off, and `stylePos` is how far along the pattern the line starts.
void VectorPolyline(VectorCanvas& v, const std::vector<DevPoint>& points, int pen, const std::vector<bool>& pattern,
                    long long stylePos, const Ink& ink) {
  cairo_t* cr = v.cr();
  if (points.empty()) return;
  cairo_new_path(cr);
  if (!pattern.empty()) {
    // On/off runs of the line type, in pixels, started where the pattern stands.
    std::vector<double> runs;
    bool on = pattern[0];
    double length = 0;
    for (bool bit : pattern) {
      if (bit != on) {
        runs.push_back(length);
        on = bit;
        length = 0;
      }
      length += 1;
    }
    runs.push_back(length);
    // Cairo's dash list starts with an "on" run, so a pattern starting off gets an "on" run of
    // length 0: off, off, on, on becomes 0, 2, 2.
    if (!pattern[0]) runs.insert(runs.begin(), 0.0);
    // Cairo swaps on and off at each repeat of an odd list. A closing run of 0 keeps the phase: 2,
    // 1, 2 becomes 2, 1, 2, 0, still five pixels long.
    if (runs.size() % 2 != 0) runs.push_back(0.0);
    bool anyOn = false;
    for (std::size_t i = 0; i < runs.size(); i += 2) anyOn = anyOn || runs[i] > 0;
    if (!anyOn) return;  // an invisible line
    cairo_set_dash(cr, runs.data(), static_cast<int>(runs.size()),
                   static_cast<double>(stylePos % static_cast<long long>(pattern.size())));
    // Square caps would lengthen every dash and close the gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  } else {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);  // both end pixels are covered
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(cr, pen);
  // Half a pixel is added to run through pixel centres, so a line one pixel wide covers whole
  // pixels.
  cairo_move_to(cr, static_cast<double>(points[0].x) + 0.5, static_cast<double>(points[0].y) + 0.5);
  for (std::size_t i = 1; i < points.size(); ++i) {
    cairo_line_to(cr, static_cast<double>(points[i].x) + 0.5, static_cast<double>(points[i].y) + 0.5);
  }
  // A single point becomes a line of length zero, which the square cap widens to a dot.
  if (points.size() == 1) cairo_line_to(cr, static_cast<double>(points[0].x) + 0.5, static_cast<double>(points[0].y) + 0.5);
  v.stroke(ink);
  // The other functions that stroke do not set a dash, so it must not outlive this call.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void VectorBox(VectorCanvas& v, const RoundBox& box, int pen, const Ink* fill, const Ink* outline) {
  cairo_t* cr = v.cr();
  const double ex = static_cast<double>(box.right - box.left);
  const double ey = static_cast<double>(box.bottom - box.top);
  const bool round = box.hRound > 0 && box.vRound > 0;
  // The rounding is the full width of the corner ellipse, limited to the box. Between left 10 and
  // right 19, a rounding of 20 is cut to 9 and gives radius 5, half of the ten pixels.
  const double a = round ? (std::min(static_cast<double>(box.hRound), ex) + 1) / 2 : 0;
  const double b = round ? (std::min(static_cast<double>(box.vRound), ey) + 1) / 2 : 0;
  const double x0 = static_cast<double>(box.left), y0 = static_cast<double>(box.top);
  // The box's right and bottom pixels belong to it, so the outer edges lie one further: left 10
  // and right 19 span 10 to 20.
  const double x1 = static_cast<double>(box.right) + 1, y1 = static_cast<double>(box.bottom) + 1;
  // The interior comes first, so the outline lies on top of it. Either pointer may be null to
  // leave that part out.
  if (fill != nullptr) {
    RoundedPath(cr, x0, y0, x1, y1, a, b);
    v.fill(*fill);
  }
  if (outline != nullptr) {
    // The outline lies inside the box, `pen` pixels deep.
    const double h = std::min({pen / 2.0, (x1 - x0) / 2, (y1 - y0) / 2});
    // A stroke spreads evenly to both sides of its path, so the path is moved in by half the pen:
    // pen 3 at edge 10 runs at 11.5 and covers 10 to 13. For a box thinner than two pens, `h` is
    // limited so that the stroke just fills it.
    RoundedPath(cr, x0 + h, y0 + h, x1 - h, y1 - h, std::max(a - h, 0.0), std::max(b - h, 0.0));
    cairo_set_line_width(cr, 2 * h);
    v.stroke(*outline);
  }
}

// All figures go into one path, so the fill rule decides how overlaps and holes come out; separate
// fills could not leave holes.
void VectorPolygons(VectorCanvas& v, const std::vector<std::vector<DevPoint>>& figures, bool winding, const Ink& ink) {
  cairo_t* cr = v.cr();
  cairo_new_path(cr);
  for (const auto& fig : figures) {
    if (fig.empty()) continue;
    cairo_move_to(cr, static_cast<double>(fig[0].x) + 0.5, static_cast<double>(fig[0].y) + 0.5);
    for (std::size_t i = 1; i < fig.size(); ++i) {
      cairo_line_to(cr, static_cast<double>(fig[i].x) + 0.5, static_cast<double>(fig[i].y) + 0.5);
    }
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  // Filling consumes the path, so a copy is kept for stroking the boundary.
  cairo_path_t* path = cairo_copy_path(cr);
  v.fill(ink);
  // The boundary pixels belong to the area, as on the screen.
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  v.stroke(ink);
}

void VectorRect(VectorCanvas& v, const DeviceRect& r, const Ink& ink) {
  // A rectangle with reversed edges would have a negative size, which cairo would still fill.
  if (r.empty()) return;
  cairo_new_path(v.cr());
  cairo_rectangle(v.cr(), r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  v.fill(ink);
}

// Places each glyph at the pen position computed by the layout, not by cairo's own advances.
// `advances` must hold at least `count` entries.
void VectorText(VectorCanvas& v, FontInstance& font, const char* text, LONG count,
                const std::vector<long long>& advances, long long penX, long long baseline, const Ink& ink) {
  if (ink.mix == FM_LEAVEALONE || count <= 0) return;
  cairo_t* cr = v.cr();
  // Glyphs with the text they stand for, so the page keeps searchable, copyable text.
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  double x = static_cast<double>(penX);
  for (LONG i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Control codes draw no glyph but still take up their advance, so the letters after them stay
    // in place.
    if (c >= 0x20 && c != 0x7F) {
      glyphs.push_back(cairo_glyph_t{font.glyphIndex(c), x, static_cast<double>(baseline)});
      const std::string piece = Cp850ToUtf8(std::string_view(text + i, 1));
      utf8 += piece;
      // Each cluster links one glyph to its UTF-8 bytes; cairo requires the byte counts to add up
      // to the whole text. Code 0x82, an e with acute accent, takes two bytes and so gives {2, 1}.
      clusters.push_back(cairo_text_cluster_t{static_cast<int>(piece.size()), 1});
    }
    x += static_cast<double>(advances[static_cast<std::size_t>(i)]);
  }
  if (glyphs.empty()) return;
  cairo_set_font_face(cr, CairoFace(font));
  cairo_matrix_t m;
  // Separate em sizes for x and y let a character box stretch or narrow the letters.
  cairo_matrix_init_scale(&m, font.emX(), font.emY());
  cairo_set_font_matrix(cr, &m);
  cairo_font_options_t* options = cairo_font_options_create();
  // Without hinting, outlines and metrics are not fitted to a pixel grid, so the shapes scale
  // evenly.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  SetRgb(cr, ink.fg);
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(), static_cast<int>(glyphs.size()),
                         clusters.data(), static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

// Paints `w` x `h` pixels with the top left corner at device (`x`, `y`). `pixels` holds the rows
// from top to bottom without padding and must have at least `w` * `h` entries.
void VectorImage(VectorCanvas& v, int x, int y, int w, int h, const std::vector<Rgb>& pixels) {
  if (w <= 0 || h <= 0) return;
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // An image that cannot be created is skipped without drawing; its data pointer would be null.
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return;
  }
  cairo_surface_flush(img);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (int r = 0; r < h; ++r) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + r * stride);
    for (int c = 0; c < w; ++c) {
      const Rgb p = pixels[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) + static_cast<std::size_t>(c)];
      // Pixels marked `kOutside` become transparent and leave the page as it is; the rest are
      // fully opaque.
      row[c] = p == PixelImage::kOutside ? 0u : 0xFF000000u | p;
    }
  }
  cairo_surface_mark_dirty(img);
  cairo_t* cr = v.cr();
  cairo_set_source_surface(cr, img, x, y);
  // Keeps hard pixel edges when the image is enlarged, instead of blending neighbours.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  // The context still refers to the image as its source, so cairo frees it only when another
  // source is set or the context ends.
  cairo_surface_destroy(img);
}

}  // namespace pm::gpi
