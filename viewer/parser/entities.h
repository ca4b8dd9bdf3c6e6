// Character references (&name; and &number;) of HTML text. The same table and rules serve the
// input reader, the output stream reader and attribute copies, so a reference decodes alike
// wherever it is met.
#pragma once

#include <cstddef>
#include <cstdint>

// Longest significant entity name; the name buffer of a reference holds 12 bytes, and a name
// that fills all 12 can never match.
inline constexpr int kEntityNameSize = 12;

// One row of the entity table: a zero-padded name and the byte that replaces the reference.
struct LSEntity {
    char name[kEntityNameSize];
    uint8_t value;
};

// The 68 named references, in table order, ended by a row with an empty name.
extern const LSEntity kEntityTable[];

// Byte for a reference name (without '&' and ';'): an optional '#' and decimal digits give the
// low 8 bits of the number, otherwise the first table row with that exact (case-sensitive) name.
// 0 means unknown (also for the numbers 0, 256, ...).
uint8_t lookupEntity(const char* name);

// Result of decoding a reference in a text that does not end with a terminator.
inline constexpr int kReferenceAtEnd = -1;

// Decodes the reference whose name starts at text[0] (just behind the '&'), with `available`
// bytes left in the text. Returns the decoded byte (1 ... 255) and sets *consumed to the bytes
// taken up to and including the ';'; returns 0 when it is no reference (unknown name, no ';'
// within 12 bytes), and kReferenceAtEnd when the text ends inside the reference or right behind
// its ';' (the reader then reports the end of its text).
int decodeReference(const uint8_t* text, size_t available, size_t* consumed);

// Copies the zero-terminated source into destination, decoding references, writing at most
// `size` bytes (the source's terminator included when it fits). The caller terminates the
// destination at index size - 1.
void copyDecoded(char* destination, const char* source, size_t size);
