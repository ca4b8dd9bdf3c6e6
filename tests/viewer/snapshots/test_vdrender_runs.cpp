// vdrender as a program: the size of what it writes, the whole document stitched from bands
// equal to one tall window, documents taller than 16-bit positions, and its refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "image_compare.h"
#include "vdrender_run.h"

namespace {

using snapshots::Image;

std::string page(const char* name) { return std::string(LPX_TEST_DATA) + "/snapshots/" + name; }

// Runs vdrender and loads what it wrote. The checks are EXPECT because ASSERT cannot be used in a
// function that returns a value; after a failed run the caller gets whatever image is there and
// its own size checks have to stop it.
Image render(const std::vector<std::string>& options, const std::string& file) {
    std::string out = snapshots::tempFile("render.png");
    std::vector<std::string> args = options;
    args.insert(args.end(), {"-o", out, file});
    std::string output;
    Image image;
    EXPECT_EQ(snapshots::runVdrender(args, &output), 0) << output;
    EXPECT_TRUE(snapshots::loadPng(out, &image)) << out;
    // Each call uses the same file name, so the picture is removed here; otherwise a later run
    // that wrote nothing could load this one.
    std::remove(out.c_str());
    return image;
}

TEST(VdrenderRuns, OneWindowIsAsLargeAsAsked) {
    Image image = render({"--width", "300", "--height", "130"}, page("long.htm"));
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 130);
}

TEST(VdrenderRuns, BandsStitchToTheSameDocumentAsOneTallWindow) {
    Image bands = render({"--width", "240", "--height", "97", "--full"}, page("long.htm"));
    Image tall = render({"--width", "240", "--height", "4000"}, page("long.htm"));
    ASSERT_EQ(bands.width, 240);
    // More than 291 rows means at least four bands of 97, so several seams are compared.
    ASSERT_GT(bands.height, 3 * 97) << "long.htm should need several bands";
    // The document must end inside the tall window. This also keeps the copy below within the rows
    // of the tall picture.
    ASSERT_LT(bands.height, tall.height);
    // The tall window shows the document and background below it; its top must be the bands.
    Image top(bands.width, bands.height, 0);
    for (int y = 0; y < bands.height; ++y)
        for (int x = 0; x < bands.width; ++x) top.at(x, y) = tall.at(x, y);
    snapshots::ImageDiff diff = snapshots::compareImages(top, bands);
    // Soft differences count as well as hard ones: the same text drawn through another scroll
    // position must give the same pixels.
    EXPECT_EQ(diff.hardPixels + diff.softPixels, 0)
        << "first difference at " << diff.firstHardX << "," << diff.firstHardY;
}

// Rows that hold red, the colour of the markers of the tall page.
int redRows(const Image& image, int from, int to) {
    int rows = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == 0xFF0000) {
                ++rows;
                break;
            }
    return rows;
}

TEST(VdrenderRuns, DocumentsTallerThan16BitPositionsAreWrittenWhole) {
    std::string file = snapshots::tempFile("tall.htm");
    {
        std::ofstream html(file);
        // A FONT colour lasts until another one: the markers switch red on and off.
        html << "<HTML><BODY><FONT COLOR=red>Anfang<FONT COLOR=black>\n";
        // 720 headings pass the height asserted below if each takes about 47 rows.
        for (int i = 0; i < 720; ++i) html << "<H1>" << i << "</H1>\n";
        html << "<FONT COLOR=red>Ende</BODY></HTML>\n";
    }
    Image a = render({"--width", "120", "--height", "1000", "--full"}, file);
    Image b = render({"--width", "120", "--height", "777", "--full"}, file);
    std::remove(file.c_str());
    // 32767 is the largest signed 16-bit number. The extra 1000 rows make even the last full
    // window of the first run start beyond it.
    ASSERT_GT(a.height, 32767 + 1000);
    ASSERT_EQ(a.height, b.height);
    // Bands of other heights meet the document at other rows: any scroll landing on a wrong
    // row shows as a difference.
    snapshots::ImageDiff diff = snapshots::compareImages(a, b);
    EXPECT_EQ(diff.hardPixels + diff.softPixels, 0) << "first difference in row " << diff.firstHardY;
    EXPECT_GT(redRows(a, 0, 100), 0) << "the first marker";
    EXPECT_GT(redRows(a, a.height - 200, a.height), 0) << "the last marker";
    // Red between the markers would mean that a band shows the wrong place, for instance the top
    // of the page again after a position wrapped round.
    EXPECT_EQ(redRows(a, 100, a.height - 200), 0);
}

// The first row of `whole` from which `part` matches it row for row; -1 when it nowhere does.
int rowWhereItFits(const Image& whole, const Image& part) {
    if (whole.width != part.width) return -1;
    for (int top = 0; top + part.height <= whole.height; ++top) {
        bool same = true;
        for (int y = 0; y < part.height && same; ++y)
            for (int x = 0; x < part.width && same; ++x) same = whole.at(x, top + y) == part.at(x, y);
        if (same) return top;
    }
    return -1;
}

TEST(VdrenderRuns, AnAnchorInTheNameShowsThePageFromThere) {
    std::string file = snapshots::tempFile("anchored.htm");
    {
        std::ofstream html(file);
        html << "<HTML><BODY>\n";
        // The number in each paragraph makes the rows of one differ from those of the next, so a
        // window fits the whole page at one place only.
        for (int i = 0; i < 30; ++i) html << (i == 20 ? "<P><A NAME=\"hier\">Hier</A>" : "<P>Absatz ") << i << "\n";
        html << "</BODY></HTML>\n";
    }
    Image whole = render({"--width", "200", "--height", "100", "--full"}, file);
    Image top = render({"--width", "200", "--height", "100"}, file);
    Image anchored = render({"--width", "200", "--height", "100"}, file + "#hier");
    std::remove(file.c_str());
    // Without an anchor the window shows the top of the page, which also proves that a window's
    // picture can be found in the whole one.
    EXPECT_EQ(rowWhereItFits(whole, top), 0);
    int row = rowWhereItFits(whole, anchored);
    // A window that fits nowhere gives -1 and fails here too.
    EXPECT_GT(row, whole.height / 2) << "the anchor is two thirds down the page";
}

TEST(VdrenderRuns, PathsLongerThanTheViewerKeepsAreShownFromTheirDirectory) {
    // A directory deep enough that the page's path passes 127 characters; the page names its
    // picture relatively, and the PNG goes to a relative path of the caller's directory.
    std::string dir = snapshots::tempFile("deep");
    mkdir(dir.c_str(), 0700);
    std::vector<std::string> made = {dir};
    // Each round adds 29 characters and one directory, since mkdir makes a single level. The loop
    // ends with a path of 140 to 168 characters, and `made` keeps the levels from the outermost
    // inwards.
    while (dir.size() < 140) {
        dir += "/verzeichnis_mit_langem_namen";
        mkdir(dir.c_str(), 0700);
        made.push_back(dir);
    }
    std::string file = dir + "/seite.htm", picture = dir + "/bild.bmp";
    // White page and no text: red in the result can come only from the picture.
    std::ofstream(file) << "<HTML><BODY BGCOLOR=white><IMG SRC=\"bild.bmp\"></BODY></HTML>\n";
    {
        std::ifstream in(page("quarters.bmp"), std::ios::binary);
        std::ofstream out(picture, std::ios::binary);
        out << in.rdbuf();
    }
    // A name without a directory is meant from where the test runs. It must stay so even if
    // vdrender works from the page's directory to find the picture.
    std::string output = "vdr_deep_" + std::to_string(getpid()) + ".png";
    std::string log;
    ASSERT_EQ(snapshots::runVdrender({"--width", "100", "--height", "60", "-o", output, file}, &log), 0) << log;
    Image image;
    ASSERT_TRUE(snapshots::loadPng(output, &image)) << "the PNG is in the caller's directory";
    std::remove(output.c_str());
    int red = 0;
    for (uint32_t p : image.pixels) red += p == 0xFF0000;
    EXPECT_GT(red, 100) << "the picture beside the page was found";
    std::remove(file.c_str());
    std::remove(picture.c_str());
    // Deepest first, because rmdir refuses a directory that still holds another.
    for (auto it = made.rbegin(); it != made.rend(); ++it) rmdir(it->c_str());
}

// --full does not shrink the picture to a short document: it stays at least as tall as the window.
TEST(VdrenderRuns, ShortDocumentFullIsOneWindow) {
    Image image = render({"--width", "200", "--height", "300", "--full"}, page("rules.htm"));
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 300);
}

TEST(VdrenderRuns, RefusalsSayWhyWithTheirStatus) {
    std::string dir = snapshots::tempFile("dir");
    mkdir(dir.c_str(), 0700);
    std::string out = snapshots::tempFile("refused.png");
    struct Case {
        std::vector<std::string> args;
        // 1 when a file cannot be read or written, 2 when the command line is wrong. Only the
        // second kind is followed by the hint to --help.
        int status;
        std::string message;
    } cases[] = {
        {{"-o", out, dir + "/missing.htm"}, 1,
         "vdrender: cannot open '" + dir + "/missing.htm': No such file or directory\n"},
        {{"-o", out, dir}, 1, "vdrender: '" + dir + "' is not a file\n"},
        {{"-o", dir + "/no/such/dir/x.png", page("text.htm")}, 1,
         "vdrender: cannot write '" + dir + "/no/such/dir/x.png'\n"},
        {{"--width", "10", "-o", out, page("text.htm")}, 2,
         "vdrender: '10' is no size for --width (32 to 4096 pixels)\nTry 'vdrender --help'.\n"},
        {{page("text.htm")}, 2,
         "vdrender: no output file (-o out.png or --pdf out.pdf)\nTry 'vdrender --help'.\n"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(snapshots::runVdrender(c.args, &output), c.status) << c.message;
        EXPECT_EQ(output, c.message);
        struct stat st {};
        // stat has to fail, for no case may create the file. A wrong size must therefore be found
        // before output starts, and so must a missing page.
        EXPECT_NE(stat(out.c_str(), &st), 0) << "a refused run left " << out;
    }
    std::string help;
    EXPECT_EQ(snapshots::runVdrender({"--help"}, &help), 0);
    // Position 0 means that the usage text comes first, with no error message before it. Asking
    // for help is a success, hence the status 0.
    EXPECT_EQ(help.rfind("usage: vdrender", 0), 0u) << help;
    rmdir(dir.c_str());
}

}  // namespace
