#include "api/show.h"

#include <cstring>

#include "api/instance.h"
#include "frames/frame_load.h"
#include "frames/frame_set.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

namespace {

void copyText(char* out, const char* text, size_t size) {
    std::strncpy(out, text, size - 1);
    out[size - 1] = 0;
}

int32_t fail(LCFrameCell& cell) {
    cell.busy = 0;
    return -1;
}

// Parses the loaded input into the cell's document. Once parsing has begun the last layout
// belongs to a page that is gone, so the next paint must lay out whatever was read.
int32_t parse(LCFrameCell& cell) {
    LCDocument& document = cell.document();
    if (cell.instance) document.showImages = cell.instance->showImages;
    cell.needsLayout = 1;
    // The frames of the page shown before go with it.
    deleteFrames(cell);
    int32_t result = document.parser.parse();
    // Everything the page needs is in the output stream now; its text would only double the
    // memory a long page holds.
    document.input.release();
    return result;
}

// Whether the cell's frames are loading their pages: a show into it would delete them under
// the loader's feet.
bool framesLoading(const LCFrameCell& cell) { return cell.frameSet != nullptr && cell.frameSet->loading; }

// What every successful show ends with: the window scrolled to the top, the page named, the
// frames of a frame set loaded, the client told, and the window laid out and painted again.
int32_t shown(LCFrameCell& cell, const char* name) {
    int16_t window = cell.window();
    L_Set_Slider_Pos(window, 0, 0, 0);
    cell.readWorkArea();
    if (name != cell.currentUrl) copyText(cell.currentUrl, name, kUrlSize);
    if (cell.frameSet) loadFrames(*cell.frameSet);
    LCInstance* instance = cell.instance;
    // Only the viewer's own cell tells the client and names the window: the pages of frames
    // are parts of the page shown, not pages of the client's history.
    if (instance != nullptr && instance->frameCell.get() == &cell) {
        // The drawing window has no title bar; a window the viewer opened itself shows the
        // page title in its own.
        if (instance->ownsWindow) L_Set_Wind_Name(cell.parentWindow, cell.title());
        if (instance->onNewPage) instance->onNewPage(instance, instance->userData, cell.currentUrl, cell.title());
    }
    cell.busy = 0;
    cell.needsLayout = 1;
    L_Full_Redraw(window);
    return 0;
}

// Steps of a show after the name was resolved: the fragment is cut off, the file (or, for a
// network URL, what the client's download would give) is loaded and parsed.
int32_t showResolved(LCFrameCell& cell, char* resolved) {
    LCInstance* instance = cell.instance;
    char fragment[kUrlSize] = {};
    if (char* hash = std::strchr(resolved, '#')) {
        copyText(fragment, hash + 1, kUrlSize);
        *hash = 0;
    }
    const char* file = resolved;
    char local[kUrlSize] = {};
    if (LCUrl::isNetUrl(resolved)) {
        if (instance && instance->onLoadPage) instance->onLoadPage(instance, instance->userData, 100, 1);
        if (cell.url().download(resolved, local) != 0) return fail(cell);
        file = local;
    }
    if (cell.document().input.loadFile(file) != 0) return fail(cell);
    // The fragment belongs to the page that now replaces the old one.
    std::memcpy(cell.pendingAnchor, fragment, kUrlSize);
    LCUrl::baseDirOf(cell.baseDir(), resolved);
    const bool inPart = cell.document().input.truncated();
    if (parse(cell) != 0) return fail(cell);
    if (shown(cell, resolved) != 0) return -1;
    return inPart ? 1 : 0;
}

}  // namespace

int32_t showFile(LCFrameCell& cell, const char* name, const char* target) {
    if (target != nullptr && target[0] != 0) {
        LCFrameCell* named = cell.findTarget(target);
        if (named != nullptr && named != &cell) return showFile(*named, name, nullptr);
    }
    if (framesLoading(cell)) return -1;
    cell.busy = 1;
    if (name == nullptr || name[0] == 0) return fail(cell);
    char resolved[kUrlSize];
    if (LCUrl::resolve(resolved, cell.baseDir(), name) != 0) return fail(cell);
    return showResolved(cell, resolved);
}

int32_t reloadFile(LCFrameCell& cell) {
    if (cell.busy || framesLoading(cell)) return -1;
    cell.busy = 1;
    if (cell.currentUrl[0] == 0) return fail(cell);
    // The name shown is resolved already; resolving it again against its own directory
    // would name another file.
    char name[kUrlSize];
    std::memcpy(name, cell.currentUrl, kUrlSize);
    return showResolved(cell, name);
}

int32_t showBuffer(LCFrameCell& cell, const char* text, int32_t length) {
    if (framesLoading(cell)) return -1;
    cell.busy = 1;
    if (text == nullptr || length < 1) return fail(cell);
    if (cell.document().input.loadBuffer(text, length) != 0) return fail(cell);
    if (parse(cell) != 0) return fail(cell);
    cell.currentUrl[0] = 0;
    return shown(cell, cell.currentUrl);
}
