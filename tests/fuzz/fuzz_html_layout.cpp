// Parses arbitrary bytes as an HTML page and lays it out at a fixed width into a window of a
// headless screen, then replays it scrolled, checking the layout's own invariants.
//
// The screen, the toolkit instance and the document view are made once and kept for all
// inputs, and each run ends with an empty page in the view, so an input meets the same document
// state whatever ran before it; only caches of fonts and glyphs carry over. A crash file
// reproduces alone: fuzz_html_layout CRASH_FILE.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/viewer/layout/headless_window.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
// Drawing text is the slow part: a pass paints only this many rows at the top of the window,
// so every line is laid out and drawn through the same code but few are rasterised.
constexpr int kPaintBand = 24;

// A full pass over the document that draws the top band of the window; the pass's result.
int32_t layOutTopBand(LCViewer& v) {
    v.view.updateY = 0;
    v.view.updateHeight = kPaintBand;
    return v.layoutDocument();
}

// Lays an empty page out in the view: what every input finds there, before the first input as
// after any other, and what frees everything an input's page allocated.
void showEmptyPage(layouttest::HeadlessDocumentScreen& screen) {
    screen.view->document.parseBuffer(" ", 1);
    layouttest::PaintScope paint(screen.window);
    layOutTopBand(screen.view->viewer);
}

layouttest::HeadlessDocumentScreen& documentScreen() {
    static layouttest::HeadlessDocumentScreen screen(640, 480, kWidth, kHeight);
    static const bool ready = screen.view != nullptr && (showEmptyPage(screen), true);
    if (!ready) __builtin_trap();
    return screen;
}

}  // namespace

// A run lays a whole page out and touches tens of thousands of coverage features; libFuzzer's
// entropic scheduling keeps a count per feature and input that then takes nine tenths of the
// time. The classic scheduling runs the target ten times as often, so it is the default here
// unless -entropic is given.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char entropicOff[] = "-entropic=0";
    args.assign(*argv, *argv + *argc);
    for (char* arg : args) {
        if (std::strncmp(arg, "-entropic=", 10) == 0) return 0;
    }
    args.push_back(entropicOff);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    layouttest::HeadlessDocumentScreen& screen = documentScreen();
    // 64 KB reach the 4096-line limit many times over and keep one run within the time limit
    // of an instrumented build.
    if (size == 0 || size > 65536) return 0;
    LCDocumentView& view = *screen.view;
    view.document.showImages = data[0] & 1;
    LCViewer& v = view.viewer;
    view.document.parseBuffer(reinterpret_cast<const char*>(data), int32_t(size));
    {
        // All drawing of the run goes to one presentation space, as in a paint.
        layouttest::PaintScope paint(screen.window);
        // A pass ends early only when memory is short, which a fuzzer's inputs cannot cause.
        if (layOutTopBand(v) != 0) __builtin_trap();
        LSLineSnapshot s;
        for (int32_t i = 0; i < v.lines.count(); ++i) {
            if (!v.lines.restore(i, &s) || s.wordCount > kLineWords || s.marginCount > kMarginBlocks) {
                __builtin_trap();
            }
            if (s.lineStart.streamPosition < 0 || s.lineStart.streamPosition > view.document.output.length()) {
                __builtin_trap();
            }
        }
        if (v.blockCount() > kMarginBlocks || v.anchors().count() > kAnchorLimit) __builtin_trap();
        v.view.scrollY = v.view.documentHeight / 2;
        v.repaintFromCache();
        v.view.scrollY = 0;
    }
    // The run frees what it allocated, as libFuzzer checks, and leaves the state the next
    // input expects.
    showEmptyPage(screen);
    return 0;
}
