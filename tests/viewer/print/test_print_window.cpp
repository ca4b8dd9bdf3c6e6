// L_printHTMLWindow: a viewer in a toolkit window prints its page through the printer dialog
// and is painted again afterwards; a busy viewer refuses.
#include <memory>

#include "VDOS2.h"
#include "api/instance.h"
#include "api/viewer_fixture.h"
#include "lpx/controls.h"
#include "lpx/printing.h"
#include "paint/frame_cell.h"
#include "print/print_window_fixture.h"
#include "tests/toolkit/printing/pdf_pages.h"

namespace {

using printtest::PrintWindowTest;

TEST_F(PrintWindowTest, ViewerPrintsItsPageWithTitleAndAddress) {
    LCInstance* viewer = newViewer();
    ASSERT_NE(viewer, nullptr);
    const std::string file = writeFile("seite.htm", "<TITLE>Druckseite</TITLE><P>Hallo Drucker</P>");
    ASSERT_EQ(L_showHTMLFile(viewer, file.c_str()), 0);
    pump();
    Answer(LPX_PRN_PRINT);
    EXPECT_EQ(L_printHTMLWindow(viewer), 0);
    const auto files = PrintedFiles();
    ASSERT_EQ(files.size(), 1u);
    // A viewer in a window of its own has the viewer's name before the page title.
    const std::string title = viewer->frameCell->title();
    EXPECT_EQ(title, "Lemora HTML-Viewer - Druckseite");
    EXPECT_EQ(files[0].filename(), "Ventara 2.0 (32) - " + title + ".pdf");
    EXPECT_EQ(pdftest::PageCount(files[0]), 1);
    const std::string text = pdftest::PageText(files[0], 1);
    EXPECT_NE(text.find(title), std::string::npos);
    EXPECT_NE(text.find("Hallo Drucker"), std::string::npos);
    // The address is the resolved file name, cut to 40 characters when it is longer.
    const std::string url = viewer->frameCell->currentUrl;
    ASSERT_FALSE(url.empty());
    EXPECT_NE(text.find(url.size() < 40 ? url : url.substr(url.size() - 20)), std::string::npos) << text;

    // The cell is free again, and its window shows the page once more.
    EXPECT_EQ(viewer->frameCell->busy, 0);
    EXPECT_EQ(viewer->frameCell->printing, 0);
    pump();
    EXPECT_TRUE(hasInk(viewer, 0, 60, viewertest::kWhite));
    EXPECT_EQ(viewer->frameCell->viewer().view.window, drawingWindow(viewer));
}

TEST_F(PrintWindowTest, CancelledDialogPrintsNothingAndReturnsZero) {
    LCInstance* viewer = newViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(L_showHTMLBuff(viewer, "<P>Nicht drucken</P>", 20), 0);
    pump();
    Answer(LPX_PRN_CANCEL);
    EXPECT_EQ(L_printHTMLWindow(viewer), 0);
    EXPECT_TRUE(PrintedFiles().empty());
    EXPECT_EQ(viewer->frameCell->busy, 0);
}

TEST_F(PrintWindowTest, BusyOrMissingViewerRefuses) {
    EXPECT_EQ(L_printHTMLWindow(nullptr), -1);
    LCInstance* viewer = newViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->frameCell->busy = 1;
    // No input is queued: a dialog shown here would abort the test session.
    EXPECT_EQ(L_printHTMLWindow(viewer), -1);
    viewer->frameCell->busy = 0;
    EXPECT_TRUE(PrintedFiles().empty());
}

}  // namespace
