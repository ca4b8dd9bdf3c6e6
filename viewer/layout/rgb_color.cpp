/*
 * Turns RGB values into toolkit colour numbers through the shared call table, looking for an
 * existing colour first so that a free user colour is taken only when none matches.
 */
#include "layout/rgb_color.h"

#include "layout/toolkit_calls.h"

int16_t mapToolkitColor(int16_t instance, int16_t red, int16_t green, int16_t blue) {
    const LSToolkitCalls& calls = toolkitCalls();
    int16_t index = calls.getUsercolor ? calls.getUsercolor(instance, red, green, blue) : -1;
    if (index == -1 && calls.setNextUsercolor) index = calls.setNextUsercolor(instance, red, green, blue);
    return index;
}

int16_t lighterChannel(int16_t value) { return value + 50 > 255 ? 255 : int16_t(value + 50); }

// A channel too dark to lose 50 gains 50 instead: 30 gives 80, while 50 gives 0.
int16_t darkerChannel(int16_t value) { return value - 50 < 0 ? int16_t(value + 50) : int16_t(value - 50); }

int16_t LCRGBColor::set(int16_t red, int16_t green, int16_t blue, int16_t instance) {
    red_ = red;
    green_ = green;
    blue_ = blue;
    instance_ = instance;
    index_ = mapToolkitColor(instance, red, green, blue);
    return index_;
}

void LCRGBColor::reset() { red_ = green_ = blue_ = index_ = instance_ = -1; }

// Tests the stored red, not the index, so a colour that failed to map can still yield a shade.
int16_t LCRGBColor::lighter() const {
    if (red_ == -1) return -1;
    return mapToolkitColor(instance_, lighterChannel(red_), lighterChannel(green_), lighterChannel(blue_));
}

int16_t LCRGBColor::darker() const {
    if (red_ == -1) return -1;
    return mapToolkitColor(instance_, darkerChannel(red_), darkerChannel(green_), darkerChannel(blue_));
}
