// A viewer's document printed through the toolkit's printer (the built-in PDF-file queue, A4
// at 300 dots per inch): pages, headers, footers, the grid positions and pictures, read back
// from the PDF with poppler-utils.
#include <fstream>

#include "tests/viewer/print/print_pages_fixture.h"

namespace {

using namespace printpages;

TEST_F(PrintPages, LongDocumentGetsHeaderFooterAndNumberOnEveryPage) {
    const std::filesystem::path pdf = Print(Paragraphs(120), "Lange Seite", "file:///seiten/lang.htm");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.filename(), "Ventara 2.0 (32) - Lange Seite.pdf");
    const int pages = PageCount(pdf);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = Squeezed(PageText(pdf, page));
        EXPECT_NE(text.find("Lange Seite"), std::string::npos) << page;
        EXPECT_NE(text.find("file:///seiten/lang.htm"), std::string::npos) << page;
        EXPECT_TRUE(HasText(text, "- " + std::to_string(page) + " -")) << page;
        EXPECT_NE(text.find(Today()), std::string::npos) << page;
    }
    EXPECT_NE(PageText(pdf, pages).find("Absatz 120"), std::string::npos);
    // Every paragraph is printed once.
    int found = 0;
    for (int page = 1; page <= pages; ++page) {
        for (const pdftest::Word& w : PageWords(pdf, page)) found += w.text == "Absatz";
    }
    EXPECT_EQ(found, 120);
    EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(PrintPages, DocumentOfMoreThan4096LinesIsPrintedToItsEnd) {
    const std::filesystem::path pdf = Print(Paragraphs(5000), "Sehr lang", "file:///seiten/sehrlang.htm");
    ASSERT_FALSE(pdf.empty());
    const int pages = PageCount(pdf);
    ASSERT_GT(pages, 60);
    EXPECT_TRUE(HasText(Squeezed(PageText(pdf, pages)), "Absatz 5000"));
    EXPECT_TRUE(HasText(Squeezed(PageText(pdf, pages)), "- " + std::to_string(pages) + " -"));
}

TEST_F(PrintPages, NoLineStartsBelowLineSixtyAndTextStartsBelowTheHeader) {
    const std::filesystem::path pdf = Print(Paragraphs(120), "Raster", "file:///r.htm");
    ASSERT_FALSE(pdf.empty());
    ASSERT_GE(PageCount(pdf), 2);
    double lowest = 0, highest = 1e9;
    for (const pdftest::Word& w : PageWords(pdf, 1)) {
        if (w.text != "Absatz") continue;
        lowest = std::max(lowest, w.yMin);
        highest = std::min(highest, w.yMin);
    }
    // The page's text starts below the header, on line 5 or (after the paragraph's first
    // break) a little further down; no line starts below line 60, and the page is full (the
    // next paragraph would have started below 60).
    EXPECT_GE(highest, LinePoints(5) - 1.0);
    EXPECT_LT(highest, LinePoints(8));
    EXPECT_LE(lowest, LinePoints(60) + 1.0);
    EXPECT_GT(lowest, LinePoints(56));
}

TEST_F(PrintPages, TitleAtTheLeftMarginAndUrlEndingAtColumnSeventyFive) {
    const std::filesystem::path pdf = Print(Paragraphs(3), "Links", "file:///ganz/rechts.htm");
    ASSERT_FALSE(pdf.empty());
    bool title = false, url = false, number = false;
    for (const pdftest::Word& w : PageWords(pdf, 1)) {
        if (w.text == "Links") {
            title = true;
            EXPECT_NEAR(w.xMin, ColumnPoints(5), 1.5);
            EXPECT_NEAR(w.yMin, LinePoints(2), 2.0);
        } else if (w.text == "file:///ganz/rechts.htm") {
            url = true;
            EXPECT_NEAR(w.xMax, ColumnPoints(75), 1.5);
            EXPECT_NEAR(w.yMin, LinePoints(2), 2.0);
        } else if (w.text == "1" && w.yMin > LinePoints(62)) {
            // "- 1 -" starts at column 40 - 5 / 2 = 38, on line 64.
            number = true;
            EXPECT_NEAR(w.yMin, LinePoints(64), 2.0);
        }
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(url);
    EXPECT_TRUE(number);
}

TEST_F(PrintPages, ShortDocumentIsOnePageWithLongTextsShortened) {
    const std::string title = "Ein sehr langer Seitentitel, der nicht passt: ENDE";
    const std::filesystem::path pdf = Print(Paragraphs(2), title, "");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PageCount(pdf), 1);
    const std::string text = Squeezed(PageText(pdf, 1));
    EXPECT_NE(text.find("Ein sehr langer S...er nicht passt: ENDE"), std::string::npos) << text;
    EXPECT_EQ(text.find(title), std::string::npos);
    EXPECT_NE(text.find("(Url)"), std::string::npos);
    EXPECT_TRUE(HasText(text, "- 1 -"));
    EXPECT_FALSE(HasText(text, "- 2 -"));
}

TEST_F(PrintPages, EmptyTitleIsPrintedAsTitel) {
    const std::filesystem::path pdf = Print(Paragraphs(1), "", "file:///x.htm");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.filename(), "Ventara 2.0 (32) - (Titel).pdf");
    EXPECT_NE(PageText(pdf, 1).find("(Titel)"), std::string::npos);
}

TEST_F(PrintPages, CancelledDialogPrintsNothingAndTheScreenLayoutComesBack) {
    ASSERT_EQ(view_->show(Paragraphs(5).data(), int32_t(Paragraphs(5).size())), 0);
    const LSViewArea before = view_->viewer.view;
    const int32_t firstX = view_->viewer.lines.line(0)->x;
    EXPECT_TRUE(Print(Paragraphs(5), "Nichts", "", LPX_PRN_CANCEL).empty());
    EXPECT_TRUE(PrintedFiles().empty());
    const LSViewArea& after = view_->viewer.view;
    EXPECT_EQ(after.window, before.window);
    EXPECT_EQ(after.workWidth, before.workWidth);
    EXPECT_EQ(after.workHeight, before.workHeight);
    EXPECT_EQ(view_->viewer.printing, 0);
    EXPECT_EQ(view_->viewer.lines.line(0)->x, firstX);
}

TEST_F(PrintPages, AfterPrintingTheScreenIsLaidOutAgain) {
    const std::filesystem::path pdf = Print(Paragraphs(5), "Zurück", "");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(view_->viewer.view.window, window_);
    EXPECT_EQ(view_->viewer.printing, 0);
    EXPECT_EQ(view_->viewer.pages.owner, nullptr);
    // The screen's text area starts 10 pixels in; the page's would start at column 5.
    EXPECT_EQ(view_->viewer.lines.line(0)->x, 10);
    EXPECT_LT(view_->viewer.view.documentHeight, 300);
}

TEST_F(PrintPages, ColouredTextIsPrintedBlack) {
    const std::filesystem::path pdf =
        Print("<P><FONT COLOR=\"#FF0000\" SIZE=7>Rot</FONT> <FONT COLOR=\"#00FF00\" SIZE=7>Gruen</FONT></P>", "Farbe", "");
    ASSERT_FALSE(pdf.empty());
    const pdftest::Grey page = pdftest::Render(pdf, 1, 150, root() / "render");
    ASSERT_GT(page.width, 0);
    int words = 0;
    for (const pdftest::Word& w : PageWords(pdf, 1)) {
        if (w.text != "Rot" && w.text != "Gruen") continue;
        ++words;
        // Red and green would stay lighter than about 80 and 150 in grey; black reaches 0.
        int darkest = 255;
        for (int y = int(w.yMin * 150 / 72); y <= int(w.yMax * 150 / 72); ++y) {
            for (int x = int(w.xMin * 150 / 72); x <= int(w.xMax * 150 / 72); ++x) darkest = std::min(darkest, page.at(x, y));
        }
        EXPECT_LT(darkest, 40) << w.text;
    }
    EXPECT_EQ(words, 2);
}

// A 24-bit BMP of width x height black pixels.
void WriteBlackBmp(const std::filesystem::path& path, int width, int height) {
    const int row = (width * 3 + 3) / 4 * 4;
    const int size = 54 + row * height;
    std::vector<unsigned char> b(size, 0);
    auto put32 = [&](int at, int v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    b[26] = 1;
    b[28] = 24;
    put32(34, row * height);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
}

TEST_F(PrintPages, PicturesAreEnlargedByThePrintersResolution) {
    // 300 dots per inch make factor 3: a 100 x 40 pixel picture is printed 300 x 120 units.
    // Bitmaps are drawn in the printer's device pels, so the picture measures 300 x 120 pels.
    const std::filesystem::path bmp = root() / "schwarz.bmp";
    WriteBlackBmp(bmp, 100, 40);
    const std::filesystem::path pdf = Print("<P><IMG SRC=\"" + bmp.string() + "\"></P>", "Bild", "");
    ASSERT_FALSE(pdf.empty());
    // Rendered at the printer's resolution one pixel is one device pel.
    const pdftest::Grey page = pdftest::Render(pdf, 1, 300, root() / "render");
    ASSERT_GT(page.width, 2400);
    // Nothing else on the page is dark for more than a few pels in a row: the longest dark
    // runs across and down are the picture's width and height.
    int across = 0, down = 0;
    std::vector<int> column(page.width, 0);
    for (int y = 0; y < page.height; ++y) {
        int run = 0;
        for (int x = 0; x < page.width; ++x) {
            const bool dark = page.at(x, y) < 64;
            run = dark ? run + 1 : 0;
            column[x] = dark ? column[x] + 1 : 0;
            across = std::max(across, run);
            down = std::max(down, column[x]);
        }
    }
    EXPECT_NEAR(across, 300, 3);
    EXPECT_NEAR(down, 120, 3);
}

}  // namespace
