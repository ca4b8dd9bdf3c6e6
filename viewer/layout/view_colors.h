// The colours and background image of a viewer window that a document sets (BODY), part of the
// window's view record.
#pragma once

#include <cstdint>

struct c_bitmap;

struct LSViewColors {
    int32_t background = 8;  // toolkit colour index
    int32_t light = 0;       // light shade for three-dimensional edges
    int32_t dark = 9;        // dark shade
    int32_t backgroundShown = 0;    // 1: the BODY has a background image
    int32_t backgroundPresent = 0;  // 1: that image was loaded from a file
    c_bitmap* backgroundBitmap = nullptr;  // owned by the window's image list

    // The colours of a new document: pale grey with white and dark grey shades, no image.
    void reset() { *this = LSViewColors{}; }
};
