// Printing a frame set page: every frame with a page prints it as a job of its own through the
// printer dialog, and the text of each frame is on its own PDF.
#include <string>

#include "VDOS2.h"
#include "api/instance.h"
#include "frames/frame_set.h"
#include "paint/frame_cell.h"
#include "print/print_window_fixture.h"
#include "tests/toolkit/printing/pdf_pages.h"

namespace {

using printtest::PrintWindowTest;

TEST_F(PrintWindowTest, AFrameSetPrintsTheTextOfEveryFrame) {
    writeFile("links.htm", "<TITLE>Links</TITLE><P>Text des linken Rahmens");
    writeFile("oben.htm", "<TITLE>Oben</TITLE><P>Text des oberen Rahmens");
    writeFile("unten.htm", "<TITLE>Unten</TITLE><P>Text des unteren Rahmens");
    const std::string page = writeFile("rahmen.htm",
                                       "<TITLE>Rahmen</TITLE><FRAMESET COLS=\"*,*\"><FRAME SRC=links.htm>"
                                       "<FRAMESET ROWS=\"*,*\"><FRAME SRC=oben.htm><FRAME></FRAMESET>"
                                       "<FRAME SRC=unten.htm></FRAMESET>");
    LCInstance* viewer = newViewer(10, 10, 500, 360);
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    // Two frames have pages: one dialog each, answered in turn. The empty frame prints nothing;
    // the FRAME after the nested set has no grid cell left.
    Answer(LPX_PRN_PRINT);
    Answer(LPX_PRN_PRINT);
    EXPECT_EQ(L_printHTMLWindow(viewer), 0);
    const auto files = PrintedFiles();
    ASSERT_EQ(files.size(), 2u);
    const std::string first = pdftest::PageText(files[0], 1), second = pdftest::PageText(files[1], 1);
    EXPECT_EQ(files[0].filename(), "Ventara 2.0 (32) - Links.pdf");
    EXPECT_NE(first.find("Text des linken Rahmens"), std::string::npos) << first;
    EXPECT_EQ(first.find("oberen"), std::string::npos) << first;
    EXPECT_EQ(files[1].filename(), "Ventara 2.0 (32) - Oben.pdf");
    EXPECT_NE(second.find("Text des oberen Rahmens"), std::string::npos) << second;
    // Each page header names the frame's own page.
    EXPECT_NE(second.find("oben.htm"), std::string::npos) << second;
    // The frames are free again and show their pages once more.
    LCFrameCell& cell = *viewer->frameCell;
    EXPECT_EQ(cell.busy, 0);
    for (int i = 0; i < cell.frameSet->frameCount; ++i) EXPECT_EQ(cell.frameSet->frames[i]->busy, 0);
    pump();
    EXPECT_EQ(cell.frameSet->frames[0]->viewer().view.window, cell.frameSet->frames[0]->window());
}

TEST_F(PrintWindowTest, AFrameSetWithoutPagesPrintsNothingAndFails) {
    const std::string page = writeFile("leer.htm", "<FRAMESET ROWS=\"*,*\"><FRAME><FRAME SRC=fehlt.htm></FRAMESET>");
    LCInstance* viewer = newViewer();
    ASSERT_EQ(L_showHTMLFile(viewer, page.c_str()), 0);
    pump();
    // No dialog is shown: nothing is queued, and a dialog here would abort the session.
    EXPECT_EQ(L_printHTMLWindow(viewer), -1);
    EXPECT_TRUE(PrintedFiles().empty());
    EXPECT_EQ(viewer->frameCell->busy, 0);
}

}  // namespace
