// Tables and form controls reach the layout through its hooks: a table becomes a block that
// the text continues below, its content is skipped, and it is painted in the draw pass and in
// every replay; a control is measured, placed inline and moved to its window position.
#include <vector>

#include "layout_harness.h"
#include "layout/output.h"

namespace layouttest {
namespace {

struct Recorder {
    int32_t tableEnd = 0;
    int layouts = 0;
    std::vector<LSMarginBlock> painted;
    std::vector<std::pair<int32_t, int32_t>> moves;
    int resets = 0;
    int32_t knownEnd = -1;  // what tableEnd answers
};

class Hooks : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        LSLayoutHooks& h = view->viewer.hooks;
        h.owner = &rec;
        h.controlsOwner = &rec;
        h.layoutTable = [](void* owner, LCViewer&, uint32_t table, int32_t, int32_t, LSTablePlace* place) -> int32_t {
            auto* r = static_cast<Recorder*>(owner);
            ++r->layouts;
            if (table != 7) return -1;
            place->width = 100;
            place->height = 50;
            place->align = kAlignRight;
            place->endPosition = r->tableEnd;
            return 0;
        };
        h.paintTable = [](void* owner, LCViewer&, uint32_t, const LSMarginBlock& block) {
            static_cast<Recorder*>(owner)->painted.push_back(block);
        };
        h.measureControl = [](void*, uint32_t, int32_t* w, int32_t* hgt, int32_t* align) -> int32_t {
            *w = 30;
            *hgt = 40;
            *align = kAlignBottom;
            return 0;
        };
        h.moveControl = [](void* owner, uint32_t, int32_t x, int32_t y) {
            static_cast<Recorder*>(owner)->moves.push_back({x, y});
        };
        h.resetControls = [](void* owner) { ++static_cast<Recorder*>(owner)->resets; };
        h.tableEnd = [](void* owner, uint32_t) { return static_cast<Recorder*>(owner)->knownEnd; };
    }
    Recorder rec;
};

TEST_F(Hooks, TableIsABlockTheTextContinuesBelowAndItsContentIsSkipped) {
    LCOutput& out = view->document.output;
    out.reset();
    writeText(out, "vor ");
    out.putCommand(OUT_TABLE, 7);
    writeText(out, "Zelleninhalt ");
    rec.tableEnd = out.length();
    writeText(out, "nach");
    ASSERT_EQ(layOut(), 0);

    EXPECT_EQ(rec.layouts, 1);  // laid out once, in the measure pass
    ASSERT_EQ(view->viewer.blockCount(), 2);
    const LSMarginBlock& b = view->viewer.block(1);
    const int h = textSize("vor").second;
    EXPECT_EQ(b.side, kMarginText);
    EXPECT_EQ(b.owner, 7);
    EXPECT_EQ(b.x, 370 - 100 - 4);  // ALIGN=right
    EXPECT_EQ(b.y, h);
    EXPECT_EQ(b.height, 50);
    ASSERT_EQ(rec.painted.size(), 1u);
    EXPECT_EQ(rec.painted[0].x, b.x);

    // "vor" and "nach" stand on one line whose position jumped below the table.
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->wordCount, 3);  // "vor ", the word before the table command, "nach"
    EXPECT_TRUE(ink(0, b.y + h, kWinW, 50 - h).empty());
    EXPECT_FALSE(ink(0, b.y + 50, kWinW, h).empty());  // "nach" right below the block
    EXPECT_GE(view->viewer.view.documentHeight, b.y + b.height);

    ASSERT_EQ(view->viewer.repaintFromCache(), 0);
    EXPECT_EQ(rec.painted.size(), 2u);  // again by the table pass after the replayed lines only
    EXPECT_EQ(rec.layouts, 1);
}

TEST_F(Hooks, TableWithoutAPlaceLeavesItsContentAsText) {
    LCOutput& out = view->document.output;
    out.reset();
    out.putCommand(OUT_TABLE, 8);
    writeText(out, "Inhalt");
    ASSERT_EQ(layOut(), 0);
    EXPECT_EQ(view->viewer.blockCount(), 1);
    EXPECT_TRUE(rec.painted.empty());
    EXPECT_FALSE(ink(0, 0, kWinW, 30).empty());
}

TEST_F(Hooks, TableWithoutAPlaceIsStillSkippedWhenItsEndIsKnown) {
    LCOutput& out = view->document.output;
    out.reset();
    out.putCommand(OUT_TABLE, 8);
    writeText(out, "Inhalt");
    out.putEndMark();  // a cell's end mark: read as text it would end the page
    rec.knownEnd = out.length();
    writeText(out, "\rnach");
    ASSERT_EQ(layOut(), 0);
    EXPECT_EQ(view->viewer.blockCount(), 1);
    EXPECT_TRUE(rec.painted.empty());
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_FALSE(lines.empty());
    // Only "nach" is laid out: the skipped content drew nothing on the first line.
    EXPECT_EQ(lines.back()->wordCount, 1);
    EXPECT_TRUE(ink(0, 0, kWinW, textSize("Inhalt").second - 2).empty());
}

TEST_F(Hooks, ControlIsPlacedInlineAndMovedToItsWindowPosition) {
    LCOutput& out = view->document.output;
    out.reset();
    writeText(out, "Name ");
    out.putCommand(OUT_CONTROL, 3);
    writeText(out, " Ende");
    view->viewer.view.scrollY = 5;
    ASSERT_EQ(layOut(), 0);
    EXPECT_EQ(rec.resets, 1);
    const LSLineSnapshot& l = *textLines().at(0);
    const int h = textSize("Name").second;
    // 40 + 6 pixels aligned at the bottom of the text: the line grows and its text moves down.
    EXPECT_EQ(l.current.raise, 46 - h);
    EXPECT_EQ(l.current.lineHeight, 46);
    ASSERT_EQ(rec.moves.size(), 1u);
    EXPECT_EQ(rec.moves[0].first, 10 + textSize("Name ").first);
    EXPECT_EQ(rec.moves[0].second, 0 - 5);
    EXPECT_EQ(view->viewer.repaintFromCache(), 0);
    EXPECT_EQ(rec.moves.size(), 1u);  // replays do not move controls
}

}  // namespace
}  // namespace layouttest
