// Characters in code page 850, the character set of every text the viewer lays out and the
// toolkit draws: Unicode code points to its bytes (with close fallbacks for the characters it
// lacks), and the single-byte document encodings to Unicode.
#pragma once

#include <cstdint>

// The code page 850 form of one character: 0 to 3 bytes. A fallback is never longer than the
// character's UTF-8 form, and never holds '<', '&' or a control byte, so converted text can
// neither grow nor start a tag or a reference that was not there.
struct LSCp850Text {
    uint8_t length = 0;
    uint8_t bytes[3] = {};
};

// The text for a Unicode code point: its code page 850 byte; for a character without one a
// close fallback (quotes to straight quotes, dashes to '-', the ellipsis to "...", the euro
// sign to "EUR", spaces to a space, letters with marks to their base letter); nothing for
// invisible characters (soft hyphen, zero-width spaces and joiners, direction marks); else
// '?'. Code points below 0x80 are themselves; invalid ones (surrogates, beyond 0x10FFFF) give
// '?'.
LSCp850Text toCp850(uint32_t codePoint);

// The Unicode code point of a code page 850 byte.
uint32_t cp850ToUnicode(uint8_t byte);

// Unicode code points of the bytes of Windows-1252 and ISO 8859-15; the five bytes Windows-1252
// leaves undefined give U+FFFD.
uint32_t windows1252ToUnicode(uint8_t byte);
uint32_t latin9ToUnicode(uint8_t byte);
