// vdrender --pdf: the page printed as the viewer prints it (header, footer, page breaks) into
// the file named, through the PDF queue and whatever the user's profile says.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "vdrender_run.h"

namespace {

namespace fs = std::filesystem;

// The pipe carries standard output only, so callers add 2>&1 to see error text as well. The exit
// status is dropped, and a command that cannot be started gives an empty string.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        // The buffer has no terminating zero, so exactly the n bytes read are appended. The loop
        // ends when fread returns 0.
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Without a "Pages:" line, as when the PDF is missing, the result is -1, which fails a check for a
// least number of pages.
int pages(const std::string& pdf) {
    std::smatch m;
    // The text needs a name of its own: the match keeps iterators into it, which m[1] reads after
    // the search.
    const std::string info = run("pdfinfo '" + pdf + "' 2>&1");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The same number as first and last page picks out a single page, and "-" sends its text to
// standard output, where run() collects it.
std::string pageText(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    return run("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' - 2>&1");
}

// Gives each test a directory with its own user profile. Pages and PDFs go there too, so removing
// it clears up after a failed test as well.
class VdrenderPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is unique to the process, not to the test; TearDown has to remove the directory
        // so that the next test starts with an empty one.
        root_ = snapshots::tempFile("pdf");
        fs::create_directories(root_ + "/config/pm");
        fs::create_directories(root_ + "/elsewhere");
        // The user chose another directory for the PDF queue; no CUPS server can be reached.
        std::ofstream(root_ + "/config/pm/user.ini")
            << "[PM_SPOOLER_PDF]\nDIRECTORY=" << root_ << "/elsewhere\n";
        // These reach vdrender through the environment a child process inherits, so they must be
        // set before it is started.
        setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
        setenv("CUPS_SERVER", (root_ + "/no-cups.sock").c_str(), 1);
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so trouble in clearing up does not fail
        // the test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string root_;
};

TEST_F(VdrenderPdf, ThePagesComeWithHeaderFooterAndPageNumbers) {
    const std::string page = root_ + "/lang.htm", pdf = root_ + "/lang.pdf";
    {
        // The inner block closes the stream, so the whole page is on disk before vdrender reads
        // it.
        std::ofstream html(page);
        html << "<HTML><HEAD><TITLE>Mehrseitig</TITLE></HEAD><BODY><H1>Anfang</H1>\n";
        for (int i = 1; i <= 150; ++i) html << "<P>Absatz " << i << " mit etwas Text.</P>\n";
        html << "<P>Ende des Dokuments</P></BODY></HTML>\n";
    }
    std::string output;
    ASSERT_EQ(snapshots::runVdrender({"--pdf", pdf, page}, &output), 0) << output;
    EXPECT_EQ(output, "");
    const int n = pages(pdf);
    ASSERT_GE(n, 2) << "150 paragraphs do not fit on one page";
    const std::string first = pageText(pdf, 1), last = pageText(pdf, n);
    // The title and the file name occur nowhere in the body, so finding them in the text shows
    // that the header was printed.
    EXPECT_NE(first.find("Mehrseitig"), std::string::npos) << first;
    EXPECT_NE(first.find("lang.htm"), std::string::npos) << "the URL in the header: " << first;
    // The word after the number matters: "Absatz 1" alone would also match "Absatz 10".
    EXPECT_NE(first.find("Absatz 1 mit"), std::string::npos) << first;
    // The footer's page number "- N -" (pdftotext may close up its narrow blanks).
    const auto numbered = [](const std::string& text, int page) {
        // For page 2 both "- 2 -" and "-2-" match. Only blanks and the form feed that pdftotext
        // puts after a page may follow, so a number in the text above does not count.
        return std::regex_search(text, std::regex("-\\s?" + std::to_string(page) + "\\s?-\\s*\\f?$"));
    };
    EXPECT_TRUE(numbered(first, 1)) << first;
    EXPECT_EQ(first.find("Ende des Dokuments"), std::string::npos);
    EXPECT_NE(last.find("Mehrseitig"), std::string::npos) << "every page has the header";
    EXPECT_NE(last.find("Ende des Dokuments"), std::string::npos) << last;
    EXPECT_TRUE(numbered(last, n)) << last;
    // Nothing went where the profile points the PDF queue, and nothing is left beside the file.
    EXPECT_TRUE(fs::is_empty(root_ + "/elsewhere"));
    // rfind from position 0 is a test for a prefix: no name in the directory may begin with
    // ".vdrender".
    for (const auto& e : fs::directory_iterator(root_))
        EXPECT_EQ(e.path().filename().string().rfind(".vdrender", 0), std::string::npos) << e.path();
}

TEST_F(VdrenderPdf, EachFrameOfAFrameSetGetsAFileOfItsOwn) {
    const std::string page = root_ + "/rahmen.htm", pdf = root_ + "/rahmen.pdf";
    std::ofstream(page) << "<FRAMESET COLS=\"50%,50%\"><FRAME SRC=\"links.htm\"><FRAME SRC=\"rechts.htm\"></FRAMESET>\n";
    std::ofstream(root_ + "/links.htm") << "<TITLE>Links</TITLE><P>Inhalt links</P>\n";
    std::ofstream(root_ + "/rechts.htm") << "<TITLE>Rechts</TITLE><P>Inhalt rechts</P>\n";
    std::string output;
    ASSERT_EQ(snapshots::runVdrender({"--pdf", pdf, page}, &output), 0) << output;
    // The run succeeds and still prints a line, naming the first and the last file. The first
    // frame keeps the name asked for; the second gets "-2" before the extension.
    EXPECT_EQ(output, "vdrender: a frame set prints a file a frame: '" + pdf + "' to '" + root_ + "/rahmen-2.pdf'\n");
    const std::string first = pageText(pdf, 1), second = pageText(root_ + "/rahmen-2.pdf", 1);
    EXPECT_NE(first.find("Inhalt links"), std::string::npos) << first;
    EXPECT_EQ(first.find("Inhalt rechts"), std::string::npos) << first;
    EXPECT_NE(second.find("Inhalt rechts"), std::string::npos) << second;
    // Two frames make two files; the frame set itself adds none.
    EXPECT_FALSE(fs::exists(root_ + "/rahmen-3.pdf"));
}

TEST_F(VdrenderPdf, AFileThatCannotBeWrittenIsReported) {
    // The directory "fehlt" is not created, so the PDF has nowhere to go. vdrender must report
    // that and not make the directory.
    const std::string page = root_ + "/kurz.htm", pdf = root_ + "/fehlt/kurz.pdf";
    std::ofstream(page) << "<P>Kurz</P>\n";
    std::string output;
    EXPECT_EQ(snapshots::runVdrender({"--pdf", pdf, page}, &output), 1);
    EXPECT_EQ(output, "vdrender: cannot write '" + pdf + "'\n");
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
