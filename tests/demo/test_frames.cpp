// The sample frame set page, reached from the home page: its contents frame's links load their
// pages into the main frame (the client's history keeps the frame set page alone), and the
// last link leaves the frames for the home page.
#include <string>

#include "api/instance.h"
#include "browser_fixture.h"
#include "frames/frame_set.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "pm/win.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

class Frames : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    // The home page links to the frame set page.
    LoadStartPage(SamplePicture("index.htm").c_str());
    Drive("wait 10\n");
    Drive(ClickLink(Root(), "rahmen.htm"));
  }
  LCFrameCell& Root() { return *browser().viewer->frameCell; }
  LCFrameCell& Frame(int i) { return *Root().frameSet->frames[i]; }
  static std::string Shown(const LCFrameCell& cell) {
    const std::string url = cell.currentUrl;
    return url.substr(url.find_last_of('/') + 1);
  }
  // Steps that click the middle of the link to `href` in the cell's window, scrolled into view
  // first when it lies below the window.
  std::string ClickLink(LCFrameCell& cell, const std::string& href) {
    const auto& anchors = cell.viewer().anchors();
    for (int32_t i = 0; i < anchors.count(); ++i) {
      const LSHotArea* a = anchors.get(i);
      if (a->anchor->nameOnly || href != a->anchor->href || a->rectCount < 1) continue;
      const LpxWindow* w = L_get_wind_ptr(cell.window());
      pm::RECTL client{};
      pm::WinQueryWindowRect(w->client, &client);
      const int middle = (a->rects[0].top + a->rects[0].bottom) / 2;
      if (middle > client.yTop - 20) {
        Li_scroll_vertical(cell.window(), middle - 40);
        Drive("wait 10\n");
      }
      int32_t scrollX = 0, scrollY = 0;
      L_Get_Slider_Pos(cell.window(), &scrollX, &scrollY);
      pm::POINTL p{(a->rects[0].left + a->rects[0].right) / 2 - scrollX, client.yTop - 1 - (middle - scrollY)};
      pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, &p, 1);
      const int screenHeight = static_cast<int>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
      return "click " + std::to_string(p.x) + " " + std::to_string(screenHeight - 1 - p.y) + "\nwait 800\n";
    }
    ADD_FAILURE() << "no link to " << href << " in " << Shown(cell);
    return "";
  }
};

TEST_F(Frames, ContentsLinksLoadIntoTheMainFrame) {
  ASSERT_EQ(Root().isFrameSet, 1);
  ASSERT_EQ(Root().frameSet->frameCount, 2);
  EXPECT_EQ(Shown(Frame(0)), "rahmen_inhalt.htm");
  EXPECT_EQ(Shown(Frame(1)), "rahmen_start.htm");
  const std::vector<std::string> history = History();
  ASSERT_FALSE(history.empty());

  Drive(ClickLink(Frame(0), "rahmen_planeten.htm"));
  EXPECT_EQ(Shown(Frame(1)), "rahmen_planeten.htm");
  EXPECT_EQ(Shown(Frame(0)), "rahmen_inhalt.htm");
  EXPECT_STREQ(Frame(1).title(), "Rahmen: Planeten");
  // A link in the main frame without a target stays in it.
  Drive(ClickLink(Frame(1), "rahmen_monde.htm"));
  EXPECT_EQ(Shown(Frame(1)), "rahmen_monde.htm");
  // The pages of frames are not pages of the browser's history.
  EXPECT_EQ(History(), history);
  EXPECT_EQ(Root().isFrameSet, 1);

  // The last contents link shows the home page in the whole viewer.
  Drive(ClickLink(Frame(0), "index.htm"));
  EXPECT_EQ(Root().frameSet, nullptr);
  EXPECT_EQ(Shown(Root()), "index.htm");
  EXPECT_EQ(History().size(), history.size() + 1);
}

}  // namespace
}  // namespace vtdemoos::testing
