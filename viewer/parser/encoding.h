// The encoding of a document and its conversion to code page 850 when it is loaded, so that
// every reader behind the loader sees code page 850 bytes whatever the file was written in.
#pragma once

#include <cstddef>
#include <cstdint>

enum class LEEncoding {
    Cp850,        // passes unchanged (also: no declaration, not UTF-8)
    Utf8,
    Windows1252,  // also ISO 8859-1 and US-ASCII, whose bytes it extends
    Latin9,       // ISO 8859-15
    Utf16Le,
    Utf16Be,
};

struct LSEncodingChoice {
    LEEncoding encoding = LEEncoding::Cp850;
    size_t bomLength = 0;  // bytes of a byte-order mark at the start, dropped by the conversion
};

// Bytes of the start of a document searched for a META charset.
inline constexpr size_t kCharsetSearchBytes = 1024;

// The encoding of a document, from (in this order) a byte-order mark, a META charset (either
// form) in the first 1024 bytes, an XML declaration; else UTF-8 when the bytes are valid UTF-8
// and hold at least one multi-byte sequence; else code page 850. An unknown name counts as no
// declaration.
LSEncodingChoice detectEncoding(const uint8_t* text, size_t length);

// The encoding a charset name stands for (any case); false for a name this viewer does not
// convert.
bool encodingByName(const char* name, size_t length, LEEncoding* encoding);

// Whether the bytes are valid UTF-8 holding at least one multi-byte sequence (an incomplete
// sequence at the very end is allowed: a file may have been cut there).
bool looksLikeUtf8(const uint8_t* text, size_t length);

// Bytes the text converts to (the byte-order mark left out).
size_t convertedLength(const uint8_t* text, size_t length, const LSEncodingChoice& choice);

// Converts the text (without its byte-order mark) to code page 850 into out, which must hold
// convertedLength bytes; returns the bytes written. Each invalid sequence becomes one '?'.
// For code page 850 and UTF-8, out may be text itself: their output never overtakes the
// input.
size_t convertToCp850(const uint8_t* text, size_t length, const LSEncodingChoice& choice, uint8_t* out);

// Whether convertToCp850 may write over its own input for this encoding.
inline bool convertsInPlace(LEEncoding e) { return e == LEEncoding::Cp850 || e == LEEncoding::Utf8; }
