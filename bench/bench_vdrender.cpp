// vdrender as a user runs it (a whole process: start-up, reading, parsing, layout, painting and
// writing the PNG) beside `w3m -dump` of the same pages (reading, parsing and text layout, no
// pixels). Each iteration runs both; the iteration time is vdrender's, the counters give w3m's
// time and the ratio vdrender / w3m, with the page size and the rows of the PNG written.
//
// The pages are made at start-up in a temporary directory: text-heavy, list-heavy, many images
// with floats, and one near the viewer's input limit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* kSentence =
    "Die Pumpstation am <B>Nordufer</B> f&ouml;rdert im Sommer bis zu vierhundert Liter in der "
    "Sekunde; die <A HREF=\"becken.htm\">Becken</A> werden w&ouml;chentlich gereinigt, und das "
    "<I>Protokoll</I> h&auml;lt fest, wer welche Schieber bedient hat. ";

std::string textPage(size_t targetBytes) {
    std::string html = "<HTML><HEAD><TITLE>Pumpstation</TITLE></HEAD><BODY BGCOLOR=\"#F0F0E0\">\n";
    for (int part = 1; html.size() < targetBytes; ++part) {
        html += "<H2>Abschnitt " + std::to_string(part) + "</H2>\n<P>";
        for (int s = 0; s < 6; ++s) html += kSentence;
        html += "\n<BLOCKQUOTE>";
        for (int s = 0; s < 2; ++s) html += kSentence;
        html += "</BLOCKQUOTE><HR SIZE=3>\n";
    }
    return html + "</BODY></HTML>\n";
}

std::string listPage() {
    std::string html = "<HTML><BODY><H1>Lager</H1>\n";
    for (int shelf = 0; shelf < 40; ++shelf) {
        html += "<H3>Regal " + std::to_string(shelf) + "</H3><UL>\n";
        for (int item = 0; item < 12; ++item) {
            html += "<LI>Fach " + std::to_string(item) + ": <CODE>" + std::to_string(shelf * 1000 + item) +
                    "</CODE> <STRONG>vorr&auml;tig</STRONG>\n";
            if (item % 3 == 0) html += "<OL><LI>Kiste A<LI>Kiste B<OL><LI>oben<LI>unten</OL></OL>\n";
        }
        html += "</UL>\n";
    }
    return html + "</BODY></HTML>\n";
}

std::string imagePage(const std::string& imageDir) {
    std::string html = "<HTML><BODY>\n";
    const char* aligns[] = {"left", "right", "top", "middle", "bottom"};
    for (int i = 0; i < 250; ++i) {
        std::string src = i % 2 ? imageDir + "/gif89a_16colors_transparent.gif" : imageDir + "/gif87a_2colors.gif";
        html += "<IMG SRC=\"" + src + "\" ALIGN=" + aligns[i % 5] + " HSPACE=3 WIDTH=40 HEIGHT=30> Bild " +
                std::to_string(i) + " mit einer kurzen Beschreibung. ";
        if (i % 10 == 0) html += "<BR CLEAR=all><HR WIDTH=50%>\n";
    }
    return html + "</BODY></HTML>\n";
}

struct Page {
    const char* name;
    std::string path;
    size_t bytes;
};

// The pages, written once into a temporary directory that goes when the program ends.
struct PageSet {
    std::string dir;
    std::vector<Page> pages;

    PageSet() {
        char pattern[] = "/tmp/bench_vdrender_XXXXXX";
        if (!mkdtemp(pattern)) return;
        dir = pattern;
        std::string images = std::string(LPX_TEST_DATA) + "/images";
        add("text", textPage(40000));
        add("lists", listPage());
        add("images", imagePage(images));
        add("near_limit", textPage(320 * 1024 - 4096));
    }
    ~PageSet() {
        for (const Page& p : pages) std::remove(p.path.c_str());
        std::remove((dir + "/out.png").c_str());
        rmdir(dir.c_str());
    }
    void add(const char* name, const std::string& html) {
        std::string path = dir + "/" + name + ".htm";
        std::ofstream(path, std::ios::binary) << html;
        pages.push_back({name, path, html.size()});
    }
};

PageSet& pageSet() {
    static PageSet set;
    return set;
}

// Runs a program with its output thrown away; the wall time in seconds, or -1 when it could
// not be started or failed.
double runSeconds(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The height of a PNG from its header (big-endian, bytes 20 ... 23); 0 when unreadable.
uint32_t pngRows(const std::string& path) {
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    return uint32_t(header[20]) << 24 | uint32_t(header[21]) << 16 | uint32_t(header[22]) << 8 | header[23];
}

void compareWithW3m(benchmark::State& state, size_t pageIndex, bool full) {
    PageSet& set = pageSet();
    if (pageIndex >= set.pages.size()) {
        state.SkipWithError("the benchmark pages could not be written");
        return;
    }
    const Page& page = set.pages[pageIndex];
    state.SetLabel(page.name);
    std::vector<std::string> vdrender = {std::string(LPX_BIN_DIR) + "/vdrender", "--width", "800", "--height",
                                         "600", "-o", set.dir + "/out.png", page.path};
    if (full) vdrender.insert(vdrender.begin() + 1, "--full");
    // w3m lays the page out as text for a terminal about as wide as the window in characters.
    std::vector<std::string> w3m = {"w3m", "-dump", "-T", "text/html", "-cols", "100", page.path};
    double vdrenderTotal = 0, w3mTotal = 0;
    for (auto _ : state) {
        double v = runSeconds(vdrender);
        double w = runSeconds(w3m);
        if (v < 0 || w < 0) {
            state.SkipWithError(v < 0 ? "vdrender failed" : "w3m failed (is it installed?)");
            return;
        }
        state.SetIterationTime(v);
        vdrenderTotal += v;
        w3mTotal += w;
    }
    double n = double(state.iterations());
    state.counters["page_bytes"] = double(page.bytes);
    state.counters["png_rows"] = double(pngRows(set.dir + "/out.png"));
    state.counters["w3m_ms"] = 1000.0 * w3mTotal / n;
    state.counters["vdrender_ms"] = 1000.0 * vdrenderTotal / n;
    state.counters["ratio"] = w3mTotal > 0 ? vdrenderTotal / w3mTotal : 0;
}

void BM_Window(benchmark::State& state) { compareWithW3m(state, size_t(state.range(0)), false); }
void BM_Full(benchmark::State& state) { compareWithW3m(state, size_t(state.range(0)), true); }

// Page indexes in the order PageSet adds them: text, lists, images, near_limit.
void pageArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("page");
    for (int i = 0; i < 4; ++i) b->Arg(i);
}

}  // namespace

BENCHMARK(BM_Window)->Apply(pageArgs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full)->Apply(pageArgs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
