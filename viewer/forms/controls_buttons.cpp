// Submit and reset buttons, and hidden fields.
#include "forms/control.h"
#include "forms/form.h"
#include "forms/query.h"

const char* LCCtrlButton::label() const {
    if (!value.empty()) return value.c_str();
    return checked ? "Reset" : "Submit";
}

int32_t LCCtrlButton::measure(int16_t w, int32_t* outWidth, int32_t* outHeight) {
    useControlFont(w);
    textSize(w, label(), &width, &height);
    width += 10;
    height += 10;
    *outWidth = width;
    *outHeight = height;
    return 0;
}

int32_t LCCtrlButton::place(int16_t w, int32_t px, int32_t py) {
    if (!movedOrNew(w, px, py)) return 0;
    const char* shown = checked ? "Reset" : "Submit";
    if (value.empty()) value = shown;
    if (name.empty()) name = shown;
    insert(kKindButton, 0, width, height, value.c_str());
    return 0;
}

int32_t LCCtrlButton::activate() {
    if (form == nullptr) return 0;
    // Either may show another page and so delete this button: it is the last thing done.
    if (checked) {
        form->reset();
        return 0;
    }
    return form->submit();
}

int32_t LCCtrlHidden::appendQuery(LCQuery& query) {
    query.appendPair(name.c_str(), value.c_str());
    return 0;
}
