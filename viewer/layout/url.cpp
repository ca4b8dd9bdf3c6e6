#include "layout/url.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "layout/records.h"

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Appends text to out (already holding `used` characters), keeping at most 127 characters.
size_t append(char* out, size_t used, const char* text) {
    while (*text && used < size_t(kUrlSize - 1)) out[used++] = *text++;
    out[used] = 0;
    return used;
}

// A name from the root of this system's file tree ("/home/a.htm"). It stands for itself just
// as a name with a drive does, unless the base directory is one with a drive or backslashes,
// where a leading '/' starts a name below that directory; two slashes never start one.
bool rootedPath(const char* name, const char* baseDir) {
    if (name[0] != '/' || name[1] == '/') return false;
    bool dosBase = (baseDir[0] && baseDir[1] == ':') || std::strchr(baseDir, '\\') != nullptr;
    return !dosBase;
}

}  // namespace

int32_t LCUrl::isNetUrl(const char* name) {
    if (name == nullptr) return 0;
    static const char* const prefixes[] = {"http://", "wais://", "news://", "gopher://", "telnet://"};
    for (const char* prefix : prefixes) {
        if (strncasecmp(name, prefix, std::strlen(prefix)) == 0) return 1;
    }
    return 0;
}

int32_t LCUrl::resolve(char* out, const char* baseDir, const char* name) {
    if (out == nullptr || baseDir == nullptr || name == nullptr) return -1;
    out[0] = 0;
    bool hasDrive = name[0] && name[1] == ':' && isSeparator(name[2]);
    bool uncName = name[0] == '\\' && name[1] == '\\';
    if (isNetUrl(name) || hasDrive || uncName || rootedPath(name, baseDir) || baseDir[0] == 0) {
        append(out, 0, name);
        return 0;
    }
    size_t used = append(out, 0, baseDir);
    bool baseEnds = isSeparator(baseDir[std::strlen(baseDir) - 1]);
    bool nameStarts = isSeparator(name[0]);
    if (baseEnds && nameStarts) {
        // Both bring a separator: the name's stays.
        used = std::min(used, std::strlen(baseDir) - 1);
        out[used] = 0;
    } else if (!baseEnds && !nameStarts) {
        used = append(out, used, "/");
    }
    append(out, used, name);
    return 0;
}

int32_t LCUrl::baseDirOf(char* out, const char* path) {
    if (out == nullptr || path == nullptr) return -1;
    size_t used = append(out, 0, path);
    while (used > 0 && !isSeparator(out[used - 1])) --used;
    out[used] = 0;
    return 0;
}
