// Printing a viewer's document through the toolkit's printer (the built-in PDF-file queue, A4
// at 300 dots per inch) and reading the pages back from the PDF with poppler-utils: the
// fixture and the page geometry the print tests share.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "layout/headless_window.h"
#include "lpx/controls.h"
#include "lpx/printing.h"
#include "print/page_text.h"
#include "print/print_view.h"
#include "tests/toolkit/printing/pdf_pages.h"
#include "tests/toolkit/printing/print_env.h"
#include "tests/toolkit/printing/printer_dialog_input.h"

namespace printpages {

using pdftest::PageCount;
using pdftest::PageText;
using pdftest::PageWords;

// A4 in 0.1 mm, and points per page unit.
inline constexpr int kPageW = 2100, kPageH = 2970;
inline constexpr double kPointsPerUnit = 72.0 / 254.0;

inline double ColumnPoints(int column) { return gridColumnX(kPageW, column) * kPointsPerUnit; }
inline double LinePoints(int line) { return gridLineY(kPageH, line) * kPointsPerUnit; }

inline std::string Today() {
    std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return footerDate(date);
}

// The page's text with every run of blanks and line breaks as one blank: pdftotext spaces
// the parts of "- 1 -" by their positions.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\t';
        if (!blank) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
}

// Whether the page's text holds `wanted`, blanks left out on both sides (pdftotext writes
// "- 1 -" as "-1-" when its parts stand close).
inline bool HasText(const std::string& text, const std::string& wanted) {
    auto strip = [](const std::string& t) {
        std::string out;
        for (char c : t) {
            if (c != ' ' && c != '\n' && c != '\f' && c != '\t') out += c;
        }
        return out;
    };
    return strip(text).find(strip(wanted)) != std::string::npos;
}

inline std::string Paragraphs(int count) {
    std::string html = "<HTML><BODY>";
    for (int i = 1; i <= count; ++i) html += "<P>Absatz " + std::to_string(i) + "</P>";
    return html + "</BODY></HTML>";
}

class PrintPages : public ::testing::Test, protected pdftest::PrintEnvironment {
protected:
    void SetUp() override {
        Enter();
        instance_ = Li_init_lpx(&record_);
        ASSERT_GE(instance_, 0);
        record_.charWidth = 8;
        record_.charHeight = 16;
        record_.screenWidth = 800;
        record_.screenHeight = 600;
        record_.hab = session_.hab();
        ASSERT_EQ(L_Init_STClass(), 1);
        ASSERT_EQ(Lo_init_drucker_dialog(instance_), 1);
        window_ = layouttest::openToolkitWindow(session_.hab(), instance_, 0, 0, 400, 300, 600);
        ASSERT_GE(window_, 0);
        view_ = std::make_unique<LCDocumentView>(instance_, window_, 400, 300);
    }
    void TearDown() override {
        view_.reset();
        Lpx_Free_Printer_Dialog();
        Lpx_Forget_Printer();
        Li_delete_All_window(instance_);
        L_Delete_Instance(instance_);
        Leave();
    }

    // Shows the page, answers the printer dialog with `answer` ("Drucken" or "Abbruch") and
    // prints. The PDF printed, or an empty path.
    std::filesystem::path Print(const std::string& html, const std::string& title, const std::string& url,
                                int16_t answer = LPX_PRN_PRINT) {
        EXPECT_EQ(view_->show(html.data(), int32_t(html.size())), 0);
        pdftest::QueueInput(pdftest::ClickPrinterDialog(answer));
        EXPECT_EQ(printView(view_->viewer, title, url), 0);
        const auto files = PrintedFiles();
        return files.size() == 1 ? files[0] : std::filesystem::path{};
    }

    pm::testing::Session session_{800, 600};
    LpxInstance record_{};
    int16_t instance_ = -1;
    int16_t window_ = -1;
    std::unique_ptr<LCDocumentView> view_;
    lpx::MessageCapture messages_;
};

}  // namespace printpages
