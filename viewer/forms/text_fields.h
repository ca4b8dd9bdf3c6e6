// Small text and number helpers of the form controls.
#pragma once

#include <cstdint>
#include <string>
#include <strings.h>

// The text without its leading spaces (an empty text for null).
inline std::string withoutLeadingSpaces(const char* text) {
    if (text == nullptr) return {};
    while (*text == ' ') ++text;
    return text;
}

// A size from an attribute held to 1 ... kSizeLimit (values below 1 mean none was given and
// are returned as they are).
inline int32_t heldSize(int32_t v, int32_t limit) { return v < 1 ? v : v > limit ? limit : v; }

// A pixel value as one of the toolkit's 16-bit arguments.
inline int16_t clampShort16(int64_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// Names compared without regard to case (ASCII letters).
inline bool sameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }
