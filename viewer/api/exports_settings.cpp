// The exports that change the library's default styles and a viewer's image display, and the
// version text.
#include <cstring>

#include "api/instance.h"
#include "layout/style_sheet.h"

namespace {

constexpr const char* kVersion = "Ventara 2.0 (32)";

}  // namespace

extern "C" {

int32_t L_setHTMLStyle(LCInstance* viewer, int32_t id, const char* face, int32_t size, int32_t fontFlags,
                       int32_t colour) {
    if (viewer == nullptr) return -1;
    // The defaults are shared by all viewers; each takes a fresh copy at its next document.
    setDefaultStyle(id, face ? face : "", size, fontFlags, colour);
    return 0;
}

int32_t L_setHTMLShowImage(LCInstance* viewer, int32_t flag) {
    if (viewer == nullptr) return -1;
    viewer->showImages = flag;
    return 0;
}

int32_t L_getHTMLVersion(int32_t, char* buffer) {
    if (buffer == nullptr) return -1;
    std::memcpy(buffer, kVersion, std::strlen(kVersion) + 1);
    return 0;
}

}  // extern "C"
