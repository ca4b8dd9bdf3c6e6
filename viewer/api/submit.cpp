#include "api/submit.h"

#include "VDOS2.h"
#include "api/instance.h"
#include "forms/form.h"

int32_t submitToClient(void* owner, const LSSubmission& s) {
    auto* viewer = static_cast<LCInstance*>(owner);
    if (viewer == nullptr || viewer->onSubmit == nullptr) return -1;
    int32_t librarySubmits = 1;
    // The callback may show another page or even delete this viewer: nothing of it is read
    // afterwards, and the texts are the caller's copies.
    viewer->onSubmit(viewer, viewer->userData, s.method.c_str(), s.action.c_str(), s.query.c_str(), &librarySubmits);
    if (librarySubmits == 0) return 0;
    return L_doINETSubmit(viewer, s.method.c_str(), s.action.c_str(), s.query.c_str(), s.target.c_str());
}
