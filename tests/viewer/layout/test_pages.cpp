// HTML snippets and whole pages laid out at a width: the words of each line, and what bad
// input does (a full stream, more than 4096 lines, garbage, no width at all).
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "layout_harness.h"
#include "layout/output.h"

namespace layouttest {
namespace {

// Each test passes HTML and a width to show(), then checks the line snapshots, word texts or
// document height that this layout left in the view. A snapshot holds a stream position and a word
// count but no text, so lineText() reads the words again from the output stream, and lineTexts()
// does this for the whole document. Both therefore describe the latest show() only, and reading
// moves the stream's shared read position.
class Pages : public LayoutTest {
protected:
    // The words of a laid-out line as text, separated by single spaces (commands left out).
    std::string lineText(const LSLineSnapshot& s) {
        LCOutput& out = view->document.output;
        out.setReadPosition(s.lineStart.streamPosition);
        std::string text, word;
        // Starts from the state saved at the line start, because the OUT_PRE that set it may lie
        // in an earlier line.
        bool keepSpaces = s.lineStart.keepSpaces != 0;
        for (int i = 0; i < s.wordCount; ++i) {
            word.clear();
            // Unsigned, so that bytes from 128 up count as word characters; as negative values
            // they would end the word. The character that ends a word is consumed with it.
            uint8_t c;
            while ((c = out.readChar()) >= 33 || (c == ' ' && keepSpaces)) word += char(c);
            // The code and value must be read off here, or the next word would start with their
            // bytes. An OUT_PRE applies from the following word on.
            if (c == kOutCommand) {
                uint8_t code;
                uint32_t value;
                out.readCommand(&code, &value);
                if (code == OUT_PRE) keepSpaces = value != 0;
            }
            if (!word.empty()) text += (text.empty() ? "" : " ") + word;
            if (c == 0) break;
        }
        return text;
    }
    std::vector<std::string> lineTexts() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < lineCount(); ++i) {
            std::string t = lineText(line(i));
            // Lines without words, such as the one behind a final break, are dropped, so the
            // expected lists name only visible text.
            if (!t.empty()) out.push_back(t);
        }
        return out;
    }
    static std::string page(const char* name) {
        std::ifstream in(std::string(LPX_TEST_DATA) + "/html/" + name, std::ios::binary);
        std::stringstream s;
        // A file that cannot be opened gives an empty string, which the caller has to check.
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Pages, SnippetsBreakIntoTheseLines) {
    struct Case {
        const char* html;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"eins zwei drei", 400, {"eins zwei drei"}},
        {"eins<BR>zwei<P>drei", 400, {"eins", "zwei", "drei"}},
        {"<H1>Titel</H1>Text danach", 400, {"Titel", "Text danach"}},
        {"<UL><LI>a<LI>b</UL>c", 400, {"a", "b", "c"}},
        {"Haus Haus Haus Haus Haus Haus Haus Haus Haus Haus", 120, {"Haus Haus", "Haus Haus", "Haus Haus", "Haus Haus",
                                                                     "Haus Haus"}},
        {"<PRE>a  b\n c</PRE>", 400, {"a  b", " c"}},  // spaces are kept in preformatted text
        {"x&amp;y &lt;z&gt;", 400, {"x&y <z>"}},
    };
    // At width 120 the text area is 120 - 40 = 80 pixels, so the expected pairs need a font in
    // which two words fit and three do not.
    ASSERT_LE(2 * textSize("Haus ").first, 80);
    ASSERT_GT(3 * textSize("Haus ").first, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        ASSERT_EQ(show(c.html, c.width), 0);
        EXPECT_EQ(lineTexts(), c.lines);
    }
}

TEST_F(Pages, ParagraphsAddTheirSpaceAfterAndBeforeLineBreaksTheGap) {
    ASSERT_EQ(show("eins<P>zwei<BR>drei"), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 3u);
    const int h = textSize("eins").second;
    // Style 0: line gap 10 tenths, 7 pixels before and after a paragraph.
    EXPECT_EQ(lines[0]->lineStart.y, 0);
    // With h = 16 the lines start at 0, 30 and 47, and the document is 65 high.
    EXPECT_EQ(lines[1]->lineStart.y, h + 7 + 7);
    EXPECT_EQ(lines[2]->lineStart.y, lines[1]->lineStart.y + h + 1);
    // Behind the last break comes an empty last line, which adds its line gap once more.
    EXPECT_EQ(view->viewer.view.documentHeight, lines[2]->lineStart.y + h + 1 + 1);
}

TEST_F(Pages, ABlockQuoteIndentsItsFirstLineAsItsWrappedLines) {
    const std::string quote = "Zitat Zitat Zitat Zitat Zitat Zitat Zitat Zitat Zitat Zitat Zitat Zitat Zitat";
    const std::string cases[] = {
        "Vorher<BLOCKQUOTE>" + quote + "</BLOCKQUOTE>Nachher",
        "<BLOCKQUOTE>" + quote + "</BLOCKQUOTE>Nachher",
        "Vorher<BQ><P>" + quote + "</P></BQ>Nachher",
    };
    for (const std::string& html : cases) {
        SCOPED_TRACE(html);
        clearWindow();
        ASSERT_EQ(show(html, 300), 0);
        int quoteLines = 0;
        for (int32_t i = 0; i < lineCount(); ++i) {
            const LSLineSnapshot& s = line(i);
            const std::string text = lineText(s);
            if (text.rfind("Zitat", 0) != 0) {
                if (!text.empty()) {
                    EXPECT_EQ(s.lineStart.x, 10) << text;
                }
                continue;
            }
            ++quoteLines;
            // The text area starts at 10; the quotation's left indent is 15.
            EXPECT_EQ(s.lineStart.x, 25) << "line " << i;
            const Ink drawn = ink(0, s.lineStart.y, kWinW, s.current.lineHeight);
            EXPECT_GE(drawn.x1, 25) << "line " << i;
            EXPECT_LT(drawn.x1, 28) << "line " << i;
        }
        EXPECT_GE(quoteLines, 2);  // the first line and at least one wrapped line
    }
}

TEST_F(Pages, NarrowerWindowsGiveDocumentsAtLeastAsTall) {
    for (const char* name : {"article.htm", "lists.htm", "gallery.htm"}) {
        SCOPED_TRACE(name);
        const std::string html = page(name);
        ASSERT_FALSE(html.empty());
        // Widths run from wide to narrow, so each height is compared with that of the wider window
        // before it; 0 lets the first one pass.
        int32_t previous = 0, widest = 0;
        for (int width : {800, 400, 200}) {
            ASSERT_EQ(show(html, width), 0);
            const int32_t height = view->viewer.view.documentHeight;
            EXPECT_GE(height, previous) << width;
            if (width == 800) widest = height;
            // Every line lies inside the document.
            for (int32_t i = 0; i < lineCount(); ++i) EXPECT_LE(line(i).lineStart.y, height);
            previous = height;
        }
        // Only this page must really grow between 800 and 200; the others may keep their height.
        if (std::string(name) == "article.htm") {
            EXPECT_GT(previous, widest);
        }
    }
}

TEST_F(Pages, DocumentsOfManyLinesAreLaidOutToTheirEnd) {
    // More than the 4096 lines and the 320 KB that once were the limits.
    std::string html;
    int paragraphs = 0;
    while (html.size() < 400000) html += "<P>Absatz " + std::to_string(++paragraphs);
    html += "<P>ENDE";
    EXPECT_EQ(show(html), 0);
    ASSERT_GT(lineCount(), paragraphs);
    const LSLineSnapshot& last = line(lineCount() - 1);
    EXPECT_EQ(last.ended, 1);
    EXPECT_GE(view->viewer.view.documentHeight, last.lineStart.y + last.current.lineHeight);
    // The last line with words holds the last word.
    const LSLineSnapshot& lastText = *textLines().back();
    LCOutput& out = view->document.output;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()) + lastText.lineStart.streamPosition, 4), "ENDE");
    // A repaint replays what was laid out.
    EXPECT_EQ(view->viewer.repaintFromCache(), 0);
}

TEST_F(Pages, GarbageAndDegenerateWidthsNeverHang) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(42);
    std::string garbage(60000, 0);
    for (char& c : garbage) c = char(random() & 0xFF);
    // Less the 40 pixels of margin, these leave -40, -39, -1, 1 and 360 for text.
    for (int width : {0, 1, 39, 41, 400}) {
        SCOPED_TRACE(width);
        int32_t result = show(garbage, width);
        // Garbage may or may not run into a limit, so both results count; the short page below
        // must succeed at every width.
        EXPECT_TRUE(result == 0 || result == -1);
        EXPECT_GT(lineCount(), 0);
        result = show("<IMG SRC=a.gif WIDTH=500 HEIGHT=5 ALIGN=left>Wort<IMG SRC=a.gif WIDTH=900% ALIGN=right>"
                      "<HR WIDTH=300%><UL><UL><UL><LI>tief</UL></UL></UL><BR CLEAR=all>Ende",
                      width);
        EXPECT_EQ(result, 0);
    }
}

}  // namespace
}  // namespace layouttest
