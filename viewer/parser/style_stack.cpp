/*
 * Keeps saved styles in a fixed array; a failed push or pop changes nothing.
 */
#include "parser/style_stack.h"

int32_t LCStack::pushStyle(const LSTextStyle& style) {
    if (count_ >= kStyleStackSize) return -1;
    styles_[count_++] = style;
    return 0;
}

const LSTextStyle* LCStack::popStyle() {
    if (count_ == 0) return nullptr;
    return &styles_[--count_];
}
