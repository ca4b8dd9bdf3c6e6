/*
 * Finds out how a document is encoded and rewrites it as code page 850. detectEncoding makes the
 * choice, and convertedLength and convertToCp850 then take it along with the same text. Apart from
 * code page 850 itself, which is copied as it is, both run the same walk over the characters, one
 * with a sink that counts and one with a sink that writes, so the count is exactly the room the
 * output needs. Bytes that cannot be decoded become '?' and do not stop the conversion.
 */
#include "parser/encoding.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "parser/codepage.h"

namespace {

// Lies outside Unicode, so no decoded character can equal it.
constexpr uint32_t kInvalid = 0xFFFFFFFF;

bool continuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Decodes the UTF-8 sequence at text[0] (at least one byte available). Returns its code point
// and sets *used; an invalid sequence gives kInvalid with *used covering the longest start
// of a valid sequence (at least 1), so decoding resumes at the first byte that broke it.
uint32_t decodeUtf8(const uint8_t* p, size_t available, size_t* used) {
    uint8_t b = p[0];
    *used = 1;
    if (b < 0x80) return b;
    int extra;
    uint32_t value;
    uint8_t low = 0x80, high = 0xBF;  // range of the second byte
    // 0xC0 and 0xC1 are left out, as they could only begin overlong forms of ASCII. For C3 A9 the
    // value starts as 3 and becomes 3 << 6 | 0x29 = 0xE9.
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        value = b & 0x0F;
        if (b == 0xE0) low = 0xA0;   // no overlong forms
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        value = b & 0x07;
        // Smaller second bytes would encode values below U+10000, which have shorter forms.
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return kInvalid;
    }
    for (int i = 1; i <= extra; ++i) {
        // When the text ends inside a sequence, *used covers the bytes up to that end;
        // looksLikeUtf8 recognises a cut file by this.
        if (size_t(i) >= available) return kInvalid;
        uint8_t c = p[i];
        bool ok = i == 1 ? (c >= low && c <= high) : continuation(c);
        // The offending byte is not counted in *used: E2 82 41 gives 2, and the 'A' is then read
        // as a character of its own.
        if (!ok) return kInvalid;
        value = value << 6 | (c & 0x3F);
        *used = size_t(i) + 1;
    }
    return value;
}

// Bytes from text[0] below 0x80, read eight at a time.
size_t asciiRun(const uint8_t* text, size_t length) {
    size_t n = 0;
    while (n + 8 <= length) {
        uint64_t word;
        // Copied because the text need not be aligned for a 64-bit read.
        std::memcpy(&word, text + n, 8);
        // Some byte of the eight has its top bit set. The byte loop below finds which one, so the
        // byte order of the machine does not matter.
        if (word & 0x8080808080808080ull) break;
        n += 8;
    }
    while (n < length && text[n] < 0x80) ++n;
    return n;
}

// Walks the text character by character and hands each character's code page 850 form to
// sink; plain bytes (ASCII, or code page 850 passing unchanged) go to sink.byte.
template <class Sink>
void walk(const uint8_t* text, size_t length, LEEncoding encoding, Sink& sink) {
    static const LSCp850Text kQuestion = toCp850('?');
    size_t i = 0;
    switch (encoding) {
    case LEEncoding::Cp850:
        for (; i < length; ++i) sink.byte(text[i]);
        return;
    case LEEncoding::Utf8:
        while (i < length) {
            if (text[i] < 0x80) {
                // At least 1, since the byte at i was just tested, so the loop always moves on.
                size_t run = asciiRun(text + i, length - i);
                sink.run(text + i, run);
                i += run;
                continue;
            }
            size_t used = 1;
            uint32_t c = decodeUtf8(text + i, length - i, &used);
            sink.text(c == kInvalid ? kQuestion : toCp850(c));
            i += used;
        }
        return;
    case LEEncoding::Windows1252:
    case LEEncoding::Latin9:
        while (i < length) {
            uint8_t b = text[i];
            if (b < 0x80) {
                size_t run = asciiRun(text + i, length - i);
                sink.run(text + i, run);
                i += run;
                continue;
            }
            sink.text(toCp850(encoding == LEEncoding::Latin9 ? latin9ToUnicode(b) : windows1252ToUnicode(b)));
            ++i;
        }
        return;
    case LEEncoding::Utf16Le:
    case LEEncoding::Utf16Be: {
        bool little = encoding == LEEncoding::Utf16Le;
        // Reads two bytes, so the caller must have checked that at + 1 is inside the text.
        auto unit = [&](size_t at) -> uint32_t {
            return little ? uint32_t(text[at]) | uint32_t(text[at + 1]) << 8
                          : uint32_t(text[at]) << 8 | uint32_t(text[at + 1]);
        };
        while (i + 1 < length) {
            uint32_t c = unit(i);
            i += 2;
            // The length is tested before the second unit is read. D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600, and four bytes are used up.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
                i += 2;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                // A surrogate without its partner uses only its own two bytes; the unit after it
                // is read afresh.
                c = kInvalid;
            }
            if (c < 0x80) sink.byte(uint8_t(c));
            else sink.text(c == kInvalid ? kQuestion : toCp850(c));
        }
        if (i < length) sink.text(kQuestion);  // an odd last byte
        return;
    }
    }
}

struct Counter {
    size_t n = 0;
    void byte(uint8_t) { ++n; }
    void run(const uint8_t*, size_t count) { n += count; }
    void text(const LSCp850Text& t) { n += t.length; }
};

// Does not check the room in out, which must hold what Counter found for the same text and choice.
struct Writer {
    uint8_t* out;
    size_t n = 0;
    void byte(uint8_t b) { out[n++] = b; }
    void run(const uint8_t* p, size_t count) {
        // In place and nothing converted yet, the bytes are where they belong.
        if (out + n != p) std::memmove(out + n, p, count);
        n += count;
    }
    void text(const LSCp850Text& t) {
        // In place, the character is already decoded and its bytes may be overwritten. The output
        // stays behind the reading position: the euro sign takes three bytes in UTF-8 and gives
        // the three of "EUR".
        for (uint8_t k = 0; k < t.length; ++k) out[n++] = t.bytes[k];
    }
};

// Punctuation is needed for names such as "iso_8859-1:1987" and "ansi_x3.4-1968". A quote is not a
// name character, so a closing one ends the name.
bool nameChar(uint8_t c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ':'; }

// Reads a charset name at p (an optional quote, then name characters); false when none.
bool readName(const uint8_t* p, const uint8_t* end, LEEncoding* encoding) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    if (p < end && (*p == '"' || *p == '\'')) ++p;
    const uint8_t* start = p;
    while (p < end && nameChar(*p)) ++p;
    // An unknown name gives false and leaves *encoding as it was, so the callers can go on
    // looking.
    return p > start && encodingByName(reinterpret_cast<const char*>(start), size_t(p - start), encoding);
}

const uint8_t* findNoCase(const uint8_t* from, const uint8_t* end, const char* word) {
    size_t n = std::strlen(word);
    // Only places where the whole word fits before end are compared, so nothing behind end is
    // read.
    for (const uint8_t* p = from; p + n <= end; ++p) {
        if (strncasecmp(reinterpret_cast<const char*>(p), word, n) == 0) return p;
    }
    return nullptr;
}

// The charset of the first META tag in the text that names a known one: "charset" followed by
// '=' inside the tag, which covers both <meta charset=...> and the Content-Type form.
bool metaCharset(const uint8_t* text, size_t length, LEEncoding* encoding) {
    const uint8_t* end = text + length;
    for (const uint8_t* tag = findNoCase(text, end, "<meta"); tag; tag = findNoCase(tag + 5, end, "<meta")) {
        // The first '>' ends the tag, even one inside quotes. Without any, the tag reaches to the
        // end of the searched bytes.
        const uint8_t* close = static_cast<const uint8_t*>(std::memchr(tag, '>', size_t(end - tag)));
        const uint8_t* tagEnd = close ? close : end;
        // Goes on behind a "charset" that has no '=' or names nothing known. In
        // content="text/html; charset=latin9" the name is read up to the quote.
        for (const uint8_t* at = findNoCase(tag, tagEnd, "charset"); at; at = findNoCase(at + 7, tagEnd, "charset")) {
            const uint8_t* p = at + 7;
            while (p < tagEnd && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
            if (p < tagEnd && *p == '=' && readName(p + 1, tagEnd, encoding)) return true;
        }
    }
    return false;
}

// The encoding of an XML declaration at the start of the text.
bool xmlEncoding(const uint8_t* text, size_t length, LEEncoding* encoding) {
    const uint8_t* end = text + length;
    const uint8_t* p = text;
    while (p < end && *p <= 0x20) ++p;
    // The remaining length is checked first so that memcmp stays inside a short text.
    if (size_t(end - p) < 5 || std::memcmp(p, "<?xml", 5) != 0) return false;
    const uint8_t* close = findNoCase(p, end, "?>");
    const uint8_t* declEnd = close ? close : end;
    const uint8_t* at = findNoCase(p, declEnd, "encoding");
    if (at == nullptr) return false;
    p = at + 8;
    while (p < declEnd && *p <= 0x20) ++p;
    return p < declEnd && *p == '=' && readName(p + 1, declEnd, encoding);
}

}  // namespace

bool encodingByName(const char* name, size_t length, LEEncoding* encoding) {
    struct Name {
        const char* name;
        LEEncoding encoding;
    };
    // UTF-16 has no name here, so it is chosen by its byte-order mark alone.
    static const Name kNames[] = {
        {"utf-8", LEEncoding::Utf8},
        {"utf8", LEEncoding::Utf8},
        {"unicode-1-1-utf-8", LEEncoding::Utf8},
        {"windows-1252", LEEncoding::Windows1252},
        {"cp1252", LEEncoding::Windows1252},
        {"x-cp1252", LEEncoding::Windows1252},
        {"iso-8859-1", LEEncoding::Windows1252},
        {"iso8859-1", LEEncoding::Windows1252},
        {"iso_8859-1", LEEncoding::Windows1252},
        {"iso_8859-1:1987", LEEncoding::Windows1252},
        {"iso-ir-100", LEEncoding::Windows1252},
        {"latin1", LEEncoding::Windows1252},
        {"l1", LEEncoding::Windows1252},
        {"csisolatin1", LEEncoding::Windows1252},
        {"cp819", LEEncoding::Windows1252},
        {"ibm819", LEEncoding::Windows1252},
        {"us-ascii", LEEncoding::Windows1252},
        {"ascii", LEEncoding::Windows1252},
        {"ansi_x3.4-1968", LEEncoding::Windows1252},
        {"iso-8859-15", LEEncoding::Latin9},
        {"iso8859-15", LEEncoding::Latin9},
        {"iso_8859-15", LEEncoding::Latin9},
        {"latin9", LEEncoding::Latin9},
        {"latin-9", LEEncoding::Latin9},
        {"l9", LEEncoding::Latin9},
        {"csisolatin9", LEEncoding::Latin9},
        {"ibm850", LEEncoding::Cp850},
        {"cp850", LEEncoding::Cp850},
        {"850", LEEncoding::Cp850},
        {"cspc850multilingual", LEEncoding::Cp850},
    };
    for (const Name& n : kNames) {
        // The name is not terminated, so its length is compared as well; without that, "latin"
        // would match "latin1".
        if (std::strlen(n.name) == length && strncasecmp(n.name, name, length) == 0) {
            *encoding = n.encoding;
            return true;
        }
    }
    return false;
}

bool looksLikeUtf8(const uint8_t* text, size_t length) {
    bool multiByte = false;
    size_t i = 0;
    while (i < length) {
        if (text[i] < 0x80) {
            i += asciiRun(text + i, length - i);
            continue;
        }
        size_t used = 1;
        // A cut sequence at the end counts only after a complete one. The test of the lead byte
        // refuses a stray last byte such as 0x82, which is an ordinary letter in code page 850.
        if (decodeUtf8(text + i, length - i, &used) == kInvalid) {
            // A sequence cut by the end of the text is the end of a file read in part.
            return multiByte && i + used == length && text[i] >= 0xC2 && text[i] <= 0xF4;
        }
        multiByte = true;
        i += used;
    }
    // Plain ASCII gives false, which costs nothing: detectEncoding then picks code page 850, where
    // those bytes are the same.
    return multiByte;
}

LSEncodingChoice detectEncoding(const uint8_t* text, size_t length) {
    LSEncodingChoice choice;
    // A byte-order mark overrides any declaration in the text, and its length is noted so that the
    // conversion skips it.
    if (length >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF) {
        choice.encoding = LEEncoding::Utf8;
        choice.bomLength = 3;
        return choice;
    }
    if (length >= 2 && ((text[0] == 0xFF && text[1] == 0xFE) || (text[0] == 0xFE && text[1] == 0xFF))) {
        choice.encoding = text[0] == 0xFF ? LEEncoding::Utf16Le : LEEncoding::Utf16Be;
        choice.bomLength = 2;
        return choice;
    }
    size_t head = length < kCharsetSearchBytes ? length : kCharsetSearchBytes;
    // A declaration is followed without checking the bytes against it; a failed search leaves the
    // default in place for the next step.
    if (metaCharset(text, head, &choice.encoding)) return choice;
    if (xmlEncoding(text, head, &choice.encoding)) return choice;
    // Looks at the whole text, not just the head, because the first character beyond ASCII may
    // come late.
    choice.encoding = looksLikeUtf8(text, length) ? LEEncoding::Utf8 : LEEncoding::Cp850;
    return choice;
}

size_t convertedLength(const uint8_t* text, size_t length, const LSEncodingChoice& choice) {
    // Limits the mark to the text, so that length - skip cannot wrap around.
    size_t skip = choice.bomLength < length ? choice.bomLength : length;
    if (choice.encoding == LEEncoding::Cp850) return length - skip;
    Counter counter;
    walk(text + skip, length - skip, choice.encoding, counter);
    return counter.n;
}

size_t convertToCp850(const uint8_t* text, size_t length, const LSEncodingChoice& choice, uint8_t* out) {
    size_t skip = choice.bomLength < length ? choice.bomLength : length;
    if (choice.encoding == LEEncoding::Cp850) {
        // out may be the text itself, so the ranges can overlap, which memcpy does not allow.
        std::memmove(out, text + skip, length - skip);
        return length - skip;
    }
    // In place, UTF-8 behind a mark moves down by three bytes. Windows-1252 needs a separate
    // buffer: its single byte 0x85 becomes "..." and would overwrite two bytes not yet read.
    Writer writer{out};
    walk(text + skip, length - skip, choice.encoding, writer);
    return writer.n;
}
