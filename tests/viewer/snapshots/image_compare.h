// Comparing a rendered page with its reviewed snapshot. Backgrounds, rules, bullets and images
// are drawn without anti-aliasing and must match pixel for pixel; text is anti-aliased by
// FreeType, whose output varies a little between font and library versions, so a difference
// is forgiven where the pixel is an anti-aliased edge in either picture, up to a bounded share
// of the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snapshots {

// An RGB picture, rows top first, each pixel 0xRRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads a PNG; false when it cannot be read.
bool loadPng(const std::string& path, Image* image);
// Writes a PNG through pm's writer; false on failure.
bool savePng(const std::string& path, const Image& image);

// How two pictures differ.
struct ImageDiff {
    bool sameSize = false;
    long hardPixels = 0;  // differ where neither picture has an anti-aliased edge
    long softPixels = 0;  // differ on an anti-aliased edge of one of them
    int firstHardX = -1, firstHardY = -1;
};

// True when the pixel is an anti-aliased edge of `image`: few neighbours of its own colour, a
// darker and a brighter neighbour, and one of those inside a flat area of both pictures.
bool isAntiAliased(const Image& image, const Image& other, int x, int y);

// Compares candidate with reference pixel by pixel (nothing when the sizes differ).
ImageDiff compareImages(const Image& reference, const Image& candidate);

// The snapshot rule: same size, no hard difference, soft differences on at most softShare of
// the pixels.
bool snapshotMatches(const ImageDiff& diff, const Image& reference, double softShare = 0.01);

// A picture for a person: the reference faded, hard differences red, soft ones yellow.
Image diffImage(const Image& reference, const Image& candidate);

}  // namespace snapshots
