// The client's click prefixes: texts each ended by a zero byte, the list ended by an empty
// text, of which at most kClickPrefixBytes bytes are examined.
#pragma once

#include <cstdint>

// The first non-empty entry of the list that begins the target (byte for byte, case matters):
// copies it into prefix (kClickPrefixBytes bytes) and returns its length. 0 when no entry
// matches, for a null list or target, and for an empty target. An entry cut off by the
// examined length does not count.
int32_t matchClickPrefix(const char* list, const char* target, char* prefix);
