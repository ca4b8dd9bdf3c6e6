#include "paint/frame_cell.h"

#include <algorithm>
#include <new>

#include "api/instance.h"
#include "api/submit.h"
#include "frames/frame_lifetime.h"
#include "frames/frame_set.h"
#include "lpx/windows.h"
#include "paint/hit_test.h"
#include "paint/window_handlers.h"

std::unique_ptr<LCFrameCell> LCFrameCell::open(LCInstance* instance, const LSViewerPlace& place,
                                               int32_t ownsWindow) {
    // The window is opened before the cell exists: the document is tied to its number. A paint
    // that comes meanwhile finds no cell in the user word and does nothing.
    int16_t window = Li_Open_Wind(place.instance, place.parent, place.x, place.y, place.width, place.height, 0, 0,
                                  framePaintHandler, nullptr, nullptr);
    if (window < 0) return nullptr;
    std::unique_ptr<LCFrameCell> cell(new (std::nothrow) LCFrameCell(instance, window, place, ownsWindow));
    if (cell == nullptr) {
        L_Close_Wind(window);
        return nullptr;
    }
    L_Set_Wind_User(window, reinterpret_cast<intptr_t>(cell.get()));
    L_Set_Hdl_Click(window, frameClickHandler);
    L_Set_Hdl_Sizer(window, frameSizeHandler);
    L_Set_Hdl_Closer(window, frameCloseHandler);
    L_Set_Hdl_Controls(window, frameControlsHandler);
    cell->readWorkArea();
    return cell;
}

LCFrameCell::LCFrameCell(LCInstance* owner, int16_t window, const LSViewerPlace& place, int32_t ownsWindow)
    : instance(owner), view(place.instance, window, place.width, place.height, ownsWindow),
      parentWindow(place.parent), initialWidth(place.width), initialHeight(place.height) {
    view.forms.submitter = submitToClient;
    view.forms.submitOwner = owner;
    view.document.parser.frameCell = this;
}

LCFrameCell::~LCFrameCell() {
    LCHandlerScope::forget(this);
    // Frames are windows inside this one: they go first.
    deleteFrames(*this);
    // The window may outlive the cell for a moment (closing asks the window first); nothing in
    // it may reach the cell any more.
    int16_t w = window();
    if (ofWindow(w) != this) return;
    L_Set_Wind_User(w, 0);
    L_Set_Hdl_Redraw(w, nullptr);
    L_Set_Hdl_Click(w, nullptr);
    L_Set_Hdl_Sizer(w, nullptr);
    L_Set_Hdl_Closer(w, nullptr);
    L_Set_Hdl_Controls(w, nullptr);
    // The form controls leave the window while it is still open.
    view.forms.clear();
    L_Close_Wind(w);
}

LCFrameCell* LCFrameCell::ofWindow(int16_t window) {
    return reinterpret_cast<LCFrameCell*>(L_Get_Wind_User(window));
}

void LCFrameCell::readWorkArea() {
    int16_t x = 0, y = 0, w = 0, h = 0;
    if (L_Get_Wind_Pos(window(), 2, &x, &y, &w, &h) != 0) return;
    view.viewer.view.workWidth = w;
    view.viewer.view.workHeight = h;
}

void LCFrameCell::readScrollPosition() {
    int32_t x = 0, y = 0;
    L_Get_Slider_Pos(window(), &x, &y);
    view.viewer.view.scrollX = x;
    view.viewer.view.scrollY = y;
}

bool LCFrameCell::scrollToAnchor(const char* name) {
    // A divided cell lays out no page: its layout's anchors belong to the page shown before.
    if (isFrameSet) return false;
    const LSHotArea* anchor = findNamedAnchor(view.viewer, name);
    if (anchor == nullptr) return false;
    // Beyond the last position the toolkit would pull the slider back by the difference,
    // and its first step up would jump that far.
    readWorkArea();
    const LSViewArea& area = view.viewer.view;
    const int32_t limit = std::max<int32_t>(0, area.documentHeight - area.workHeight);
    L_Set_Slider_Pos(window(), 0, std::min<int32_t>(anchor->rects[0].top, limit), 0);
    // Setting the position moves no inserted control: a full pass places them anew.
    if (view.forms.count() > 0) needsLayout = 1;
    return true;
}
