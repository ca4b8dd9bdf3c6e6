// The parser's stack of saved text styles (32 records, copied in and out by value).
#pragma once

#include <cstdint>

#include "layout/text_style.h"

inline constexpr int kStyleStackSize = 32;

class LCStack {
public:
    // Saves a copy; -1 when all 32 places are taken.
    int32_t pushStyle(const LSTextStyle& style);
    // The style saved last, removed from the stack (valid until the next push), or null.
    const LSTextStyle* popStyle();
    void clear() { count_ = 0; }
    int32_t count() const { return count_; }
    int32_t capacity() const { return kStyleStackSize; }

private:
    int32_t count_ = 0;
    LSTextStyle styles_[kStyleStackSize];
};
