// A colour of the document: red, green and blue bound to a toolkit colour number of one toolkit
// instance, with the lighter and darker shades used for three-dimensional edges.
#pragma once

#include <cstdint>

class LCRGBColor {
public:
    // Every field starts as -1 ("none").
    LCRGBColor() = default;

    // Sets the colour and maps it to a toolkit colour of `instance`: an existing fixed or user
    // colour, else the next free user colour. Returns the colour number, -1 when none is left.
    int16_t set(int16_t red, int16_t green, int16_t blue, int16_t instance);
    // Back to "none" (all fields -1).
    void reset();

    // Colour numbers of the shades: each channel + 50 (at most 255), and each channel - 50 (+ 50
    // where that would be negative). -1 for a colour that is not set, or a shade that cannot be
    // mapped.
    int16_t lighter() const;
    int16_t darker() const;

    int16_t red() const { return red_; }
    int16_t green() const { return green_; }
    int16_t blue() const { return blue_; }
    int16_t index() const { return index_; }
    int16_t instance() const { return instance_; }

private:
    int16_t red_ = -1;
    int16_t green_ = -1;
    int16_t blue_ = -1;
    int16_t index_ = -1;
    int16_t instance_ = -1;
};

// Toolkit colour number of an RGB value for `instance`, allocating a user colour when needed;
// -1 when the value has none and all user colours are in use.
int16_t mapToolkitColor(int16_t instance, int16_t red, int16_t green, int16_t blue);

// The shade channel values (exposed for tests).
int16_t lighterChannel(int16_t value);
int16_t darkerChannel(int16_t value);
