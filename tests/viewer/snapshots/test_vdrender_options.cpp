// The command line of vdrender: what each argument list means, and what is refused with which
// message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tools/vdrender/options.h"

namespace {

using vdrender::Command;
using vdrender::Options;

// Passes the lists on as they are. They hold the arguments without the program's name, so args[0]
// is already the first option or file.
Command parse(const std::vector<std::string>& args, Options* o, std::string* message) {
    return vdrender::parseArguments(args, o, message);
}

TEST(VdrenderOptions, AcceptedCommandLines) {
    // One command line and the complete result expected from it. A case that sets one option also
    // checks that the other fields keep their defaults: 800 by 600, one window, images on.
    struct Case {
        std::vector<std::string> args;
        int width, height;
        bool full, images;
        const char* output;
        const char* input;
        // The cases that leave out the last value expect an empty PDF name, so only those with
        // --pdf have to give one.
        const char* pdf = "";
    } cases[] = {
        {{"-o", "a.png", "p.htm"}, 800, 600, false, true, "a.png", "p.htm"},
        {{"--pdf", "a.pdf", "p.htm"}, 800, 600, false, true, "", "p.htm", "a.pdf"},
        {{"--pdf=b.pdf", "-o", "a.png", "p.htm"}, 800, 600, false, true, "a.png", "p.htm", "b.pdf"},
        {{"p.htm", "-o", "a.png"}, 800, 600, false, true, "a.png", "p.htm"},
        {{"--width", "320", "--height", "4096", "-o", "a.png", "p.htm"}, 320, 4096, false, true, "a.png", "p.htm"},
        {{"--width=32", "--height=240", "--output=b.png", "p.htm"}, 32, 240, false, true, "b.png", "p.htm"},
        {{"--full", "--no-images", "-o", "a.png", "p.htm"}, 800, 600, true, false, "a.png", "p.htm"},
        {{"--width", "100", "--width", "200", "-o", "x.png", "-o", "y.png", "p.htm"}, 200, 600, false, true,
         "y.png", "p.htm"},
        // After "--" a name that starts with '-' is a file.
        {{"-o", "a.png", "--", "--full"}, 800, 600, false, true, "a.png", "--full"},
        {{"-o", "a.png", "-"}, 800, 600, false, true, "a.png", "-"},
    };
    for (const Case& c : cases) {
        // A fresh Options for each case: values left from the case before, such as a height of
        // 4096, would otherwise pass for defaults or hide them.
        Options o;
        std::string message;
        // ASSERT ends the test here, since the fields mean nothing after a refusal. The failure
        // text reads args[0], so an accepted case needs at least one argument.
        ASSERT_EQ(parse(c.args, &o, &message), Command::Render) << c.args[0] << ": " << message;
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.full, c.full);
        EXPECT_EQ(o.images, c.images);
        EXPECT_EQ(o.output, c.output);
        EXPECT_EQ(o.input, c.input);
        EXPECT_EQ(o.pdf, c.pdf);
    }
}

TEST(VdrenderOptions, RefusedCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "no input file"},
        {{"-o", "a.png"}, "no input file"},
        {{"p.htm"}, "no output file (-o out.png or --pdf out.pdf)"},
        {{"--pdf", "", "p.htm"}, "the PDF file name is empty"},
        {{"p.htm", "--pdf"}, "option '--pdf' needs a value"},
        {{"-o", "a.png", "p.htm", "q.htm"}, "more than one input file ('p.htm', 'q.htm')"},
        {{"-o", "a.png", "--colour", "p.htm"}, "unknown option '--colour'"},
        {{"-o", "a.png", "-x", "p.htm"}, "unknown option '-x'"},
        {{"-o", "a.png", "--full=1", "p.htm"}, "unknown option '--full=1'"},
        {{"p.htm", "-o"}, "option '-o' needs a value"},
        {{"-o", "a.png", "p.htm", "--width"}, "option '--width' needs a value"},
        {{"-o", "", "p.htm"}, "the output file name is empty"},
        {{"--output=", "p.htm"}, "the output file name is empty"},
        {{"--width", "31", "-o", "a.png", "p.htm"}, "'31' is no size for --width (32 to 4096 pixels)"},
        {{"--height", "4097", "-o", "a.png", "p.htm"}, "'4097' is no size for --height (32 to 4096 pixels)"},
        {{"--width", "-5", "-o", "a.png", "p.htm"}, "'-5' is no size for --width (32 to 4096 pixels)"},
        {{"--width", "12a", "-o", "a.png", "p.htm"}, "'12a' is no size for --width (32 to 4096 pixels)"},
        {{"--width=", "-o", "a.png", "p.htm"}, "'' is no size for --width (32 to 4096 pixels)"},
        {{"--height", "99999999999", "-o", "a.png", "p.htm"},
         "'99999999999' is no size for --height (32 to 4096 pixels)"},
    };
    // The size limits are tested from both sides: 31 and 4097 are refused here, 32 and 4096 are
    // accepted above. 99999999999 does not fit in 32 bits and must be refused with the text as
    // typed, not cut down to some other number.
    for (const Case& c : cases) {
        Options o;
        // 1 is neither the default width nor a permitted one, so a parser that resets or fills the
        // options before failing is noticed.
        o.width = 1;  // untouched on error
        std::string message;
        // A failure is labelled with the message expected, not with args[0], because the first
        // case has no arguments.
        EXPECT_EQ(parse(c.args, &o, &message), Command::Error) << c.message;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(o.width, 1);
    }
}

// Two of the lists hold an error in front of the help option, a width of 1 and an unknown option.
// The parser may therefore not settle on Error before it has looked for help in the rest.
TEST(VdrenderOptions, HelpWinsOverEverythingElse) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--width", "1", "--help"}, {"--bogus", "-h", "a", "b"}}) {
        Options o;
        std::string message;
        EXPECT_EQ(parse(args, &o, &message), Command::Help) << args[0];
    }
    EXPECT_NE(std::string(vdrender::usageText()).find("--no-images"), std::string::npos);
}

// The name is cut at its first '#', so "page.htm#a#b" gives "page.htm" and a bare "#oben" gives an
// empty file name.
TEST(VdrenderOptions, AnAnchorBehindTheFileNameIsNoPartOfTheFile) {
    EXPECT_EQ(vdrender::fileOfName("page.htm"), "page.htm");
    EXPECT_EQ(vdrender::fileOfName("dir/page.htm#teil"), "dir/page.htm");
    EXPECT_EQ(vdrender::fileOfName("page.htm#a#b"), "page.htm");
    EXPECT_EQ(vdrender::fileOfName("#oben"), "");
}

TEST(VdrenderOptions, InputFileMustBeAReadableFile) {
    // The process number keeps test programs running at the same time out of each other's
    // directory.
    std::string dir = ::testing::TempDir() + "vdropt_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    std::string page = dir + "/page.htm", locked = dir + "/locked.htm";
    std::ofstream(page) << "<P>x";
    std::ofstream(locked) << "<P>x";
    // The mode is taken away only after the text is written; with mode 0 set first, an ordinary
    // user could not open the file for writing.
    chmod(locked.c_str(), 0);
    std::string message;
    EXPECT_TRUE(vdrender::checkInputFile(page, &message)) << message;
    EXPECT_FALSE(vdrender::checkInputFile(dir + "/missing.htm", &message));
    EXPECT_EQ(message, "cannot open '" + dir + "/missing.htm': No such file or directory");
    // A directory exists and can be opened for reading on Linux, so success in opening is not
    // enough to tell it from a page.
    EXPECT_FALSE(vdrender::checkInputFile(dir, &message));
    EXPECT_EQ(message, "'" + dir + "' is not a file");
    // Root reads every file, so the unreadable case only shows for other users.
    if (geteuid() != 0) {
        EXPECT_FALSE(vdrender::checkInputFile(locked, &message));
        EXPECT_EQ(message, "cannot read '" + locked + "': Permission denied");
    }
    // The files go first because rmdir removes only an empty directory. Unlinking needs write
    // permission on the directory and not on the file, so the locked one needs no chmod back.
    unlink(page.c_str());
    unlink(locked.c_str());
    rmdir(dir.c_str());
}

}  // namespace
