// The toolkit services the parser and the style code call (user colours, the window name and
// its background erasing).
// They are reached through one table so that the viewer's parsing can run and be tested without
// windows; an entry that is null means the service is not available (colours then stay unmapped
// and the window name is not set).
#pragma once

#include <cstdint>

struct LSToolkitCalls {
    // Colour number that draws exactly this RGB value, among the fixed and the instance's user
    // colours, or -1.
    int16_t (*getUsercolor)(int16_t instance, int16_t red, int16_t green, int16_t blue);
    // Stores the RGB value in the instance's next free user colour; its number, or -1 when full.
    int16_t (*setNextUsercolor)(int16_t instance, int16_t red, int16_t green, int16_t blue);
    // Frees all user colours of the instance.
    void (*deleteUsercolors)(int16_t instance);
    // Sets the name (title) of a toolkit window.
    void (*setWindowName)(int16_t window, const char* name);
    // Switches the erasing of a window's background before painting on (1) or off (0).
    void (*eraseBackground)(int16_t window, int16_t flag);
};

// The table in use; its entries may be replaced (by the library start-up or by tests).
LSToolkitCalls& toolkitCalls();
