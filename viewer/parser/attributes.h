// The attribute list of the tag being handled: a copy of the tag's text cut into (name, value)
// pairs, read by the element handlers.
#pragma once

#include <cstdint>

class LCInput;

inline constexpr int kMaxAttributes = 64;
inline constexpr int kAttributeTextSize = 5120;

class LCAttributes {
public:
    explicit LCAttributes(LCInput* input = nullptr) : input_(input) {}
    void setInput(LCInput* input) { input_ = input; }

    // Copies the rest of the tag (from the input position to its '>', at most 5118 bytes) and
    // splits it into at most 64 attributes; the input moves behind the '>'. A tag without
    // attributes, or without a '>', gives none.
    void parseAttributes();
    // Forgets the attributes (a handler called without a tag of its own).
    void clear() { count_ = 0; }

    // Each returns 0 when the attribute exists (names compared without regard to case, the
    // first of a name counts) and -1 when not.
    // Copies the value with references decoded, cut at size - 1 (empty when missing).
    int32_t getAttrString(const char* name, char* buffer, int32_t size) const;
    // The raw value inside the copy (null when missing).
    int32_t getAttrPointer(const char* name, const char** value) const;
    // *flag = 1 when present, else 0.
    int32_t hasAttr(const char* name, int32_t* flag) const;
    // The decimal number at the start of the value (sign allowed, no digits give 0); -1 for an
    // empty value and for a missing attribute.
    int32_t getAttrInt(const char* name, int32_t* value) const;

    int32_t count() const { return count_; }
    const char* name(int32_t i) const { return names_[i]; }
    const char* value(int32_t i) const { return values_[i]; }

private:
    const char* find(const char* name) const;

    LCInput* input_;
    int32_t count_ = 0;
    char text_[kAttributeTextSize] = {};
    const char* names_[kMaxAttributes] = {};
    const char* values_[kMaxAttributes] = {};
};

// The number at the start of a text as attribute values are read: whitespace skipped, an
// optional sign, decimal digits (anything after them ignored, none give 0). Saturates instead
// of overflowing.
int32_t leadingInt(const char* text);
