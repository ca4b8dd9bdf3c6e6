/*
 * Loads and saves PNG pictures, compares two of them pixel by pixel and draws their differences.
 * Each differing pixel is hard or soft: it is soft when isAntiAliased accepts it in either
 * picture, tried with the two pictures in both roles. compareImages counts both kinds,
 * snapshotMatches turns the counts into a verdict, and diffImage repeats the classification to
 * colour the pixels. The pixel tests index both pictures with the same coordinates, so equal sizes
 * must be established first.
 */
#include "image_compare.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>

#include "pm/png.h"

namespace snapshots {

bool loadPng(const std::string& path, Image* image) {
    // libpng's simplified reader: unlike cairo's, it takes pictures taller than 32767 rows.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it: three
    // bytes per pixel here.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    Image out(int(png.width), int(png.height), 0);
    // The rows are packed without padding, so pixel i starts at byte 3 * i. The caller's image is
    // assigned only after everything has succeeded and keeps its old content on failure.
    for (size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = uint32_t(bytes[3 * i]) << 16 | uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
    *image = std::move(out);
    return true;
}

bool savePng(const std::string& path, const Image& image) {
    return pm::WritePng(path, image.width, image.height, [&](pm::LONG row, pm::ULONG* rgb) {
        for (int x = 0; x < image.width; ++x) rgb[x] = image.at(x, int(row));
        return true;
    });
}

namespace {

// Luma in thousandths, enough to order neighbours by brightness.
int brightness(uint32_t p) { return int((p >> 16) & 255) * 299 + int((p >> 8) & 255) * 587 + int(p & 255) * 114; }

// More than two of the eight neighbours have the pixel's own colour.
bool hasManySiblings(const Image& image, int x, int y) {
    uint32_t own = image.at(x, y);
    // A pixel on the border of the picture counts as having one sibling already.
    int same = (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) ? 1 : 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if ((dx || dy) && nx >= 0 && ny >= 0 && nx < image.width && ny < image.height &&
                image.at(nx, ny) == own)
                ++same;
        }
    // The head start of one lets a corner pixel, which has just three neighbours, pass with two of
    // its own colour.
    return same > 2;
}

// The largest difference in any one channel: 0x102030 against 0x102833 gives 8, from green. The
// channels become int before subtracting, because unsigned values would wrap around.
int channelDelta(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {16, 8, 0}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

}  // namespace

bool isAntiAliased(const Image& image, const Image& other, int x, int y) {
    uint32_t own = image.at(x, y);
    int ownLight = brightness(own);
    // Both extremes start at 0, so only a strictly darker or brighter neighbour is recorded. For a
    // grey 0x808080 between black and white the deltas are -128000 and +127000, and both are
    // found.
    int same = 0, darkest = 0, brightest = 0;
    int darkX = -1, darkY = -1, brightX = -1, brightY = -1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            uint32_t p = image.at(nx, ny);
            if (p == own) {
                // A third neighbour of the same colour means a flat area or a solid stroke, not a
                // blended edge.
                if (++same > 2) return false;
                continue;
            }
            int delta = brightness(p) - ownLight;
            if (delta < darkest) darkest = delta, darkX = nx, darkY = ny;
            if (delta > brightest) brightest = delta, brightX = nx, brightY = ny;
        }
    // An edge pixel lies between two tones; a black pixel on white has no darker neighbour and
    // fails here.
    if (darkX < 0 || brightX < 0) return false;
    // The same neighbour must lie in a flat area in both pictures; a dark one flat in one picture
    // and a bright one flat in the other do not suffice.
    return (hasManySiblings(image, darkX, darkY) && hasManySiblings(other, darkX, darkY)) ||
           (hasManySiblings(image, brightX, brightY) && hasManySiblings(other, brightX, brightY));
}

ImageDiff compareImages(const Image& reference, const Image& candidate) {
    ImageDiff diff;
    diff.sameSize = reference.width == candidate.width && reference.height == candidate.height;
    // The counts stay 0 here although nothing was compared, so callers must look at sameSize
    // before trusting them.
    if (!diff.sameSize) return diff;
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            if (channelDelta(reference.at(x, y), candidate.at(x, y)) == 0) continue;
            if (isAntiAliased(reference, candidate, x, y) || isAntiAliased(candidate, reference, x, y)) {
                ++diff.softPixels;
            } else {
                // The old count is 0 only once, so this keeps the first hard pixel in row order;
                // without one the position stays -1, -1.
                if (diff.hardPixels++ == 0) diff.firstHardX = x, diff.firstHardY = y;
            }
        }
    return diff;
}

// With the default share a 200 x 100 picture may have 200 soft pixels, while a single hard one
// fails it.
bool snapshotMatches(const ImageDiff& diff, const Image& reference, double softShare) {
    return diff.sameSize && diff.hardPixels == 0 &&
           double(diff.softPixels) <= softShare * double(reference.width) * double(reference.height);
}

Image diffImage(const Image& reference, const Image& candidate) {
    Image out(reference.width, reference.height, 0xFFFFFF);
    // Pictures of different sizes yield just the faded reference, because candidate.at could then
    // read outside its pixels.
    bool comparable = reference.width == candidate.width && reference.height == candidate.height;
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            uint32_t r = reference.at(x, y);
            int grey = 192 + brightness(r) / 4000;  // faded to 192 ... 255
            // The multiplication copies the grey into all three channels: 0x808080 has brightness
            // 128000, so grey is 192 + 32 = 224 and p is 0xE0E0E0.
            uint32_t p = uint32_t(grey) * 0x010101;
            if (comparable && r != candidate.at(x, y))
                p = isAntiAliased(reference, candidate, x, y) || isAntiAliased(candidate, reference, x, y)
                        ? 0xFFC000
                        : 0xFF0000;
            out.at(x, y) = p;
        }
    return out;
}

}  // namespace snapshots
