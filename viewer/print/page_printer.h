// The layout of a viewer's document on printed pages: the print fields, the header with the
// page title and URL, the footer with the date and page number, and the grid texts. It plugs
// into the layout pass through the viewer's page layout (LSPageLayout) while printing.
#pragma once

#include <cstdint>
#include <string>

#include "layout/text_style.h"
#include "layout/viewer.h"

// The print fields of one job.
struct LSPrintFields {
    int32_t scaleX = 1;          // printer dots per inch / 96 (integer division)
    int32_t scaleY = 1;
    int32_t leftMargin = 5;      // grid columns
    int32_t topMargin = 2;       // grid lines
    int32_t linesPerPage = 66;
    int32_t columnsPerPage = 80;
    int32_t pageNumber = 0;      // incremented by each header
    int32_t currentLine = 0;     // grid line where the next header or footer text goes
    LSTextStyle headerFont{};    // face "Helvetica", size 11, colour 1, flags 0
};

class LCPagePrinter {
public:
    // Prints the document of `viewer`, whose title and URL go into the headers (empty texts
    // print as "(Titel)" and "(Url)").
    LCPagePrinter(LCViewer& viewer, std::string title, std::string url);
    ~LCPagePrinter();
    LCPagePrinter(const LCPagePrinter&) = delete;
    LCPagePrinter& operator=(const LCPagePrinter&) = delete;

    // Lays the document out on pages of the viewer's work area: sets the print fields, reads
    // the printer's resolution and runs the layout pass in printing mode. The layout's result
    // (0, or -1 when it stopped early).
    int32_t printSetup();
    // The decorations of a page (the viewer's page layout calls them).
    int32_t printHeader();
    void printFooter(bool newPage);

    // Text on the current line: a column below 0 right-aligns the text to column -column;
    // advance moves the current line on by one.
    void gridText(int32_t column, bool advance, const char* text);
    // Text on the given line; the current line stays.
    void gridTextAt(int32_t column, int32_t line, const char* text);

    const LSPrintFields& fields() const { return fields_; }

private:
    int32_t columnX(int32_t column) const;
    int32_t lineY(int32_t line) const;
    void textAt(int32_t column, int32_t line, const char* text);
    // Makes the font of the page's current style the window's again.
    void restoreFont();

    LCViewer& viewer_;
    std::string title_;
    std::string url_;
    LSPrintFields fields_;
};
