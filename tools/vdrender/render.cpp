// The PNG is written row by row while the document scrolls past: for --full the page is
// scrolled band by band, each band painted by the viewer and read off the screen as its rows
// are asked for. Memory stays that of one screen and one row, however tall the document.
#include "render.h"

#include <cstdio>

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "page_window.h"
#include "pm/png.h"
#include "print_pdf.h"
#include "pm/testing.h"

namespace vdrender {

namespace {

// Copies one row of the page from the screen; row 0 is the page's top row.
void readPageRow(const ScreenRect& page, pm::LONG row, pm::ULONG* rgb) {
    pm::testing::ScreenRow(page.x, page.y + page.cy - 1 - row, page.cx, rgb);
}

// The viewer keeps the name it shows in a field of 127 characters. A longer path is shown
// from its own directory instead, so that it and the relative names in the page still resolve;
// the output paths are made absolute first. False with *message when the directory cannot be
// entered.
bool shortenShownName(std::string* name, std::vector<std::string*> outputs, std::string* message) {
    constexpr size_t kViewerNameLimit = 127;
    size_t slash = fileOfName(*name).rfind('/');
    if (name->size() <= kViewerNameLimit || slash == std::string::npos) return true;
    for (std::string* output : outputs) {
        if (output->empty() || (*output)[0] == '/') continue;
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) {
            *message = "cannot find the current directory";
            return false;
        }
        *output = std::string(cwd) + "/" + *output;
    }
    std::string dir = slash == 0 ? "/" : name->substr(0, slash);
    if (chdir(dir.c_str()) != 0) {
        *message = "cannot enter the directory '" + dir + "'";
        return false;
    }
    *name = name->substr(slash + 1);
    return true;
}

// Writes the page (or with --full the whole document) as PNG.
bool writePng(PageWindow& window, const Options& options, const std::string& label, std::string* message) {
    ScreenRect page = window.pageRect();
    bool ok;
    if (!options.full) {
        ok = pm::WritePng(options.output, page.cx, page.cy, [&](pm::LONG row, pm::ULONG* rgb) {
            readPageRow(page, row, rgb);
            return true;
        });
    } else {
        int32_t total = window.documentHeight();
        int32_t top = window.scrollTo(0);
        bool scrolled = true;
        ok = pm::WritePng(options.output, page.cx, total, [&](pm::LONG row, pm::ULONG* rgb) {
            if (row < top || row >= top + page.cy) {
                // The next band starts at this row; the last one ends with the document.
                top = window.scrollTo(std::min<int32_t>(int32_t(row), total - int32_t(page.cy)));
                if (row < top || row >= top + page.cy) {
                    scrolled = false;
                    return false;
                }
            }
            readPageRow(page, row - top, rgb);
            return true;
        });
        if (!scrolled) {
            *message = "the viewer did not scroll to every part of the document";
            return false;
        }
    }
    if (!ok) *message = "cannot write '" + label + "'";
    return ok;
}

}  // namespace

bool render(const Options& given, std::string* message) {
    Options options = given;
    if (!shortenShownName(&options.input, {&options.output, &options.pdf}, message)) return false;
    PageWindow window;
    if (!window.start(options.width, options.height, options.images, message)) return false;
    if (!window.show(options.input, given.input, message)) return false;
    if (window.shownInPart()) {
        std::fprintf(stderr, "vdrender: '%s' is longer than the viewer reads; only its first 64 MB are shown\n",
                     given.input.c_str());
    }
    if (!options.output.empty() && !writePng(window, options, given.output, message)) return false;
    return options.pdf.empty() || printToPdf(window, options.pdf, given.pdf, message);
}

}  // namespace vdrender
