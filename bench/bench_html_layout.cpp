// Parsing plus the full layout pass (measuring and drawing every line into a headless window)
// of realistic pages: text-heavy, list-heavy, many images with floats, and a page near the
// 320 KB input limit. Reports time per page, bytes per second and the lines laid out.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/viewer/layout/headless_window.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;  // the window the pages are laid out in

LCDocumentView& documentView() {
    static layouttest::HeadlessDocumentScreen screen(1024, 768, kWidth, kHeight);
    return *screen.view;
}

const char* kParagraph =
    "Der Bericht beschreibt, wie die <B>Anlage</B> im Winter betrieben wird: welche Pumpen laufen, "
    "wann die <A HREF=\"ventile.htm\">Ventile</A> gepr&uuml;ft werden und wer die Messwerte in das "
    "Betriebsbuch eintr&auml;gt. <I>Abweichungen</I> werden sofort gemeldet; kleinere Sch&auml;den "
    "behebt die Werkstatt selbst, gr&ouml;&szlig;ere gehen an den Hersteller. ";

std::string textPage(size_t targetBytes) {
    std::string html = "<HTML><HEAD><TITLE>Betrieb</TITLE></HEAD><BODY>\n";
    for (int chapter = 1; html.size() < targetBytes; ++chapter) {
        html += "<H1>Kapitel " + std::to_string(chapter) + "</H1>\n";
        for (int section = 1; section <= 3 && html.size() < targetBytes; ++section) {
            html += "<H3>Teil " + std::to_string(section) + "</H3>\n<P ALIGN=justify>";
            for (int s = 0; s < 5; ++s) html += kParagraph;
            html += "\n<P>";
            for (int s = 0; s < 3; ++s) html += kParagraph;
            html += "<HR>\n";
        }
    }
    return html + "</BODY></HTML>\n";
}

std::string listPage() {
    std::string html = "<HTML><BODY><H2>Ersatzteile</H2>\n";
    for (int group = 0; group < 30; ++group) {
        html += "<H4>Gruppe " + std::to_string(group) + "</H4><OL>\n";
        for (int item = 0; item < 15; ++item) {
            html += "<LI>Teil " + std::to_string(item) + ": <TT>Nr. " + std::to_string(group * 100 + item) +
                    "</TT> mit <EM>Lieferzeit</EM>\n";
            if (item % 4 == 0) html += "<UL><LI>Dichtung<LI>Schraube<UL><LI>M6<LI>M8</UL></UL>\n";
        }
        html += "</OL><DL><DT>Hinweis<DD>Nur Originalteile verwenden.</DL>\n";
    }
    return html + "</BODY></HTML>\n";
}

std::string imagePage() {
    const std::string gif = std::string(LPX_TEST_DATA) + "/images/gif89a_16colors_transparent.gif";
    std::string html = "<HTML><BODY>\n";
    const char* aligns[] = {"left", "right", "middle", "top", "bottom"};
    for (int i = 0; i < 300; ++i) {
        // Half of the pictures exist (shared after the first load), half show the placeholder.
        std::string src = i % 2 ? gif : "fehlt" + std::to_string(i % 20) + ".gif";
        html += "<IMG SRC=\"" + src + "\" ALIGN=" + aligns[i % 5] + " HSPACE=4 VSPACE=2 WIDTH=48 HEIGHT=36> " +
                "Bildunterschrift " + std::to_string(i) + " mit etwas Text daneben. ";
        if (i % 12 == 0) html += "<BR CLEAR=all><HR WIDTH=60%>\n";
    }
    return html + "</BODY></HTML>\n";
}

void layOutPage(benchmark::State& state, const std::string& html) {
    LCDocumentView& view = documentView();
    for (auto _ : state) {
        view.show(html.data(), int32_t(html.size()));
        benchmark::DoNotOptimize(view.viewer.view.documentHeight);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
    state.counters["page_bytes"] = double(html.size());
    state.counters["lines"] = double(view.viewer.lines.count());
    state.counters["doc_height"] = double(view.viewer.view.documentHeight);
}

void BM_TextHeavy(benchmark::State& state) { layOutPage(state, textPage(40000)); }
void BM_ListHeavy(benchmark::State& state) { layOutPage(state, listPage()); }
void BM_ManyImages(benchmark::State& state) { layOutPage(state, imagePage()); }
void BM_NearInputLimit(benchmark::State& state) { layOutPage(state, textPage(size_t(0x50000) - 4096)); }

// A repaint of one screen from the cache, scrolled into the middle of a long page.
void BM_ReplayOneScreen(benchmark::State& state) {
    LCDocumentView& view = documentView();
    std::string html = textPage(40000);
    view.show(html.data(), int32_t(html.size()));
    view.viewer.view.scrollY = view.viewer.view.documentHeight / 2;
    for (auto _ : state) view.viewer.repaintFromCache();
    view.viewer.view.scrollY = 0;
}

}  // namespace

BENCHMARK(BM_TextHeavy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListHeavy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearInputLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayOneScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
