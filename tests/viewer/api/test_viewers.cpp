// Roots and viewers: creating, deleting and reusing slots, null handles, the setters and the
// entry points that only answer.
#include <cstring>

#include "api/instance.h"
#include "api/root.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "pm/frame.h"
#include "pm/win.h"
#include "viewer_fixture.h"

using namespace viewertest;

namespace {

// The value -1 both starts the walk and marks its end, so an instance without windows gives 0.
int windowCount(int16_t instance) {
    int n = 0;
    for (int16_t w = Li_get_next_window(instance, -1); w != -1; w = Li_get_next_window(instance, w)) ++n;
    return n;
}

}  // namespace

TEST_F(ViewerTest, ViewerInANewWindowCoversItsWorkAreaAndIsShown) {
    LCInstance* viewer = newViewer(30, 40, 400, 300);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ownsWindow, 1);
    int16_t parent = viewer->place.parent;
    EXPECT_EQ(L_Is_Wind_Visible(parent), 1);
    int16_t x, y, w, h;
    // Selector 2 asks for the work area, which the viewer has to fill. Its place is measured from
    // that area's corner, hence 0, 0 while the frame stands at 30, 40.
    ASSERT_EQ(L_Get_Wind_Pos(parent, 2, &x, &y, &w, &h), 0);
    EXPECT_EQ(viewer->place.x, 0);
    EXPECT_EQ(viewer->place.y, 0);
    EXPECT_EQ(viewer->place.width, w);
    EXPECT_EQ(viewer->place.height, h);
    EXPECT_EQ(viewer->showImages, 1);
    // The drawing window's user value is the address of the frame cell, so the cell can be found
    // from the window number alone; code that stores another value there breaks that link.
    EXPECT_EQ(L_Get_Wind_User(drawingWindow(viewer)), reinterpret_cast<intptr_t>(viewer->frameCell.get()));

    // Deleting it closes the window the viewer opened, and its drawing window.
    int16_t drawing = drawingWindow(viewer);
    // Both window numbers were read beforehand, because the call sets the handle to null.
    ASSERT_EQ(L_delHTMLViewer(root_, &viewer), 0);
    EXPECT_EQ(viewer, nullptr);
    EXPECT_EQ(L_get_wind_ptr(parent), nullptr);
    EXPECT_EQ(L_get_wind_ptr(drawing), nullptr);
}

TEST_F(ViewerTest, ViewerInTheClientsWindowLeavesItOpen) {
    int16_t window = Li_Open_Wind(instance_, 0, 10, 10, 300, 200, 0x13, 0, nullptr, nullptr, nullptr);
    ASSERT_GE(window, 0);
    LCInstance* viewer = nullptr;
    ASSERT_EQ(L_newHTMLViewerLPXWin(root_, window, 0, 0, 0, 0, &viewer), 0);
    ASSERT_NE(viewer, nullptr);
    // ownsWindow separates the two cases: 1 when the viewer opened the parent, 0 when the client
    // did. With 0, deletion closes the drawing window and leaves the parent.
    EXPECT_EQ(viewer->ownsWindow, 0);
    EXPECT_EQ(viewer->place.parent, window);
    int16_t drawing = drawingWindow(viewer);
    ASSERT_EQ(L_delHTMLViewer(root_, &viewer), 0);
    EXPECT_NE(L_get_wind_ptr(window), nullptr);
    EXPECT_EQ(L_get_wind_ptr(drawing), nullptr);
}

TEST_F(ViewerTest, ThirtyThirdViewerFailsAndAFreedSlotIsReused) {
    int16_t window = Li_Open_Wind(instance_, 0, 0, 0, 200, 150, 0x13, 0, nullptr, nullptr, nullptr);
    ASSERT_GE(window, 0);
    LCInstance* viewers[kHTMLViewersPerRoot] = {};
    // One window carries all 32 viewers; slots fill from 0 upward, so viewer i is found in slot i.
    for (int i = 0; i < kHTMLViewersPerRoot; ++i) {
        ASSERT_EQ(L_newHTMLViewerLPXWin(root_, window, 0, 0, 0, 0, &viewers[i]), 0) << i;
        EXPECT_EQ(root_->viewerSlots[i].get(), viewers[i]);
    }
    LCInstance* extra = nullptr;
    EXPECT_EQ(L_newHTMLViewerLPXWin(root_, window, 0, 0, 0, 0, &extra), -1);
    EXPECT_EQ(extra, nullptr);
    // A viewer that would open its own window fails the same way and opens none.
    int before = windowCount(instance_);
    // Parent -1 asks for a new window. An unchanged count shows that a full root leaves no stray
    // window behind.
    EXPECT_EQ(L_newHTMLViewerLPXWin(root_, -1, 0, 0, 100, 100, &extra), -1);
    EXPECT_EQ(windowCount(instance_), before);

    ASSERT_EQ(L_delHTMLViewer(root_, &viewers[7]), 0);
    EXPECT_EQ(root_->viewerSlots[7], nullptr);
    // Slot 7 is now the only free one, so the new viewer must land there.
    ASSERT_EQ(L_newHTMLViewerLPXWin(root_, window, 0, 0, 0, 0, &extra), 0);
    EXPECT_EQ(root_->viewerSlots[7].get(), extra);
    // L_exitHTML (in TearDown) deletes the 32 that are left.
}

TEST_F(ViewerTest, NullHandlesFailAndChangeNothing) {
    LCInstance* viewer = nullptr;
    EXPECT_EQ(L_newHTMLViewerLPXWin(nullptr, -1, 0, 0, 100, 100, &viewer), -1);
    EXPECT_EQ(L_newHTMLViewerSysWin(nullptr, 0, 0, 0, 100, 100, &viewer), -1);
    // Deletion is refused for a null root, a null address and the address of a null handle alike.
    EXPECT_EQ(L_delHTMLViewer(nullptr, &viewer), -1);
    EXPECT_EQ(L_delHTMLViewer(root_, nullptr), -1);
    EXPECT_EQ(L_delHTMLViewer(root_, &viewer), -1);
    EXPECT_EQ(L_exitHTML(0, nullptr), -1);
    EXPECT_EQ(L_setHTMLonNewPage(nullptr, 1, nullptr), -1);
    EXPECT_EQ(L_setHTMLonClick(nullptr, 1, nullptr, nullptr), -1);
    EXPECT_EQ(L_setHTMLonSubmit(nullptr, 1, nullptr), -1);
    EXPECT_EQ(L_setHTMLonLink(nullptr, 1, nullptr), -1);
    EXPECT_EQ(L_setHTMLonLoadPage(nullptr, 1, nullptr), -1);
    EXPECT_EQ(L_setHTMLonLoadFTP(nullptr, 1, nullptr), -1);
    EXPECT_EQ(L_setHTMLonLoadError(nullptr, 1, nullptr), -1);
    EXPECT_EQ(L_showHTMLBuff(nullptr, "x", 1), -1);
    EXPECT_EQ(L_showHTMLFile(nullptr, "x.htm"), -1);
    EXPECT_EQ(L_printHTMLWindow(nullptr), -1);
    EXPECT_EQ(L_redrawHTMLWindow(nullptr), -1);
    EXPECT_EQ(L_refreshHTMLWindow(nullptr), -1);
    EXPECT_EQ(L_posHTMLWindow(nullptr, 0, 0, 10, 10), -1);
    EXPECT_EQ(L_setHTMLStyle(nullptr, 0, "Helv", 10, 0, 1), -1);
    EXPECT_EQ(L_setHTMLShowImage(nullptr, 0), -1);

    // A parent window that is not open.
    EXPECT_EQ(L_newHTMLViewerLPXWin(root_, 140, 0, 0, 100, 100, &viewer), -1);
    EXPECT_EQ(viewer, nullptr);
    // Slot 0 still being free proves that none of the failed creations used one up.
    EXPECT_EQ(root_->freeSlot(), 0);

    // A viewer handle of another root is not this root's to delete.
    LCRoot* other = nullptr;
    // Both roots are bound to the same toolkit instance, so the differing root alone has to make
    // the deletion fail.
    ASSERT_EQ(L_initHTMLLpx(0, instance_, &record_, &other), 0);
    LCInstance* foreign = newViewer();
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(L_delHTMLViewer(other, &foreign), -1);
    // The handle must survive the refusal, or the client would lose a viewer that still exists in
    // root_.
    EXPECT_NE(foreign, nullptr);
    // The second root is ended here since TearDown knows only root_, which still holds the foreign
    // viewer and deletes it there.
    EXPECT_EQ(L_exitHTML(0, other), 0);
}

TEST_F(ViewerTest, EverySetterStoresItsCallbackAndTheSharedUserData) {
    LCInstance* viewer = newViewer();
    ASSERT_NE(viewer, nullptr);
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // the setters take. The one named link serves three setters whose callbacks share a signature.
    auto newPage = [](LCInstance*, int32_t, const char*, const char*) {};
    auto submit = [](LCInstance*, int32_t, const char*, const char*, const char*, int32_t*) {};
    auto link = [](LCInstance*, int32_t, const char*) {};
    auto loadPage = [](LCInstance*, int32_t, int32_t, int32_t) {};
    // The written zero ends the entry, and the literal's own zero forms the empty entry that ends
    // the list. The viewer keeps the pointer and not a copy, as the comparison below shows, so the
    // list is static and outlives it.
    static const char prefixes[] = "mailto:\0";
    EXPECT_EQ(L_setHTMLonNewPage(viewer, 1, newPage), 0);
    EXPECT_EQ(viewer->userData, 1);
    EXPECT_EQ(L_setHTMLonSubmit(viewer, 2, submit), 0);
    EXPECT_EQ(L_setHTMLonLink(viewer, 3, link), 0);
    EXPECT_EQ(L_setHTMLonLoadFTP(viewer, 4, link), 0);
    EXPECT_EQ(L_setHTMLonLoadPage(viewer, 5, loadPage), 0);
    // The last values set are 5, 7 and 6, so keeping the largest instead of the latest would be
    // caught.
    EXPECT_EQ(L_setHTMLonLoadError(viewer, 7, link), 0);
    EXPECT_EQ(viewer->userData, 7);
    EXPECT_EQ(L_setHTMLonClick(viewer, 6, nullptr, prefixes), 0);
    EXPECT_EQ(viewer->onNewPage, static_cast<LFHTMLNewPage>(newPage));
    EXPECT_EQ(viewer->onSubmit, static_cast<LFHTMLSubmit>(submit));
    EXPECT_EQ(viewer->onLink, static_cast<LFHTMLLink>(link));
    EXPECT_EQ(viewer->onLoadFTP, static_cast<LFHTMLLoadFTP>(link));
    EXPECT_EQ(viewer->onLoadPage, static_cast<LFHTMLLoadPage>(loadPage));
    EXPECT_EQ(viewer->onLoadError, static_cast<LFHTMLLoadError>(link));
    EXPECT_EQ(viewer->onClick, nullptr);
    EXPECT_EQ(viewer->clickPrefixes, prefixes);
    EXPECT_EQ(viewer->userData, 6);  // the last setter wins
}

TEST_F(ViewerTest, VersionTextAndTheNetworkEntryPoints) {
    char buffer[32];
    // Filling the buffer with x makes the comparison depend on the zero the call itself writes: 16
    // characters and that zero use 17 of the 32 bytes.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(L_getHTMLVersion(0, buffer), 0);
    EXPECT_STREQ(buffer, "Ventara 2.0 (32)");
    EXPECT_EQ(L_getHTMLVersion(0, nullptr), -1);
    EXPECT_EQ(L_setINETProxy(0, 0, 0), -1);
    EXPECT_EQ(L_delINETProxy(0, 0, 0, 0), -1);
    EXPECT_EQ(L_doINETSubmit(nullptr, "GET", "a.htm", "q=1", ""), -1);
    EXPECT_EQ(L_DnloadINETFtp(0, 0, 0, 0, 0, 0), -1);
}

TEST_F(ViewerTest, PrintingIsRefusedWhileBusy) {
    LCInstance* viewer = newViewer();
    ASSERT_NE(viewer, nullptr);
    // Busy is set by hand to stand for a running operation, and reset below so that TearDown
    // deletes an idle viewer.
    viewer->frameCell->busy = 1;
    EXPECT_EQ(L_printHTMLWindow(viewer), -1);
    EXPECT_EQ(L_redrawHTMLWindow(viewer), -1);
    viewer->frameCell->busy = 0;
}


TEST_F(ViewerTest, ViewerInASystemFrameAdoptsItAndLeavesItToTheClient) {
    pm::ULONG flags = pm::FCF_TITLEBAR | pm::FCF_SIZEBORDER;
    pm::HWND client = 0;
    pm::HWND frame = pm::WinCreateStdWindow(pm::HWND_DESKTOP, pm::WS_VISIBLE, &flags, LPX_CLASS_WINDOW, "Fremd",
                                            pm::WS_VISIBLE, 0, 0, &client);
    ASSERT_NE(frame, 0u);
    pm::WinSetWindowPos(frame, pm::HWND_TOP, 50, 50, 320, 240, pm::SWP_SIZE | pm::SWP_MOVE);
    LCInstance* viewer = nullptr;
    ASSERT_EQ(L_newHTMLViewerSysWin(root_, frame, 0, 0, 0, 0, &viewer), 0);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ownsWindow, 0);
    int16_t adopted = viewer->place.parent;
    ASSERT_NE(L_get_wind_ptr(adopted), nullptr);
    // Adoption gives the foreign frame a toolkit window number, whose record refers to the same
    // frame handle.
    EXPECT_EQ(L_get_wind_ptr(adopted)->frame, frame);
    // Zero was passed as the width, so a positive value must come from the size of the adopted
    // frame.
    EXPECT_GT(viewer->place.width, 0);
    const std::string page = "<BODY BGCOLOR=#FF0000>";
    ASSERT_EQ(L_showHTMLBuff(viewer, page.data(), int32_t(page.size())), 0);
    pump();
    EXPECT_EQ(pixel(viewer, 5, 5), 0xFF0000u);
    ASSERT_EQ(L_delHTMLViewer(root_, &viewer), 0);
    EXPECT_TRUE(pm::WinIsWindow(session_.hab(), frame));

    // Handle 0 opens a toolkit window of the viewer's own.
    ASSERT_EQ(L_newHTMLViewerSysWin(root_, 0, 10, 10, 300, 200, &viewer), 0);
    EXPECT_EQ(viewer->ownsWindow, 1);
}

// Runs without the fixture, whose SetUp already starts an instance: here the root has to register
// its own and end it again.
TEST(ViewerRoots, OwnInstanceIsStartedAndEndedWithTheRoot) {
    pm::testing::Session session(640, 480);
    LCRoot* root = nullptr;
    EXPECT_EQ(L_initHTML(0, 0, &root), -1);  // no anchor block: nothing to start
    EXPECT_EQ(root, nullptr);
    ASSERT_EQ(L_initHTML(0, session.hab(), &root), 0);
    ASSERT_NE(root, nullptr);
    int16_t instance = root->instanceNumber;
    EXPECT_GE(instance, 0);
    EXPECT_EQ(Li_get_global_variables(instance), root->instanceRecord);
    LCInstance* viewer = nullptr;
    ASSERT_EQ(L_newHTMLViewerLPXWin(root, -1, 0, 0, 300, 200, &viewer), 0);
    const char page[] = "<TITLE>Eigen</TITLE>Text";
    EXPECT_EQ(L_showHTMLBuff(viewer, page, int32_t(sizeof page - 1)), 0);
    pm::testing::PumpUntilIdle();
    EXPECT_EQ(L_exitHTML(0, root), 0);
    // The instance entry is free again: the next registration may take it.
    LpxInstance record{};
    EXPECT_EQ(Li_init_lpx(&record), instance);
    L_Delete_Instance(instance);  // the record lives on this stack
}
