#include "print/page_printer.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

#include "lpx/draw.h"
#include "lpx/printing.h"
#include "print/page_text.h"

namespace {

// The screen resolution that pictures are laid out for.
constexpr int32_t kScreenDpi = 96;
// Grid lines from the header's line to the page's first line of text.
constexpr int32_t kHeaderLines = 3;

LSTextStyle headerFont() {
    LSTextStyle s{};
    // The style starts zeroed and the last byte is never written, so the face name stays
    // terminated.
    std::strncpy(s.face, "Helvetica", kFaceSize - 1);
    s.size = 11;
    s.colour = 1;
    s.fontFlags = 0;
    return s;
}

// A printer whose resolution is unknown prints pictures at their own size.
int32_t scaleOf(int16_t dpi) { return std::max<int32_t>(dpi / kScreenDpi, 1); }

}  // namespace

LCPagePrinter::LCPagePrinter(LCViewer& viewer, std::string title, std::string url)
    : viewer_(viewer), title_(std::move(title)), url_(std::move(url)) {}

LCPagePrinter::~LCPagePrinter() {
    // The page layout points at this printer: it goes with it.
    if (viewer_.pages.owner == this) viewer_.pages = LSPageLayout{};
}

int32_t LCPagePrinter::columnX(int32_t column) const { return gridColumnX(viewer_.view.workWidth, column); }

int32_t LCPagePrinter::lineY(int32_t line) const { return gridLineY(viewer_.view.workHeight, line); }

int32_t LCPagePrinter::printSetup() {
    viewer_.printing = 1;
    fields_ = LSPrintFields{};
    fields_.headerFont = headerFont();
    int16_t dpiX = -1, dpiY = -1;
    Li_Get_StdPrn_AllRes(&dpiX, &dpiY);
    fields_.scaleX = scaleOf(dpiX);
    fields_.scaleY = scaleOf(dpiY);

    LSPageLayout& pages = viewer_.pages;
    pages = LSPageLayout{};
    pages.owner = this;
    pages.textX = columnX(fields_.leftMargin);
    pages.textY = lineY(fields_.topMargin);
    pages.textWidth = viewer_.view.workWidth - 2 * pages.textX - 20;
    // Below line 60 no line starts: the footer on line 64 keeps its room.
    pages.lastLineY = lineY(fields_.linesPerPage - fields_.topMargin - 4);
    // A table row ends above line 62, two lines clear of the footer; rows carried to a new
    // page start where printHeader lets the page's text begin.
    pages.pageBottom = lineY(fields_.linesPerPage - fields_.topMargin - 2);
    pages.firstLineY = lineY(fields_.topMargin + kHeaderLines);
    pages.scaleX = fields_.scaleX;
    pages.scaleY = fields_.scaleY;
    pages.header = [](void* owner, LCViewer&) { return static_cast<LCPagePrinter*>(owner)->printHeader(); };
    pages.footer = [](void* owner, LCViewer&, bool newPage) {
        static_cast<LCPagePrinter*>(owner)->printFooter(newPage);
    };
    return viewer_.layoutDocument();
}

int32_t LCPagePrinter::printHeader() {
    const std::string title = shortenHeaderText(title_.empty() ? "(Titel)" : title_);
    const std::string url = shortenHeaderText(url_.empty() ? "(Url)" : url_);
    viewer_.applyFont(fields_.headerFont);
    ++fields_.pageNumber;
    fields_.currentLine = fields_.topMargin;
    // The title at the left margin and the URL ending at column 75, on the same line.
    gridText(fields_.leftMargin, false, title.c_str());
    gridText(fields_.leftMargin - fields_.columnsPerPage, true, url.c_str());
    fields_.currentLine += kHeaderLines - 1;
    restoreFont();
    return lineY(fields_.currentLine);
}

void LCPagePrinter::printFooter(bool newPage) {
    viewer_.applyFont(fields_.headerFont);
    const int32_t line = fields_.linesPerPage - 2;
    std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    gridTextAt(fields_.leftMargin, line, footerDate(date).c_str());
    const std::string number = footerPageNumber(fields_.pageNumber);
    // Centred by character count: "- 7 -" has 5 characters and starts at column 40 - 2 = 38.
    gridTextAt(fields_.columnsPerPage / 2 - int32_t(number.size()) / 2, line, number.c_str());
    // The page changes only after both texts are drawn, so they land on the page that ends.
    if (newPage) Li_New_Printer_Page(viewer_.view.instance);
    fields_.currentLine = fields_.topMargin;
    restoreFont();
}

void LCPagePrinter::gridText(int32_t column, bool advance, const char* text) {
    textAt(column, fields_.currentLine, text);
    if (advance) ++fields_.currentLine;
}

void LCPagePrinter::gridTextAt(int32_t column, int32_t line, const char* text) { textAt(column, line, text); }

void LCPagePrinter::textAt(int32_t column, int32_t line, const char* text) {
    const int16_t window = viewer_.view.window;
    int32_t x = columnX(column);
    if (column < 0) {
        int16_t width = 0, height = 0;
        L_Get_Text_Size(window, text, &width, &height);
        // At a work width of 800, column -75 puts the right edge at 750; a text 120 wide then
        // starts at 630.
        x = columnX(-column) - width;
    }
    L_Text(window, clampShort(x), clampShort(lineY(line)), text);
}

void LCPagePrinter::restoreFont() { viewer_.applyFont(viewer_.context.line.current.style); }
