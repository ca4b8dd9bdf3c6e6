// The sample table pages in the browser: the table page shows its grid, and a link in one of its
// cells is followed when clicked.
#include "api/instance.h"
#include "browser_fixture.h"
#include "paint/frame_cell.h"
#include "startup.h"
#include "tables/table_model.h"
#include "tables/table_sizes.h"

namespace vtdemoos::testing {
namespace {

using Tables = BrowserTest;

TEST_F(Tables, TheTablePageShowsItsGridAndItsLinksWork) {
  const std::string page = SamplePicture("tabelle.htm");
  LoadStartPage(page.c_str());
  Drive("wait 10\n");
  ASSERT_NE(browser().viewer, nullptr);
  LCDocumentView& view = browser().viewer->frameCell->view;
  ASSERT_EQ(view.document.tables.count(), 1);
  const LSTableGrid& grid = view.document.tables.get(0)->grid;
  EXPECT_EQ(grid.columns, 3);
  EXPECT_EQ(grid.rows, 4);
  // The three cells of a row stand side by side, the rows one below the other.
  const LSCellBox a = cellBox(grid, grid.cells.at(3)->measure);
  const LSCellBox b = cellBox(grid, grid.cells.at(4)->measure);
  const LSCellBox below = cellBox(grid, grid.cells.at(6)->measure);
  EXPECT_GT(b.x, a.x + a.width - 1);
  EXPECT_EQ(b.y, a.y);
  EXPECT_GT(below.y, a.y + a.height - 1);

  // "Listen" is the link in the first cell of the third row.
  const LCViewer& v = view.viewer;
  const LSMarginBlock* block = nullptr;
  for (int32_t i = 1; i < v.blockCount(); ++i) {
    if (v.block(i).side == kMarginText) block = &v.block(i);
  }
  ASSERT_NE(block, nullptr);
  const LSCellBox listen = cellBox(grid, grid.cells.at(6)->measure);
  Drive(ClickViewer(block->x + listen.x + 8, block->y + listen.y + listen.height / 2 - v.view.scrollY) +
        "wait 700\n");
  EXPECT_EQ(StatusLine(), "Listen");
}

}  // namespace
}  // namespace vtdemoos::testing
