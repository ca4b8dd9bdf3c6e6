// Names of documents, images and frames: network URLs are told from file names, and relative
// names are resolved against the directory of the document being shown.
#pragma once

#include <cstdint>

class LCUrl {
public:
    // 1 when the name begins with "http://", "wais://", "news://", "gopher://" or "telnet://"
    // (any case), else 0 (also for null).
    static int32_t isNetUrl(const char* name);

    // The full name of `name` against `baseDir` into out (128 bytes; cut to 127 characters):
    // network URLs, names with a drive ("X:\" or "X:/") and names beginning with two
    // backslashes stay as they are; otherwise the base directory and the name are joined with
    // exactly one separator between them. -1 when an argument is null.
    static int32_t resolve(char* out, const char* baseDir, const char* name);

    // The directory part of a path, with its trailing '/' or '\', into out (128 bytes); empty
    // for a path without a separator. -1 for a null argument.
    static int32_t baseDirOf(char* out, const char* path);
};
