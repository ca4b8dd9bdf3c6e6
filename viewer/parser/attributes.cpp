/*
 * Cuts the rest of a tag into name and value pairs and answers lookups on them. parseAttributes
 * copies the tag into text_ and splits it in place with zero bytes, so names_ and values_ point
 * into that buffer and the getters search them through find. A pointer handed out keeps its text
 * only until the next parseAttributes on the same object.
 */
#include "parser/attributes.h"

#include <cstring>
#include <strings.h>

#include "parser/entities.h"
#include "parser/input.h"

namespace {

// The cast keeps bytes from 0x80 up out of the range where char is signed. Zero counts as space,
// so callers test for the terminator themselves.
bool isSpace(char c) { return uint8_t(c) <= 0x20; }

bool isDelimiter(char c) {
    return isSpace(c) || c == '"' || c == '\'' || c == ';' || c == '<' || c == '=' || c == '>';
}

}  // namespace

int32_t leadingInt(const char* text) {
    const char* p = text;
    while (*p && isSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t value = 0;
    while (*p >= '0' && *p <= '9') {
        // Growth stops once the value reaches INT32_MAX, so the 64-bit sum cannot overflow:
        // "99999999999" stops at 9999999999 and is then cut to 2147483647.
        if (value < INT32_MAX) value = value * 10 + (*p - '0');
        ++p;
    }
    if (value > INT32_MAX) value = INT32_MAX;
    return int32_t(negative ? -value : value);
}

void LCAttributes::parseAttributes() {
    count_ = 0;
    if (input_ == nullptr) return;
    int32_t start = input_->position();
    bool directEnd = start < input_->length() && input_->data()[start] == '>';
    // skipTag runs even for a direct '>', so the input still moves on and only the splitting is
    // left out.
    if (input_->skipTag() == nullptr || directEnd) return;
    int32_t taken = input_->position() - start;
    if (taken > kAttributeTextSize - 2) taken = kAttributeTextSize - 2;
    std::memcpy(text_, input_->data() + start, size_t(taken));
    text_[taken] = ' ';
    text_[taken + 1] = 0;

    // The text ends with a space and a zero byte, so every scan below meets a delimiter before
    // the terminator.
    char* p = text_;
    char* end = text_ + taken + 1;
    auto skipSpace = [&] {
        while (p < end && isSpace(*p)) ++p;
    };
    while (count_ < kMaxAttributes) {
        skipSpace();
        if (p >= end) break;
        // The first character is taken unchecked, so each round advances even on a stray
        // delimiter.
        char* name = p++;
        while (p < end && !isDelimiter(*p)) ++p;
        char delimiter = *p;
        *p = 0;
        if (p < end) ++p;
        names_[count_] = name;
        values_[count_] = end;  // the terminator: an empty value
        ++count_;
        // In "WIDTH = 5" the name ends at the space, so the '=' is looked for behind it. Without
        // one the attribute keeps its empty value and the next round starts at p.
        if (delimiter != '=') {
            skipSpace();
            if (p >= end || *p != '=') continue;
            ++p;
        }
        skipSpace();
        if (p >= end) break;
        char* value = p;
        if (*p == '"' || *p == '\'') {
            char quote = *p++;
            value = p;
            while (p < end && *p != quote) ++p;
        } else {
            while (p < end && !isDelimiter(*p)) ++p;
        }
        values_[count_ - 1] = value;
        if (p < end) *p++ = 0;
    }
}

const char* LCAttributes::find(const char* name) const {
    for (int32_t i = 0; i < count_; ++i) {
        if (strcasecmp(names_[i], name) == 0) return values_[i];
    }
    return nullptr;
}

int32_t LCAttributes::getAttrString(const char* name, char* buffer, int32_t size) const {
    if (size < 1) return find(name) ? 0 : -1;
    buffer[0] = 0;
    const char* value = find(name);
    if (value == nullptr) return -1;
    copyDecoded(buffer, value, size_t(size));
    buffer[size - 1] = 0;
    return 0;
}

int32_t LCAttributes::getAttrPointer(const char* name, const char** value) const {
    *value = find(name);
    return *value ? 0 : -1;
}

int32_t LCAttributes::hasAttr(const char* name, int32_t* flag) const {
    *flag = find(name) ? 1 : 0;
    return *flag ? 0 : -1;
}

int32_t LCAttributes::getAttrInt(const char* name, int32_t* value) const {
    const char* text = find(name);
    if (text == nullptr) {
        *value = -1;
        return -1;
    }
    *value = text[0] ? leadingInt(text) : -1;
    return 0;
}
