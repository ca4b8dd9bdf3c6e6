// Tables on printed pages: a table taller than the rest of a page breaks between its rows and
// goes on below the next page's header, a row taller than a page is cut between its lines, and
// table sizes given in pixels are enlarged like pictures. Read back from the PDF.
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "tests/viewer/print/print_pages_fixture.h"

namespace {

using namespace printpages;

// The numbers that follow `label` in the text ("Zeile 12" gives 12), in order.
std::vector<int> Numbered(const std::string& text, const std::string& label) {
    std::vector<int> out;
    const std::regex pattern(label + " ([0-9]+)");
    for (std::sregex_iterator i(text.begin(), text.end(), pattern), end; i != end; ++i) out.push_back(std::stoi((*i)[1]));
    return out;
}

// Where a numbered word stands: its page and its box.
struct Placed {
    int page = 0;
    pdftest::Word word;
};

// Every "label N" of the document with the place of its number, keyed by N; a number printed
// twice counts in `twice`.
std::map<int, Placed> Places(const std::filesystem::path& pdf, int pages, const std::string& label,
                             std::set<int>* twice) {
    std::map<int, Placed> out;
    for (int page = 1; page <= pages; ++page) {
        const std::vector<pdftest::Word> words = PageWords(pdf, page);
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i].text != label) continue;
            const std::string& n = words[i + 1].text;
            if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
            const int number = std::stoi(n);
            if (out.count(number)) twice->insert(number);
            out[number] = {page, words[i]};
        }
    }
    return out;
}

// "label 0" ... "label count-1" of the document: each printed once, in order page by page,
// below the header and clear of the footer on every page. Their places.
std::map<int, Placed> PrintedOnceInOrder(const std::filesystem::path& pdf, int pages, const std::string& label,
                                         int count) {
    std::set<int> twice;
    const std::map<int, Placed> placed = Places(pdf, pages, label, &twice);
    EXPECT_TRUE(twice.empty()) << label << " " << *twice.begin();
    EXPECT_EQ(int(placed.size()), count) << label;
    if (!placed.empty()) {
        EXPECT_EQ(placed.begin()->first, 0) << label;
        EXPECT_EQ(placed.rbegin()->first, count - 1) << label;
    }
    int lastPage = 0;
    double lastY = 0;
    for (const auto& [n, at] : placed) {
        EXPECT_TRUE(at.page > lastPage || (at.page == lastPage && at.word.yMin > lastY)) << label << " " << n;
        lastPage = at.page;
        lastY = at.word.yMin;
        EXPECT_GE(at.word.yMin, LinePoints(5) - 1.0) << label << " " << n;
        EXPECT_LE(at.word.yMax, LinePoints(62) + 1.0) << label << " " << n;
    }
    return placed;
}

std::string Rows(int count, const std::string& (*row)(int, std::string&)) {
    std::string html, scratch;
    for (int i = 0; i < count; ++i) html += row(i, scratch);
    return html;
}

const std::string& PlainRow(int i, std::string& out) {
    out = "<TR><TD>Zeile " + std::to_string(i) + "</TD><TD>Ein etwas laengerer Text in der zweiten Spalte " +
          std::to_string(i) + "</TD></TR>";
    return out;
}

const std::string& NestedRow(int i, std::string& out) {
    out = "<TR><TD>Zeile " + std::to_string(i) + "</TD><TD><TABLE BORDER=1><TR><TD>Innen " + std::to_string(i) +
          "</TD></TR><TR><TD>Unten " + std::to_string(i) + "</TD></TR></TABLE></TD></TR>";
    return out;
}

// Two grid rows tied by a cell spanning both: they are never parted by a page's end.
const std::string& SpannedRows(int i, std::string& out) {
    const std::string n = std::to_string(i);
    out = "<TR><TD ROWSPAN=2>Zeile " + n + "</TD><TD>Oben " + n + "</TD></TR><TR><TD>Unten " + n + "</TD></TR>";
    return out;
}

// Each case of a table prints a file of its own: moved aside, so the next print is the only
// file in the queue's directory again.
class PrintTables : public PrintPages {
protected:
    std::filesystem::path PrintCase(const std::string& html, const std::string& name) {
        const std::filesystem::path printed = Print(html, "Tabelle", "file:///t.htm");
        if (printed.empty()) return printed;
        const std::filesystem::path kept = root() / (name + ".pdf");
        std::filesystem::rename(printed, kept);
        return kept;
    }
};

struct LongTableCase {
    const char* name;
    std::string before;                   // what stands on the page above the table
    int rows;
    const std::string& (*row)(int, std::string&);
    std::vector<std::string> sameRow;     // labels whose number is printed beside "Zeile N"
};

TEST_F(PrintTables, LongTablesBreakBetweenRowsAndTheTextAfterThemFollows) {
    const LongTableCase cases[] = {
        {"plain", "<H1>Lange Tabelle</H1>", 150, PlainRow, {"Spalte"}},
        // A document holds at most 64 tables: the outer one and 40 in its cells.
        {"nested tables in cells", "<H1>Verschachtelt</H1>", 40, NestedRow, {"Innen", "Unten"}},
        {"row spans", "<H1>Spannen</H1>", 80, SpannedRows, {"Oben", "Unten"}},
        // Starting below the middle of a page: the rows that fit are printed there.
        {"after text", Paragraphs(30), 100, PlainRow, {"Spalte"}},
    };
    for (const LongTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = "<HTML><BODY>" + c.before + "<TABLE BORDER=1>" + Rows(c.rows, c.row) +
                                 "</TABLE><P>Ende des Dokuments</P></BODY></HTML>";
        const std::filesystem::path pdf = PrintCase(html, c.name);
        ASSERT_FALSE(pdf.empty());
        const int pages = PageCount(pdf);
        ASSERT_GE(pages, 2);
        const std::map<int, Placed> rows = PrintedOnceInOrder(pdf, pages, "Zeile", c.rows);
        ASSERT_EQ(int(rows.size()), c.rows);
        // Rows carried to a new page start at its top, below the header.
        for (const auto& [n, at] : rows) {
            if (n > 0 && rows.at(n - 1).page != at.page) {
                EXPECT_LT(at.word.yMin, LinePoints(7)) << n;
            }
        }
        // The cells of a row (a nested table's too, and the rows a span ties) stay on its page.
        for (const std::string& label : c.sameRow) {
            const std::map<int, Placed> beside = PrintedOnceInOrder(pdf, pages, label, c.rows);
            ASSERT_EQ(beside.size(), rows.size()) << label;
            for (const auto& [n, at] : beside) EXPECT_EQ(at.page, rows.at(n).page) << label << " " << n;
        }
        // The text after the table follows its last row, on the same page.
        const std::string lastText = PageText(pdf, pages);
        ASSERT_EQ(rows.rbegin()->second.page, pages);
        const size_t end = lastText.find("Ende des Dokuments");
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(lastText.find("Zeile " + std::to_string(c.rows - 1)), end);
        for (int page = 1; page <= pages; ++page) {
            EXPECT_TRUE(HasText(Squeezed(PageText(pdf, page)), "- " + std::to_string(page) + " -")) << page;
        }
    }
}

TEST_F(PrintTables, TableBelowTheRoomOfItsPageStartsOnTheNextOne) {
    // As many paragraphs as leave the page's last lines free, then a table whose first row is
    // six lines high: it does not fit there, and the whole table goes to the next page.
    const std::filesystem::path full = PrintCase(Paragraphs(120), "voll");
    ASSERT_FALSE(full.empty());
    const int perPage = int(Numbered(PageText(full, 1), "Absatz").size());
    ASSERT_GT(perPage, 10);
    std::string html = Paragraphs(perPage - 1) + "<TABLE BORDER=1><TR><TD>Zeile 0</TD><TD>a<BR>b<BR>c<BR>d<BR>e<BR>f</TD></TR>";
    std::string row;
    for (int i = 1; i < 3; ++i) html += PlainRow(i, row);
    html += "</TABLE><P>Danach</P>";
    const std::filesystem::path pdf = PrintCase(html, "unten");
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(PageCount(pdf), 2);
    EXPECT_NE(PageText(pdf, 1).find("Absatz " + std::to_string(perPage - 1)), std::string::npos);
    EXPECT_TRUE(Numbered(PageText(pdf, 1), "Zeile").empty());
    EXPECT_EQ(Numbered(PageText(pdf, 2), "Zeile"), (std::vector<int>{0, 1, 2}));
    EXPECT_NE(PageText(pdf, 2).find("Danach"), std::string::npos);
}

TEST_F(PrintTables, TableThatFitsIsPrintedWholeOnItsPage) {
    const std::filesystem::path pdf =
        Print("<HTML><BODY><P>Davor</P><TABLE BORDER=1>" + Rows(5, PlainRow) + "</TABLE><P>Danach</P>", "T", "");
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(PageCount(pdf), 1);
    const std::string text = PageText(pdf, 1);
    EXPECT_EQ(Numbered(text, "Zeile"), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Numbered(text, "Spalte"), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_LT(text.find("Davor"), text.find("Zeile 0"));
    EXPECT_GT(text.find("Danach"), text.find("Zeile 4"));
}

TEST_F(PrintTables, RowTallerThanAPageIsCutBetweenItsLinesAndContinued) {
    // One cell of 150 lines beside a short one: the row goes on over several pages, each line
    // printed once, none under the footer. Lines parted by breaks stand without a gap between
    // them, so a cut anywhere but between two would print a line on both pages.
    struct Case {
        const char* name;
        const char* open;
        const char* close;
    };
    const Case cases[] = {{"lines", "", "<BR>"}, {"paragraphs", "<P>", "</P>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string cell;
        for (int i = 0; i < 150; ++i) cell += c.open + ("Absatz " + std::to_string(i)) + c.close;
        const std::filesystem::path pdf = PrintCase("<HTML><BODY><P>Davor</P><TABLE BORDER=1><TR><TD>Links</TD><TD>" +
                                                        cell + "</TD></TR></TABLE><P>Ende des Dokuments</P>",
                                                    c.name);
        ASSERT_FALSE(pdf.empty());
        const int pages = PageCount(pdf);
        ASSERT_GE(pages, 3);
        const std::map<int, Placed> lines = PrintedOnceInOrder(pdf, pages, "Absatz", 150);
        // Taller than any page, the row starts at once below the text before it.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.begin()->second.page, 1);
        const std::string lastText = PageText(pdf, pages);
        ASSERT_NE(lastText.find("Ende des Dokuments"), std::string::npos);
        EXPECT_LT(lastText.find("Absatz 149"), lastText.find("Ende des Dokuments"));
    }
}

struct ScaledCase {
    const char* name;
    std::string table;
    std::string word;
    int offset;  // from the text area's left edge to the word, in page units
};

TEST_F(PrintTables, TableSizesInPixelsAreEnlargedLikePictures) {
    // 300 dots per inch make factor 3, as for pictures: border, spacing, padding and widths in
    // pixels are three times as large in page units.
    const ScaledCase cases[] = {
        // Border 0, spacing 2 (the default), padding 20: 3 * (2 + 20).
        {"padding", "<TABLE BORDER=0 CELLPADDING=20><TR><TD>Links</TD></TR></TABLE>", "Links", 3 * 22},
        // Border 1, spacing 2, padding 1, a first column 200 wide: 3 * (1 + 2 + 200 + 2 + 1).
        {"cell width", "<TABLE><TR><TD WIDTH=200>A</TD><TD>Rechts</TD></TR></TABLE>", "Rechts", 3 * 206},
        // Border 10, spacing 15, padding 5: 3 * (10 + 15 + 5).
        {"border and spacing", "<TABLE BORDER=10 CELLSPACING=15 CELLPADDING=5><TR><TD>Mitte</TD></TR></TABLE>",
         "Mitte", 3 * 30},
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path pdf = PrintCase("<HTML><BODY>" + c.table + "</BODY></HTML>", c.name);
        ASSERT_FALSE(pdf.empty());
        bool found = false;
        for (const pdftest::Word& w : PageWords(pdf, 1)) {
            if (w.text != c.word) continue;
            found = true;
            EXPECT_NEAR(w.xMin, ColumnPoints(5) + c.offset * kPointsPerUnit, 1.5);
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
