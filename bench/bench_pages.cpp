// The viewer on real documents: each HTML file is shown in one viewer window of 800 x 600 on a
// headless screen (reading, parsing, layout and painting until nothing is left to do), in this
// process, the best of a few runs. Prints a line per page, then the median page, the slowest
// page, the throughput over all bytes read and the memory.
//
//   bench_pages [--width W] [--height H] [--runs N] [--max-bytes N] [--no-heap] [--quiet] [FILE...]
//
// Without files it takes the HTML files the installed packages keep under /usr/share/doc, up
// to the viewer's input limit (--max-bytes N: up to N bytes). The slowest page is also given
// among the pages of at most 320 KB. Memory is the heap in use while a page is shown beyond
// what the started viewer holds after an empty page, each page measured in a child process
// forked from that state (so no page inherits what an earlier one left; --no-heap leaves the
// children out, for profiling the timed part alone); and the peak resident size of the whole
// process.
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

// The heap a page takes beyond the current state, measured in a forked child that shows it
// and reports through a pipe; -1 when the child failed.
double heapOfPage(vdrender::PageWindow& window, const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        size_t before = heapInUse();
        std::string message;
        double grown = window.show(path, path, &message) ? double(heapInUse()) - double(before) : -1;
        ssize_t written = write(pipeEnds[1], &grown, sizeof grown);
        _exit(written == sizeof grown ? 0 : 1);
    }
    close(pipeEnds[1]);
    double grown = -1;
    if (child < 0 || read(pipeEnds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return grown;
}

struct PageResult {
    std::string path;
    uintmax_t bytes = 0;
    double ms = 0;           // best of the runs
    double heapBytes = 0;    // heap in use beyond the empty viewer while the page is shown
};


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
    if (fd >= 0) {
        close(fd);
        unlink(emptyPage);
    }
    if (!emptyShown) {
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
        results.push_back(PageResult{path, bytes, 0, heap ? heapOfPage(window, path) : 0});
    }

    size_t kept = 0;
    for (PageResult& result : results) {
        const std::string& path = result.path;
        bool ok = result.heapBytes >= 0;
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
        if (!quiet) std::printf("%9.3f ms %8ju bytes %9.0f heap  %s\n", result.ms, result.bytes, result.heapBytes,
                                path.c_str());
        results[kept++] = result;
    }
    results.resize(kept);
    if (results.empty()) {
        std::fprintf(stderr, "bench_pages: no page could be shown\n");
        return 1;
    }

    std::vector<double> times;
    double totalMs = 0, totalBytes = 0, worstRatio = 0;
    const PageResult* slowest = &results[0];
    const PageResult* slowestSmall = nullptr;
    const PageResult* hungriest = &results[0];
    for (const PageResult& r : results) {
        times.push_back(r.ms);
        totalMs += r.ms;
        totalBytes += double(r.bytes);
        if (r.ms > slowest->ms) slowest = &r;
        if (r.bytes <= kSmallPage && (!slowestSmall || r.ms > slowestSmall->ms)) slowestSmall = &r;
        double ratio = r.heapBytes / double(r.bytes);
        if (ratio > worstRatio) {
            worstRatio = ratio;
            hungriest = &r;
        }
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
    if (heap) std::printf("heap per page    at most %.2f x its HTML size: %s\n", worstRatio, hungriest->path.c_str());
    std::printf("peak resident    %.1f MB\n", double(usage.ru_maxrss) / 1024);
    return 0;
}
