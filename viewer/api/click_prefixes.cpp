/*
 * Walks the packed list in order, so an earlier short prefix wins over a later longer one.
 */
#include "api/click_prefixes.h"

#include <cstring>

#include "api/instance.h"

int32_t matchClickPrefix(const char* list, const char* target, char* prefix) {
    if (list == nullptr || target == nullptr || target[0] == 0) return 0;
    for (int32_t at = 0; at < kClickPrefixBytes;) {
        const char* entry = list + at;
        size_t length = strnlen(entry, size_t(kClickPrefixBytes - at));
        // Reaching the limit means no terminator was found, so the copy below always has its zero
        // byte.
        if (length == 0 || at + int32_t(length) == kClickPrefixBytes) return 0;
        if (std::strncmp(target, entry, length) == 0) {
            std::memcpy(prefix, entry, length + 1);
            return int32_t(length);
        }
        at += int32_t(length) + 1;
    }
    return 0;
}
