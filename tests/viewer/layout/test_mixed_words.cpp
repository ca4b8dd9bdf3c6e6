// Words of different styles on one line: they share the baseline, and a style change between
// two pieces of text with no space between them is no place to break the line.
#include <string>
#include <vector>

#include "layout_harness.h"
#include "layout/output.h"
#include "lpx/draw.h"

namespace layouttest {
namespace {

class MixedWords : public LayoutTest {
protected:
    // The lowest dark row of each run of dark columns in a row band: the bottom of each word.
    // Dark means well inside a letter's stroke, not an anti-aliased fringe.
    static std::vector<int> wordBottoms(int y, int h) {
        std::vector<int> bottoms;
        bool inWord = false;
        int gap = 0;
        for (int x = 0; x < kWinW; ++x) {
            int lowest = -1;
            for (int r = y; r < y + h; ++r) {
                uint32_t p = pixel(x, r);
                if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300) lowest = r;
            }
            if (lowest < 0) {
                // Letters of a word lie closer together than the space between words.
                if (++gap > 3) inWord = false;
                continue;
            }
            gap = 0;
            if (!inWord) bottoms.push_back(lowest);
            inWord = true;
            bottoms.back() = std::max(bottoms.back(), lowest);
        }
        return bottoms;
    }
    // Ascent and descent of a font as the toolkit reports them.
    std::pair<int, int> fontHeight(const char* face, int size) {
        L_Text_Settings(window_, face, 1, int16_t(size), 0, 0, 0, 1);
        int16_t ascent = 0, descent = 0;
        L_Get_Font_Height(window_, &ascent, &descent);
        return {ascent, descent};
    }
    // The text of each line, its pieces as they were written (no spaces added between the
    // pieces that a command separates).
    std::vector<std::string> lineTexts() {
        std::vector<std::string> out;
        LCOutput& stream = view->document.output;
        for (int32_t i = 0; i < lineCount(); ++i) {
            const LSLineSnapshot& s = line(i);
            stream.setReadPosition(s.lineStart.streamPosition);
            std::string text;
            for (int w = 0; w < s.wordCount; ++w) {
                uint8_t c;
                while ((c = stream.readChar()) >= 33) text += char(c);
                if (c == kOutCommand) {
                    uint8_t code;
                    uint32_t value;
                    stream.readCommand(&code, &value);
                } else if (c == ' ' && !text.empty() && text.back() != ' ') {
                    text += ' ';
                }
                if (c == 0) break;
            }
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (!text.empty()) out.push_back(text);
        }
        return out;
    }
};

TEST_F(MixedWords, SmallerAndLargerWordsSitOnTheBaselineOfTheLine) {
    // x has no descender: the bottom of its ink is the baseline.
    const char* cases[] = {
        "xxxx <CODE>xxxx</CODE> xxxx <KBD>xx</KBD> <VAR>xx</VAR>",
        "xxxx <BIG><BIG><BIG><BIG><BIG>xxxx</BIG></BIG></BIG></BIG></BIG> xxxx",
        "<CODE>xxxx</CODE> xxxx <SMALL><SMALL>xxxx</SMALL></SMALL> <BIG><BIG>xxxx</BIG></BIG>",
        "x <CODE>x</CODE> <KBD>x</KBD> x",
    };
    for (const char* html : cases) {
        SCOPED_TRACE(html);
        clearWindow();
        ASSERT_EQ(show(std::string("<BODY BGCOLOR=white>") + html), 0);
        std::vector<const LSLineSnapshot*> lines = textLines();
        ASSERT_EQ(lines.size(), 1u);
        const LSLineSnapshot& s = *lines[0];
        std::vector<int> bottoms = wordBottoms(s.lineStart.y, s.current.lineHeight + 2);
        ASSERT_GE(bottoms.size(), 3u);
        for (size_t i = 1; i < bottoms.size(); ++i) EXPECT_EQ(bottoms[i], bottoms[0]) << "word " << i;
    }
}

TEST_F(MixedWords, TheLineIsAsHighAsTheLargestAscentAndTheLargestDescent) {
    const auto times = fontHeight("Tms Rmn", 12), courier = fontHeight("Courier", 10);
    const auto big = fontHeight("Tms Rmn", 20);
    ASSERT_GT(times.first, 0);
    struct Case {
        const char* html;
        int height;
    } cases[] = {
        {"xxxx", times.first + times.second},
        {"xxxx <CODE>xxxx</CODE> xxxx", std::max(times.first, courier.first) + std::max(times.second, courier.second)},
        {"xxxx <BIG><BIG><BIG><BIG>xxxx</BIG></BIG></BIG></BIG> xxxx", big.first + big.second},
        // The heading's style comes behind the paragraph's last text: it does not make that
        // line taller.
        {"xxxx<H1>Titel</H1>", times.first + times.second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        ASSERT_EQ(show(std::string("<BODY>") + c.html), 0);
        std::vector<const LSLineSnapshot*> lines = textLines();
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines[0]->current.lineHeight, c.height);
    }
}

TEST_F(MixedWords, AStyleChangeWithoutASpaceIsNoPlaceToBreak) {
    const char* cases[] = {
        "<B>fett</B>,", "<I>schief</I>.", "<A HREF=x.htm>Verweis</A>;", "<FONT COLOR=red>rot</FONT>!",
        "<CODE>code</CODE>)", "(<B>auf</B>",
    };
    for (const char* piece : cases) {
        std::string glued = std::string(piece);
        std::string unbroken;  // the piece as the lines show it: the commands left out
        bool inTag = false;
        for (char ch : glued) {
            if (ch == '<') inTag = true;
            if (!inTag) unbroken += ch;
            if (ch == '>') inTag = false;
        }
        // Every width puts the piece somewhere else on its line: at one of them the first part
        // fits and the rest would not.
        for (int width = 120; width <= 260; width += 3) {
            SCOPED_TRACE(std::string(piece) + " at " + std::to_string(width));
            std::string html;
            for (int i = 0; i < 6; ++i) html += "Wort" + std::string(i, 'x') + " " + glued + " ";
            ASSERT_EQ(show(html, width), 0);
            for (const std::string& text : lineTexts()) {
                // Each line holds whole pieces only.
                size_t at = 0;
                while (at < text.size()) {
                    size_t end = text.find(' ', at);
                    if (end == std::string::npos) end = text.size();
                    const std::string word = text.substr(at, end - at);
                    if (word.rfind("Wort", 0) != 0) {
                        EXPECT_EQ(word, unbroken) << "line: " << text;
                    }
                    at = end + 1;
                }
            }
        }
    }
}

TEST_F(MixedWords, JustifyingPutsNoSpaceInsideAWordOfSeveralPieces) {
    // The first line holds two words, the second of them in two pieces, and much room to
    // spread; the last line, ended by the paragraph's end, is not justified.
    const std::string html = "<BODY BGCOLOR=white><P ALIGN=justify>aaaaaaaa (<B>bb</B>), cccccccccccccccccccc";
    clearWindow();
    ASSERT_EQ(show(html, 220), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 2u);
    const LSLineSnapshot& first = *lines[0];
    ASSERT_EQ(first.lineStart.style.alignment, kAlignJustify);
    // Runs of ink with more than 3 empty columns between them: one per word.
    std::vector<std::pair<int, int>> runs;
    int gap = 99;
    for (int x = 0; x < kWinW; ++x) {
        if (ink(x, first.lineStart.y, 1, first.current.lineHeight).empty()) {
            ++gap;
            continue;
        }
        if (gap > 3) runs.push_back({x, x});
        runs.back().second = x;
        gap = 0;
    }
    ASSERT_EQ(runs.size(), 2u);
    // All the room went between the two words: the second one ends near the right edge (190;
    // its advance holds the space behind it).
    EXPECT_GT(runs[1].second, 190 - 10);
}

TEST_F(MixedWords, SpacesStillBreakAroundStyledWords) {
    // Each piece fits a line alone, two do not.
    ASSERT_EQ(show("<B>aaaaaaaaaa</B> <I>bbbbbbbbbb</I> <B>cccccccccc</B>", 140), 0);
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc"}));
}

TEST_F(MixedWords, PiecesWiderThanTheLineTogetherStayOnALineOfTheirOwn) {
    ASSERT_EQ(show("vorher <B>aaaaaaaaaaaa</B>bbbbbbbbbbbb nachher", 140), 0);
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{"vorher", "aaaaaaaaaaaabbbbbbbbbbbb", "nachher"}));
}

}  // namespace
}  // namespace layouttest
