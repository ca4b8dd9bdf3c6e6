// The viewer on real documents: each HTML file is shown in one viewer window of 800 x 600 on a
// headless screen (reading, parsing, layout and painting until nothing is left to do), in this
// process, the best of a few runs. Prints a line per page, then the median page, the slowest
// page, the throughput over all bytes read and the memory.
//
//   bench_pages [--width W] [--height H] [--runs N] [--max-bytes N] [--no-heap] [--quiet] [FILE...]
//
// Without files it takes the HTML files the installed packages keep under /usr/share/doc, up
// to the viewer's input limit (--max-bytes N: up to N bytes). The slowest page is also given
// among the pages of at most 320 KB.
//
// Memory is measured for each page in a child process forked from the started viewer after an
// empty page (so no page inherits what an earlier one left; --no-heap leaves the children out,
// for profiling the timed part alone), as the heap in use while the page is shown beyond that
// state, in three ways:
// - "heap": the page shown first. This includes what the process keeps for every later page
//   once a page needed it: fonts realised, their glyph images and advance tables.
// - "own": the page shown again after going back to the empty page, so those caches are warm
//   and what is counted is what the page itself holds (its stream, records, lines, pictures).
//   The viewer gives a document's storage back when the next one is shown, so the empty page
//   in between holds nothing of the page.
// - "pictures": what of "own" the page's pictures take: own less the heap of the page shown
//   once more with pictures off (placeholders instead). That is their pixels and palettes and
//   the toolkit memory their loading takes beside them (a small block such as a palette opens
//   a 16 KB toolkit memory pool when none has room), so that what the document itself holds
//   can be told apart.
// The summary gives these as multiples of the HTML size, over all pages and over the pages of
// 100 KB or more, and the peak resident size of the whole process.
#include <malloc.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "page_window.h"
#include "parser/input.h"

namespace {

// The viewer keeps the name of the file it shows in a field of this many characters.
constexpr size_t kShownNameLimit = 127;

size_t heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Pages up to this size get their own slowest page in the summary.
constexpr uintmax_t kSmallPage = 320 * 1024;

// What a page holds beyond the state it is shown in, as the forked child measured it.
struct PageHeap {
    double first = -1;     // the page shown first
    double own = -1;       // shown again after the empty page, with the process-wide caches warm
    double pictures = 0;   // of that: what its pictures add (own less the page shown without them)
    double document() const { return own - pictures; }
};

// Shows the page, the empty page and the page again, then the empty page and the page without
// pictures, in a forked child that reports through a pipe; the figures -1 when the child
// failed.
PageHeap heapOfPage(vdrender::PageWindow& window, const std::string& path, const std::string& emptyPage) {
    PageHeap heap;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return heap;
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string message;
        PageHeap measured;
        size_t before = heapInUse();
        if (window.show(path, path, &message)) {
            measured.first = double(heapInUse()) - double(before);
            if (window.show(emptyPage, emptyPage, &message)) {
                size_t between = heapInUse();
                if (window.show(path, path, &message)) {
                    measured.own = double(heapInUse()) - double(between);
                    // The same once more without pictures: what the document itself holds.
                    L_setHTMLShowImage(window.viewer(), 0);
                    if (window.show(emptyPage, emptyPage, &message)) {
                        size_t bare = heapInUse();
                        if (window.show(path, path, &message))
                            measured.pictures = std::max(0.0, measured.own - (double(heapInUse()) - double(bare)));
                    }
                }
            }
        }
        ssize_t written = write(pipeEnds[1], &measured, sizeof measured);
        _exit(written == sizeof measured ? 0 : 1);
    }
    close(pipeEnds[1]);
    if (child < 0 || read(pipeEnds[0], &heap, sizeof heap) != sizeof heap) heap = PageHeap{};
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return heap;
}

struct PageResult {
    std::string path;
    uintmax_t bytes = 0;
    double ms = 0;           // best of the runs
    PageHeap heap;           // heap in use beyond the empty viewer while the page is shown
};

// Pages of at least this size are summed up on their own: for them the fixed cost of fonts
// and glyphs is small beside the document.
constexpr uintmax_t kLargePage = 100 * 1024;


bool isHtmlName(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".html" || ext == ".htm";
}

// The HTML files under /usr/share/doc that the viewer takes whole, sorted by name.
std::vector<std::string> documentationPages() {
    std::vector<std::string> pages;
    std::error_code error;
    namespace fs = std::filesystem;
    for (fs::recursive_directory_iterator it("/usr/share/doc", fs::directory_options::skip_permission_denied, error),
         end;
         it != end; it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file(error) || !isHtmlName(it->path())) continue;
        uintmax_t size = it->file_size(error);
        if (!error && size > 0 && size <= uintmax_t(kInputMaxBytes)) pages.push_back(it->path().string());
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One line on the heap of the pages of at least `minBytes`, as multiples of their HTML size:
// the median, the largest and how many stay within 3 times.
template <class Figure>
void printHeapSummary(const char* label, const std::vector<PageResult>& results, uintmax_t minBytes,
                      Figure figure) {
    std::vector<double> ratios;
    const PageResult* hungriest = nullptr;
    double worst = 0;
    for (const PageResult& r : results) {
        if (r.bytes < minBytes) continue;
        double ratio = figure(r.heap) / double(r.bytes);
        ratios.push_back(ratio);
        if (!hungriest || ratio > worst) {
            hungriest = &r;
            worst = ratio;
        }
    }
    if (!hungriest) return;
    size_t within = size_t(std::count_if(ratios.begin(), ratios.end(), [](double x) { return x <= 3; }));
    std::printf("%-20s median %.2f x its HTML size, %zu of %zu within 3 x, at most %.2f x: %s\n", label,
                median(ratios), within, ratios.size(), worst, hungriest->path.c_str());
}

int usage() {
    std::fputs("usage: bench_pages [--width W] [--height H] [--runs N] [--max-bytes N] [--no-heap] [--quiet] "
               "[FILE...]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 800, height = 600, runs = 3, maxBytes = kInputMaxBytes;
    bool quiet = false, heap = true;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto number = [&](int* out) {
            if (i + 1 >= argc) return false;
            *out = std::atoi(argv[++i]);
            return *out > 0;
        };
        if (arg == "--width") {
            if (!number(&width)) return usage();
        } else if (arg == "--height") {
            if (!number(&height)) return usage();
        } else if (arg == "--runs") {
            if (!number(&runs)) return usage();
        } else if (arg == "--max-bytes") {
            if (!number(&maxBytes)) return usage();
        } else if (arg == "--no-heap") {
            heap = false;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) files = documentationPages();

    auto started = std::chrono::steady_clock::now();
    vdrender::PageWindow window;
    std::string message;
    if (!window.start(width, height, true, &message)) {
        std::fprintf(stderr, "bench_pages: %s\n", message.c_str());
        return 1;
    }
    double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The fixed memory: the viewer after it has shown an empty page, which sets up its buffers.
    char emptyPage[] = "/tmp/bench_pages_XXXXXX.htm";
    int fd = mkstemps(emptyPage, 4);
    bool emptyShown = fd >= 0 && write(fd, "<HTML></HTML>", 13) == 13 && window.show(emptyPage, emptyPage, &message);
    if (fd >= 0) close(fd);
    if (!emptyShown) {
        if (fd >= 0) unlink(emptyPage);
        std::fprintf(stderr, "bench_pages: an empty page cannot be shown\n");
        return 1;
    }

    std::vector<PageResult> results;
    int skipped = 0;
    for (const std::string& path : files) {
        std::error_code error;
        uintmax_t bytes = std::filesystem::file_size(path, error);
        if (error || bytes > uintmax_t(maxBytes) || path.size() > kShownNameLimit) {
            ++skipped;
            continue;
        }
        results.push_back(PageResult{path, bytes, 0, heap ? heapOfPage(window, path, emptyPage) : PageHeap{0, 0, 0}});
    }
    unlink(emptyPage);

    size_t kept = 0;
    for (PageResult& result : results) {
        const std::string& path = result.path;
        bool ok = result.heap.first >= 0 && result.heap.own >= 0;
        for (int run = 0; run < runs && ok; ++run) {
            auto t0 = std::chrono::steady_clock::now();
            ok = window.show(path, path, &message);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            result.ms = run == 0 ? ms : std::min(result.ms, ms);
        }
        if (!ok) {
            std::fprintf(stderr, "bench_pages: '%s' cannot be shown\n", path.c_str());
            ++skipped;
            continue;
        }
        if (!quiet) {
            std::printf("%9.3f ms %8ju bytes %9.0f heap %9.0f own %9.0f pictures  %s\n", result.ms, result.bytes,
                        result.heap.first, result.heap.own, result.heap.pictures, path.c_str());
        }
        results[kept++] = result;
    }
    results.resize(kept);
    if (results.empty()) {
        std::fprintf(stderr, "bench_pages: no page could be shown\n");
        return 1;
    }

    std::vector<double> times;
    double totalMs = 0, totalBytes = 0;
    const PageResult* slowest = &results[0];
    const PageResult* slowestSmall = nullptr;
    for (const PageResult& r : results) {
        times.push_back(r.ms);
        totalMs += r.ms;
        totalBytes += double(r.bytes);
        if (r.ms > slowest->ms) slowest = &r;
        if (r.bytes <= kSmallPage && (!slowestSmall || r.ms > slowestSmall->ms)) slowestSmall = &r;
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npages            %zu shown, %d skipped, %.1f MB, window %d x %d, best of %d\n", results.size(),
                skipped, totalBytes / 1e6, width, height, runs);
    std::printf("start-up         %.1f ms\n", startMs);
    std::printf("throughput       %.1f MB/s (%.1f ms in all)\n", totalBytes / 1e6 / (totalMs / 1000), totalMs);
    std::printf("median page      %.3f ms\n", median(times));
    std::printf("slowest page     %.3f ms, %ju bytes: %s\n", slowest->ms, slowest->bytes, slowest->path.c_str());
    if (slowestSmall) {
        std::printf("slowest <= 320K  %.3f ms, %ju bytes: %s\n", slowestSmall->ms, slowestSmall->bytes,
                    slowestSmall->path.c_str());
    }
    if (heap) {
        auto first = [](const PageHeap& h) { return h.first; };
        auto own = [](const PageHeap& h) { return h.own; };
        auto document = [](const PageHeap& h) { return h.document(); };
        printHeapSummary("heap per page", results, 0, first);
        printHeapSummary("  >= 100 KB", results, kLargePage, first);
        printHeapSummary("own heap", results, 0, own);
        printHeapSummary("  >= 100 KB", results, kLargePage, own);
        printHeapSummary("own, pictures apart", results, 0, document);
        printHeapSummary("  >= 100 KB", results, kLargePage, document);
    }
    std::printf("peak resident    %.1f MB\n", double(usage.ru_maxrss) / 1024);
    return 0;
}
