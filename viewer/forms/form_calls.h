// The toolkit services form controls use: inserted controls and the operations on them, and the
// beep. They are reached through one table, which points at the toolkit, so that tests can
// build, reset and submit forms in a stand-in; a null entry means the service is not there (a
// control is then kept with its stored value and flags only, and no toolkit control is made).
#pragma once

#include <cstdint>

struct LSFormCalls {
    // Inserts a control of a kind (1 push button, 3 radio button, 4 check box, 5 entry field,
    // 9 list box, 10 drop-down list) with a style at a client position; its id, -1 on failure.
    int16_t (*insertControl)(int16_t instance, int16_t window, int16_t kind, int32_t style, int16_t x, int16_t y,
                             int16_t width, int16_t height, const char* text);
    // Moves an inserted control, keeping its size.
    int16_t (*moveControl)(int16_t instance, int16_t window, int16_t id, int16_t x, int16_t y);
    // Removes an inserted control from its window.
    int16_t (*deleteControl)(int16_t instance, int16_t window, int16_t id);
    // Text of a control: set it, its length, read it into a buffer of a size (terminated).
    int16_t (*copyText)(int16_t window, int16_t id, const char* text);
    int32_t (*textLength)(int16_t window, int16_t id);
    int16_t (*getText)(int16_t window, int16_t id, char* buffer, int16_t size);
    // Check boxes and radio buttons.
    int16_t (*checkButton)(int16_t window, int16_t id);
    int16_t (*uncheckButton)(int16_t window, int16_t id);
    // Lists: append an item (selected when state is 1), select or deselect an item, ask
    // whether an item is selected (1 or 0).
    int16_t (*addToList)(int16_t window, int16_t id, const char* text, int16_t state);
    int16_t (*setItemState)(int16_t window, int16_t id, int16_t index, int16_t state);
    int16_t (*itemState)(int16_t window, int16_t id, int16_t index);
    void (*beep)();
};

// The table in use; its entries may be replaced (tests install a stand-in).
LSFormCalls& formCalls();
