// Links in frames: the TARGET names which cell shows the page (named frames of nested sets,
// _self, _parent, _top, _blank, unknown names), what the client is told, and frames whose
// click handler is running when their frame set goes.
#include <string>

#include "VDOS2.h"
#include "api/root.h"
#include "frame_fixture.h"
#include "frames/frame_lifetime.h"
#include "lpx/windows.h"

using namespace frametest;

namespace {

// A window record alone is not enough: its frame field must be non-zero too, so a closed window
// counts as not open even if its record can still be looked up.
bool windowOpen(int16_t window) {
    const LpxWindow* w = L_get_wind_ptr(window);
    return w != nullptr && w->frame != 0;
}

// Which cell a case expects to show the target page.
enum class Shown { ClickedFrame, NamedFrame, NestedOwner, Root };

struct TargetCase {
    const char* page;    // the frame the link is in: "inhalt" or "oben"
    const char* target;  // TARGET of the link ("" none)
    Shown shown;
};

// Builds the same divided page for each test. Frame 0 of the root is inhalt; frame 1 is a cell
// divided again, with oben as its frame 0 and Haupt as its frame 1.
class FrameTargets : public FrameTest {
protected:
    // The viewer window, divided: inhalt | (oben / Haupt).
    LCInstance* showIndex() {
        std::string links;
        // The target is repeated as the fragment of the href, so the eight links load one file but
        // have eight different hrefs, and clickLink can pick one by its target. The empty entry
        // gives "ziel.htm#" without a TARGET attribute.
        for (const char* t : {"haupt", "HAUPT", "_self", "_parent", "_top", "_blank", "nirgends", ""}) {
            links += std::string("<A HREF=\"ziel.htm#") + t + "\"" + (t[0] ? std::string(" TARGET=") + t : "") +
                     ">" + (t[0] ? t : "ohne") + "</A><BR>";
        }
        writeFile("inhalt.htm", "<TITLE>Inhalt</TITLE>" + links);
        writeFile("oben.htm", "<TITLE>Oben</TITLE>" + links);
        writeFile("unten.htm", "<TITLE>Unten</TITLE>Unten");
        writeFile("ziel.htm", "<TITLE>Ziel</TITLE>Ziel");
        // The frame is named Haupt while the links say haupt and HAUPT, so both find it only if
        // names are compared without regard to case.
        index_ = writeFile("index.htm",
                           "<TITLE>Start</TITLE><FRAMESET COLS=\"30%,*\"><FRAME SRC=inhalt.htm NAME=inhalt>"
                           "<FRAMESET ROWS=\"*,*\"><FRAME SRC=oben.htm NAME=oben><FRAME SRC=unten.htm NAME=Haupt>"
                           "</FRAMESET></FRAMESET>");
        LCInstance* viewer = newViewer(10, 10, 600, 420);
        record(viewer, 9);
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function
        // must return the viewer.
        EXPECT_EQ(L_showHTMLFile(viewer, index_.c_str()), 0);
        pump();
        return viewer;
    }
    std::string index_;
};

TEST_F(FrameTargets, EachTargetShowsThePageInTheCellItNames) {
    // _parent is tried from both depths: from inhalt the parent is the root, from oben it is the
    // nested cell, which alone is replaced. An unknown name acts like _self, and _blank like _top.
    const TargetCase cases[] = {
        {"inhalt", "haupt", Shown::NamedFrame},   {"inhalt", "HAUPT", Shown::NamedFrame},
        {"inhalt", "_self", Shown::ClickedFrame}, {"inhalt", "nirgends", Shown::ClickedFrame},
        {"inhalt", "", Shown::ClickedFrame},      {"inhalt", "_parent", Shown::Root},
        {"inhalt", "_top", Shown::Root},          {"inhalt", "_blank", Shown::Root},
        {"oben", "haupt", Shown::NamedFrame},     {"oben", "_parent", Shown::NestedOwner},
        {"oben", "_top", Shown::Root},            {"oben", "_self", Shown::ClickedFrame},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " TARGET=" + c.target);
        calls.clear();
        // Each case needs a new viewer, since a click may replace the frame set that the next case
        // would look into.
        LCInstance* viewer = showIndex();
        LCFrameCell& cell = root(viewer);
        ASSERT_EQ(cell.frameSet->frameCount, 2);
        LCFrameCell& nested = frame(cell, 1);
        LCFrameCell& clicked = std::string(c.page) == "inhalt" ? frame(cell, 0) : frame(nested, 0);
        // Drops what was recorded while the index page loaded, so that whatever is in calls
        // afterwards comes from the click.
        calls.clear();
        ASSERT_TRUE(clickLink(clicked, std::string("ziel.htm#") + c.target));
        pump();
        // A click can remove the frame it came from while its handler is still running. Such a
        // frame is parked in retiredFrames, and none may be left there once the click is done.
        EXPECT_TRUE(viewer->retiredFrames.empty());
        switch (c.shown) {
        case Shown::ClickedFrame:
            EXPECT_EQ(shownName(clicked), "ziel.htm");
            EXPECT_EQ(cell.frameSet->frameCount, 2);
            break;
        case Shown::NamedFrame:
            // The clicked frame is checked as well: it must keep its own page when the target is
            // another frame.
            EXPECT_EQ(shownName(frame(nested, 1)), "ziel.htm");
            EXPECT_EQ(shownName(clicked), std::string(c.page) + ".htm");
            break;
        case Shown::NestedOwner:
            EXPECT_EQ(shownName(nested), "ziel.htm");
            // The nested cell stops being a frame set and shows the page itself, while the root
            // around it stays divided.
            EXPECT_EQ(nested.isFrameSet, 0);
            EXPECT_EQ(cell.isFrameSet, 1);
            break;
        case Shown::Root:
            EXPECT_EQ(shownName(cell), "ziel.htm");
            EXPECT_EQ(cell.isFrameSet, 0);
            EXPECT_EQ(cell.frameSet, nullptr);
            break;
        }
        // The client hears of pages of the viewer's own cell only.
        if (c.shown == Shown::Root) {
            // The 9 is the number given to record in showIndex. The path is expected without the
            // fragment of the link.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0], "newPage 9 " + dir() + "/ziel.htm Lemora HTML-Viewer - Ziel");
        } else {
            EXPECT_TRUE(calls.empty()) << calls[0];
            EXPECT_STREQ(cell.title(), "Lemora HTML-Viewer - Start");
        }
        // The delete call takes the address of a handle, so it gets a local copy.
        LCInstance* handle = viewer;
        ASSERT_EQ(L_delHTMLViewer(root_, &handle), 0);
    }
}

TEST_F(FrameTargets, AFrameWhoseHandlerRunsIsHiddenAndFreedWhenTheHandlerEnds) {
    LCInstance* viewer = showIndex();
    LCFrameCell& cell = root(viewer);
    LCFrameCell* clicked = &frame(cell, 0);
    LCFrameCell* nested = &frame(cell, 1);
    // The window numbers are read now because the cell behind clicked is freed by deleteFrames,
    // and its pointer must not be followed after that.
    const int16_t clickedWindow = clicked->window(), nestedWindow = nested->window();
    const int16_t innerWindow = frame(*nested, 0).window();
    {
        // Stands in for a click handler running in oben, two levels below the root. Its frame
        // cannot be freed before this scope ends, and neither can the nested cell that owns it.
        LCHandlerScope running(&frame(*nested, 0));
        deleteFrames(cell);
        // The frame set around the running frame is retired whole; the other frame is gone.
        ASSERT_EQ(viewer->retiredFrames.size(), 1u);
        EXPECT_EQ(viewer->retiredFrames[0].get(), nested);
        EXPECT_EQ(L_Is_Wind_Visible(nestedWindow), 0);
        EXPECT_FALSE(windowOpen(clickedWindow));
        ASSERT_TRUE(windowOpen(innerWindow));
        // The inner window stays open for its running handler, but without callbacks, so a later
        // event cannot enter a frame that is about to go.
        EXPECT_EQ(L_get_wind_ptr(innerWindow)->click, nullptr);
        EXPECT_EQ(L_get_wind_ptr(innerWindow)->redraw, nullptr);
        EXPECT_EQ(cell.isFrameSet, 0);
        // Events are handled while the retired frames still exist, before the scope ends and frees
        // them.
        pump();
    }
    EXPECT_TRUE(viewer->retiredFrames.empty());
    EXPECT_FALSE(windowOpen(nestedWindow));
    EXPECT_FALSE(windowOpen(innerWindow));
}

TEST_F(FrameTargets, TheFramesOfAPageGoWhenTheNextPageComes) {
    LCInstance* viewer = showIndex();
    const int16_t frameWindow = frame(root(viewer), 0).window();
    ASSERT_TRUE(windowOpen(frameWindow));
    // 14 is the length of the text without its closing null.
    ASSERT_EQ(L_showHTMLBuff(viewer, "<P>Ohne Rahmen", 14), 0);
    pump();
    EXPECT_EQ(root(viewer).frameSet, nullptr);
    EXPECT_FALSE(windowOpen(frameWindow));
    EXPECT_GT(root(viewer).viewer().lines.count(), 0);
}

}  // namespace

namespace {

TEST_F(FrameTest, TheDividedWindowHasNoLinksOrPlacesOfThePageBefore) {
    writeFile("weg.htm", "<P>weg");
    writeFile("leer.htm", "<P>leer");
    const std::string before = writeFile("vorher.htm", "<A NAME=teil></A><A HREF=weg.htm>Weg weg weg weg weg weg</A>");
    // The first row is 3 pixels high and the gap between frames is 6, so the divider covers y 3 to
    // 8 and the click at y 6 below lands on it.
    const std::string page =
        writeFile("geteilt.htm", "<FRAMESET ROWS=\"3,*\"><FRAME SRC=leer.htm><FRAME SRC=leer.htm></FRAMESET>");
    LCInstance* viewer = newViewer();
    record(viewer, 4);
    ASSERT_EQ(L_showHTMLFile(viewer, before.c_str()), 0);
    pump();
    // Both the NAME and the HREF anchor count.
    ASSERT_EQ(root(viewer).viewer().anchors().count(), 2);
    // The fragment names a place of the page before, which is gone.
    ASSERT_EQ(L_showHTMLFile(viewer, (page + "#teil").c_str()), 0);
    pump();
    calls.clear();
    // A click between the two frames, where the old link was.
    click(viewer, 40, 6);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(root(viewer).isFrameSet, 1);
    // A place left over from the page before could have scrolled the divided window to #teil.
    EXPECT_EQ(scrollY(viewer), 0);
}

}  // namespace

namespace {

// A client whose onClick deletes the viewer the click came from.
LCRoot* gRoot = nullptr;
LCInstance* gClicked = nullptr;
// Deletes the viewer while its click is still being handled, so the code that called this must not
// touch the viewer or its frames afterwards. The pointer is kept in gClicked for comparison.
void deleteOnClick(LCInstance* viewer, int32_t, const char*, const char*) {
    gClicked = viewer;
    LCInstance* handle = viewer;
    L_delHTMLViewer(gRoot, &handle);
}

TEST_F(FrameTest, AClientMayDeleteTheViewerFromAClickInAFrame) {
    writeFile("links.htm", "<A HREF=\"app:schliessen\">Schliessen</A>");
    const std::string page = writeFile("index.htm", "<FRAMESET COLS=\"*,*\"><FRAME SRC=links.htm><FRAME SRC=links.htm>");
    // The same click is tried with the link in a frame and in the root cell, as the cell being
    // deleted under the handler differs.
    for (bool inFrame : {true, false}) {
        SCOPED_TRACE(inFrame ? "in a frame" : "in the viewer's own cell");
        LCInstance* viewer = newViewer();
        gRoot = root_;
        gClicked = nullptr;
        L_setHTMLonClick(viewer, 1, deleteOnClick, "app:\0");
        const std::string shown = inFrame ? page : dir() + "/links.htm";
        ASSERT_EQ(L_showHTMLFile(viewer, shown.c_str()), 0);
        pump();
        // Both frames show links.htm; the second is clicked, so the frame set has another frame to
        // free besides the running one.
        LCFrameCell& cell = inFrame ? frame(root(viewer), 1) : root(viewer);
        ASSERT_TRUE(clickLink(cell, "app:schliessen"));
        pump();
        EXPECT_EQ(gClicked, viewer);
        // The viewer is gone from its slot (the pointer is only compared).
        EXPECT_EQ(root_->slotOf(viewer), -1);
    }
    gRoot = nullptr;
}

}  // namespace
