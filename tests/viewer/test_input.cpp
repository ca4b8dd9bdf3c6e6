#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "parser/input.h"

namespace {

// Reads the input with nextChar to its end, writing tags as they come ('<' then the name
// read with readTagName and skipTag), so whitespace around tags shows in the result.
std::string readAll(LCInput& in) {
    std::string out;
    for (uint8_t c = in.nextChar(); c != 0; c = in.nextChar()) {
        if (c == '<') {
            // The size passed to readTagName counts the terminating zero, so at most 31 characters
            // of a name arrive here.
            char name[32];
            in.readTagName(name, 32);
            in.skipTag();
            out += '<';
            out += name;
            out += '>';
        } else {
            out += char(c);
        }
    }
    return out;
}

// Spaces are kept so that whitespace folding cannot blur what decoding did. The loop ends at the
// first 0, so a reference that runs into the end of the input adds nothing to the result.
std::string decodeAll(const std::string& text) {
    LCInput in;
    in.loadBuffer(text.data(), int32_t(text.size()));
    in.setKeepSpaces(1);
    in.setDecodeEntities(1);
    std::string out;
    for (uint8_t c = in.nextChar(); c != 0; c = in.nextChar()) out += char(c);
    return out;
}

std::filesystem::path writeTemp(const std::string& name, const std::string& bytes) {
    // The process id in the directory name keeps test processes running side by side from
    // overwriting each other's files.
    auto path = std::filesystem::temp_directory_path() / ("vp_input_" + std::to_string(::getpid())) / name;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a caller loads it. Binary mode keeps CR LF pairs as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TEST(Input, WhitespaceRulesOutsidePre) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a  \n  b", "a b"},
        {"a <I>b</I> c", "a <I>b</I> c"},
        {"a <B> b", "a<B> b"},
        {"a <B>b", "a <B>b"},       // no whitespace behind the tag: the space stays in front
        {"a <B>", "a <B>"},         // the tag ends the input
        {"a <B", "a <B>"},          // no '>' at all
        {"text   ", "text"},        // trailing whitespace gives nothing
        {"  lead", " lead"},
        {"a\x01\x7f b", "a \x7f b"},  // bytes up to 0x20 are whitespace
        {"x\xe4y", "x\xe4y"},       // high bytes are text
        // Pictures and form controls stand in the line like words: the space between text
        // and them stays, whatever follows the tag.
        {"und <IMG SRC=a.gif> Text", "und <IMG> Text"},
        {"Wort: <input name=q> x", "Wort: <input> x"},
        {"a <SELECT> b <TEXTAREA>", "a <SELECT> b <TEXTAREA>"},
        {"a <IMGX> b", "a<IMGX> b"},  // only the names themselves
        {"<BR>\n<IMG> b", "<BR><IMG> b"},  // after a tag the old rule holds
    };
    for (const Case& c : cases) {
        LCInput in;
        ASSERT_EQ(in.loadBuffer(c.text, int32_t(std::strlen(c.text))), 0);
        EXPECT_EQ(readAll(in), c.expected) << c.text;
    }
}

TEST(Input, KeepSpacesPassesWhitespaceAndNulIsNotTheEnd) {
    const char text[] = "a \n\tb\0c";
    LCInput in;
    // The size comes from the array because strlen would stop at the zero inside: 5 instead of 7
    // bytes. That zero is read as a space, so a returned 0 still means the end.
    in.loadBuffer(text, sizeof text - 1);
    in.setKeepSpaces(1);
    std::string out;
    for (uint8_t c = in.nextChar(); c != 0; c = in.nextChar()) out += char(c);
    EXPECT_EQ(out, "a \n\tb c");
}

TEST(Input, EntityDecodingWhileReading) {
    EXPECT_EQ(decodeAll("x&amp;y"), "x&y");
    EXPECT_EQ(decodeAll("x&amp"), "x");            // incomplete reference at the end: end
    EXPECT_EQ(decodeAll("x&amp;"), "x");           // the input ends right behind the ';'
    EXPECT_EQ(decodeAll("&bogus;y"), "&bogus;y");
    EXPECT_EQ(decodeAll("&0;y"), "&0;y");
    EXPECT_EQ(decodeAll("&#300;y"), "Iy");
    EXPECT_EQ(decodeAll("&hellip;y&shy;z"), "...yz");  // several bytes, and none
    EXPECT_EQ(decodeAll("&euro;"), "");               // the input ends behind the ';'
    EXPECT_EQ(decodeAll("&euro; "), "EUR ");
    EXPECT_EQ(decodeAll("&abcdefghijklmn;y"), "&abcdefghijklmn;y");
    // Without decoding the reference is plain text.
    LCInput in;
    in.loadBuffer("&amp;x", 6);
    EXPECT_EQ(readAll(in), "&amp;x");
}

TEST(Input, TagNameIsCutAt31) {
    std::string text = "<" + std::string(40, 'a') + " x=1>";
    LCInput in;
    in.loadBuffer(text.data(), int32_t(text.size()));
    ASSERT_EQ(in.nextChar(), '<');
    char name[32];
    in.readTagName(name, 32);
    EXPECT_EQ(std::string(name), std::string(31, 'a'));
    // The '<' and the 31 stored letters have been read; the other nine letters are still ahead in
    // the tag.
    EXPECT_EQ(in.position(), 32);
}

TEST(Input, SkipTagIgnoresQuotes) {
    const char text[] = "<A HREF=\"a>b\">rest";
    LCInput in;
    in.loadBuffer(text, sizeof text - 1);
    in.nextChar();
    char name[32];
    in.readTagName(name, 32);
    // The quoted '>' at offset 10 ends the tag, so the pointer is at offset 11. The next call
    // finds the '>' at 13 and returns 14; a third finds none, returns null and leaves the position
    // at the end.
    const uint8_t* behind = in.skipTag();
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ(*behind, 'b');
    EXPECT_EQ(in.skipTag(), in.data() + 14);
    EXPECT_EQ(in.skipTag(), nullptr);
    EXPECT_EQ(in.position(), in.length());
}

TEST(Input, LoadBufferRejectsEmptyAndNull) {
    LCInput in;
    EXPECT_EQ(in.loadBuffer(nullptr, 5), -1);
    EXPECT_EQ(in.loadBuffer("abc", 0), -1);
    EXPECT_EQ(in.loadBuffer("abc", 3), 0);
    EXPECT_EQ(in.length(), 3);
    in.release();
    EXPECT_EQ(in.length(), 0);
    EXPECT_EQ(in.nextChar(), 0);
}

TEST(Input, LoadFileWrapsNonHtmlInPre) {
    struct Case {
        const char* name;
        bool wrapped;
    } cases[] = {
        {"a.HTML", false}, {"a.htm", false}, {"a.Htmx", false}, {"a.ht", true},
        {"a.txt", true},   {"htmfile", false}, {"readme", true},  {"x.y.htm", false},
    };
    for (const Case& c : cases) {
        auto path = writeTemp(c.name, "<b>x</b>");
        LCInput in;
        ASSERT_EQ(in.loadFile(path.c_str()), 0) << c.name;
        std::string text(reinterpret_cast<const char*>(in.data()), size_t(in.length()));
        // Names containing "htm" in either case pass unchanged, even with letters behind it or no
        // dot before it. Other files get an opening <PRE> in front and no closing tag.
        EXPECT_EQ(text, std::string(c.wrapped ? "<PRE>" : "") + "<b>x</b>") << c.name;
    }
}

TEST(Input, LoadFileReadsCrLfAsLf) {
    auto path = writeTemp("crlf.htm", "a\r\nb\rc\r\n\r\n");
    LCInput in;
    ASSERT_EQ(in.loadFile(path.c_str()), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.data()), size_t(in.length())), "a\nb\rc\n\n");
    // UTF-16 line ends are folded once the text is code page 850.
    auto wide = writeTemp("wide.htm", std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10));
    ASSERT_EQ(in.loadFile(wide.c_str()), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.data()), size_t(in.length())), "a\nb");
}

TEST(Input, LoadFileReadsLongFilesWholeUpToTheLimit) {
    LCInput in;
    std::string text(3 * 1024 * 1024, 'x');
    text.back() = 'E';
    auto big = writeTemp("big.txt", text);
    ASSERT_EQ(in.loadFile(big.c_str()), 0);
    EXPECT_EQ(in.length(), int32_t(text.size()) + 5);
    EXPECT_EQ(in.data()[in.length() - 1], 'E');
    EXPECT_FALSE(in.truncated());

    std::string huge(size_t(kInputMaxBytes) + 100, 'y');
    auto cut = writeTemp("huge.htm", huge);
    huge.clear();
    ASSERT_EQ(in.loadFile(cut.c_str()), 0);
    EXPECT_EQ(in.length(), kInputMaxBytes);
    EXPECT_TRUE(in.truncated());
    std::filesystem::remove(cut);
}

TEST(Input, LoadFileFailureKeepsPreviousText) {
    LCInput in;
    in.loadBuffer("keep", 4);
    EXPECT_EQ(in.loadFile("/nonexistent/dir/page.htm"), -1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.data()), 4), "keep");
    EXPECT_EQ(in.loadFile(nullptr), -1);
    // A directory opens but cannot be read: no page, not an empty one.
    auto dir = writeTemp("keep.htm", "x").parent_path();
    // Unlike a file that cannot be opened, a failed read drops the text loaded before.
    EXPECT_EQ(in.loadFile(dir.c_str()), -1);
    EXPECT_EQ(in.length(), 0);
}
