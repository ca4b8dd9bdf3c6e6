// Line building: words per line at a width, positions and document height, overlong words and
// runs, the 128-word and 4096-line limits, tabs, and alignment drawn into the window.
#include <algorithm>
#include <string>

#include "layout_harness.h"
#include "layout/output.h"

namespace layouttest {
namespace {

class LineBuilding : public LayoutTest {
protected:
    LCOutput& out() { return view->document.output; }
    void freshStream() { out().reset(); }
    // Writes a style record into the stream.
    void putStyle(const LSTextStyle& s) { out().putRecord(OUT_STYLE, s); }
};

TEST_F(LineBuilding, WordsPerLinePositionsAndHeightAtEachWidth) {
    const auto [w, h] = textSize("aaaa ");
    ASSERT_GT(w, 0);
    for (int width : {140, 200, 333, 400}) {
        SCOPED_TRACE(width);
        freshStream();
        for (int i = 0; i < 40; ++i) writeText(out(), "aaaa ");
        ASSERT_EQ(layOut(width), 0);
        const int perLine = (width - 40) / w;  // the text area runs from 10 to width - 30
        const int fullLines = 40 / perLine, rest = 40 % perLine;
        std::vector<const LSLineSnapshot*> lines = textLines();
        ASSERT_EQ(int(lines.size()), fullLines + (rest ? 1 : 0));
        for (size_t i = 0; i < lines.size(); ++i) {
            const LSLineSnapshot& s = *lines[i];
            EXPECT_EQ(s.wordCount, (i < size_t(fullLines)) ? perLine : rest) << "line " << i;
            EXPECT_EQ(s.lineStart.x, 10);
            EXPECT_EQ(s.current.x, 10 + s.wordCount * w);
            EXPECT_EQ(s.current.lineHeight, h);
            // A wrapped line is followed by the line gap (1 pixel); the first line of the page
            // starts a paragraph, so the second one also gets the space before (7).
            int expectedY = i == 0 ? 0 : int(i) * (h + 1) + 7;
            EXPECT_EQ(s.lineStart.y, expectedY) << "line " << i;
        }
        EXPECT_EQ(view->viewer.view.documentHeight, lines.back()->lineStart.y + h + 1);
    }
}

TEST_F(LineBuilding, WordWiderThanTheLineStaysAloneAndOverflows) {
    freshStream();
    writeText(out(), "ab " + std::string(60, 'x') + " cd");
    ASSERT_EQ(layOut(120), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->wordCount, 1);
    EXPECT_EQ(lines[1]->wordCount, 1);
    EXPECT_GT(lines[1]->current.x, 10 + 80);  // beyond the right edge at 90
    EXPECT_EQ(lines[2]->wordCount, 1);
}

TEST_F(LineBuilding, RunOfMoreThan256CharactersIsCutAndLosesOneCharacter) {
    freshStream();
    writeText(out(), std::string(300, 'i'));
    ASSERT_EQ(layOut(20000), 0);
    ASSERT_GE(lineCount(), 1);
    const LSLineSnapshot& s = line(0);
    ASSERT_EQ(s.wordCount, 2);
    // The first word holds 256 characters and the space that replaces the 257th; the rest
    // (43 characters) ends with the stream.
    EXPECT_EQ(s.advances[0], textSize((std::string(256, 'i') + " ").c_str()).first);
    EXPECT_EQ(s.advances[1], textSize(std::string(43, 'i').c_str()).first);
}

TEST_F(LineBuilding, LineTakesAtMost128Words) {
    freshStream();
    for (int i = 0; i < 200; ++i) writeText(out(), "a ");
    ASSERT_EQ(layOut(30000), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->wordCount, 128);
    EXPECT_EQ(lines[1]->wordCount, 72);
}

TEST_F(LineBuilding, LastWordAtTheWordLimitIsNotLost) {
    freshStream();
    for (int i = 0; i < 128; ++i) writeText(out(), "a ");
    writeText(out(), "z");
    out().putChar(kOutEndDocument);
    ASSERT_EQ(layOut(30000), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->wordCount, 1);
}

struct LineLimitCase {
    int breaks;
    int32_t result;
    int32_t lines;
};

class LineLimit : public LineBuilding, public ::testing::WithParamInterface<LineLimitCase> {};

TEST_P(LineLimit, DocumentsOfAnyNumberOfLinesAreLaidOutCompletely) {
    const LineLimitCase c = GetParam();
    freshStream();
    for (int i = 0; i < c.breaks; ++i) writeText(out(), "a\n");
    // Each "a\n" is a line, and the end of the data one more.
    EXPECT_EQ(layOut(), c.result);
    EXPECT_EQ(lineCount(), c.lines);
    const LSLineSnapshot& last = line(lineCount() - 1);
    // The height reaches the lines laid out.
    EXPECT_GE(view->viewer.view.documentHeight, last.lineStart.y);
    EXPECT_EQ(last.ended != 0, c.result == 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, LineLimit,
                         ::testing::Values(LineLimitCase{10, 0, 11}, LineLimitCase{4095, 0, 4096},
                                           LineLimitCase{4096, 0, 4097}, LineLimitCase{9000, 0, 9001}),
                         [](const ::testing::TestParamInfo<LineLimitCase>& info) {
                             return "breaks" + std::to_string(info.param.breaks);
                         });

TEST_F(LineBuilding, TabAdvancesToTheNextStopOrNotAtAll) {
    struct Case {
        uint16_t stops[3];
        int expectedX;  // x of the word after the tab; 0: right behind the first word
    };
    const Case cases[] = {
        {{120, kNoTab, 0}, 130},    // target = stop + line start x (10)
        {{5, 40, kNoTab}, 50},      // the first stop lies behind x, the second does not
        {{5, kNoTab, 200}, 0},      // no stop beyond x before the end of the list
    };
    const int aWidth = textSize("a").first;
    for (const Case& c : cases) {
        freshStream();
        LSTextStyle s = defaultStyle();
        for (uint16_t& t : s.tabs) t = kNoTab;
        for (int i = 0; i < 3; ++i) s.tabs[i] = c.stops[i];
        putStyle(s);
        writeText(out(), "a\tb");
        ASSERT_EQ(layOut(), 0);
        const LSLineSnapshot& l = line(0);
        ASSERT_EQ(l.wordCount, 3);  // the empty word before the style, "a", "b"
        const int expected = c.expectedX ? c.expectedX : 10 + aWidth;
        EXPECT_EQ(10 + l.advances[0] + l.advances[1], expected) << c.stops[0];
    }
}

TEST_F(LineBuilding, RightAndCentredLinesAreDrawnAgainstTheEdges) {
    // At 400 pixels the text area runs from 10 to 370.
    const auto [w, h] = textSize("Hallo");
    for (const char* html : {"<P ALIGN=right>Hallo", "<CENTER>Hallo</CENTER>", "<P ALIGN=left>Hallo"}) {
        SCOPED_TRACE(html);
        clearWindow();
        ASSERT_EQ(show(html), 0);
        Ink ink = LayoutTest::ink(0, 0, kWinW, 60);
        ASSERT_FALSE(ink.empty());
        std::string text = html;
        if (text.find("right") != std::string::npos) {
            EXPECT_NEAR(ink.x2, 370, 3);
        } else if (text.find("CENTER") != std::string::npos) {
            EXPECT_NEAR((ink.x1 + ink.x2) / 2, 10 + (360 - w) / 2 + w / 2, 3);
        } else {
            EXPECT_NEAR(ink.x1, 10, 2);
        }
        EXPECT_LE(ink.y2 - ink.y1, h);
    }
}

TEST_F(LineBuilding, JustifiedLineSpreadsTheRestOverTheFirstGaps) {
    // Runs of ink of the same words drawn left aligned and justified: each justified word has
    // moved by the gaps before it, and the pixels that do not divide go to the first gaps.
    // The alignment is the one in force at the line start, so the style comes one line early.
    auto layOutWords = [&](int32_t alignment) {
        freshStream();
        LSTextStyle s = defaultStyle();
        s.alignment = alignment;
        putStyle(s);
        out().putChar(kOutParaBreak);
        for (int i = 0; i < 30; ++i) writeText(out(), "H ");
        clearWindow();
        EXPECT_EQ(layOut(), 0);
        return inkRuns(line(1).current.y, line(1).current.lineHeight, 0, kWinW);
    };
    std::vector<std::pair<int, int>> left = layOutWords(kAlignLeft);
    std::vector<std::pair<int, int>> justified = layOutWords(kAlignJustify);
    const LSLineSnapshot& l = line(1);
    ASSERT_GT(l.wordCount, 3);
    ASSERT_EQ(l.lineBreak, 0);
    const int words = l.wordCount;
    ASSERT_EQ(int(left.size()), words);
    ASSERT_EQ(int(justified.size()), words);
    const int extra = view->viewer.rightEdgeAt(l.current.y) - l.current.x;
    const int gaps = words - 1, per = extra / gaps, rest = extra - per * gaps;
    ASSERT_GT(rest, 0) << "choose a width that leaves a remainder";
    int shift = 0;
    for (int k = 0; k < words; ++k) {
        EXPECT_EQ(justified[size_t(k)].first - left[size_t(k)].first, shift) << "word " << k;
        shift += per + (k < rest ? 1 : 0);
    }
    // The last word's advance holds its trailing space, so its ink ends a space before 370.
    const int space = textSize("H ").first - textSize("H").first;
    EXPECT_NEAR(justified.back().second, 370 - space, 2);
}

TEST_F(LineBuilding, JustifiedLineEndedByABreakStaysLeftAligned) {
    freshStream();
    LSTextStyle s = defaultStyle();
    s.alignment = kAlignJustify;
    putStyle(s);
    writeText(out(), "H H\n");
    ASSERT_EQ(layOut(), 0);
    std::vector<std::pair<int, int>> runs = inkRuns(0, line(0).current.lineHeight);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_LT(runs[1].first, 10 + 2 * textSize("H ").first);
}

}  // namespace
}  // namespace layouttest
