// Parsing realistic pages into the output stream: text-heavy, list-heavy, many images, a page
// of 320 KB, and a UTF-8 page, whose conversion to code page 850 at loading is also measured
// alone (its share of the parse). Reports time per page and bytes per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>

#include "parser/document.h"

namespace {

// Stands in for image loading: whatever the source name, it reports 32 x 24 without opening a
// file, so the image pages time the parser and not a decoder.
int32_t picture(void*, const char*, const char*, LSPicture* p) {
    p->width = 32;
    p->height = 24;
    return 0;
}

LCDocument* newDocument() {
    LSDocumentPlace place;
    place.loadImage = picture;
    return new LCDocument(place);
}

// The run of spaces and the line break inside the text give the parser white space to handle.
// utf8Page replaces exactly the three references used here; a new kind of reference added to this
// text would stay a reference there.
const char* kSentence =
    "Die <EM>Werkstatt</EM> liegt am Ende der Stra&szlig;e, hinter dem <A HREF=\"hof.htm\">Hof</A>; "
    "dort werden <STRONG>Werkzeuge</STRONG> gepr&uuml;ft, gesch&auml;rft und   wieder\n ausgegeben. ";

// The size is tested before each section and each paragraph, so the page can pass targetBytes by
// up to one paragraph of about 1.1 KB (6 x 187 bytes plus tags) and the closing tags.
std::string textPage(size_t targetBytes) {
    std::string html = "<HTML><HEAD><TITLE>Text</TITLE></HEAD><BODY BGCOLOR=white>\n";
    int section = 0;
    while (html.size() < targetBytes) {
        html += "<H2>Abschnitt " + std::to_string(++section) + "</H2>\n";
        for (int p = 0; p < 4 && html.size() < targetBytes; ++p) {
            html += "<P>";
            for (int s = 0; s < 6; ++s) html += kSentence;
            html += "\n";
        }
    }
    return html + "</BODY></HTML>\n";
}

// The text page written in UTF-8 with its letters as characters instead of references.
std::string utf8Page(size_t targetBytes) {
    std::string html = textPage(targetBytes);
    const std::pair<const char*, const char*> letters[] = {
        {"&szlig;", "\xC3\x9F"}, {"&uuml;", "\xC3\xBC"}, {"&auml;", "\xC3\xA4"}};
    // Each replacement is shorter than its reference, 2 bytes for 6 or 7, so a sentence shrinks
    // from 187 to 174 bytes and the page ends up below targetBytes.
    for (const auto& [reference, utf8] : letters) {
        // The search resumes at the replaced spot; the new bytes hold no ampersand, so nothing is
        // matched twice.
        for (size_t at = html.find(reference); at != std::string::npos; at = html.find(reference, at)) {
            html.replace(at, std::strlen(reference), utf8);
        }
    }
    // The literal is split before "bersicht" because a \x escape takes in every hex digit that
    // follows, and b and e are hex digits. The quotation marks and the dash have no place in code
    // page 850, so the conversion also meets characters it cannot map directly.
    return "<META CHARSET=\"utf-8\">\xE2\x80\x9E\xC3\x9C" "bersicht\xE2\x80\x9C \xE2\x80\x94 " + html;
}

std::string listPage() {
    std::string html = "<HTML><BODY>\n";
    for (int list = 0; list < 40; ++list) {
        html += "<OL SEQNUM=" + std::to_string(list + 1) + ">\n";
        for (int item = 0; item < 20; ++item) {
            html += "<LI>Punkt " + std::to_string(item) + " mit <B>Betonung</B>\n";
            // Items 0, 5, 10 and 15 of each list carry a nested list, 160 on the page. LI, DT and
            // DD are left unclosed, so their ends have to be implied.
            if (item % 5 == 0) html += "<UL TYPE=circle><LI>eins<LI>zwei<DL><DT>Wort<DD>Erkl&auml;rung</DL></UL>\n";
        }
        html += "</OL>\n";
    }
    return html + "</BODY></HTML>\n";
}

std::string imagePage() {
    std::string html = "<HTML><BODY>\n";
    const char* aligns[] = {"left", "right", "middle", "top", "bottom"};
    for (int i = 0; i < 500; ++i) {
        // Sixty names shared by 500 pictures, so each source recurs eight or nine times.
        html += "<IMG SRC=\"bilder/b" + std::to_string(i % 60) + ".gif\" ALT=\"Bild " + std::to_string(i) +
                "\" ALIGN=" + aligns[i % 5] + " HSPACE=4 VSPACE=2 WIDTH=64 HEIGHT=48> Text zum Bild. ";
        if (i % 10 == 0) html += "<FIG SRC=fig.gif ALIGN=right>Unterschrift</FIG><BR CLEAR=all><HR>\n";
    }
    return html + "</BODY></HTML>\n";
}

void parsePage(benchmark::State& state, const std::string& html) {
    // One document serves every parse benchmark and is parsed into again and again, so its
    // construction stays out of the timing.
    static LCDocument* viewer = newDocument();
    for (auto _ : state) {
        viewer->parseBuffer(html.data(), int32_t(html.size()));
        benchmark::DoNotOptimize(viewer->output.length());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
    state.counters["page_bytes"] = double(html.size());
    // Read after the loop, so this is the stream length left by the last parse.
    state.counters["stream_bytes"] = double(viewer->output.length());
}

void BM_TextHeavy(benchmark::State& state) { parsePage(state, textPage(40000)); }
void BM_ListHeavy(benchmark::State& state) { parsePage(state, listPage()); }
void BM_ManyImages(benchmark::State& state) { parsePage(state, imagePage()); }
// 0x50000 is 327680 bytes; the 4096 held back leave room for the last paragraph and the closing
// tags that textPage may add beyond its target.
void BM_NearInputLimit(benchmark::State& state) { parsePage(state, textPage(size_t(0x50000) - 4096)); }
void BM_Utf8Page(benchmark::State& state) { parsePage(state, utf8Page(size_t(0x50000) - 4096)); }

// Loading alone (copy and conversion), the part of BM_Utf8Page that happens before parsing.
void BM_Utf8Conversion(benchmark::State& state) {
    // The same page as in BM_Utf8Page, so the two times can be set against each other directly.
    std::string html = utf8Page(size_t(0x50000) - 4096);
    LCInput input;
    for (auto _ : state) {
        input.loadBuffer(html.data(), int32_t(html.size()));
        benchmark::DoNotOptimize(input.length());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
}

}  // namespace

BENCHMARK(BM_TextHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ManyImages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearInputLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Utf8Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Utf8Conversion)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
