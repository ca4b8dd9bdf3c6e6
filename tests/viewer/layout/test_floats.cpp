// Floating pictures narrow the text on their side until their bottom is passed; CLEAR moves
// text below them; inline pictures aligned TOP, MIDDLE or BOTTOM make their line taller.
#include <string>

#include "layout_harness.h"

namespace layouttest {
namespace {

class Floats : public LayoutTest {
protected:
    static std::string words(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "Wort" + std::to_string(i % 10) + " ";
        return s;
    }
};

TEST_F(Floats, TextFlowsBetweenALeftAndARightFloat) {
    // At 400 pixels the text area runs from 10 to 370. Missing pictures show the placeholder
    // at the size their attributes give.
    ASSERT_EQ(show("<IMG SRC=links.gif ALIGN=left WIDTH=60 HEIGHT=80 HSPACE=5>"
                   "<IMG SRC=rechts.gif ALIGN=right WIDTH=50 HEIGHT=120 HSPACE=5>" +
                   words(150)),
              0);
    const LCViewer& v = view->viewer;
    ASSERT_EQ(v.blockCount(), 3);
    const LSMarginBlock& left = v.block(1);
    const LSMarginBlock& right = v.block(2);
    EXPECT_EQ(left.side, kMarginLeft);
    EXPECT_EQ(left.x, 10);
    EXPECT_EQ(left.width, 70);
    EXPECT_EQ(left.height, 80);
    EXPECT_EQ(right.side, kMarginRight);
    EXPECT_EQ(right.x, 370 - 60);
    EXPECT_EQ(right.height, 120);
    EXPECT_EQ(left.y, right.y);

    int besideBoth = 0, besideRight = 0, below = 0;
    for (const LSLineSnapshot* l : textLines()) {
        int y = l->lineStart.y;
        if (y < left.y) continue;
        if (y <= left.y + left.height) {
            ++besideBoth;
            EXPECT_EQ(l->lineStart.x, 80) << "y " << y;
            EXPECT_LE(l->current.x, 310) << "y " << y;
        } else if (y <= right.y + right.height) {
            ++besideRight;
            EXPECT_EQ(l->lineStart.x, 10) << "y " << y;
            EXPECT_LE(l->current.x, 310) << "y " << y;
        } else {
            ++below;
            EXPECT_EQ(l->lineStart.x, 10);
            EXPECT_LE(l->current.x, 370);
        }
    }
    EXPECT_GE(besideBoth, 3);
    EXPECT_GE(besideRight, 1);
    EXPECT_GE(below, 1);
    // Beside both floats no line gets as wide as the lines below them.
    int widest = 0;
    for (const LSLineSnapshot* l : textLines()) {
        if (l->lineStart.y > right.y + right.height) widest = std::max(widest, l->current.x);
    }
    EXPECT_GT(widest, 310);

    // The placeholder is drawn into the left block at its top, its black frame first.
    EXPECT_EQ(pixel(15, left.y), 0x000000u);
    EXPECT_NE(pixel(15 + 30, left.y + 40), kWhite);
    EXPECT_GE(v.view.documentHeight, right.y + right.height);
}

TEST_F(Floats, ClearMovesTheTextBelowTheFloatOnThatSide) {
    ASSERT_EQ(show("<IMG SRC=a.gif ALIGN=left WIDTH=50 HEIGHT=100>Eins<BR CLEAR=left>Zwei"), 0);
    const LSMarginBlock& f = view->viewer.block(1);
    const int bottom = f.y + f.height;
    bool found = false;
    for (int32_t i = 0; i < lineCount(); ++i) {
        const LSLineSnapshot* l = &line(i);
        if (l->lineStart.y <= f.y || l->wordCount < 2) continue;
        // The line after the break: its text is raised down to the float's bottom and
        // starts at the left edge again.
        EXPECT_EQ(l->lineStart.y + l->current.raise, bottom);
        EXPECT_EQ(l->lineStart.x, 10 + 54);  // the line started beside the float...
        // ...but its text is drawn below it, from the left edge.
        EXPECT_TRUE(ink(0, l->lineStart.y, kWinW, bottom - l->lineStart.y).x2 < 64);
        Ink text = ink(0, bottom, kWinW, l->current.lineHeight);
        ASSERT_FALSE(text.empty());
        EXPECT_LT(text.x1, 20);
        found = true;
        break;
    }
    EXPECT_TRUE(found);
}

TEST_F(Floats, ClearWithoutAFloatKeepsTheLineAndItsLeftEdge) {
    ASSERT_EQ(show("Eins<BR CLEAR=all>Zwei"), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 2u);
    const int h = textSize("Zwei").second;
    EXPECT_EQ(lines[1]->current.lineHeight, h);
    EXPECT_EQ(lines[1]->current.raise, 0);
    EXPECT_EQ(lines[1]->lineStart.x, 10);
}

TEST_F(Floats, InlinePicturesAlignedTopMiddleAndBottom) {
    struct Case {
        const char* align;
        int raise;      // expected raise of the line, from the text height h
        int height;     // expected line height
    };
    const int h = textSize("Text ").second;
    const Case cases[] = {
        {"top", 0, 60},
        {"middle", (60 - h) / 2, 60},
        {"bottom", 60 - h, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        clearWindow();
        ASSERT_EQ(show(std::string("Text <IMG SRC=x.gif WIDTH=20 HEIGHT=60 ALIGN=") + c.align + "> Text"), 0);
        std::vector<const LSLineSnapshot*> lines = textLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0]->current.raise, c.raise);
        EXPECT_EQ(lines[0]->current.lineHeight, std::max(c.height, c.raise + h));
        // The words of the line are drawn at the raise: below it nothing but the picture.
        Ink word = ink(10, 0, 20, 70);
        ASSERT_FALSE(word.empty());
        EXPECT_GE(word.y1, c.raise);
        EXPECT_LE(word.y2, c.raise + h);
    }
}

TEST_F(Floats, FigureFloatsWithItsVerticalSpaceAndACentredOneIsNotShown) {
    ASSERT_EQ(show("Text<FIG SRC=f.gif ALIGN=right WIDTH=30 HEIGHT=40 VSPACE=5></FIG>mehr"
                   "<FIG SRC=g.gif ALIGN=center WIDTH=30 HEIGHT=40></FIG>"),
              0);
    const LCViewer& v = view->viewer;
    ASSERT_EQ(v.blockCount(), 2);
    const LSMarginBlock& b = v.block(1);
    const int h = textSize("Text").second;
    EXPECT_EQ(b.side, kMarginRight);
    EXPECT_EQ(b.y, h + 5);
    EXPECT_EQ(b.height, 50);
    EXPECT_EQ(b.x, 370 - 34);
    EXPECT_EQ(b.pictureY, b.y + 5);
    EXPECT_EQ(b.pictureX, b.x + 2);
    const LSFigure* figure = nullptr;
    for (uint32_t i = 0; i < view->document.output.recordCount() && !figure; ++i) {
        figure = view->document.output.record<LSFigure>(i);
    }
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->marginBlock, &b);
    EXPECT_EQ(pixel(b.pictureX, b.pictureY), 0x000000u);  // the placeholder's frame
}

TEST_F(Floats, MoreThan128BlocksAreDrawnButNotRecorded) {
    std::string html;
    for (int i = 0; i < 140; ++i) html += "<IMG SRC=f.gif ALIGN=left WIDTH=4 HEIGHT=4>x<BR>";
    ASSERT_EQ(show(html), 0);
    EXPECT_EQ(view->viewer.blockCount(), kMarginBlocks);
}

}  // namespace
}  // namespace layouttest
