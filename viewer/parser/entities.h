// Character references (&name;, &#number; and &#xhex;) of HTML text. The same table and rules
// serve the input reader, the output stream reader and attribute copies, so a reference decodes
// alike wherever it is met. A reference stands for a Unicode character and decodes to that
// character's code page 850 text (codepage.h): one byte, or a short fallback such as "..." or
// "EUR", or nothing for an invisible character.
#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/codepage.h"

// Longest significant entity name; the name buffer of a reference holds 12 bytes, and a name
// that fills all 12 can never match.
inline constexpr int kEntityNameSize = 12;

// One row of the entity table: a zero-padded name and the Unicode character it names.
struct LSEntity {
    char name[kEntityNameSize];
    uint16_t codePoint;
};

// Every character entity of HTML 4.01 (Latin-1, symbols, special characters) and "apos", ended
// by a row with an empty name.
extern const LSEntity kEntityTable[];

// The text of a reference name (without '&' and ';'); false when the name is unknown. An
// optional '#' and decimal digits, or "#x" and hexadecimal digits, name a Unicode code point
// (0 is unknown; 0x80 ... 0x9F are read as Windows-1252 characters, as documents mean them;
// a surrogate or a number beyond U+10FFFF gives '?'; a control character gives a space);
// anything else must equal a table name (case-sensitive).
bool lookupEntity(const char* name, LSCp850Text* text);

// Results of decodeReference.
inline constexpr int kReferenceNone = 0;     // no reference: the '&' is text
inline constexpr int kReferenceDecoded = 1;  // *text holds what it stands for
inline constexpr int kReferenceAtEnd = -1;   // the text ends inside it or right behind its ';'

// Decodes the reference whose name starts at text[0] (just behind the '&'), with `available`
// bytes left in the text, setting *consumed to the bytes taken up to and including the ';'.
// Unknown names and names without ';' within 12 bytes are no reference.
int decodeReference(const uint8_t* text, size_t available, size_t* consumed, LSCp850Text* decoded);

// Copies the zero-terminated source into destination, decoding references, writing at most
// `size` bytes (the source's terminator included when it fits). The caller terminates the
// destination at index size - 1.
void copyDecoded(char* destination, const char* source, size_t size);

// The bytes still to be handed out of a reference that decoded to more than one byte: readers
// return them one call at a time before they read on.
struct LSPendingText {
    uint8_t bytes[3] = {};
    uint8_t count = 0;
    uint8_t next = 0;

    bool empty() const { return next >= count; }
    uint8_t take() { return bytes[next++]; }
    void clear() { count = next = 0; }
    // Keeps what follows the first byte of text.
    void keepRest(const LSCp850Text& text) {
        count = text.length;
        next = 1;
        for (uint8_t i = 0; i < text.length; ++i) bytes[i] = text.bytes[i];
    }
};
