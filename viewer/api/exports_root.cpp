// The exports that make and end roots and viewers.
#include <new>

#include "api/instance.h"
#include "api/root.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

namespace {

// Window kind and state of a parent window the viewer opens itself: title bar, system menu and
// sizing border, opened hidden and shown once the viewer is in it.
constexpr uint16_t kOwnWindowKind = 0x13;
constexpr uint16_t kOwnWindowState = LPX_WSTATE_HIDDEN;

int16_t openOwnWindow(const LCRoot& root, int16_t x, int16_t y, int16_t width, int16_t height) {
    return Li_Open_Wind(root.instanceNumber, 0, x, y, width, height, kOwnWindowKind, kOwnWindowState, nullptr,
                        nullptr, nullptr);
}

// Puts a new viewer covering the parent's work area into the first free slot of the root.
int32_t addViewer(LCRoot& root, int16_t parent, int32_t ownsWindow, LCInstance** out) {
    int32_t slot = root.freeSlot();
    int16_t x = 0, y = 0, width = 0, height = 0;
    if (slot < 0 || L_Get_Wind_Pos(parent, 2, &x, &y, &width, &height) != 0) {
        if (ownsWindow) L_Close_Wind(parent);
        return -1;
    }
    LSViewerPlace place{root.instanceNumber, parent, 0, 0, width, height};
    std::unique_ptr<LCInstance> viewer = LCInstance::create(&root, place, ownsWindow);
    if (viewer == nullptr) {
        if (ownsWindow) L_Close_Wind(parent);
        return -1;
    }
    if (out != nullptr) *out = viewer.get();
    root.viewerSlots[slot] = std::move(viewer);
    if (ownsWindow) L_Show_Window(parent);
    return 0;
}

}  // namespace

extern "C" {

int32_t L_initHTMLLpx(int32_t, int16_t instance, LpxInstance* record, LCRoot** out) {
    LCRoot* root = new (std::nothrow) LCRoot;
    if (root == nullptr) return -1;
    root->instanceNumber = instance;
    // The client keeps its record and its instance; the root only uses them.
    root->ownRecord.reset();
    root->instanceRecord = record;
    if (out != nullptr) *out = root;
    return 0;
}

int32_t L_initHTML(int32_t, pm::HAB anchorBlock, LCRoot** out) {
    // Without an anchor block the start-up does nothing and its 0 would name somebody
    // else's instance.
    if (anchorBlock == 0) return -1;
    LCRoot* root = new (std::nothrow) LCRoot;
    if (root == nullptr) return -1;
    int16_t instance = L_Init_LPX_Dll(anchorBlock, root->instanceRecord, nullptr, 0);
    if (instance < 0) {
        delete root;
        return -1;
    }
    root->instanceNumber = instance;
    root->ownsInstance = 1;
    if (out != nullptr) *out = root;
    return 0;
}

int32_t L_exitHTML(int32_t, LCRoot* root) {
    if (root == nullptr) return -1;
    const int16_t instance = root->instanceNumber;
    const bool ownInstance = root->ownsInstance != 0;
    for (auto& slot : root->viewerSlots) {
        if (slot == nullptr) continue;
        LCInstance* viewer = slot.get();
        L_delHTMLViewer(root, &viewer);
    }
    if (ownInstance) {
        // Ending an instance ends the current one: make it the root's.
        Li_set_current_instance(instance);
        L_Exit_LPX_Dll(instance);
    }
    delete root;
    return 0;
}

int32_t L_newHTMLViewerLPXWin(LCRoot* root, int16_t window, int16_t x, int16_t y, int16_t width, int16_t height,
                              LCInstance** viewer) {
    if (root == nullptr) return -1;
    if (root->freeSlot() < 0) return -1;
    int32_t ownsWindow = window == -1 ? 1 : 0;
    if (ownsWindow) window = openOwnWindow(*root, x, y, width, height);
    if (window < 0) return -1;
    return addViewer(*root, window, ownsWindow, viewer);
}

int32_t L_newHTMLViewerSysWin(LCRoot* root, pm::HWND frame, int16_t x, int16_t y, int16_t width, int16_t height,
                              LCInstance** viewer) {
    if (root == nullptr) return -1;
    if (root->freeSlot() < 0) return -1;
    int32_t ownsWindow = frame == 0 ? 1 : 0;
    int16_t window = ownsWindow ? openOwnWindow(*root, x, y, width, height)
                                : Li_Create_Compatible_LPX_Window(root->instanceNumber, frame, 0);
    if (window < 0) return -1;
    return addViewer(*root, window, ownsWindow, viewer);
}

int32_t L_delHTMLViewer(LCRoot* root, LCInstance** viewer) {
    if (root == nullptr || viewer == nullptr || *viewer == nullptr) return -1;
    int32_t slot = root->slotOf(*viewer);
    if (slot < 0) return -1;
    LCInstance* doomed = *viewer;
    int16_t parent = doomed->place.parent;
    int32_t ownsWindow = doomed->ownsWindow;
    L_Set_Hdl(doomed->frameCell->window(), nullptr, nullptr, nullptr, nullptr, nullptr);
    root->viewerSlots[slot].reset();
    *viewer = nullptr;
    if (ownsWindow) L_Close_Wind(parent);
    return 0;
}

}  // extern "C"
