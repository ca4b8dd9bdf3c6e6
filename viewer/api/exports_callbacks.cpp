// The callback setters: the six of the interface and the one for links that fail to load.
// Each also stores the user data, which all callbacks share.
#include "api/instance.h"

namespace {

// Stores a client's callback in the viewer through a pointer to member, so one template serves
// every setter and the callback's type must fit its slot. A null callback empties the slot, and a
// null viewer gives -1 with nothing stored. User data is one field per viewer: setting onClick
// with 5 and then onLink with 7 makes both receive 7.
template <class Callback>
int32_t setCallback(LCInstance* viewer, int32_t userData, Callback LCInstance::*slot, Callback callback) {
    if (viewer == nullptr) return -1;
    viewer->*slot = callback;
    viewer->userData = userData;
    return 0;
}

}  // namespace

extern "C" {

int32_t L_setHTMLonNewPage(LCInstance* viewer, int32_t userData, LFHTMLNewPage callback) {
    return setCallback(viewer, userData, &LCInstance::onNewPage, callback);
}

int32_t L_setHTMLonClick(LCInstance* viewer, int32_t userData, LFHTMLClick callback, const char* prefixes) {
    if (setCallback(viewer, userData, &LCInstance::onClick, callback) != 0) return -1;
    // Only the pointer is kept, not the text, so the client must leave the list in place as long
    // as the viewer may use it.
    viewer->clickPrefixes = prefixes;
    return 0;
}

int32_t L_setHTMLonSubmit(LCInstance* viewer, int32_t userData, LFHTMLSubmit callback) {
    return setCallback(viewer, userData, &LCInstance::onSubmit, callback);
}

int32_t L_setHTMLonLink(LCInstance* viewer, int32_t userData, LFHTMLLink callback) {
    return setCallback(viewer, userData, &LCInstance::onLink, callback);
}

int32_t L_setHTMLonLoadPage(LCInstance* viewer, int32_t userData, LFHTMLLoadPage callback) {
    return setCallback(viewer, userData, &LCInstance::onLoadPage, callback);
}

int32_t L_setHTMLonLoadFTP(LCInstance* viewer, int32_t userData, LFHTMLLoadFTP callback) {
    return setCallback(viewer, userData, &LCInstance::onLoadFTP, callback);
}

int32_t L_setHTMLonLoadError(LCInstance* viewer, int32_t userData, LFHTMLLoadError callback) {
    return setCallback(viewer, userData, &LCInstance::onLoadError, callback);
}

}  // extern "C"
