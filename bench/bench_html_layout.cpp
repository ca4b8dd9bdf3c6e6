// Parsing plus the full layout pass (measuring and drawing every line into a headless window)
// of realistic pages: text-heavy, list-heavy, many images with floats, a page near the 320 KB
// input limit, and table pages (a 500-cell data table, nested layout tables, tables near the
// input limit), each beside a page of the same text without tables, and a page of 200 form
// controls. Reports time per page, bytes per second and the lines laid out.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/viewer/layout/headless_window.h"

namespace {

// Each page benchmark builds its HTML before the timed loop and passes it to layOutPage, which
// shows it again and again in a single view shared by the whole program. The replay benchmark uses
// that same view but shows its page once and times only the repaints. What one benchmark leaves in
// the view is still there for the next, which is why the replay puts the scroll position back to
// 0. The page builders use no random input, so repeated runs measure the same bytes.
constexpr int kWidth = 640, kHeight = 480;  // the window the pages are laid out in

// The static screen is built on the first call and lives until the program ends. Callers fetch the
// view before their timed loop, so its construction is not measured.
LCDocumentView& documentView() {
    static layouttest::HeadlessDocumentScreen screen(1024, 768, kWidth, kHeight);
    return *screen.view;
}

const char* kParagraph =
    "Der Bericht beschreibt, wie die <B>Anlage</B> im Winter betrieben wird: welche Pumpen laufen, "
    "wann die <A HREF=\"ventile.htm\">Ventile</A> gepr&uuml;ft werden und wer die Messwerte in das "
    "Betriebsbuch eintr&auml;gt. <I>Abweichungen</I> werden sofort gemeldet; kleinere Sch&auml;den "
    "behebt die Werkstatt selbst, gr&ouml;&szlig;ere gehen an den Hersteller. ";

// The size is tested only before a chapter or section starts, so the page ends on whole elements
// and passes targetBytes by at most one section (eight paragraphs of under 400 bytes) plus the
// closing tags.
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
            // Items 0, 4, 8 and 12 get a sub-list, which puts M6 and M8 three list levels deep.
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
        // Five alignments against two kinds of picture repeat every ten images, so each alignment
        // occurs with both kinds.
        html += "<IMG SRC=\"" + src + "\" ALIGN=" + aligns[i % 5] + " HSPACE=4 VSPACE=2 WIDTH=48 HEIGHT=36> " +
                "Bildunterschrift " + std::to_string(i) + " mit etwas Text daneben. ";
        if (i % 12 == 0) html += "<BR CLEAR=all><HR WIDTH=60%>\n";
    }
    return html + "</BODY></HTML>\n";
}

// A page of tables and its twin: the same cell texts as plain paragraphs.
struct TablePage {
    std::string tables;
    std::string plain;
};

std::string cellText(int row, int column) {
    return "Wert " + std::to_string(row) + "." + std::to_string(column) + " in kg";
}

// A data table of rows x columns cells with a header row, repeated `tables` times.
TablePage dataTables(int rows, int columns, int tables) {
    TablePage p{"<HTML><BODY><H2>Messwerte</H2>\n", "<HTML><BODY><H2>Messwerte</H2>\n"};
    for (int t = 0; t < tables; ++t) {
        p.tables += "<TABLE BORDER=1 CELLPADDING=2><TR>";
        for (int c = 0; c < columns; ++c) p.tables += "<TH>Spalte " + std::to_string(c);
        for (int r = 0; r < rows; ++r) {
            p.tables += "\n<TR>";
            p.plain += "\n<P>";
            for (int c = 0; c < columns; ++c) {
                p.tables += "<TD>" + cellText(r, c) + "</TD>";
                p.plain += cellText(r, c) + " ";
            }
        }
        p.tables += "</TABLE>\n";
    }
    p.tables += "</BODY></HTML>\n";
    p.plain += "</BODY></HTML>\n";
    return p;
}

// An old-style page laid out with tables: a navigation column beside the content, whose
// sections are tables of their own holding tables of facts.
TablePage nestedLayout() {
    TablePage p{"<HTML><BODY><TABLE WIDTH=100% BORDER=0><TR><TD WIDTH=120 BGCOLOR=#ddddff>",
                "<HTML><BODY>"};
    for (int i = 0; i < 15; ++i) {
        p.tables += "<A HREF=\"s" + std::to_string(i) + ".htm\">Seite " + std::to_string(i) + "</A><BR>";
        p.plain += "<A HREF=\"s" + std::to_string(i) + ".htm\">Seite " + std::to_string(i) + "</A><BR>";
    }
    p.tables += "<TD>";
    for (int section = 0; section < 12; ++section) {
        p.tables += "<TABLE BORDER=1 WIDTH=100%><TR><TH COLSPAN=2>Abschnitt " + std::to_string(section) +
                    "<TR><TD>" + kParagraph + "<TD><TABLE BORDER=1>";
        p.plain += "<H3>Abschnitt " + std::to_string(section) + "</H3><P>" + kParagraph;
        for (int r = 0; r < 6; ++r) {
            p.tables += "<TR><TD>" + cellText(section, r) + "<TD>" + cellText(r, section);
            p.plain += "<BR>" + cellText(section, r) + " " + cellText(r, section);
        }
        p.tables += "</TABLE></TABLE><P>";
    }
    p.tables += "</TABLE></BODY></HTML>\n";
    p.plain += "</BODY></HTML>\n";
    return p;
}

// 200 form controls: eight forms of 25 (text fields, check boxes, radio buttons, lists, a text
// area and two buttons) between lines of text.
std::string formPage() {
    std::string html = "<HTML><BODY><H2>Bestellung</H2>\n";
    for (int f = 0; f < 8; ++f) {
        html += "<FORM ACTION=bestellung.htm><H3>Teil " + std::to_string(f) + "</H3>\n";
        for (int i = 0; i < 10; ++i) {
            html += "Feld " + std::to_string(i) + ": <INPUT NAME=f" + std::to_string(i) + " SIZE=12 VALUE=Wert> ";
            if (i % 2) html += "<BR>\n";
        }
        for (int i = 0; i < 5; ++i) html += "<INPUT TYPE=CHECKBOX NAME=c" + std::to_string(i) + "> Auswahl ";
        html += "<BR>\n";
        for (int i = 0; i < 5; ++i) html += "<INPUT TYPE=RADIO NAME=r VALUE=" + std::to_string(i) + "> Stufe ";
        html += "<BR>\n<SELECT NAME=s><OPTION>eins<OPTION>zwei<OPTION>drei</SELECT> "
                "<SELECT NAME=m MULTIPLE><OPTION>rot<OPTION>gr&uuml;n<OPTION>blau<OPTION>gelb</SELECT>\n"
                "<TEXTAREA NAME=t ROWS=3 COLS=40>Bemerkung</TEXTAREA>\n"
                "<INPUT TYPE=SUBMIT VALUE=Bestellen> <INPUT TYPE=RESET></FORM>\n";
    }
    return html + "</BODY></HTML>\n";
}

void layOutPage(benchmark::State& state, const std::string& html) {
    LCDocumentView& view = documentView();
    for (auto _ : state) {
        view.show(html.data(), int32_t(html.size()));
        benchmark::DoNotOptimize(view.viewer.view.documentHeight);
    }
    // Widened before multiplying, so many iterations of a large page do not overflow 32 bits.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
    state.counters["page_bytes"] = double(html.size());
    state.counters["lines"] = double(view.viewer.lines.count());
    state.counters["doc_height"] = double(view.viewer.view.documentHeight);
}

void BM_TextHeavy(benchmark::State& state) { layOutPage(state, textPage(40000)); }
void BM_ListHeavy(benchmark::State& state) { layOutPage(state, listPage()); }
void BM_ManyImages(benchmark::State& state) { layOutPage(state, imagePage()); }
void BM_NearInputLimit(benchmark::State& state) { layOutPage(state, textPage(size_t(0x50000) - 4096)); }

const TablePage& dataTable500() {
    static const TablePage page = dataTables(100, 5, 1);
    return page;
}
const TablePage& layoutTables() {
    static const TablePage page = nestedLayout();
    return page;
}
// As many 600-cell tables as fit the output stream.
const TablePage& tablesNearLimit() {
    static const TablePage page = dataTables(120, 5, 12);
    return page;
}

void BM_DataTable500(benchmark::State& state) { layOutPage(state, dataTable500().tables); }
void BM_DataTable500Text(benchmark::State& state) { layOutPage(state, dataTable500().plain); }
void BM_NestedLayoutTables(benchmark::State& state) { layOutPage(state, layoutTables().tables); }
void BM_NestedLayoutTablesText(benchmark::State& state) { layOutPage(state, layoutTables().plain); }
void BM_TablesNearInputLimit(benchmark::State& state) { layOutPage(state, tablesNearLimit().tables); }
void BM_TablesNearInputLimitText(benchmark::State& state) { layOutPage(state, tablesNearLimit().plain); }

// Parse and lay out: the old page's 200 toolkit controls are removed, the new ones made.
void BM_FormControls200(benchmark::State& state) { layOutPage(state, formPage()); }

// A full pass over the page of 200 controls that exist already, alternately scrolled to the top
// and to the middle: every control is moved.
void BM_FormControls200Moved(benchmark::State& state) {
    LCDocumentView& view = documentView();
    std::string html = formPage();
    view.show(html.data(), int32_t(html.size()));
    bool middle = false;
    for (auto _ : state) {
        middle = !middle;
        view.viewer.view.scrollY = middle ? view.viewer.view.documentHeight / 2 : 0;
        view.relayout(kWidth);
    }
    view.viewer.view.scrollY = 0;
    int created = 0;
    for (const auto& form : view.forms.forms) {
        for (const auto& control : form->controls) created += control->created();
    }
    state.counters["controls_made"] = created;
}

// A repaint of one screen from the cache, scrolled into the middle of a long page.
void BM_ReplayOneScreen(benchmark::State& state) {
    LCDocumentView& view = documentView();
    std::string html = textPage(40000);
    view.show(html.data(), int32_t(html.size()));
    // Must follow show(), since the height belongs to the page just laid out.
    view.viewer.view.scrollY = view.viewer.view.documentHeight / 2;
    for (auto _ : state) view.viewer.repaintFromCache();
    view.viewer.view.scrollY = 0;
}

}  // namespace

BENCHMARK(BM_TextHeavy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListHeavy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearInputLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataTable500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataTable500Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedLayoutTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedLayoutTablesText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesNearInputLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesNearInputLimitText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormControls200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormControls200Moved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayOneScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
